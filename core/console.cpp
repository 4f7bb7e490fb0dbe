/*
 * Answers the game's console calls without keeping any state: Console_OutputLine prints to
 * standard error, Console_IsRealString tests a text, and the rest give a fixed answer. Nothing
 * here depends on Console_Init having run, so a line can be printed at any time.
 */
#include "core/console.h"

#include <cstdio>

#include "engine/runtime/scripts.h"

double Console_Init() {
    return 0;
}
double Console_Uninit() {
    return 0;
}
double Console_Step() {
    return 0;
}
double Console_SetVisible(double) {
    return 0;
}
double Console_IsVisible() {
    return 0;
}
double Console_SetStatusNumber(double) {
    return 0;
}
double Console_SetStatusRatio(double, double) {
    return 0;
}
double Console_SetStatusText(double, const std::string&) {
    return 0;
}
double Console_DefineMacro(const std::string&, const engine::Value&) {
    return 0;
}

// The line is passed as an argument and not as the format, so a percent sign in a path or a
// message prints as it stands.
double Console_OutputLine(const std::string& line) {
    std::fprintf(stderr, "console: %s\n", line.c_str());
    return 0;
}

// Looks at each character alone, not at the form of the whole number: "-12.5" passes, "1e5" stops
// at the e and "+3" at the plus. An empty text passes, since the loop finds nothing to refuse.
bool Console_IsRealString(const std::string& text) {
    for (char c : text)
        if (!(c >= '0' && c <= '9') && c != '.' && c != '-') return false;
    return true;
}

double Console_Custom() {
    Console_DefineMacro("true", 1);
    Console_DefineMacro("false", 0);
    Console_DefineMacro("undefined", engine::Value());
    return 0;
}

// ---- by name ----
WYRD_EXPORT(Console_Init);
WYRD_EXPORT(Console_Uninit);
WYRD_EXPORT(Console_Step);
WYRD_EXPORT(Console_SetVisible);
WYRD_EXPORT(Console_IsVisible);
WYRD_EXPORT(Console_SetStatusNumber);
WYRD_EXPORT(Console_SetStatusRatio);
WYRD_EXPORT(Console_SetStatusText);
WYRD_EXPORT(Console_OutputLine);
WYRD_EXPORT(Console_DefineMacro);
WYRD_SCRIPT(Console_IsMacroDefined) {
    return engine::Value();
}
WYRD_SCRIPT(Console_GetInput) {
    return engine::Value("");
}
WYRD_EXPORT(Console_IsRealString);
WYRD_EXPORT(Console_Custom);
// The rest of the console's operations answer 0 and do nothing.
#define WYRD_CONSOLE_ZERO(Name) \
    WYRD_SCRIPT(Name) {         \
        return 0;               \
    }
WYRD_CONSOLE_ZERO(Console_Output)
WYRD_CONSOLE_ZERO(Console_Clear)
WYRD_CONSOLE_ZERO(Console_UndefineMacro)
WYRD_CONSOLE_ZERO(Console_UndefineAllMacro)
WYRD_CONSOLE_ZERO(Console_GetMacro)
WYRD_CONSOLE_ZERO(Console_GetInputNumber)
WYRD_CONSOLE_ZERO(Console_PopInput)
WYRD_CONSOLE_ZERO(Console_ParseCmd)
WYRD_CONSOLE_ZERO(Console_ProcessCmd)
WYRD_CONSOLE_ZERO(Console_ExecuteCmd)
