/*
 * Only sets the fader's depth, to -400, at its creation.
 */
#include "encounters/king/fader_borvak.h"

WYRD_REGISTER_OBJECT(fader_borvak, 2004);

namespace {
constexpr double kDepthFader = -400;
}

void fader_borvak::on_create() {
    depth = kDepthFader;
}
