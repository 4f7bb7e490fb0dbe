/*
 * Prepares text by running the layout without pixels and dropping its result.
 */
#include "engine/gfx/null_backend.h"

#include "engine/gfx/text_layout.h"

namespace engine::gfx {

void NullBackend::prepare_text(Font& font, std::string_view text) {
    layout_text(font, text, -1, -1, false);
}

}  // namespace engine::gfx
