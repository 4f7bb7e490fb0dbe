#include "text/escape.h"

#include "engine/runtime/value.h"

std::string Text_EscapePlain(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '{' || c == '}' || c == '&' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// Inside backquotes a blank or a brace belongs to the argument; only the backquote
// itself and the backslash need a backslash in front.
std::string Text_QuoteArgument(std::string_view text) {
    std::string out = "`";
    for (char c : text) {
        if (c == '`' || c == '\\') out += '\\';
        out += c;
    }
    return out + "`";
}

std::string Text_DefineText(std::string_view macro, std::string_view value) {
    return "{define " + Text_QuoteArgument(macro) + " " +
           Text_QuoteArgument(Text_EscapePlain(value)) + "}";
}

std::string Text_DefineNumber(std::string_view macro, double value) {
    return "{define " + Text_QuoteArgument(macro) + " " + engine::format_round_trip(value) + "}";
}
