#include "text/typer_tables.h"

#include <array>

namespace {

// Fonts 1, 2, 5 and 6 are the game's font assets; every scale is 1. Each row: Latin, Chinese.
constexpr TyperFontVariant font(int number, double spacing) {
    return {number, 1, 1, spacing};
}

constexpr std::array<TyperFontGroup, TYPER_FONT_GROUP_COUNT> kFontGroups{{
    {{font(6, 1), font(6, 1)}, 1},  // FONT.DIALOG: English dialog and narration
    {{font(6, 1), font(6, 1)}, 1},  // FONT.MENU
    {{font(6, 1), font(6, 1)}, 1},  // FONT.BATTLE: speech bubbles, the king's English lines
    {{font(2, 2), font(1, 1)}, 1},  // the skeleton's Chinese lines
    {{font(6, 1), font(6, 1)}, 1},  // Chinese dialog, narration and item texts
    {{font(2, 1), font(1, 1)}, 1},  // the skeleton's English lines
    {{font(6, 1), font(5, 1)}, 1},  // the king's Chinese lines
}};

// The robot star says sound 76 twice as often as sound 4.
constexpr int kVoiceDefault[] = {12};
constexpr int kVoiceTyper[] = {13};
constexpr int kVoiceStar[] = {76, 4, 76};
constexpr int kVoiceKing[] = {50};
constexpr int kVoiceSkeleton[] = {38};
constexpr int kVoiceKingHard[] = {0};
constexpr std::array<std::span<const int>, TYPER_VOICE_GROUP_COUNT> kVoiceGroups{
    kVoiceDefault, kVoiceTyper, kVoiceStar, kVoiceKing, kVoiceSkeleton, kVoiceKingHard};

constexpr int kFaceObjects[] = {172};

// Table numbers are cut to whole numbers, as an index would be.
bool in_table(double n, int count) {
    return n >= 0 && n < count;
}

}  // namespace

const TyperFontGroup* Typer_FontGroup(double group) {
    return in_table(group, TYPER_FONT_GROUP_COUNT) ? &kFontGroups[static_cast<size_t>(group)]
                                                   : nullptr;
}

const TyperFontGroup& Typer_FontGroupInUse(double group) {
    const TyperFontGroup* g = Typer_FontGroup(group);
    return g ? *g : kFontGroups[TYPER_FONT_GROUP_DIALOG];
}

std::span<const int> Typer_VoiceGroup(double group) {
    if (!in_table(group, TYPER_VOICE_GROUP_COUNT)) return {};
    return kVoiceGroups[static_cast<size_t>(group)];
}

int Typer_FaceObject(double face) {
    return in_table(face, Typer_FaceCount()) ? kFaceObjects[static_cast<size_t>(face)] : -1;
}

int Typer_FaceCount() {
    return static_cast<int>(std::size(kFaceObjects));
}

const TyperMacros& Typer_PredefinedMacros() {
    static const TyperMacros macros = {
        {"true", 1},        {"false", 0},       {"DIR.UP", 90},       {"DIR.DOWN", 270},
        {"DIR.LEFT", 180},  {"DIR.RIGHT", 0},   {"FONT.DIALOG", 0},   {"FONT.MENU", 1},
        {"FONT.BATTLE", 2}, {"VOICE.NULL", -1}, {"VOICE.DEFAULT", 0}, {"VOICE.TYPER", 1},
    };
    return macros;
}
