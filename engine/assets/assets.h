#pragma once
// The asset tables: sprites, sounds, fonts and shaders by stable number and by
// name. The build's asset generator writes them beside the executable; sprites
// can also be added at run time from image files (the locale folder does).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class MaskKind { Rectangle, Ellipse, Precise };

// One picture all sprite frames live in, in RGBA, premultiplied nowhere. Its pixels stay until
// the GPU holds them (Assets::release_page_pixels); its size and revision stay with it.
struct TexturePage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    bool smooth = false;
    // New for every set of pixels a page takes in this run, reloads included, so a texture made
    // from an earlier set is known to be stale.
    unsigned revision = 0;
};

// Where a frame has pixels (alpha above 0), inclusive; right < left when it has none.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

struct SpriteFrame {
    int page = -1;
    int x = 0, y = 0;  // top-left of the frame on its page
};

struct Sprite {
    int number = -1;
    std::string name;
    int width = 0, height = 0;
    double origin_x = 0, origin_y = 0;
    std::vector<SpriteFrame> frames;
    MaskKind mask = MaskKind::Rectangle;
    // Inclusive pixel bounds of the collision mask inside the frame.
    int bbox_left = 0, bbox_top = 0, bbox_right = 0, bbox_bottom = 0;
    // Precise masks: one bit a pixel (as bytes), width × height, per frame.
    std::vector<std::vector<std::uint8_t>> precise;

    // Each frame's inked box, measured while the pixels are at hand: for every run-time sprite
    // and every sprite a sprite font draws from; empty for the others.
    std::vector<InkBox> frame_ink;

    bool solid_at(int frame, int px, int py) const;  // inside the mask, in frame pixels
};

struct SoundAsset {
    int number = -1;
    std::string name;
    std::string file;  // absolute, or relative to the asset folder
    bool music = false;
};

struct FontAsset {
    int number = -1;
    std::string name;
    std::string file;
    double size = 12;
    int first = 32, last = 128;
    bool bold = false, italic = false;
    // A sprite font: one glyph a frame, for the characters of string_map (or codes from first on).
    int sprite = -1;
    std::string string_map;
    bool proportional = false;
    int separation = 0;
    // The font that draws the characters this one lacks, -1 none.
    int fallback = -1;
};

struct ShaderAsset {
    int number = -1;
    std::string name;
    std::string vertex_file, fragment_file;
};

class Assets {
public:
    static Assets& get();

    // Reads the tables the asset generator wrote into dir; false with a message when they are
    // broken.
    bool load(const std::string& dir, std::string& error);
    const std::string& dir() const { return dir_; }

    const Sprite* sprite(int number) const;
    const Sprite* sprite(std::string_view name) const;
    const SoundAsset* sound(int number) const;
    const SoundAsset* sound(std::string_view name) const;
    const FontAsset* font(int number) const;
    const FontAsset* font(std::string_view name) const;
    const ShaderAsset* shader(int number) const;
    const ShaderAsset* shader(std::string_view name) const;
    const TexturePage* page(int index) const;
    // The GPU holds the page's pixels now: the tables let theirs go.
    void release_page_pixels(int index);
    std::vector<int> shader_numbers() const;
    size_t page_count() const { return pages_.size(); }
    // The pages read from the asset folder come first; they stay as they are until the next load.
    size_t file_page_count() const { return file_pages_; }

    // Run-time sprites: an image file of frames laid side by side; -1 when it cannot be read.
    // -1 when the image cannot be read or its width does not split into the frames; error says why.
    int add_sprite_from_file(const std::string& path, int frames, bool remove_background,
                             bool smooth, double origin_x, double origin_y,
                             std::string* error = nullptr);
    // A sprite made from pixels in memory (tests and generated art).
    int add_sprite(std::string name, int width, int height, int frames,
                   std::vector<std::uint8_t> rgba, MaskKind mask, double origin_x, double origin_y);
    bool delete_sprite(int number);
    // Run-time fonts take numbers from the same tables as the generated ones.
    int add_font(FontAsset font);
    bool delete_font(int number);

    void clear();  // everything, for tests
    // Changes whenever a sprite is added or deleted, so cached sprite lookups know to look again.
    unsigned generation() const { return generation_; }

private:
    int add_page(TexturePage page);
    int add_runtime_page(TexturePage page);
    int next_runtime_number(int from) const;
    void measure_font_sprite(const FontAsset& font);
    std::string dir_;
    unsigned generation_ = 1;
    std::vector<TexturePage> pages_;
    size_t file_pages_ = 0;
    std::vector<int> free_pages_;  // pages of deleted run-time sprites, to be taken again
    std::unordered_map<int, Sprite> sprites_;
    std::unordered_map<int, SoundAsset> sounds_;
    std::unordered_map<int, FontAsset> fonts_;
    std::unordered_map<int, ShaderAsset> shaders_;
    std::unordered_map<std::string, int> sprite_names_, sound_names_, font_names_, shader_names_;
};

// Numbers by name, as text commands and content look assets up; -1 when there is none.
int sprite_number(std::string_view name);
int sound_number(std::string_view name);
int font_number(std::string_view name);
int shader_number(std::string_view name);

// Builds a sprite's collision data from its frames' pixels.
void compute_sprite_mask(Sprite& s, const std::vector<TexturePage>& pages);
// Fills the sprite's frame_ink; leaves it as it was when a page no longer holds its pixels.
void measure_sprite_ink(Sprite& s, const std::vector<TexturePage>& pages);

// Where the executable lives, so assets can be found beside it.
std::string executable_dir();

}  // namespace engine
