/*
 * Looks up a beam code's two colours in one table; beam_type returns null for an unknown code and
 * each caller supplies its own fallback.
 */
#include "attacks/beam_type.h"

#include "engine/gfx/draw.h"

namespace {

struct BeamType {
    int beam_color;
    int tint;
};

const BeamType* beam_type(double type) {
    static const BeamType table[] = {
        {engine::gfx::kWhite, 255},
        {engine::gfx::make_color(20, 169, 255), 16776960},
        {engine::gfx::make_color(255, 160, 64), 4235519},
    };
    // The codes double as row indexes, so the table's order must follow them.
    if (type == BEAM_TYPE_NORMAL || type == BEAM_TYPE_BLUE || type == BEAM_TYPE_ORANGE)
        return &table[static_cast<int>(type)];
    return nullptr;
}

}  // namespace

int Beam_GetColor(double type) {
    const BeamType* t = beam_type(type);
    return t ? t->beam_color : engine::gfx::kWhite;
}

int Beam_GetTint(double type, int current) {
    const BeamType* t = beam_type(type);
    return t ? t->tint : current;
}
