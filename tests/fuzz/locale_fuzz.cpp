// libFuzzer target for the locale readers: a string file, a sprite INI and two font INIs,
// cut from one input at NUL bytes, loaded the way the game loads a language (see run.sh).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/lang.h"
#include "engine/assets/assets.h"
#include "engine/data/image.h"

namespace {

void fail(const char* why) {
    std::fprintf(stderr, "locale check failed: %s\n", why);
    std::abort();
}

std::filesystem::path g_folder;

void remove_folder() {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
}

void put(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// A scratch working folder with one language whose index files name the fuzzed files, an
// image of eight frames and a font file.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Memory-backed where there is such a folder: every input writes four files.
    std::filesystem::path scratch = std::filesystem::is_directory("/dev/shm")
                                        ? "/dev/shm"
                                        : std::filesystem::temp_directory_path();
    g_folder = scratch / ("wyrd-locale-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_folder / "locale/one/sub");
    std::filesystem::current_path(g_folder);
    std::atexit(remove_folder);
    put("locale/list.txt", "one\n");
    put("locale/one/string.txt", "strings.txt\n");
    put("locale/one/sprite.txt", "sprite.ini\n");
    put("locale/one/font.txt", "font.ini\nsub/font.ini\n");
    put("locale/one/sub/font.ttf", "not read while loading");
    std::vector<std::uint8_t> rgba(32 * 4 * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 37);
    engine::save_png("locale/one/image.png", 32, 4, rgba);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const char* files[] = {"locale/one/strings.txt", "locale/one/sprite.ini", "locale/one/font.ini",
                           "locale/one/sub/font.ini"};
    for (const char* file : files) {
        size_t cut = input.find('\0');
        put(file, input.substr(0, cut));
        input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    }
    Lang_Init();
    if (!Lang_LoadList()) fail("the language folder is not listed");
    Lang_LoadString(0);
    Lang_LoadSprite(0);
    Lang_LoadFont(0);
    for (const char* key : {"k", "s", "f", ""}) {
        if (Lang_IsSpriteExists(key) &&
            !engine::Assets::get().sprite(static_cast<int>(Lang_GetSprite(key))))
            fail("a sprite key names no sprite");
        if (Lang_IsFontExists(key) &&
            !engine::Assets::get().font(static_cast<int>(Lang_GetFont(key))))
            fail("a font key names no font");
    }
    Lang_Uninit();
    // Deleted sprites give their pages back: a run of inputs must not pile pages up.
    if (engine::Assets::get().page_count() > 2)
        fail("the pages of deleted sprites were not taken again");
    return 0;
}
