// The asset table the build generates, loaded the way the game loads it.

#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#ifndef WYRDFOLD_ASSET_DIR
#error "the build passes WYRDFOLD_ASSET_DIR, the generated asset folder"
#endif

namespace {

using engine::Assets;
using engine::MaskKind;

// Each test gets a table loaded anew and cleared afterwards, so a test may release pixels or add
// sprites without the next one seeing it. A failed load is fatal in SetUp, and GoogleTest then
// skips the test body.
class GeneratedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Assets::get().load(WYRDFOLD_ASSET_DIR, error)) << error;
    }
    void TearDown() override { Assets::get().clear(); }
    const Assets& assets() const { return Assets::get(); }
};

// Gives the first n bytes, or an empty string when the file is missing or shorter than n, because
// a short read sets the stream's fail state. Callers can therefore tell a file that is too short
// by the size of the result.
std::string file_start(const std::string& path, size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    return in ? bytes : std::string();
}

TEST_F(GeneratedAssets, RedSoulIsASixteenPixelHeartAroundItsCentre) {
    const engine::Sprite* heart = assets().sprite("spr_battle_soul_red");
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->width, 16);
    EXPECT_EQ(heart->height, 16);
    EXPECT_EQ(heart->origin_x, 8);
    EXPECT_EQ(heart->origin_y, 8);
    EXPECT_EQ(heart->mask, MaskKind::Precise);
    EXPECT_GE(heart->frames.size(), 2u) << "a still frame and a flash frame";
    EXPECT_TRUE(heart->solid_at(0, 8, 8));
    EXPECT_FALSE(heart->solid_at(0, 0, 0)) << "the corners around the heart do not hurt";
    EXPECT_FALSE(heart->solid_at(0, 8, 1)) << "the notch between the lobes";
    // A frame knows its page by number and its place on that page by x and y, so a sprite's pixel
    // has to be looked up through both.
    const engine::TexturePage* page = assets().page(heart->frames[0].page);
    ASSERT_NE(page, nullptr);
    // Sprite pixel (8, 8) is at frame.x + 8, frame.y + 8 on the page. Rows are page->width pixels
    // long, not the sprite's width, and a pixel takes four bytes.
    const std::uint8_t* centre =
        &page->rgba[((heart->frames[0].y + 8) * page->width + heart->frames[0].x + 8) * 4];
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    EXPECT_EQ(centre[3], 255);
}

// The other souls are held against the red one instead of against fixed numbers, so a change to
// the heart has to be made in the whole set.
TEST_F(GeneratedAssets, EverySoulModeSharesTheHeartsShape) {
    const engine::Sprite* red = assets().sprite("spr_battle_soul_red");
    ASSERT_NE(red, nullptr);
    for (const char* name :
         {"spr_battle_soul_blue", "spr_battle_soul_orange", "spr_battle_soul_yellow",
          "spr_battle_soul_green", "spr_battle_soul_cyan", "spr_battle_soul_purple"}) {
        const engine::Sprite* s = assets().sprite(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->width, red->width) << name;
        EXPECT_EQ(s->origin_x, red->origin_x) << name;
        EXPECT_EQ(s->precise, red->precise) << name;
    }
}

TEST_F(GeneratedAssets, PixelIsOneWhitePixelFromItsTopLeft) {
    const engine::Sprite* pixel = assets().sprite("spr_pixel");
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(pixel->width, 1);
    EXPECT_EQ(pixel->height, 1);
    EXPECT_EQ(pixel->origin_x, 0);
    EXPECT_EQ(pixel->origin_y, 0);
    const engine::TexturePage* page = assets().page(pixel->frames[0].page);
    const std::uint8_t* p =
        &page->rgba[(pixel->frames[0].y * page->width + pixel->frames[0].x) * 4];
    // The AND of the four bytes is 255 only when each of them is 255, so this one check covers
    // white and fully opaque.
    EXPECT_EQ(p[0] & p[1] & p[2] & p[3], 255);
}

TEST_F(GeneratedAssets, BoneHasCapsAShaftAndAShaftWideBox) {
    const engine::Sprite* bone = assets().sprite("spr_bone");
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->frames.size(), 3u);
    EXPECT_EQ(bone->height, 6) << "one length unit at vertical scale 1";
    EXPECT_EQ(bone->origin_y, 3);
    // Box edges are inclusive: 0 to 5 is six rows, the full height. That is why the width below is
    // right - left + 1.
    EXPECT_EQ(bone->bbox_top, 0);
    EXPECT_EQ(bone->bbox_bottom, 5);
    EXPECT_LT(bone->bbox_right - bone->bbox_left + 1, bone->width)
        << "caps stick out past the hurting box";
}

// These numbers must keep their assets when the table is generated again. The sound checks also
// pin the kind, since a number that exists but has the wrong music flag would fail too.
TEST_F(GeneratedAssets, NumbersTheGameTablesFixAreThere) {
    for (int n : {0, 17, 18, 21, 29, 45, 74, 106, 117, 143, 153, 165, 187, 192, 210, 212})
        EXPECT_NE(assets().sprite(n), nullptr) << "sprite " << n;
    for (int n : {0, 4, 12, 13, 38, 50, 76}) {
        const engine::SoundAsset* s = assets().sound(n);
        ASSERT_NE(s, nullptr) << "voice " << n;
        EXPECT_FALSE(s->music) << n;
    }
    for (int n : {1, 57, 69}) {
        const engine::SoundAsset* s = assets().sound(n);
        ASSERT_NE(s, nullptr) << "music " << n;
        EXPECT_TRUE(s->music) << n;
    }
    // Looking up by name must lead to the same numbers that are checked above, so both ways of
    // asking agree.
    EXPECT_EQ(assets().sound("MUSIC_KING")->number, 57);
    EXPECT_EQ(assets().sound("MUSIC_KING_ALT")->number, 69);
    const engine::Sprite* blank = assets().sprite(0);
    EXPECT_GE(blank->frames.size(), 2u) << "stands in for a missing two-frame button";
}

TEST_F(GeneratedAssets, FontsOfTheTextEngineExistAndAllButTheSkeletonsLatinCoverChinese) {
    constexpr int kFirstChinese = 0x4e00;
    // Our pixel letters reach Chinese through the font they fall back on.
    auto covers_chinese = [&](const engine::FontAsset* f) {
        if (f->sprite >= 0) f = f->fallback >= 0 ? assets().font(f->fallback) : nullptr;
        return f && f->sprite < 0 && f->last > kFirstChinese;
    };
    for (int n : {1, 2, 5, 6}) {
        const engine::FontAsset* f = assets().font(n);
        ASSERT_NE(f, nullptr) << "font " << n;
        // A font has its glyphs either in a sprite or in a font file. `file` is used as a path as
        // it stands, while sound and shader files are looked for under dir().
        if (f->sprite >= 0)
            EXPECT_NE(assets().sprite(f->sprite), nullptr) << "font " << n;
        else
            EXPECT_TRUE(std::filesystem::exists(f->file)) << f->file;
        // Font 2 is the one left out of the Chinese check; it still has to exist and have its
        // glyphs.
        if (n != 2) {
            EXPECT_TRUE(covers_chinese(f)) << "font " << n;
        }
    }
    for (const char* name :
         {"font_mars_needs_cunnilingus", "font_crypt_of_tomorrow", "Font_chinese0"})
        EXPECT_NE(assets().font(name), nullptr) << name;
    EXPECT_TRUE(covers_chinese(assets().font("Font_chinese0")));
}

TEST_F(GeneratedAssets, SpriteFontsHaveAGlyphFrameForEveryMappedCharacter) {
    for (const char* name : {"font_mars_needs_cunnilingus", "font_crypt_of_tomorrow"}) {
        const engine::FontAsset* f = assets().font(name);
        ASSERT_NE(f, nullptr) << name;
        const engine::Sprite* glyphs = assets().sprite(f->sprite);
        ASSERT_NE(glyphs, nullptr) << name;
        // A character's position in string_map is its frame number, so the two sizes must match.
        // That holds only while each character is one byte: a two-byte UTF-8 letter would shift
        // every frame after it.
        EXPECT_EQ(glyphs->frames.size(), f->string_map.size())
            << name << ": the map is plain ASCII";
        for (char c : std::string("0123456789 HPLV/:?"))
            EXPECT_NE(f->string_map.find(c), std::string::npos) << name << " lacks '" << c << "'";
        // Measured at load: the pages let their pixels go once the GPU holds them.
        ASSERT_EQ(glyphs->frame_ink.size(), glyphs->frames.size()) << name;
        // A space has a frame like any other character but no ink in it, while a letter must have
        // some.
        EXPECT_TRUE(glyphs->frame_ink[f->string_map.find(' ')].empty()) << name;
        EXPECT_FALSE(glyphs->frame_ink[f->string_map.find('H')].empty()) << name;
    }
}

// A texture made from a page is stale exactly when the page's revision has changed since, so a
// page index filled again, by a reload too, never repeats a revision.
TEST_F(GeneratedAssets, APageGivesUpItsPixelsButNotItsSizeAndAReloadedPageIsNewToTheGpu) {
    Assets& a = Assets::get();
    // Taken by value on purpose: the pixels are released and the table cleared below, and the copy
    // keeps the old size, revision and pixels to compare with.
    const engine::TexturePage before = *a.page(0);
    a.release_page_pixels(0);
    // Capacity, not size, shows that the memory went back; a vector that was only cleared would
    // have size 0 and still hold its block.
    EXPECT_EQ(a.page(0)->rgba.capacity(), 0u);
    EXPECT_EQ(a.page(0)->width, before.width);
    EXPECT_EQ(a.page(0)->revision, before.revision);
    a.clear();
    std::string error;
    ASSERT_TRUE(a.load(WYRDFOLD_ASSET_DIR, error)) << error;
    // The reloaded page has the same index and the same pixels, so only the revision can tell that
    // a texture made before the reload is stale.
    EXPECT_NE(a.page(0)->revision, before.revision);
    EXPECT_EQ(a.page(0)->rgba, before.rgba);
}

TEST_F(GeneratedAssets, CommandButtonsHaveAnIdleAndALitFrameInBothLanguages) {
    for (const char* command : {"fight", "act", "item", "mercy", "item_empty"})
        for (const char* language : {"en", "cn"}) {
            // Five commands in two languages make ten names, such as spr_button_fight_en and
            // spr_button_item_empty_cn.
            std::string name = std::string("spr_button_") + command + "_" + language;
            const engine::Sprite* b = assets().sprite(name);
            ASSERT_NE(b, nullptr) << name;
            EXPECT_EQ(b->frames.size(), 2u) << name;
            EXPECT_EQ(b->width, 110) << name;
            EXPECT_EQ(b->height, 42) << name;
        }
}

TEST_F(GeneratedAssets, EverySoundFileIsThereAndOfItsFormat) {
    int sounds = 0;
    // Sound numbers may have gaps, so the scan goes over 0 to 999 and passes by those with no
    // sound.
    for (int n = 0; n < 1000; ++n) {
        const engine::SoundAsset* s = assets().sound(n);
        if (!s) continue;
        ++sounds;
        std::string path = assets().dir() + "/" + s->file;
        // Twelve bytes are enough for both formats: a WAV file has RIFF at 0, a four-byte length
        // at 4 and WAVE at 8, while an Ogg file starts with OggS.
        std::string start = file_start(path, 12);
        ASSERT_EQ(start.size(), 12u) << path;
        bool ogg = start.substr(0, 4) == "OggS",
             wav = start.substr(0, 4) == "RIFF" && start.substr(8, 4) == "WAVE";
        // Music must be Ogg and every other sound WAV; the right header on the wrong kind fails.
        EXPECT_TRUE(s->music ? ogg : wav) << path;
        EXPECT_GT(std::filesystem::file_size(path), 1000u) << path << " is too short to be heard";
    }
    // Without this an empty table would pass, as the loop would have checked nothing.
    EXPECT_GT(sounds, 10);
}

TEST_F(GeneratedAssets, ShaderSourcesAreBesideTheTable) {
    for (const char* name : {"shd_inv_round", "shd_radial_deform", "shd_scanline_jitter",
                             "shd_guas_self", "shd_bloodworld"}) {
        const engine::ShaderAsset* s = assets().shader(name);
        ASSERT_NE(s, nullptr) << name;
        // The directive must be the very first eight bytes, so even a comment or blank line before
        // it fails here.
        EXPECT_EQ(file_start(assets().dir() + "/" + s->vertex_file, 8), "#version");
        EXPECT_EQ(file_start(assets().dir() + "/" + s->fragment_file, 8), "#version");
    }
}

}  // namespace

// Sprites loaded and deleted again and again (each restart reloads the locale's) free their
// pixels and take their old pages back, so memory stays flat.
TEST_F(GeneratedAssets, DeletedRunTimeSpritesFreeTheirPixelsAndGiveTheirPagesBack) {
    Assets& a = Assets::get();
    // Four 64×64 frames in one block of opaque pixels: 64 * 4 * 64 * 4 = 65536 bytes.
    auto add = [&] {
        return a.add_sprite("", 64, 64, 4, std::vector<std::uint8_t>(64 * 4 * 64 * 4, 255),
                            MaskKind::Rectangle, 0, 0);
    };
    int first = add();
    int page = a.sprite(first)->frames[0].page;
    // Revision and page count are noted while the first sprite is still there, so the count
    // already includes its page and the later sprites must fit in without a new one.
    unsigned revision = a.page(page)->revision;
    size_t pages = a.page_count();
    ASSERT_TRUE(a.delete_sprite(first));
    EXPECT_EQ(a.page(page)->rgba.capacity(), 0u);
    // The add runs before the delete in each round, so at most one of these sprites exists at a
    // time.
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(a.delete_sprite(add()));
    int again = add();
    EXPECT_EQ(a.sprite(again)->frames[0].page, page);
    EXPECT_GT(a.page(page)->revision, revision);  // the renderer uploads the new pixels
    EXPECT_EQ(a.page_count(), pages);
    // The generated pages before it are untouched.
    EXPECT_GT(a.page(0)->rgba.size(), 0u);
}
