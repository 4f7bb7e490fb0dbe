#pragma once
// Small helpers the battle objects share.

#include <initializer_list>
#include <string>
#include <string_view>

namespace battle_util {

// Membership of a battle family: an instance stands for its object type, and a
// type belongs when it is the family's base or its topmost ancestor is.
bool is_of_family(double value, int base);
// An object type's number by name, or -1 while no such type is built into the game.
int object_named(std::string_view name);
// A sound asset by name, played once; the voice, or -1 when nothing plays.
int play_sound(std::string_view name);
// Every soul to one point, as the menus and the turns place the cursor.
void move_souls(double x, double y);

// Plain white lines of the battle's small overlay font, left and top aligned at their places,
// as the game-over tally and the debug overlay write them.
struct TextCell {
    double x, y;
    std::string text;
};
void draw_overlay_text(std::initializer_list<TextCell> cells);

}  // namespace battle_util
