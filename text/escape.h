#pragma once
// Text that a player or a file controls (the player's name, names read back from
// a save file) is spliced into command strings only through these two helpers,
// so it can never open a command, end one, break a line or call a script.

#include <string>
#include <string_view>

// Typed as it stands: braces, ampersands and backslashes become ordinary characters.
std::string Text_EscapePlain(std::string_view text);
// A backquoted command argument holding exactly this text, e.g. for `define`.
std::string Text_QuoteArgument(std::string_view text);

// A `define` command giving macro name a text that is typed exactly as it stands when
// inserted (an `insert` types its macro as command text, so the value is escaped too).
std::string Text_DefineText(std::string_view macro, std::string_view value);
// A `define` command giving macro name a number.
std::string Text_DefineNumber(std::string_view macro, double value);
