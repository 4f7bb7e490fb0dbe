#pragma once
// The text command language, read by code point and knowing nothing of the
// game: what stands at a cursor (a character, a line break, a laid-out space
// or a command in braces, already cut into tokens), how tokens become values
// through a macro map, and the text-level commands `define`, `undefine`,
// `insert` and `if`. The typer, the fuzz target and the tests share it.
//
// Outside commands `{` opens a command, `&` breaks the line and `\` makes the
// next character ordinary. Inside a command a blank or `}` ends a token, a
// backquote toggles a string token in which blanks and braces are ordinary,
// and `\` takes the next character whatever it is.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/value.h"
#include "text/typer_tables.h"

struct TyperToken {
    std::string text;  // UTF-8, without backquotes
    bool string_token = false;
};

enum class TyperItemKind {
    End,            // the cursor is past the end
    Character,      // a character to type (an escaped one included)
    LineBreak,      // `&`
    Space,          // a blank or U+3000 in skip-space mode, laid out without a typing step
    Command,        // a closed command
    BrokenCommand,  // a `{` whose command never closes before the next `{` or the end
};

struct TyperItem {
    TyperItemKind kind = TyperItemKind::End;
    char32_t code = 0;               // Character: the character; Space: the blank
    size_t next = 0;                 // the cursor after the item
    std::vector<TyperToken> tokens;  // Command: the name, then the arguments
};

class TyperText {
public:
    // An insert never grows a text past this many code points, and a typer runs at
    // most this many inserts in one step, so a macro that inserts itself cannot hang a frame.
    static constexpr size_t kMaxLength = 1 << 16;
    static constexpr int kMaxInsertsPerStep = 256;

    void assign(std::string_view utf8);
    std::string utf8() const;
    size_t size() const { return codes_.size(); }
    // Cursors are 0-based code point indices.
    TyperItem read(size_t cursor, bool skip_space) const;
    // Puts text in at the cursor; false (and nothing changes) past either limit.
    bool insert(size_t at, std::string_view utf8);
    void begin_step() { inserts_left_ = kMaxInsertsPerStep; }
    std::u32string_view codes() const { return codes_; }

private:
    TyperItem read_command(size_t open) const;
    size_t next_open_brace(size_t from) const;

    std::u32string codes_;
    int inserts_left_ = kMaxInsertsPerStep;
};

// A plain token: a macro's value, else a decimal number (tabs around it ignored);
// anything else reads as 0. A string token stays text. Empty plain tokens (from
// repeated blanks) are left out; the name, token 0, always stays text.
std::vector<engine::Value> Typer_ConvertTokens(const std::vector<TyperToken>& tokens,
                                               const TyperMacros& macros);
// Digits with an optional minus sign, point and exponent, tabs around them ignored.
bool Typer_ReadNumber(std::string_view text, double& out);

// The text-level commands; args are the converted tokens after the name.
bool Typer_Define(std::span<const engine::Value> args, TyperMacros& macros);
bool Typer_Undefine(std::span<const engine::Value> args, TyperMacros& macros);
// What `insert` and `if` put behind the command; nothing when their checks fail.
std::optional<std::string> Typer_InsertText(std::span<const engine::Value> args);
std::optional<std::string> Typer_IfText(std::span<const engine::Value> args);
