/*
 * Checks voices, each being one playing of a sound asset. A test writes a tone, registers it,
 * starts it with play_sound and moves time on with run_frames in steps of 1/60 s, so positions,
 * gains and endings can be worked out beforehand. Most calls take either a voice id, from
 * kFirstVoiceId up, or an asset number, which stands for all voices of that asset. Each test runs
 * on both the null and the loopback output.
 */
#include <gtest/gtest.h>

#include "audio_harness.h"

namespace {

using namespace engine::audio;
using audio_test::kFrame;
using audio_test::run_frames;
using audio_test::sine;

class VoiceTest : public audio_test::OutputTest {
protected:
    // A sound of the given length, stored as the given kind of file.
    int sound(double seconds, const std::string& file = "tone.wav", bool music = false) {
        std::vector<std::int16_t> samples = sine(440, seconds, 2);
        // The extension picks the encoder. Calls with the same name overwrite the file, so a test
        // that needs two sounds names them apart.
        if (file.ends_with(".ogg"))
            sounds_.write_ogg(file, samples, 2);
        else
            sounds_.write_wav(file, samples, 2);
        return sounds_.add(file, music);
    }
};

TEST_P(VoiceTest, PitchScalesHowFastTheTrackPositionMoves) {
    int voice = play_sound(sound(4), 1, true);
    ASSERT_GE(voice, kFirstVoiceId);
    set_pitch(voice, 1.5);
    // 60 frames are one second, which at pitch 1.5 moves the track 1.5 s, well inside the 4 s
    // tone.
    run_frames(60);
    EXPECT_NEAR(get_track_position(voice), 1.5, 1e-6);
    EXPECT_DOUBLE_EQ(get_pitch(voice), 1.5);
}

TEST_P(VoiceTest, StartOffsetAndSetPositionMoveTheTrack) {
    int voice = play_sound(sound(4), 1, false, 0.5);
    EXPECT_NEAR(get_track_position(voice), 0.5, 1e-6);
    set_track_position(voice, 2);
    // The new position can be read at once, before a frame has run; 30 frames then add 0.5 s.
    EXPECT_NEAR(get_track_position(voice), 2, 1e-6);
    run_frames(30);
    EXPECT_NEAR(get_track_position(voice), 2.5, 1e-6);
}

TEST_P(VoiceTest, MusicStreamsFromItsFileAndLoopsSeamlessly) {
    // Longer than what is queued ahead, so the stream must refill and wrap.
    int voice = play_sound(sound(1, "music.ogg", true), 1, true);
    ASSERT_GE(voice, kFirstVoiceId);
    // playing_sounds lists asset numbers, not voice ids, so its first entry can be given to
    // sound_length.
    EXPECT_NEAR(sound_length(engine::audio::playing_sounds().front()), 1, 1e-6);
    // 1.5 s of play over a file of 1 s wraps once and lands at 0.5.
    run_frames(90);
    EXPECT_NEAR(get_track_position(voice), 0.5, 1e-6);
    // The game's own loop points: jump back by a set amount, carrying the overshoot.
    set_track_position(voice, get_track_position(voice) - 0.25);
    // The jump went back to 0.25, and 30 frames carry it on to 0.75.
    run_frames(30);
    EXPECT_NEAR(get_track_position(voice), 0.75, 1e-6);
    EXPECT_TRUE(is_playing(voice));
}

TEST_P(VoiceTest, FadeReachesItsGainOnTimeAndNotBefore) {
    int voice = play_sound(sound(2), 1, true);
    set_gain(voice, 0, 500);
    // 500 ms are 30 frames, so after 29 of them a straight fade from 1 to 0 has 1/30 left. The
    // last frame must land on the target exactly, hence the plain equality.
    run_frames(29);
    EXPECT_NEAR(get_gain(voice), 1.0 / 30, 1e-9);
    run_frames(1);
    EXPECT_EQ(get_gain(voice), 0);
    // As battle end does it: silent at once, then back up over 50 frames.
    set_gain(voice, 0.25, 0);
    EXPECT_EQ(get_gain(voice), 0.25);
    set_gain(voice, 1, 50 * 1000.0 / 60);
    run_frames(25);
    // Halfway through: 0.25 + 0.75 × 25 / 50 = 0.625.
    EXPECT_NEAR(get_gain(voice), 0.625, 1e-9);
    run_frames(25);
    EXPECT_EQ(get_gain(voice), 1);
}

TEST_P(VoiceTest, PauseHoldsThePosition) {
    int voice = play_sound(sound(2), 1, false);
    run_frames(12);
    pause_sound(voice);
    double held = get_track_position(voice);
    EXPECT_NEAR(held, 0.2, 1e-6);
    run_frames(120);  // far past the sound's end
    EXPECT_DOUBLE_EQ(get_track_position(voice), held);
    // A paused voice still counts as playing, so is_playing alone does not tell whether it moves.
    EXPECT_TRUE(is_playing(voice));
    EXPECT_TRUE(is_paused(voice));
    resume_sound(voice);
    // Six frames add 0.1 s to the held 0.2; the 120 frames spent paused are not made up for.
    run_frames(6);
    EXPECT_NEAR(get_track_position(voice), 0.3, 1e-6);
    EXPECT_FALSE(is_paused(voice));
}

TEST_P(VoiceTest, ANonLoopingVoiceStopsAtItsEnd) {
    int snd = sound(0.5);
    int voice = play_sound(snd, 1, false);
    // The sound lasts 30 frames, so it must still be playing after 29 and be gone after one more,
    // both by voice id and by asset number.
    run_frames(29);
    EXPECT_TRUE(is_playing(voice));
    EXPECT_TRUE(is_playing(snd));
    run_frames(1);
    EXPECT_FALSE(is_playing(voice));
    EXPECT_FALSE(is_playing(snd));
    EXPECT_TRUE(playing_sounds().empty());
}

TEST_P(VoiceTest, ALoopingVoiceWrapsAndKeepsPlaying) {
    int voice = play_sound(sound(1), 1, true, 2.25);  // an offset past the end wraps too
    EXPECT_NEAR(get_track_position(voice), 0.25, 1e-6);
    // A full second is one whole turn of the loop, so the position comes back to where it began.
    run_frames(60);
    EXPECT_NEAR(get_track_position(voice), 0.25, 1e-6);
    EXPECT_TRUE(is_playing(voice));
}

TEST_P(VoiceTest, CallsOnASoundAssetTouchEveryVoiceOfIt) {
    int a = sound(2, "a.wav"), b = sound(2, "b.wav");
    int a1 = play_sound(a, 1, true), a2 = play_sound(a, 1, true), b1 = play_sound(b, 1, true);
    // There is one entry per voice, in the order started, so an asset played twice is listed
    // twice.
    EXPECT_EQ(playing_sounds(), (std::vector<int>{a, a, b}));

    pause_sound(a);
    EXPECT_TRUE(is_paused(a1) && is_paused(a2));
    EXPECT_FALSE(is_paused(b1));
    run_frames(6);
    // These voices were paused before their first frame, so their position is exactly 0, while the
    // other asset's voice moves on by 0.1 s.
    EXPECT_EQ(get_track_position(a1), 0);
    EXPECT_NEAR(get_track_position(b1), 0.1, 1e-6);
    resume_sound(a);
    EXPECT_FALSE(is_paused(a));

    set_gain(a, 0.5, 0);
    set_pitch(a, 2);
    EXPECT_EQ(get_gain(a1), 0.5);
    EXPECT_EQ(get_pitch(a2), 2);
    EXPECT_EQ(get_gain(b1), 1);

    stop_sound(a);
    EXPECT_FALSE(is_playing(a1) || is_playing(a2));
    EXPECT_TRUE(is_playing(b1));
    EXPECT_EQ(playing_sounds(), (std::vector<int>{b}));
}

TEST_P(VoiceTest, StopPauseAndResumeAllReachEveryVoice) {
    int a = sound(2, "a.wav"), b = sound(2, "b.wav");
    int a1 = play_sound(a, 1, true), b1 = play_sound(b, 1, true);
    pause_all();
    EXPECT_TRUE(is_paused(a1) && is_paused(b1));
    resume_all();
    EXPECT_FALSE(is_paused(a1) || is_paused(b1));
    stop_all();
    EXPECT_TRUE(playing_sounds().empty());
}

TEST_P(VoiceTest, WhenChannelsRunOutTheLowestPriorityGivesWay) {
    int snd = sound(1);
    std::vector<int> voices;
    // Fills every channel: the first voice with priority 5, the rest with 3.
    for (int i = 0; i < kChannels; ++i) voices.push_back(play_sound(snd, i == 0 ? 5 : 3, true));
    EXPECT_EQ(play_sound(snd, 2, true), -1);  // everything playing matters more
    // A newcomer with the same priority as the lowest is let in, where priority 2 was turned away.
    // It replaces one voice, so the count stays at kChannels.
    int newcomer = play_sound(snd, 3, true);
    ASSERT_GE(newcomer, kFirstVoiceId);
    EXPECT_FALSE(is_playing(voices[1]));  // the oldest of the lowest
    EXPECT_TRUE(is_playing(voices[0]) && is_playing(voices[2]));
    EXPECT_EQ(static_cast<int>(playing_sounds().size()), kChannels);
}

TEST_P(VoiceTest, SoundsThatCannotBePlayedAreRefused) {
    // The length is given because the text contains zero bytes, at which a string built from the
    // pointer alone would end. The file starts like a WAV but has no usable chunks.
    sounds_.write_bytes("noise.wav", std::string("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24));
    int broken = sounds_.add("noise.wav");
    int missing = sounds_.add("not-there.ogg");
    // A well-formed file, refused for its four channels.
    sounds_.write_wav("quad.wav", sine(440, 0.1, 4), 4);
    int quad = sounds_.add("quad.wav");
    for (int snd : {broken, missing, quad, 999}) {
        EXPECT_EQ(play_sound(snd, 1, false), -1) << snd;
        EXPECT_EQ(sound_length(snd), 0) << snd;
    }
    // Existing means being in the asset table, whether or not the file can be played.
    EXPECT_TRUE(sound_exists(broken));
    EXPECT_FALSE(sound_exists(999));
    EXPECT_FALSE(is_playing(-1));
    EXPECT_EQ(get_track_position(kFirstVoiceId + 12345), 0);
}

INSTANTIATE_TEST_SUITE_P(Outputs, VoiceTest,
                         testing::Values(engine::AudioMode::Null, engine::AudioMode::Loopback),
                         audio_test::mode_name);

}  // namespace
