/*
 * Streams the fight's music and draws a backdrop from its spectrum. play_file() opens the OGG,
 * makes a play queue and fills it a few ticks deep; on_step() then adds a tick a frame. A tick's
 * spectrum waits under its buffer id until on_audio_async() reports that buffer, and only then
 * becomes the bar heights that on_draw() shows, so the picture follows what is heard and not what
 * is decoded. An empty ogg_ means there is no stream, and the streaming methods then do nothing.
 */
#include "encounters/hg_borvak/effect_gborvak.h"

#include <algorithm>
#include <cmath>

#include "assets/asset_ids.h"
#include "attacks/attack_math.h"
#include "battle/gameover.h"
#include "core/console.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/frequency_reader.h"
#include "engine/gfx/draw.h"
#include "engine/platform/window.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(effect_Gborvak, 2600);

namespace {

namespace gfx = engine::gfx;
namespace sound = engine::audio;

constexpr int kTicksAhead = 3;
constexpr int kCirclePrecision = 64, kDefaultCirclePrecision = 24;
constexpr double kCentreX = 440, kCentreY = 50;
// The bars share the grown 880-pixel view evenly, bar 19 ending inside it.
constexpr double kBarSpacing = 880.0 / GBORVAK_BARS, kBarUnitPx = 12, kBarTop = 10;
constexpr double kWheelRadius = 700, kWheelY = 980;
constexpr int kWheelTridents = 36;
constexpr double kFloorDb = 100;

using attack_math::dcos;
using attack_math::dsin;

// The queue's layout for a channel count; -1 for one it cannot play.
int channel_layout(int channels) {
    switch (channels) {
        case 1: return 0;
        case 2: return 1;
        case 6: return 2;
        default: return -1;
    }
}

// How long a bar stands for one spectrum value: 0 at the floor or for silence, 1 at full scale.
double bar_length(float v) {
    // The logarithm of 0 is minus infinity, so silence is answered first. A value at a tenth of
    // full scale is 20 dB down and gives 1 - 20 / 100 = 0.8.
    if (v == 0) return 0;
    const double db = -20 * std::log10(std::abs(v) / sound::SpectrumReader::kZeroDbMagnitude);
    return std::clamp(1 - db / kFloorDb, 0.0, 1.0);
}

}  // namespace

// Defaulted here and not in the header, where SpectrumReader is only declared: unique_ptr needs
// the whole type to delete it.
effect_Gborvak::effect_Gborvak() = default;
effect_Gborvak::~effect_Gborvak() = default;

std::string effect_Gborvak::music_path() {
    return engine::Assets::get().dir() + "/music/" + GBORVAK_MUSIC_FILE;
}

void effect_Gborvak::on_create() {
    play_file(music_path());
}

// The new reader stays in a local until both the layout and the queue are good. A failure before
// that leaves ogg_ empty, so steps and audio events pass it by.
bool effect_Gborvak::play_file(const std::string& path) {
    close_stream();
    std::string error;
    std::unique_ptr<sound::SpectrumReader> ogg = sound::SpectrumReader::open(path, error);
    if (!ogg) {
        Console_OutputLine("The hard king's music cannot be read: " + path + ": " + error);
        return false;
    }
    const int layout = channel_layout(ogg->channels());
    if (layout < 0) {
        engine::window::show_message("OGG with " + std::to_string(ogg->channels()) +
                                     " not supported");
        engine::rt().destroy(this);
        return false;
    }
    // At 44100 Hz and 60 frames a second a tick is 735 samples; in stereo that makes 2940 bytes of
    // PCM and 367 spectrum values. A sample rate below the room speed gives 0 and counts as
    // unplayable.
    const int ticks = static_cast<int>(ogg->sample_rate() / engine::rt().room_speed());
    const int queue =
        ticks > 0 ? sound::create_play_queue(ogg->sample_rate(), ogg->channels()) : -1;
    if (queue < 0) {
        Console_OutputLine("The hard king's music cannot be played: " + path);
        return false;
    }
    ogg_ = std::move(ogg);
    audio = queue;
    channelspec = layout;
    tick_size = ticks;
    buff_size = tick_size * ogg_->channels() * 2;
    fft_buckets = std::floor(tick_size / 2);
    fft_size = fft_buckets * 4;
    pcm_.assign(static_cast<std::size_t>(tick_size) * ogg_->channels(), 0);
    // Bar b averages the values in [buckets · (b / 20)², buckets · ((b + 1) / 20)²): the low
    // notes, where the music lives, spread over more bars.
    bar_of_bucket_.resize(static_cast<std::size_t>(fft_buckets));
    // With 367 values, value 0 alone fills bar 0, values 1 to 3 fill bar 1 and values 332 to 366
    // fill bar 19.
    for (std::size_t i = 0; i < bar_of_bucket_.size(); ++i)
        bar_of_bucket_[i] = static_cast<int>(std::clamp(
            std::floor(GBORVAK_BARS * std::sqrt(i / fft_buckets)), 0.0, GBORVAK_BARS - 1.0));
    bargraph.fill(0);
    // Queued before playback starts, these ticks are the reserve that covers a late frame.
    // render_tick() uses tick_size, fft_buckets and pcm_, so they must be set by now.
    for (int i = 0; i < kTicksAhead; ++i) on_user(0);
    sound::set_queue_gain(queue, 1);
    is_playing = is_paused = last_sample = 0;
    on_user(4);
    return true;
}

void effect_Gborvak::on_user(int n) {
    if (n == 0) render_tick();
    if (n == 4) start_playing();
}

void effect_Gborvak::render_tick() {
    if (!ogg_) return;
    std::vector<float> spectrum(static_cast<std::size_t>(fft_buckets));
    const std::int64_t reached = ogg_->tick(pcm_, spectrum, static_cast<int>(tick_size));
    // A tick that could not be read or queued leaves no entry, so the maps hold only buffers that
    // were really queued.
    if (reached < 0) return;
    const int buffer = sound::queue_buffer(static_cast<int>(audio), pcm_);
    if (buffer < 0) return;
    position_of_[buffer] = static_cast<double>(reached);
    spectrum_of_[buffer] = std::move(spectrum);
}

void effect_Gborvak::start_playing() {
    if (!ogg_) return;
    sound::play_queue(static_cast<int>(audio));
    is_playing = 1;
}

// The game over stops every sound; the music must not come back under it.
void effect_Gborvak::on_step() {
    if (!ogg_ || is_playing != 1 || is_paused != 0) return;
    if (engine::rt().count(gameover::type_number()) > 0) {
        close_stream();
        return;
    }
    // One tick a frame replaces the one heard meanwhile and keeps the lead. A queue that ran dry
    // has stopped, so it is started again once it holds sound.
    render_tick();
    if (!sound::is_queue_playing(static_cast<int>(audio)))
        sound::play_queue(static_cast<int>(audio));
}

void effect_Gborvak::on_audio_async(const engine::AudioAsyncEvent& e) {
    // Buffer ids are keys for this stream's queue only, so events of another queue are left alone.
    if (!ogg_ || e.queue != audio) return;
    if (auto at = position_of_.find(e.buffer); at != position_of_.end()) {
        last_sample = at->second;
        position_of_.erase(at);
    }
    if (auto at = spectrum_of_.find(e.buffer); at != spectrum_of_.end()) {
        read_bars(at->second);
        spectrum_of_.erase(at);
    }
}

// Averages the lengths of the values that belong to each bar. bar_of_bucket_ must be as long as
// the spectrum: both take their size from fft_buckets, and close_stream() drops the old spectra
// before play_file() changes it.
void effect_Gborvak::read_bars(const std::vector<float>& spectrum) {
    std::array<double, GBORVAK_BARS> sum{};
    std::array<int, GBORVAK_BARS> count{};
    for (std::size_t i = 0; i < spectrum.size(); ++i) {
        sum[bar_of_bucket_[i]] += bar_length(spectrum[i]);
        count[bar_of_bucket_[i]] += 1;
    }
    // With few spectrum values a bar can have none; it stands at 0 instead of dividing by zero.
    for (int b = 0; b < GBORVAK_BARS; ++b) bargraph[b] = count[b] > 0 ? sum[b] / count[b] : 0;
}

// Leaves audio at -1, so a second call, such as the cleanup after a game over, does not free the
// queue twice.
void effect_Gborvak::close_stream() {
    if (audio >= 0) sound::free_play_queue(static_cast<int>(audio));
    audio = -1;
    ogg_.reset();
    position_of_.clear();
    spectrum_of_.clear();
    is_playing = 0;
}

void effect_Gborvak::on_cleanup() {
    close_stream();
}

// ---- drawing: colours are the hue `sar` at full saturation and the given value

void effect_Gborvak::on_draw() {
    gfx::set_circle_precision(kCirclePrecision);
    gfx::set_alpha(1);
    // dsin takes degrees, so 2 * tl1 pulses once in 180 frames, here between radius 660 and 740.
    const double glow = 700 + 40 * dsin(2 * tl1);
    tl1 += 1;
    const double t = tl1;
    auto shade = [this](double value) { return gfx::make_color_hsv(sar, 255, value); };
    gfx::draw_circle_color(kCentreX, kCentreY, glow, shade(210 + 10 * dsin(2 * t)),
                           shade(100 + 10 * dsin(2 * t)), false);
    draw_circles(t);
    const int dark = shade(40 + 40 * dsin(2 * t));
    draw_bars(dark);
    draw_wheel(dark);
    offsety = 40 + 60 * dsin(t);
    offset += 0.2;
    if (offset >= 60) offset = 30;  // the tridents stand 10 degrees apart, so the jump is unseen
    // Drawn after the tridents, the disc covers whatever part of them lies inside the rim.
    gfx::draw_circle_color(kCentreX, kWheelY + offsety, kWheelRadius, dark, dark, false);
    // Circle precision is shared drawing state, so it is set back for whatever draws next.
    gfx::set_circle_precision(kDefaultCirclePrecision);
}

void effect_Gborvak::draw_circles(double t) const {
    auto shade = [this](double value) { return gfx::make_color_hsv(sar, 255, value); };
    const double s = dsin(2 * t);
    gfx::draw_circle_color(kCentreX, kCentreY, 300 + 20 * s, shade(200 + 10 * s),
                           shade(170 + 10 * s), false);
    gfx::draw_circle_color(kCentreX, kCentreY, 100 + 10 * s, shade(240 + 10 * s),
                           shade(210 + 10 * s), false);
}

// A bar shows only past a threshold that falls from 0.8 for bar 0 to 0.04 for bar 19: the high
// notes are quieter and would otherwise never show.
void effect_Gborvak::draw_bars(int color) const {
    for (int i = 0; i < GBORVAK_BARS; ++i) {
        // A full bar 0 gives (300 - 230) / 10 = 7 units and a full bar 19 gives 29. The cast drops
        // the fraction, so a bar changes in whole units.
        const int units = static_cast<int>((bargraph[i] * 300 - 230 + 12 * i) / 10);
        if (units <= 0) continue;
        gfx::draw_sprite_ext(spr_firebullet_wave, 0, kBarSpacing * (i + 0.5),
                             kBarUnitPx * units + kBarTop, 1, units, 0, color, 1);
    }
}

void effect_Gborvak::draw_wheel(int color) const {
    for (int k = 1; k <= kWheelTridents; ++k) {
        // Steps of 10 degrees go round once in 36 tridents. The sine is subtracted below because
        // screen y grows downward, and the same angle turns the sprite.
        const double a = 10 * k + offset;
        gfx::draw_sprite_ext(spr_HGB_trident, 0, kCentreX + kWheelRadius * dcos(a),
                             offsety + kWheelY - kWheelRadius * dsin(a), 2, 2, a, color, 1);
    }
}
