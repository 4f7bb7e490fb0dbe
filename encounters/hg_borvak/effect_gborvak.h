#pragma once
// The hard king's music and the backdrop that pulses with it: the fight's OGG is
// read a frame's worth at a time, its sound queued three frames ahead of what is
// heard, and each frame's spectrum becomes 20 flame bars once that frame is heard.
// Behind the bars glow three red circles, and a wheel of tridents turns below.

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

namespace engine::audio {
class SpectrumReader;
}

inline constexpr int GBORVAK_BARS = 20;
inline constexpr const char* GBORVAK_MUSIC_FILE = "king_of_the_mountain.ogg";

class effect_Gborvak : public engine::Instance {
    WYRD_OBJECT(effect_Gborvak, engine::Instance)
public:
    effect_Gborvak();
    ~effect_Gborvak() override;

    double channelspec = 0;  // the play queue's layout: 0 mono, 1 stereo, 2 six channels
    WYRD_FIELD(channelspec);
    double tick_size = 0;  // samples per channel a frame
    WYRD_FIELD(tick_size);
    double buff_size = 0;  // bytes of PCM a frame
    WYRD_FIELD(buff_size);
    double fft_size = 0;  // bytes of spectrum a frame
    WYRD_FIELD(fft_size);
    double fft_buckets = 0;  // spectrum values a frame
    WYRD_FIELD(fft_buckets);
    double bars = GBORVAK_BARS;
    WYRD_FIELD(bars);
    std::array<double, GBORVAK_BARS> bargraph{};  // each 0 to 1
    WYRD_FIELD(bargraph);
    double is_playing = 0;
    WYRD_FIELD(is_playing);
    double is_paused = 0;
    WYRD_FIELD(is_paused);
    double last_sample = 0;  // where the frame heard last ended
    WYRD_FIELD(last_sample);
    double tl1 = 0;
    WYRD_FIELD(tl1);
    double offset = 0;  // the trident wheel's turn
    WYRD_FIELD(offset);
    double offsety = 0;  // and its bob
    WYRD_FIELD(offsety);
    double sar = 0;  // hue of everything drawn
    WYRD_FIELD(sar);
    double audio = -1;  // the play queue
    WYRD_FIELD(audio);

    // The fight's music, in the game's asset folder.
    static std::string music_path();
    // Plays the file at path in place of whatever played; false (and the visualiser gone) when
    // its layout cannot be played. A file that cannot be read leaves it silent, without bars.
    bool play_file(const std::string& path);
    // Frames of sound queued and not yet heard; what the maps hold.
    std::size_t frames_ahead() const { return position_of_.size(); }
    std::size_t spectra_held() const { return spectrum_of_.size(); }

    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_audio_async(const engine::AudioAsyncEvent& e) override;
    void on_draw() override;
    void on_cleanup() override;

private:
    void render_tick();
    void start_playing();
    void close_stream();
    void read_bars(const std::vector<float>& spectrum);
    void draw_circles(double t) const;
    void draw_bars(int color) const;
    void draw_wheel(int color) const;

    std::unique_ptr<engine::audio::SpectrumReader> ogg_;
    std::vector<std::int16_t> pcm_;
    // Keyed by the queue's buffer id; an entry lives until its buffer has been heard.
    std::unordered_map<int, double> position_of_;
    std::unordered_map<int, std::vector<float>> spectrum_of_;
    std::vector<int> bar_of_bucket_;
};
