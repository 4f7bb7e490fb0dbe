# Placeholder until the asset generator lands: an empty id header and no asset files.
set(WYRDFOLD_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${WYRDFOLD_GENERATED_DIR}/assets)
file(WRITE ${WYRDFOLD_GENERATED_DIR}/assets/asset_ids.h "#pragma once\n")
add_custom_target(wyrdfold_assets)
add_library(wyrdfold_asset_ids INTERFACE)
target_include_directories(wyrdfold_asset_ids INTERFACE ${WYRDFOLD_GENERATED_DIR})
