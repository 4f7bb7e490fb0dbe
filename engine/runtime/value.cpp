/*
 * Turns values into text, reads numbers back and orders numbers against texts. format_number()
 * gives the game's display form, while format_round_trip() and parse_number() are a pair: what the
 * first writes, the second reads.
 */
#include "engine/runtime/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

const std::string& Value::text() const {
    static const std::string empty;
    return is_text() ? std::get<std::string>(data_) : empty;
}

std::string Value::to_text() const {
    return is_text() ? text() : format_number(number());
}

std::partial_ordering operator<=>(const Value& a, const Value& b) {
    if (a.is_number() != b.is_number())
        return a.is_number() ? std::partial_ordering::less : std::partial_ordering::greater;
    // NaN against a number comes out unordered: neither less, equal nor greater.
    if (a.is_number()) return a.number() <=> b.number();
    return a.text() <=> b.text();
}

std::string format_number(double n) {
    if (std::isfinite(n) && n == std::floor(n)) {
        // Negative zero equals 0 too and would print as "-0" without this.
        if (n == 0) return "0";
        // The largest double has 309 digits before the point, so 400 holds it with sign and
        // terminator.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", n);
        return buf;
    }
    if (std::isnan(n)) return "nan";
    if (std::isinf(n)) return n > 0 ? "inf" : "-inf";
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", n);
    return buf;
}

std::string format_round_trip(double n) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, end);
}

bool parse_number(std::string_view text, double& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    // For "12x" the read stops at the x and fails here, though out already holds 12.
    return ec == std::errc() && ptr == last;
}

// The comparisons come first: NaN fails both, and only numbers inside the range reach the cast.
std::optional<int> whole_int(double n, int lo, int hi) {
    if (!(n >= lo && n <= hi) || n != std::trunc(n)) return std::nullopt;
    return static_cast<int>(n);
}

}  // namespace engine
