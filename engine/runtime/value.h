#pragma once
// The one dynamic value of the game: a number or a text. Flags, macros, script
// arguments, map entries and fields reached by name all carry it.

#include <compare>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Value {
public:
    Value() : data_(0.0) {}
    Value(double n) : data_(n) {}
    Value(int n) : data_(static_cast<double>(n)) {}
    Value(long n) : data_(static_cast<double>(n)) {}
    Value(long long n) : data_(static_cast<double>(n)) {}
    Value(unsigned n) : data_(static_cast<double>(n)) {}
    Value(bool b) : data_(b ? 1.0 : 0.0) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    Value(const char* s) : data_(std::string(s)) {}

    bool is_number() const { return std::holds_alternative<double>(data_); }
    bool is_text() const { return std::holds_alternative<std::string>(data_); }

    // A text reads as 0 where a number is wanted, and a number as its game text.
    double number() const { return is_number() ? std::get<double>(data_) : 0.0; }
    const std::string& text() const;
    std::string to_text() const;  // a number in the game's one way (format_number)
    bool truthy() const { return is_number() ? number() > 0.5 : !text().empty(); }

    // Like with like: numbers compare by value, texts by bytes; a number sorts before any text.
    friend bool operator==(const Value& a, const Value& b) = default;
    friend std::partial_ordering operator<=>(const Value& a, const Value& b);

private:
    std::variant<double, std::string> data_;
};

// The game's one way to show a number: a whole number without a point, any other
// number with exactly two decimals ("92", "0.50", "-1.25").
std::string format_number(double n);

// Shortest text that reads back to exactly the same double ("0.1", "1e+300", "-0").
std::string format_round_trip(double n);

// Reads the whole of text as a number in the round-trip form; false when it is not one.
bool parse_number(std::string_view text, double& out);

// A stored number as an int when it is a whole number from lo to hi; nothing for a fraction,
// NaN, an infinity or anything outside, where a plain cast would be undefined. Numbers read
// from files become indices, counts and object numbers only through this.
std::optional<int> whole_int(double n, int lo = std::numeric_limits<int>::min(),
                             int hi = std::numeric_limits<int>::max());

}  // namespace engine
