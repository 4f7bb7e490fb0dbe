// A page of 200 Chinese glyphs typed at once by a typer in the running game, in
// the dialog box's look (scale 2, shadow): the typer made, the page laid out
// (its glyphs warmed) and the frame run and drawn. Every page holds glyphs
// never seen before, headless and on offscreen GL, in the dialog font and in
// the king's Chinese font; the layout alone; the same page again, its glyphs known; and a frame
// with no text, for the cost of the frame itself.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_game.h"
#include "engine/data/utf8.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "text/text_typer.h"

namespace {

constexpr int kLines = 10, kPerLine = 20;
constexpr int kPages = 15;  // pages per run; every run and page takes fresh glyphs
char32_t g_next = 0x4E00;   // the CJK ideographs, 20,992 of them

std::string page(char32_t first) {
    std::u32string codes;
    for (int line = 0; line < kLines; ++line) {
        for (int i = 0; i < kPerLine; ++i)
            codes += static_cast<char32_t>(first + line * kPerLine + i);
        codes += U'&';
    }
    return engine::encode_utf8(codes);
}

struct Game : BenchGame {
    explicit Game(bool gl) : BenchGame(gl) {
        for (int i = 0; i < 3; ++i) runtime->step();
    }
    // Types the page at once; the typer is left for the caller.
    text_typer* lay_out(const std::string& text, int font_group) {
        auto* t = runtime->create<text_typer>(20, 20);
        t->text = "{instant true}{gui true}{scale 2}{shadow true}{font " +
                  std::to_string(font_group) + "}" + text;
        runtime->user_event(*t, TYPER_EVENT_STEP_NOW);
        return t;
    }
    // ... and runs the frame that draws it.
    text_typer* show(const std::string& text, int font_group) {
        text_typer* t = lay_out(text, font_group);
        runtime->step();
        return t;
    }
};

// range(0): 1 for offscreen GL; range(1): the font group (4 dialog, 6 the king's Chinese).
void BM_PageOfNewChineseGlyphs(benchmark::State& state) {
    Game game(state.range(0) != 0);
    if (!game.ready(state, state.range(0) != 0)) return;
    for (auto _ : state) {
        std::string text = page(g_next);
        g_next += kLines * kPerLine;
        text_typer* t = game.show(text, static_cast<int>(state.range(1)));
        state.PauseTiming();
        game.runtime->destroy(t);
        game.runtime->step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PageOfNewChineseGlyphs)
    ->ArgsProduct({{0, 1}, {4, 6}})
    ->Iterations(kPages)
    ->Unit(benchmark::kMillisecond);

// The layout alone: the typer's work, with the glyphs' rendering that warming does.
void BM_LayOutPageOfNewChineseGlyphs(benchmark::State& state) {
    Game game(state.range(0) != 0);
    for (auto _ : state) {
        std::string text = page(g_next);
        g_next += kLines * kPerLine;
        text_typer* t = game.lay_out(text, 4);
        state.PauseTiming();
        game.runtime->destroy(t);
        game.runtime->step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LayOutPageOfNewChineseGlyphs)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kPages)
    ->Unit(benchmark::kMillisecond);

void BM_PageOfKnownChineseGlyphs(benchmark::State& state) {
    Game game(state.range(0) != 0);
    if (!game.ready(state, state.range(0) != 0)) return;
    std::string text = page(0x4E00);
    for (auto _ : state) {
        text_typer* t = game.show(text, 4);
        state.PauseTiming();
        game.runtime->destroy(t);
        game.runtime->step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PageOfKnownChineseGlyphs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FrameWithoutText(benchmark::State& state) {
    Game game(state.range(0) != 0);
    for (auto _ : state) game.runtime->step();
}
BENCHMARK(BM_FrameWithoutText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
