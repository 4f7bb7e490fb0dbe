/*
 * Writes a map of values as one line of text and reads it back. Writing walks the map in key
 * order, so the same contents give the same text. Reading goes through a Reader, which moves a
 * single position forward over the text and stops at the first error. The escapes that quote_text
 * writes and those that Reader accepts must be changed together.
 */
#include "engine/data/value_map.h"

#include <cstdio>

namespace engine {
namespace {

class Reader {
public:
    // Holds a view, so the text must outlive the Reader. The position never goes back, so one
    // Reader serves one text.
    explicit Reader(std::string_view s) : s_(s) {}

    std::optional<ValueMap> map() {
        ValueMap out;
        if (!eat('{')) return fail("expected {");
        if (eat('}')) return finish(std::move(out));
        for (;;) {
            auto key = value();
            if (!key) return std::nullopt;
            // NaN is the one number unequal to itself. It has no place in an ordered map, so it is
            // refused as a key.
            if (key->is_number() && key->number() != key->number()) return fail("nan key");
            if (!eat(':')) return fail("expected :");
            auto val = value();
            if (!val) return std::nullopt;
            // emplace would silently keep the first entry, so a repeated key is turned into an
            // error here.
            if (out.count(*key)) return fail("repeated key");
            out.emplace(std::move(*key), std::move(*val));
            if (eat('}')) return finish(std::move(out));
            if (!eat(',')) return fail("expected , or }");
        }
    }

    // A quote opens a text; anything else is a number running up to the next ':', ',' or '}' or
    // the end. The delimiter is left for map to check.
    std::optional<Value> value() {
        if (pos_ < s_.size() && s_[pos_] == '"') return text();
        size_t start = pos_;
        while (pos_ < s_.size() && s_[pos_] != ':' && s_[pos_] != ',' && s_[pos_] != '}') ++pos_;
        double n = 0;
        if (!parse_number(s_.substr(start, pos_ - start), n)) return fail("bad number");
        return Value(n);
    }

    std::string error;

private:
    std::optional<Value> text() {
        std::string out;
        ++pos_;
        while (pos_ < s_.size()) {
            char c = s_[pos_++];
            if (c == '"') return Value(std::move(out));
            // Raw control characters are refused, as the writer always escapes them.
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in text");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and is reported as unterminated
            // text.
            if (pos_ >= s_.size()) break;
            char e = s_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    if (pos_ + 2 > s_.size()) return fail("short escape");
                    unsigned code = 0;
                    for (int i = 0; i < 2; ++i) {
                        char h = s_[pos_++];
                        code <<= 4;
                        if (h >= '0' && h <= '9')
                            code |= h - '0';
                        else if (h >= 'a' && h <= 'f')
                            code |= h - 'a' + 10;
                        else
                            return fail("bad escape");
                    }
                    out += static_cast<char>(code);
                    break;
                }
                default: return fail("bad escape");
            }
        }
        return fail("unterminated text");
    }

    bool eat(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Keeps the first reason, with the zero-based byte position reached by then. Returning
    // nullopt_t lets functions with different optional types return it directly.
    std::nullopt_t fail(const char* why) {
        if (error.empty()) error = std::string(why) + " at character " + std::to_string(pos_);
        return std::nullopt;
    }

    // Anything after the closing brace, even a blank or line break, makes the whole text invalid.
    std::optional<ValueMap> finish(ValueMap m) {
        if (pos_ != s_.size()) return fail("text after the map");
        return m;
    }

    std::string_view s_;
    size_t pos_ = 0;
};

}  // namespace

std::string quote_text(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            // Bytes from 0x80 up pass unchanged, so UTF-8 stays readable; the cast keeps them from
            // counting as negative and being escaped.
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%02x", static_cast<unsigned char>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string serialize_value(const Value& v) {
    return v.is_text() ? quote_text(v.text()) : format_round_trip(v.number());
}

std::string serialize_map(const ValueMap& map) {
    std::string out = "{";
    bool first = true;
    for (const auto& [k, v] : map) {
        if (!first) out += ',';
        first = false;
        out += serialize_value(k);
        out += ':';
        out += serialize_value(v);
    }
    return out + "}";
}

// error is written only on failure, so a caller's string keeps its earlier content on success.
std::optional<ValueMap> deserialize_map(std::string_view text, std::string* error) {
    Reader r(text);
    auto m = r.map();
    if (!m && error) *error = r.error;
    return m;
}

}  // namespace engine
