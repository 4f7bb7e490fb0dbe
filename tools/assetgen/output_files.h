#pragma once
// What the generator writes: files are collected in memory first and written
// only where their bytes changed, so an unchanged asset never looks new to make.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "image.h"

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

Bytes encode_png(const Image& image);
// A texture page in the form the game reads fastest (engine/assets/page_file.h).
Bytes encode_page(const Image& image);
Bytes bytes_of(const std::string& text);
Bytes read_file(const std::string& path);  // throws when it cannot be read

class OutputFiles {
public:
    explicit OutputFiles(std::string dir) : dir_(std::move(dir)) {}
    // path is relative to the output folder
    void add(const std::string& path, Bytes bytes);
    // Writes every file whose content differs from what is on disk; returns how many.
    int write_changed() const;
    static bool write_if_changed(const std::string& path, const Bytes& bytes);

private:
    std::string dir_;
    std::map<std::string, Bytes> files_;
};

}  // namespace assetgen
