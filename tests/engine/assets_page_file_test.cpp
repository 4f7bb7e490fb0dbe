// Texture pages as the generator writes them and the game reads them: the pixels come back as
// they went in, and a page that is damaged, cut short or something else entirely is refused
// with a message that names its file, so the game never draws from half a page.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/page_file.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// An odd-sized page with clear, opaque and half-seen pixels, none alike.
Bytes pattern(int width, int height) {
    // The cast widens the product to size_t before the multiplication, so the byte count is not
    // worked out in int.
    Bytes rgba(static_cast<size_t>(width) * height * 4);
    // Adding i / 4, the pixel's index, makes the first byte of a pixel rise by 29 from one pixel
    // to the next. With i * 7 alone it would rise by 28 and repeat after 64 pixels instead of 256.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 4);
    // Starting at 3 in steps of 4 touches alpha bytes only, here in the first half of the page. At
    // 37×11 that clears the first 203 pixels, whose colours stay as they were, so a codec that
    // dropped the colour of clear pixels would fail the round trip.
    for (size_t i = 3; i < rgba.size() / 2; i += 4) rgba[i] = 0;
    return rgba;
}

TEST(PageFile, GivesBackThePixelsItWasGiven) {
    // Width and height differ, so a codec that swapped them would be caught.
    const Bytes rgba = pattern(37, 11);
    const Bytes file = engine::encode_page_file(37, 11, rgba.data());
    int width = 0, height = 0;
    Bytes back;
    std::string error;
    ASSERT_TRUE(engine::decode_page_file(file.data(), file.size(), width, height, back, error))
        << error;
    EXPECT_EQ(width, 37);
    EXPECT_EQ(height, 11);
    EXPECT_EQ(back, rgba);
}

TEST(PageFile, RefusesWhatIsNoWholePageAndKeepsWhatItHad) {
    const Bytes rgba = pattern(16, 8);
    const Bytes good = engine::encode_page_file(16, 8, rgba.data());
    // Changes one byte in a copy, so `good` stays whole for the cases after it.
    auto with = [&](size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    // The header cases rest on the width starting at byte 4 and the height at byte 8, low byte
    // first. Zero at byte 4 turns 16 into 0, 0x40 at byte 7 makes the width 0x40000010, and 9 at
    // byte 8 asks for 16 * 9 * 4 = 576 bytes of pixels where 512 were packed.
    const struct {
        const char* what;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"nothing", {}, "is not a texture page"},
        {"a PNG",
         {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0, 0},
         "is not a texture page"},
        {"no width", with(4, 0), "is a page of 0x8 pixels"},
        {"a header far larger than any texture", with(7, 0x40), "which no texture can hold"},
        {"a header that does not match its pixels", with(8, 9), "not the size its header gives"},
        {"cut short", Bytes(good.begin(), good.end() - 5), "is damaged or cut short"},
        {"a byte changed inside", with(good.size() - 6, good[good.size() - 6] ^ 0x10),
         "is damaged or cut short"},
        {"more after its end",
         [&] {
             Bytes b = good;
             b.push_back(0);
             return b;
         }(),
         "is damaged or cut short"},
    };
    for (const auto& c : cases) {
        // Marker values that none of the cases carries in its header. A decoder that wrote its
        // outputs before it had checked the whole file would overwrite them and fail the checks
        // below.
        int width = 5, height = 6;
        Bytes kept = {1, 2, 3};
        std::string error;
        EXPECT_FALSE(
            engine::decode_page_file(c.bytes.data(), c.bytes.size(), width, height, kept, error))
            << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(width, 5) << c.what;
        EXPECT_EQ(height, 6) << c.what;
        EXPECT_EQ(kept, (Bytes{1, 2, 3})) << c.what;
    }
}

// An asset folder of one 4×4 page and the rows given after it.
class PageTable : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir_); }
    // The asset table is one shared object that outlives the fixture, so it is emptied here or the
    // next test would start with these pages.
    void TearDown() override {
        engine::Assets::get().clear();
        fs::remove_all(dir_);
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before a load reads it.
    void write(const std::string& name, const Bytes& bytes) {
        std::ofstream(dir_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    bool load(const std::string& rows, std::string& error) {
        std::ofstream(dir_ / "assets.tsv") << "page\t0\tpage_0.page\n" << rows;
        return engine::Assets::get().load(dir_.string(), error);
    }
    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path dir_ = fs::temp_directory_path() / ("wyrd-pages-" + std::to_string(::getpid()));
};

TEST_F(PageTable, ADamagedPageStopsTheLoadNamingItsFileAndLine) {
    const Bytes rgba = pattern(4, 4);
    const Bytes file = engine::encode_page_file(4, 4, rgba.data());
    write("page_0.page", Bytes(file.begin(), file.end() - 3));
    std::string error;
    EXPECT_FALSE(load("", error));
    EXPECT_NE(error.find("assets.tsv:1: cannot read page_0.page: it is damaged or cut short"),
              std::string::npos)
        << error;
    // Same table, but now the file is gone. The expected text differs from the first one, so a
    // message left in `error` by the earlier load could not pass here.
    fs::remove(dir_ / "page_0.page");
    EXPECT_FALSE(load("", error));
    EXPECT_NE(error.find("cannot read page_0.page: it cannot be opened"), std::string::npos)
        << error;
}

// A frame that reaches past its page's edges, on any side, has only the pixels the page holds.
TEST_F(PageTable, FramesReachingOffThePageFindTheirMaskInWhatIsOnIt) {
    Bytes rgba(4 * 4 * 4, 0);
    // Byte (1 * 4 + 1) * 4 + 3 = 23, the alpha of that pixel.
    rgba[(1 * 4 + 1) * 4 + 3] = 255;  // the one solid pixel, at (1, 1)
    write("page_0.page", engine::encode_page_file(4, 4, rgba.data()));
    std::string error;
    // The last column places a frame as page:x:y. At -2:-2 sprite pixel (3, 3) reads page pixel
    // (1, 1), and rows and columns 0 and 1 lie off the page. At 1:1 sprite pixel (0, 0) reads it,
    // and row and column 3 lie off the far side.
    ASSERT_TRUE(
        load("sprite\t1\tspr_above\t4\t4\t0\t0\tprecise\tauto\t0:-2:-2\n"
             "sprite\t2\tspr_below\t4\t4\t0\t0\trect\tauto\t0:1:1\n",
             error))
        << error;
    const engine::Sprite* above = engine::Assets::get().sprite("spr_above");
    EXPECT_EQ(above->bbox_left, 3);
    EXPECT_EQ(above->bbox_top, 3);
    EXPECT_TRUE(above->solid_at(0, 3, 3));
    // This one reads page pixel (0, 0), which is on the page but clear.
    EXPECT_FALSE(above->solid_at(0, 2, 2));
    const engine::Sprite* below = engine::Assets::get().sprite("spr_below");
    EXPECT_EQ(below->bbox_left, 0);
    EXPECT_EQ(below->bbox_right, 0);
    EXPECT_EQ(below->bbox_bottom, 0);
}

}  // namespace
