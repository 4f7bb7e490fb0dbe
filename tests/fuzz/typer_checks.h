#pragma once
// What must hold for any text a typer may be given, whatever its bytes:
// reading it always moves on and comes to an end (the text-level commands
// define, undefine, insert and if run as the typer runs them), and text put
// into a command string through the escape helpers reads back exactly. The
// fuzz target runs these on arbitrary bytes; game_tests replays the corpus.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/utf8.h"
#include "text/escape.h"
#include "text/typer_script.h"

using TyperCheckFail = void (*)(const char* why);

// The characters a typer would place for a text, laid-out spaces as blanks.
inline std::u32string TyperChecks_Type(std::string_view utf8, bool skip_space,
                                       TyperCheckFail fail) {
    constexpr size_t kItemsPerFrame = 4096;
    TyperText text;
    text.assign(utf8);
    TyperMacros macros = Typer_PredefinedMacros();
    std::u32string typed;
    size_t items = 0;
    for (size_t cursor = 0; cursor < text.size();) {
        if (items++ % kItemsPerFrame == 0) text.begin_step();
        TyperItem item = text.read(cursor, skip_space);
        if (item.next <= cursor || item.next > text.size()) {
            fail("reading must move the cursor on");
            return typed;
        }
        cursor = item.next;
        if (item.kind == TyperItemKind::Character || item.kind == TyperItemKind::Space)
            typed += item.code;
        if (item.kind != TyperItemKind::Command) continue;
        std::vector<engine::Value> v = Typer_ConvertTokens(item.tokens, macros);
        if (v.empty() || !v[0].is_text()) {
            fail("a command always has its name");
            continue;
        }
        std::span<const engine::Value> args = std::span<const engine::Value>(v).subspan(1);
        const std::string& name = v[0].text();
        std::optional<std::string> inserted;
        if (name == "define")
            Typer_Define(args, macros);
        else if (name == "undefine")
            Typer_Undefine(args, macros);
        else if (name == "insert")
            inserted = Typer_InsertText(args);
        else if (name == "if")
            inserted = Typer_IfText(args);
        if (inserted) text.insert(cursor, *inserted);
    }
    return typed;
}

inline void TyperChecks_Run(std::string_view bytes, TyperCheckFail fail) {
    TyperChecks_Type(bytes, true, fail);
    TyperChecks_Type(bytes, false, fail);
    double number = 0;
    Typer_ReadNumber(bytes, number);

    std::u32string codes = engine::decode_utf8(bytes);
    std::string s = engine::encode_utf8(codes);
    if (TyperChecks_Type(Text_EscapePlain(s), false, fail) != codes)
        fail("escaped plain text must type as it stands");
    TyperText quoted;
    quoted.assign("{x " + Text_QuoteArgument(s) + "}");
    TyperItem item = quoted.read(0, true);
    if (item.kind != TyperItemKind::Command || item.next != quoted.size() ||
        item.tokens.size() != 2 || item.tokens[1].text != s || !item.tokens[1].string_token)
        fail("a quoted argument must read back exactly");
    if (TyperChecks_Type(Text_DefineText("N", s) + "{insert N}", false, fail) != codes)
        fail("a text defined through the helper must type exactly as given");
}
