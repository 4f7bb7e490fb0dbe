// The renderer on this machine's GL (offscreen): one frame of N turned, tinted
// 16–32 px sprites and 200 glyphs into the 640×480 game image, presented, both
// batched and with one draw call per sprite; 200 Chinese glyphs never seen
// before, warmed, laid out and drawn; and a platform's start up to its first
// presented frame (the run's first platform also loads the GL driver; later
// ones find it loaded); one batch of 100,000 quads; and the empty frame beside a bare GL one.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/platform/platform.h"

namespace {

using namespace engine;
constexpr const char* kUnifont = "/usr/share/fonts/opentype/unifont/unifont.otf";

std::unique_ptr<Platform> offscreen_platform() {
    PlatformOptions options;
    options.video = VideoMode::Offscreen;
    return std::make_unique<Platform>(options);
}

// Four 32×32 frames on one page, drawn at scales from 0.5 to 1.
int sprite_sheet() {
    std::vector<std::uint8_t> rgba(32 * 4 * 32 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        size_t x = (i / 4) % 128;
        rgba[i] = static_cast<std::uint8_t>(x * 2), rgba[i + 1] = 200, rgba[i + 2] = 255 - rgba[i];
        rgba[i + 3] = 255;
    }
    return Assets::get().add_sprite("", 32, 32, 4, rgba, MaskKind::Rectangle, 16, 16);
}

// size_nudge keeps fonts apart (still 16 px), so one run never finds another run's glyphs.
int unifont(double size_nudge = 0) {
    FontAsset f;
    f.file = kUnifont;
    f.size += size_nudge;
    return Assets::get().add_font(f);
}

void draw_frame(int sprite, int font, int sprites, int frame_no) {
    gfx::begin_frame();
    gfx::begin_room_pass(gfx::ViewState{});
    for (int i = 0; i < sprites; ++i) {
        double x = (i * 37) % 640, y = (i * 53) % 480;
        double scale = 0.5 + (i % 5) * 0.125;
        gfx::draw_sprite_ext(sprite, i % 4, x, y, scale, scale, (i * 7 + frame_no) % 360,
                             (i * 0x10305) & 0xFFFFFF, 0.8);
    }
    gfx::set_font(font);
    for (int line = 0; line < 5; ++line)
        gfx::draw_text(8, 400 + line * 16,
                       "The quick brown fox jumps over the lazy!");  // 40 glyphs a line
    gfx::begin_window_pass();
    gfx::begin_gui_pass();
    gfx::end_frame();
    gfx::finish_gpu_work();
}

void BM_Frame(benchmark::State& state, bool batched) {
    auto platform = offscreen_platform();
    if (!platform->video_ok()) {
        state.SkipWithError(("no offscreen GL: " + platform->video_error()).c_str());
        return;
    }
    Assets::get().clear();
    int sprite = sprite_sheet(), font = unifont();
    gfx::set_one_draw_call_per_draw(!batched);
    int sprites = static_cast<int>(state.range(0));
    draw_frame(sprite, font, sprites, 0);  // textures and glyphs on the GPU before timing
    int frame_no = 0;
    std::uint64_t calls_before = gfx::draw_call_count();
    for (auto _ : state) draw_frame(sprite, font, sprites, ++frame_no);
    state.counters["draw_calls"] = static_cast<double>(gfx::draw_call_count() - calls_before) /
                                   static_cast<double>(state.iterations());
    gfx::set_one_draw_call_per_draw(false);
    Assets::get().clear();
}
BENCHMARK_CAPTURE(BM_Frame, batched, true)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, one_call_per_sprite, false)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

// One batch of 100,000 quads (2×2 rectangles, one texture, one blend): the batch grows to
// 400,000 vertices before it is sent, as a very long text or a field of particles makes it.
void BM_OneBatchOf100000Quads(benchmark::State& state) {
    auto platform = offscreen_platform();
    if (!platform->video_ok()) {
        state.SkipWithError(("no offscreen GL: " + platform->video_error()).c_str());
        return;
    }
    constexpr int kQuads = 100000;
    std::uint64_t calls_before = gfx::draw_call_count();
    for (auto _ : state) {
        gfx::begin_frame();
        gfx::begin_room_pass(gfx::ViewState{});
        for (int i = 0; i < kQuads; ++i) {
            double x = (i * 7) % 638, y = (i * 13) % 478;
            gfx::draw_rectangle(x, y, x + 1, y + 1, false);
        }
        gfx::begin_window_pass();
        gfx::begin_gui_pass();
        gfx::end_frame();
        gfx::finish_gpu_work();
    }
    state.counters["draw_calls"] = static_cast<double>(gfx::draw_call_count() - calls_before) /
                                   static_cast<double>(state.iterations());
}
BENCHMARK(BM_OneBatchOf100000Quads)->Unit(benchmark::kMillisecond);

// Each iteration takes 200 Chinese characters that no iteration drew before.
std::string unseen_chinese(int batch) {
    std::string text;
    for (int i = 0; i < 200; ++i) {
        char32_t c = 0x4E00 + static_cast<char32_t>(batch * 200 + i);
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
        if (i % 20 == 19) text += '\n';
    }
    return text;
}

void BM_UnseenChineseGlyphs(benchmark::State& state) {
    auto platform = offscreen_platform();
    if (!platform->video_ok()) {
        state.SkipWithError(("no offscreen GL: " + platform->video_error()).c_str());
        return;
    }
    Assets::get().clear();
    static int runs = 0;
    int font = unifont(0.001 * ++runs);
    int target = gfx::surface_create(640, 480);
    gfx::set_font(font);
    gfx::draw_text(0, 0, "warm");  // the font file opened before timing
    int batch = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = unseen_chinese(batch++);
        state.ResumeTiming();
        gfx::font_warm(font, text);  // what the typer does when it is made
        gfx::surface_set_target(target);
        gfx::draw_text(0, 0, text);
        gfx::surface_reset_target();
        gfx::finish_gpu_work();
    }
    Assets::get().clear();
}
BENCHMARK(BM_UnseenChineseGlyphs)->Iterations(60)->Unit(benchmark::kMillisecond);

// The empty frame: the passes of a frame with nothing drawn, presented and finished, beside
// the same context doing only what a bare GL program must (clear the picture and show it).
void BM_EmptyFrame(benchmark::State& state) {
    auto platform = offscreen_platform();
    if (!platform->video_ok()) {
        state.SkipWithError(("no offscreen GL: " + platform->video_error()).c_str());
        return;
    }
    for (auto _ : state) {
        gfx::begin_frame();
        gfx::begin_room_pass(gfx::ViewState{});
        gfx::begin_window_pass();
        gfx::begin_gui_pass();
        gfx::end_frame();
        gfx::finish_gpu_work();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_BareGlEmptyFrame(benchmark::State& state) {
    auto platform = offscreen_platform();
    if (!platform->video_ok()) {
        state.SkipWithError(("no offscreen GL: " + platform->video_error()).c_str());
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (auto _ : state) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
        glFinish();
    }
}
BENCHMARK(BM_BareGlEmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_PlatformToFirstPresentedFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto platform = offscreen_platform();
        if (!platform->video_ok()) {
            state.SkipWithError(("no offscreen GL: " + platform->video_error()).c_str());
            return;
        }
        gfx::begin_frame();
        gfx::begin_room_pass(gfx::ViewState{});
        gfx::draw_rectangle(10, 10, 100, 100, false);
        gfx::begin_window_pass();
        gfx::begin_gui_pass();
        gfx::end_frame();
        gfx::finish_gpu_work();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        platform.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlatformToFirstPresentedFrame)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
