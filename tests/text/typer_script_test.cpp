// The command language on its own: what stands at the cursor, how commands
// become tokens and tokens values, and the text-level commands.
#include "text/typer_script.h"

#include <gtest/gtest.h>

#include "text/escape.h"

using engine::Value;

namespace {

// Every item of a text from the start, as the typer meets them (no command runs).
std::vector<TyperItem> walk(std::string_view utf8, bool skip_space = true) {
    // The cursor moves only to the end that read reports in next, so the loop relies on every
    // item, even a broken command, ending beyond its start. An item that did not advance would
    // hang the test instead of failing it.
    TyperText text;
    text.assign(utf8);
    std::vector<TyperItem> items;
    for (size_t cursor = 0; cursor < text.size();) {
        items.push_back(text.read(cursor, skip_space));
        cursor = items.back().next;
    }
    return items;
}

// What a walk types: characters and laid-out spaces, with a mark for anything else.
std::u32string typed(std::string_view utf8) {
    // A line break, a command and a broken command all give the same mark, so the result shows
    // where something untyped stood but not what it was. A test that cares about the kind must
    // look at the items.
    std::u32string out;
    for (const TyperItem& item : walk(utf8)) {
        if (item.kind == TyperItemKind::Character || item.kind == TyperItemKind::Space)
            out += item.code;
        else
            out += U'\x1';
    }
    return out;
}

// Only the item at position 0 is read. The kind is checked with EXPECT because a fatal ASSERT
// cannot be used in a function that returns a value; after a mismatch the item's tokens are still
// returned.
std::vector<TyperToken> tokens_of(std::string_view command) {
    TyperText text;
    text.assign(command);
    TyperItem item = text.read(0, true);
    EXPECT_EQ(item.kind, TyperItemKind::Command) << command;
    return item.tokens;
}

std::vector<Value> values_of(std::string_view command,
                             const TyperMacros& macros = Typer_PredefinedMacros()) {
    return Typer_ConvertTokens(tokens_of(command), macros);
}

}  // namespace

TEST(TyperScript, SpecialCharactersOutsideCommands) {
    // Without the C++ escapes the text is A & \{ \& \\, a blank, U+3000, {pause} and B. Only the
    // bare & breaks the line; each escaped pair is one Character item carrying the second
    // character, which gives nine items.
    std::vector<TyperItem> items = walk("A&\\{\\&\\\\ \xE3\x80\x80{pause}B");
    std::vector<TyperItemKind> kinds;
    for (const auto& i : items) kinds.push_back(i.kind);
    using K = TyperItemKind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Character, K::LineBreak, K::Character, K::Character,
                                     K::Character, K::Space, K::Space, K::Command, K::Character}));
    EXPECT_EQ(items[2].code, U'{');
    EXPECT_EQ(items[3].code, U'&');
    EXPECT_EQ(items[4].code, U'\\');
    EXPECT_EQ(items[6].code, U' ');  // the ideographic space is laid out as a blank
    // Without skip-space mode both spaces are characters of their own.
    std::vector<TyperItem> plain = walk(" \xE3\x80\x80", false);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].kind, TyperItemKind::Character);
    EXPECT_EQ(plain[1].code, U'\x3000');
}

TEST(TyperScript, TokensOfACommand) {
    using Tokens = std::vector<std::pair<std::string, bool>>;  // text, string token
    const std::pair<const char*, Tokens> cases[] = {
        {"{pause}", {{"pause", false}}},
        {"{define `HP` 10}", {{"define", false}, {"HP", true}, {"10", false}}},
        {"{x `a b}c`}",
         {{"x", false}, {"a b}c", true}}},  // blanks and braces belong to a string token
        {"{x ``}", {{"x", false}, {"", true}}},
        {"{x `ab`cd ef}",
         {{"x", false}, {"ab", true}, {"ef", false}}},  // dropped after the closing backquote
        {"{x a\\ b \\`c}", {{"x", false}, {"a b", false}, {"`c", false}}},
        {"{x `a\\`b\\\\`}", {{"x", false}, {"a`b\\", true}}},
        {"{x a\\}b}",
         {{"x", false}, {"a}b", false}}},       // an escaped brace does not close the command
        {"{qface\t3}", {{"qface\t3", false}}},  // a tab belongs to the name
        {"{x  你好 `世界` }", {{"x", false}, {"你好", false}, {"世界", true}}},
    };
    for (const auto& [command, want] : cases) {
        Tokens got;
        // Empty plain tokens are left out, so the comparison does not fix how many of them the
        // double blank or the blank before the brace yields. An empty string token, as from ``, is
        // kept because it is a real argument.
        for (const TyperToken& t : tokens_of(command))
            if (!t.text.empty() || t.string_token)
                got.emplace_back(t.text, t.string_token);  // repeated blanks
        EXPECT_EQ(got, want) << command;
    }
}

TEST(TyperScript, TokensBecomeValues) {
    TyperMacros macros = Typer_PredefinedMacros();
    macros["NAME"] = Value("Frisk");
    // NAME is looked up as a macro while `NAME` stays text. A plain word that is neither macro nor
    // number becomes 0, which covers abc, inf and 0x10, but the command's own name stays text. The
    // blanks before the brace add no value.
    std::vector<Value> v = values_of(
        "{x true false DIR.LEFT VOICE.NULL NAME `NAME` 5\t -3 0.25 abc inf 0x10 1e2  }", macros);
    EXPECT_EQ(v,
              (std::vector<Value>{"x", 1, 0, 180, -1, "Frisk", "NAME", 5, -3, 0.25, 0, 0, 0, 100}));
}

TEST(TyperScript, ReadingNumbers) {
    double n = 0;
    EXPECT_TRUE(Typer_ReadNumber("\t\t7\t", n));
    EXPECT_EQ(n, 7);
    EXPECT_TRUE(Typer_ReadNumber("-12.5", n));
    EXPECT_EQ(n, -12.5);
    // The whole text must be one finite decimal number, with tabs as the only padding let through.
    // So a leading blank, a plus sign, trailing letters, an exponent without digits and 1e999,
    // which is too large for a double, are refused.
    for (const char* bad : {"", "\t", "-", "+1", "1x", " 1", "nan", "1e999", "1.5e"})
        EXPECT_FALSE(Typer_ReadNumber(bad, n)) << bad;
}

TEST(TyperScript, UnclosedCommandsEndAtTheNextCommand) {
    struct Case {
        const char* text;
        std::u32string typed;
    };
    // The expected strings are split after \x1 because a hex escape takes every hex digit that
    // follows: U"\x1" and U"C" written as one literal would read as the single character U+001C.
    const Case cases[] = {
        {"AB{sleep 5", U"AB\x1"},
        {"AB{sleep 5{pause}C",
         U"AB\x1\x1"
         U"C"},
        {"A{color_text `red}{pause}{end}",
         U"A\x1\x1\x1"},  // an open backquote no longer swallows the rest
        {"A{x \\{y}B",
         U"A\x1"
         U"B"},  // an escaped brace is part of a closed command
        {"{", U"\x1"},
    };
    for (const Case& c : cases) EXPECT_EQ(typed(c.text), c.typed) << c.text;
    // The broken command ends just before the next opening brace, so {pause} and {end} are read
    // whole as items 2 and 3.
    std::vector<TyperItem> items = walk("A{color_text `red}{pause}{end}");
    EXPECT_EQ(items[1].kind, TyperItemKind::BrokenCommand);
    EXPECT_EQ(items[2].kind, TyperItemKind::Command);
    EXPECT_EQ(items[2].tokens[0].text, "pause");
    EXPECT_EQ(items[3].tokens[0].text, "end");
}

TEST(TyperScript, EscapedPlainTextTypesExactlyAsItStands) {
    for (const char* s :
         {"{script Flag_Save 0}", "`}{end}", "a\\b&c", "{pause}{end}", "你好 世界", "\\", "}"}) {
        TyperText plain;
        plain.assign(s);
        // Had one brace or & been left active, typed would hold a \x1 in its place and differ from
        // the code points of the plain text.
        EXPECT_EQ(typed(Text_EscapePlain(s)), plain.codes()) << s;
    }
}

TEST(TyperScript, QuotedArgumentReadsBackExactly) {
    for (const char* s :
         {"{script Flag_Save 0}", "`}{end}", "a b", "\\", "\\`", "&", "", "你好{}`\\ x"}) {
        // The quoted text goes through both tokenizing and value conversion. Three values must
        // come back: "a b" may not split in two, and the empty text may not vanish as a repeated
        // blank would.
        std::vector<Value> v =
            values_of("{define " + Text_QuoteArgument("N") + " " + Text_QuoteArgument(s) + "}");
        ASSERT_EQ(v.size(), 3u) << s;
        EXPECT_EQ(v[1], Value("N"));
        EXPECT_EQ(v[2], Value(s)) << s;
    }
}

TEST(TyperScript, InsertShowsNumbersTheGamesWay) {
    EXPECT_EQ(Typer_InsertText(std::vector<Value>{3}), "3");
    EXPECT_EQ(Typer_InsertText(std::vector<Value>{2.5}), "2.50");
    EXPECT_EQ(Typer_InsertText(std::vector<Value>{-1.25}), "-1.25");
    EXPECT_EQ(Typer_InsertText(std::vector<Value>{"N"}), "N");
    // No argument gives no text at all, which differs from inserting an empty one.
    EXPECT_EQ(Typer_InsertText({}), std::nullopt);
}

TEST(TyperScript, IfComparesOnlyLikeWithLike) {
    struct Case {
        std::vector<Value> args;
        std::optional<std::string> inserted;
    };
    // The arguments are left side, op, right side and text, optionally followed by "else" and a
    // second text. A malformed list inserts nothing even when the comparison holds, as with an
    // "else" that has no text after it. Sides of different kinds do not fall back to the else text
    // either.
    const Case cases[] = {
        {{1, "==", 1, "yes"}, "yes"},
        {{1, "==", 2, "yes"}, std::nullopt},
        {{1, "==", 2, "yes", "else", "no"}, "no"},
        {{2, ">", 1, 7}, "7"},
        {{2, ">=", 2, "a"}, "a"},
        {{1, "<", 2, "a"}, "a"},
        {{2, "<=", 1, "a", "else", 0.5}, "0.50"},
        {{"ab", "==", "ab", "same"}, "same"},
        {{"ab", "!=", "ab", "differ", "else", "same"}, "same"},
        {{1, "==", "1", "yes", "else", "no"}, std::nullopt},  // a number and a text never compare
        {{"1", "!=", 1, "yes", "else", "no"}, std::nullopt},
        {{1, "=", 1, "yes"}, std::nullopt},            // not an op
        {{1, 0, 1, "yes"}, std::nullopt},              // a plain op reads as a number
        {{1, "==", 2, "yes", 0, "no"}, std::nullopt},  // a plain else reads as a number
        {{1, "==", 2, "yes", "otherwise", "no"}, std::nullopt},
        {{1, "==", 1, "yes", "else"}, std::nullopt},
        {{1, "==", 1}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Typer_IfText(c.args), c.inserted) << c.args.size();
}

TEST(TyperScript, MacrosDefinedAndRemoved) {
    // The map starts empty instead of predefined, so the last check also proves that the two
    // refused definitions stored nothing.
    TyperMacros macros;
    EXPECT_TRUE(Typer_Define(std::vector<Value>{"HP", 10}, macros));
    EXPECT_TRUE(Typer_Define(std::vector<Value>{"HP", "full"}, macros));
    EXPECT_EQ(macros.at("HP"), Value("full"));
    EXPECT_FALSE(Typer_Define(std::vector<Value>{5, 10}, macros));
    EXPECT_FALSE(Typer_Define(std::vector<Value>{"X"}, macros));
    EXPECT_TRUE(Typer_Undefine(std::vector<Value>{"HP"}, macros));
    // Removing a name that is already gone still succeeds.
    EXPECT_TRUE(Typer_Undefine(std::vector<Value>{"HP"}, macros));
    EXPECT_TRUE(macros.empty());
}

TEST(TyperScript, InsertsStopAtTheirLimits) {
    TyperText text;
    text.assign("{insert A}");
    // begin_step starts the count of inserts anew; the loop below ends only when insert refuses.
    text.begin_step();
    int accepted = 0;
    while (text.insert(0, "{insert A}")) ++accepted;
    EXPECT_EQ(accepted, TyperText::kMaxInsertsPerStep);
    text.begin_step();
    EXPECT_TRUE(text.insert(0, "x"));
    TyperText big;
    // With one character of room, "bb" is refused whole instead of being cut to fit, and "b" then
    // fills the text to exactly kMaxLength.
    big.assign(std::string(TyperText::kMaxLength - 1, 'a'));
    big.begin_step();
    EXPECT_FALSE(big.insert(0, "bb"));
    EXPECT_EQ(big.size(), TyperText::kMaxLength - 1);
    EXPECT_TRUE(big.insert(0, "b"));
}

TEST(TyperScript, TextReadsBackAsUtf8) {
    TyperText text;
    text.assign("A你\xF0\x9F\x98\x80");
    // Size counts code points: the three characters take 1 + 3 + 4 = 8 bytes in UTF-8.
    EXPECT_EQ(text.size(), 3u);
    EXPECT_EQ(text.utf8(), "A你\xF0\x9F\x98\x80");
    text.assign("\xFF");  // a broken byte becomes one replacement character
    EXPECT_EQ(text.utf8(), "\xEF\xBF\xBD");
}
