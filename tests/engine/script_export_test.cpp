// Functions exported by their signature: each argument read by its type, the named fallbacks for
// what the script leaves out, zero, off or empty past them, and the result handed back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/scripts.h"

using engine::Value;

namespace {

std::string g_heard;

std::string export_join(double n, bool on, const std::string& text, const Value& any) {
    return engine::format_number(n) + (on ? "+" : "-") + text + "|" + any.to_text();
}
bool export_refuses_below_zero(double n, bool call = true) {
    g_heard = call ? "called" : "quiet";
    return n >= 0;
}
void export_nothing_back(const std::string& text) {
    g_heard = text;
}

}  // namespace

WYRD_EXPORT(export_join);
WYRD_EXPORT(export_refuses_below_zero, -1, 1);
WYRD_EXPORT(export_nothing_back, "unsaid");

namespace {

Value call(const char* name, std::vector<Value> args) {
    return *engine::ScriptRegistry::get().call(name, args);
}

TEST(ScriptExport, ArgumentsAreReadByTheirTypes) {
    EXPECT_EQ(call("export_join", {2.5, 0.6, 7, "x"}), Value("2.50+7|x"));
    // A switch is on above one half; a text where a number goes reads as the fallback.
    EXPECT_EQ(call("export_join", {"word", 0.5, "t", 3}), Value("0-t|3"));
    // Past the named fallbacks: zero, off, empty.
    EXPECT_EQ(call("export_join", {}), Value("0-|0"));
}

TEST(ScriptExport, NamedFallbacksStandInForLeftOutArguments) {
    EXPECT_EQ(call("export_refuses_below_zero", {}), Value(false));
    EXPECT_EQ(g_heard, "called");
    EXPECT_EQ(call("export_refuses_below_zero", {4, 0}), Value(true));
    EXPECT_EQ(g_heard, "quiet");
}

TEST(ScriptExport, AFunctionWithoutAResultAnswersZero) {
    EXPECT_EQ(call("export_nothing_back", {}), Value(0));
    EXPECT_EQ(g_heard, "unsaid");
    EXPECT_EQ(call("export_nothing_back", {12}), Value(0));
    EXPECT_EQ(g_heard, "12");
}

}  // namespace
