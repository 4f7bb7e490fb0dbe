#pragma once
// Sizes of characters in the game's fonts, as the typer lays text out: the
// advance of a character and the width and height of a blank.

#include <string_view>

double Typer_CharWidth(int font, std::string_view utf8);
double Typer_BlankWidth(int font);
double Typer_BlankHeight(int font);
