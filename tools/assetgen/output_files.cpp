/*
 * Gathers finished assets as byte vectors and brings the output folder up to date with them. The
 * encoders and bytes_of produce the bytes, add keeps them in memory under a relative path, and
 * write_changed later passes each one to write_if_changed, which compares it with the file on
 * disk. Failures surface as SourceError.
 */
#include "output_files.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/page_file.h"
#include "source_error.h"

namespace assetgen {

Bytes encode_png(const Image& image) {
    Bytes out;
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<Bytes*>(context);
        auto* p = static_cast<std::uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size);
    };
    // Rows are tightly packed RGBA, hence the stride of width * 4. The writer may deliver its
    // output in pieces, so append extends the vector.
    if (!stbi_write_png_to_func(append, &out, image.width(), image.height(), 4, image.rgba().data(),
                                image.width() * 4))
        throw SourceError("a texture page could not be encoded as PNG");
    return out;
}

Bytes encode_page(const Image& image) {
    Bytes out = engine::encode_page_file(image.width(), image.height(), image.rgba().data());
    if (out.empty()) throw SourceError("a texture page could not be compressed");
    return out;
}

Bytes bytes_of(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path + " cannot be read");
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void OutputFiles::add(const std::string& path, Bytes bytes) {
    // Adding the same path again replaces the earlier bytes.
    files_[path] = std::move(bytes);
}

bool OutputFiles::write_if_changed(const std::string& path, const Bytes& bytes) {
    {
        // The inner scope closes this reader before the same path is opened for writing. A file
        // that cannot be opened counts as changed.
        std::ifstream in(path, std::ios::binary);
        if (in &&
            Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == bytes)
            return false;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this check catches that as well.
    if (!out) throw SourceError(path + " cannot be written");
    return true;
}

int OutputFiles::write_changed() const {
    int written = 0;
    // Each true counts as one. A throw here leaves the files earlier in path order already
    // written.
    for (const auto& [path, bytes] : files_) written += write_if_changed(dir_ + "/" + path, bytes);
    return written;
}

}  // namespace assetgen
