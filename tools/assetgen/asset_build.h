#pragma once
// Turns the manifest into the asset folder: texture pages, sounds, music,
// shader sources, the table the engine loads and the header of asset numbers.

#include <string>

namespace assetgen {

struct BuildPaths {
    std::string sources;  // the assets/ folder of the repository
    std::string output;   // the asset folder beside the executables
    std::string header;   // the generated asset_ids.h
};

// Throws SourceError naming the manifest line at the first fault.
void build_assets(const BuildPaths& paths);

}  // namespace assetgen
