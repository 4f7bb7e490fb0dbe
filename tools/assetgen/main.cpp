// assetgen SOURCES OUTPUT HEADER: builds the game's assets from the manifest in
// SOURCES into the folder OUTPUT and writes the header of asset numbers.

#include <cstdio>
#include <exception>

#include "asset_build.h"
#include "source_error.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: assetgen SOURCES OUTPUT HEADER\n");
        return 2;
    }
    try {
        assetgen::build_assets({argv[1], argv[2], argv[3]});
    } catch (const assetgen::SourceError& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
