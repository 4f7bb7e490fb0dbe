# The game's assets: tools/assetgen reads assets/manifest.txt and its sources and
# writes the texture pages, sounds, music, shaders and assets.tsv into
# ${CMAKE_BINARY_DIR}/assets (beside the executables), and the asset numbers into
# generated/assets/asset_ids.h. It runs again only when a source or the generator changes.

set(WYRDFOLD_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(WYRDFOLD_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(WYRDFOLD_ASSET_HEADER ${WYRDFOLD_GENERATED_DIR}/assets/asset_ids.h)
set(WYRDFOLD_ASSET_STAMP ${WYRDFOLD_ASSET_DIR}/.generated)

file(GLOB ASSETGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assetgen/*.cpp)
# The generator writes its sounds and texture pages with the engine's own encoders and reads text
# with its UTF-8.
add_executable(assetgen ${ASSETGEN_SOURCES} ${CMAKE_SOURCE_DIR}/engine/audio/sound_writer.cpp
                        ${CMAKE_SOURCE_DIR}/engine/audio/channel_order.cpp ${CMAKE_SOURCE_DIR}/engine/data/utf8.cpp
                        ${CMAKE_SOURCE_DIR}/engine/assets/page_file.cpp)
target_include_directories(assetgen PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(assetgen PRIVATE wyrdfold_warnings PkgConfig::STB PkgConfig::VORBIS PkgConfig::FREETYPE
                      PkgConfig::ZSTD)
# The generator synthesises a minute of music per tune; unoptimised it would slow every build.
target_compile_options(assetgen PRIVATE -O2)

# The room maps in world/maps are also the sources of the rooms' backgrounds.
file(GLOB_RECURSE WYRDFOLD_ASSET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/* ${CMAKE_SOURCE_DIR}/world/maps/*)
add_custom_command(
    OUTPUT ${WYRDFOLD_ASSET_STAMP}
    BYPRODUCTS ${WYRDFOLD_ASSET_DIR}/assets.tsv ${WYRDFOLD_ASSET_HEADER}
    COMMAND assetgen ${CMAKE_SOURCE_DIR}/assets ${WYRDFOLD_ASSET_DIR} ${WYRDFOLD_ASSET_HEADER}
    COMMAND ${CMAKE_COMMAND} -E touch ${WYRDFOLD_ASSET_STAMP}
    DEPENDS assetgen ${WYRDFOLD_ASSET_SOURCES}
    COMMENT "Making the game's art, sound and music"
    VERBATIM)
add_custom_target(wyrdfold_assets DEPENDS ${WYRDFOLD_ASSET_STAMP})

add_library(wyrdfold_asset_ids INTERFACE)
target_include_directories(wyrdfold_asset_ids INTERFACE ${WYRDFOLD_GENERATED_DIR})
add_dependencies(wyrdfold_asset_ids wyrdfold_assets)

# The engine tests read the generated table and run the generator on broken
# manifests; those targets exist only once tests/ has been read, so this waits.
function(wyrdfold_assets_for_tests)
    if(TARGET engine_tests)
        add_dependencies(engine_tests wyrdfold_assets assetgen)
        target_compile_definitions(engine_tests PRIVATE WYRDFOLD_ASSET_DIR="${WYRDFOLD_ASSET_DIR}"
                                   WYRDFOLD_ASSET_SOURCES="${CMAKE_SOURCE_DIR}/assets"
                                   WYRDFOLD_ASSETGEN="$<TARGET_FILE:assetgen>")
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL wyrdfold_assets_for_tests)
