#pragma once
// Voices and play queues over a backend: ids, priorities, fades, and the
// events of finished buffers. Every backend behaves the same through it.

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/backend.h"
#include "engine/audio/gain_fade.h"
#include "engine/audio/sound_library.h"
#include "engine/runtime/instance.h"

namespace engine::audio {

class Mixer {
public:
    // The backend is made with a reference to the library, which the mixer then keeps alive.
    Mixer(std::unique_ptr<SoundLibrary> library, std::unique_ptr<Backend> backend);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int play(int sound, int priority, bool loop, double offset_seconds);
    void stop(int id);
    void pause(int id);
    void resume(int id);
    void stop_all();
    void pause_all();
    void resume_all();
    bool is_playing(int id) const;
    bool is_paused(int id) const;
    void set_gain(int id, double gain, double time_ms);
    double gain(int id) const;
    void set_pitch(int id, double pitch);
    double pitch(int id) const;
    double position(int voice);
    void set_position(int voice, double seconds);
    double length(int sound);
    std::vector<int> playing_sounds() const;

    int create_queue(int sample_rate, int channels);
    void free_queue(int queue);
    int queue_buffer(int queue, std::span<const std::int16_t> samples);
    void play_queue(int queue);
    bool is_queue_playing(int queue);
    void set_queue_gain(int queue, double gain);

    void update(double frame_seconds);
    std::vector<AudioAsyncEvent> take_events();

private:
    struct Voice {
        int id = 0;
        int sound = -1;
        int channel = -1;
        int priority = 0;
        bool loop = false;
        bool paused = false;
        GainFade gain;
        double pitch = 1;
        // Its own id, or the number of its sound asset.
        bool answers_to(int id_or_sound) const;
    };
    struct Queue {
        int id = 0;
        int channel = -1;
        int channels = 0;
        bool paused = false;
    };

    // The voice itself for a voice id, every voice of the sound for an asset number.
    template <class Visit>
    void for_each_voice(int id, Visit visit);
    template <class Test>
    bool any_voice(int id, Test test) const;
    const Voice* newest_voice(int id) const;
    Voice* voice(int id);
    Queue* queue(int id);

    // A free channel, or one taken from the voice that matters least when it matters no more
    // than priority; -1 when every channel is busy with something more important.
    int claim_channel(int priority);
    void end_voice(std::vector<Voice>::iterator it);
    template <class Test>
    void end_voices_if(Test test);
    void set_voice_paused(Voice& v, bool paused);
    double inside_sound(int sound, bool loop, double seconds);
    void collect_played(const Queue& q);

    std::unique_ptr<SoundLibrary> library_;
    std::unique_ptr<Backend> backend_;
    std::vector<bool> channel_busy_;
    std::vector<Voice> voices_;  // in the order they started
    std::vector<Queue> queues_;  // in the order they were made
    std::vector<AudioAsyncEvent> events_;
    std::vector<int> played_;  // scratch for collect_played
    int next_voice_ = 0;
    int next_queue_ = 1;
    int next_buffer_ = 1;
};

}  // namespace engine::audio
