/*
 * Walks decoded text item by item and turns the tokens of a command into values and text. A caller
 * reads at a cursor, goes on from the item's `next`, passes a command's tokens through
 * Typer_ConvertTokens and hands the values after the name to the text-level functions. A change to
 * the macro map shows up in the conversions that follow it, so commands have to run in text order.
 * Text from Typer_InsertText or Typer_IfText can go back in through TyperText::insert, which uses
 * up an allowance that begin_step refills.
 */
#include "text/typer_script.h"

#include <charconv>

#include "engine/data/utf8.h"

namespace {

using engine::Value;

constexpr char32_t kIdeographicSpace = 0x3000;

bool is_space(char32_t c) {
    return c == U' ' || c == kIdeographicSpace;
}

// One token as the scan builds it.
struct TokenBuilder {
    // This is the item's own vector, so a command that breaks off leaves tokens in it that
    // read_command has to clear.
    std::vector<TyperToken>& tokens;
    TyperToken current;
    bool in_quotes = false;

    void add(char32_t c) {
        // Characters after a string token's closing backquote are dropped.
        if (current.string_token && !in_quotes) return;
        engine::append_utf8(current.text, c);
    }
    // The string mark outlasts the closing backquote and covers the whole token: x`a b`y becomes
    // one string token "xa b".
    void toggle_quotes() {
        in_quotes = !in_quotes;
        current.string_token = true;
    }
    // Pushes a token without characters too: "{a  b}" gives "a", "" and "b", and
    // Typer_ConvertTokens sorts the empty one out.
    void finish() {
        tokens.push_back(std::move(current));
        current = {};
    }
};

std::optional<Value> macro_value(const std::string& name, const TyperMacros& macros) {
    auto it = macros.find(name);
    if (it == macros.end()) return std::nullopt;
    return it->second;
}

// Text and numbers are not compared with each other; Typer_IfText gives nothing for such a pair,
// not even its else text.
bool like_with_like(const Value& a, const Value& b) {
    return a.is_number() == b.is_number();
}

bool compare(const Value& a, const std::string& op, const Value& b) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    if (op == "<") return a < b;
    return a <= b;  // "<=", the one op left once the caller has checked it
}

// An operator has to be a string token: a plain == that no macro names converts to the number 0
// and is refused here.
bool known_op(const Value& op) {
    static const char* const kOps[] = {"==", "!=", ">", ">=", "<", "<="};
    if (!op.is_text()) return false;
    for (const char* o : kOps)
        if (op.text() == o) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- reading the text

void TyperText::assign(std::string_view utf8) {
    codes_ = engine::decode_utf8(utf8);
}

std::string TyperText::utf8() const {
    return engine::encode_utf8(codes_);
}

TyperItem TyperText::read(size_t cursor, bool skip_space) const {
    TyperItem item;
    if (cursor >= codes_.size()) {
        item.next = codes_.size();
        return item;
    }
    char32_t c = codes_[cursor];
    item.next = cursor + 1;
    if (c == U'{') return read_command(cursor);
    if (c == U'&') {
        item.kind = TyperItemKind::LineBreak;
        return item;
    }
    // Tested before the backslash is resolved, so an escaped blank stays a Character in skip-space
    // mode. U+3000 is reported as an ordinary blank.
    if (skip_space && is_space(c)) {
        item.kind = TyperItemKind::Space;
        item.code = U' ';
        return item;
    }
    if (c == U'\\') {
        // A backslash at the very end has nothing to make ordinary and types nothing.
        if (cursor + 1 >= codes_.size()) return item;
        c = codes_[cursor + 1];
        item.next = cursor + 2;
    }
    item.kind = TyperItemKind::Character;
    item.code = c;
    return item;
}

TyperItem TyperText::read_command(size_t open) const {
    TyperItem item;
    TokenBuilder tokens{item.tokens, {}};
    for (size_t i = open + 1; i < codes_.size(); ++i) {
        char32_t c = codes_[i];
        if (c == U'\\') {
            if (++i >= codes_.size()) break;
            tokens.add(codes_[i]);
        } else if (c == U'`') {
            tokens.toggle_quotes();
        } else if (tokens.in_quotes) {  // NOLINT(bugprone-branch-clone): quotes keep ' ', '{', '}'
            tokens.add(c);
        } else if (c == U' ' || c == U'}') {
            tokens.finish();
            if (c == U'}') {
                item.kind = TyperItemKind::Command;
                item.next = i + 1;
                return item;
            }
        } else if (c == U'{') {
            break;  // a command cannot hold another: this one was never closed
        } else {
            tokens.add(c);
        }
    }
    item.tokens.clear();
    item.kind = TyperItemKind::BrokenCommand;
    // Reading resumes at the next brace, so the text in between is passed over: in "{scale 2 hi
    // {end}" the first command breaks at index 12 and `next` is 12.
    item.next = next_open_brace(open + 1);
    return item;
}

size_t TyperText::next_open_brace(size_t from) const {
    for (size_t i = from; i < codes_.size(); ++i) {
        if (codes_[i] == U'\\')
            ++i;
        else if (codes_[i] == U'{')
            return i;
    }
    return codes_.size();
}

bool TyperText::insert(size_t at, std::string_view utf8) {
    std::u32string codes = engine::decode_utf8(utf8);
    // Both limits are checked before anything changes, so a refused insert costs nothing from the
    // allowance. With 65530 code points present, 10 more would make 65540 and are refused.
    if (inserts_left_ <= 0 || codes_.size() + codes.size() > kMaxLength) return false;
    --inserts_left_;
    codes_.insert(std::min(at, codes_.size()), codes);
    return true;
}

// ---------------------------------------------------------------- tokens to values

bool Typer_ReadNumber(std::string_view text, double& out) {
    size_t first = text.find_first_not_of('\t');
    size_t last = text.find_last_not_of('\t');
    if (first == std::string_view::npos) return false;
    text = text.substr(first, last - first + 1);
    // Only plain decimals: no "inf", "nan" or hexadecimal, which from_chars would take.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
            return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') return false;
    auto [ptr, ec] = std::from_chars(begin, end, out, std::chars_format::general);
    // The whole text must be used up: "12-3" passes the character check, but parsing stops after
    // 12. `out` may then already hold 12, so callers must go by the result.
    return ec == std::errc() && ptr == end;
}

std::vector<Value> Typer_ConvertTokens(const std::vector<TyperToken>& tokens,
                                       const TyperMacros& macros) {
    std::vector<Value> out;
    out.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        const TyperToken& t = tokens[i];
        // An empty string token is kept as an empty argument, while an empty plain token falls
        // through to the next branch and is skipped.
        if (i == 0 || t.string_token) {
            out.emplace_back(t.text);
        } else if (t.text.empty()) {
            continue;
        } else if (std::optional<Value> v = macro_value(t.text, macros)) {
            out.push_back(*v);
        } else {
            double n = 0;
            out.emplace_back(Typer_ReadNumber(t.text, n) ? n : 0.0);
        }
    }
    return out;
}

// ---------------------------------------------------------------- text-level commands

bool Typer_Define(std::span<const Value> args, TyperMacros& macros) {
    // The name must arrive as text, so it is written in backquotes; a plain unknown word would
    // have become 0. Defining a name again replaces its value.
    if (args.size() < 2 || !args[0].is_text()) return false;
    macros[args[0].text()] = args[1];
    return true;
}

bool Typer_Undefine(std::span<const Value> args, TyperMacros& macros) {
    if (args.empty() || !args[0].is_text()) return false;
    macros.erase(args[0].text());
    return true;
}

std::optional<std::string> Typer_InsertText(std::span<const Value> args) {
    if (args.empty()) return std::nullopt;
    return args[0].to_text();
}

std::optional<std::string> Typer_IfText(std::span<const Value> args) {
    if (args.size() < 4 || !like_with_like(args[0], args[2]) || !known_op(args[1]))
        return std::nullopt;
    bool has_else = args.size() >= 5;
    // A fifth argument without a sixth voids the whole command, even when the condition holds. A
    // plain else converts to 0 and fails the text check as well, unless a macro gives it a text
    // value.
    if (has_else && (!args[4].is_text() || args.size() < 6)) return std::nullopt;
    if (compare(args[0], args[1].text(), args[2])) return args[3].to_text();
    if (has_else && args[4].text() == "else") return args[5].to_text();
    return std::nullopt;
}
