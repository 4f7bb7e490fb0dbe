#pragma once
// The typer's tables: font groups (a Latin and a Chinese font with their
// scales and spacing), voice groups (the blips a text may speak with), the
// faces a text may show, and the macros every typer starts with.

#include <span>
#include <string>
#include <unordered_map>

#include "engine/runtime/value.h"

// Font groups, by the number the command `font` takes.
constexpr int TYPER_FONT_GROUP_DIALOG = 0;  // FONT.DIALOG
constexpr int TYPER_FONT_GROUP_MENU = 1;    // FONT.MENU
constexpr int TYPER_FONT_GROUP_BATTLE = 2;  // FONT.BATTLE
constexpr int TYPER_FONT_GROUP_BATTLE_ALT_CN = 3;
constexpr int TYPER_FONT_GROUP_DIALOG_CN = 4;
constexpr int TYPER_FONT_GROUP_BATTLE_ALT = 5;
constexpr int TYPER_FONT_GROUP_BATTLE_CN = 6;
constexpr int TYPER_FONT_GROUP_COUNT = 7;

// Voice groups, by the number the command `voice` takes.
constexpr int TYPER_VOICE_GROUP_NULL = -1;    // VOICE.NULL
constexpr int TYPER_VOICE_GROUP_DEFAULT = 0;  // VOICE.DEFAULT
constexpr int TYPER_VOICE_GROUP_TYPER = 1;    // VOICE.TYPER
constexpr int TYPER_VOICE_GROUP_STAR = 2;
constexpr int TYPER_VOICE_GROUP_KING = 3;
constexpr int TYPER_VOICE_GROUP_SKELETON = 4;
constexpr int TYPER_VOICE_GROUP_KING_HARD = 5;
constexpr int TYPER_VOICE_GROUP_COUNT = 6;

// Variant 0 draws the characters below 128, variant 1 every other one.
struct TyperFontVariant {
    int font;
    double scale_x, scale_y;
    double letter_spacing;
};

struct TyperFontGroup {
    TyperFontVariant variant[2];
    double line_spacing;
};

// nullptr outside 0 .. TYPER_FONT_GROUP_COUNT - 1.
const TyperFontGroup* Typer_FontGroup(double group);
// The group a typer lays out in: FONT.DIALOG when its `_font` names no group.
const TyperFontGroup& Typer_FontGroupInUse(double group);
// The sound assets of a voice group; empty for VOICE.NULL and for no group.
std::span<const int> Typer_VoiceGroup(double group);
// The face object of a face-table entry; -1 outside the table.
int Typer_FaceObject(double face);
int Typer_FaceCount();

using TyperMacros = std::unordered_map<std::string, engine::Value>;
// true, false, DIR.*, FONT.*, VOICE.*.
const TyperMacros& Typer_PredefinedMacros();
