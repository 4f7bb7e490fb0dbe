#pragma once
// The scenario runner: runs the real game headless, driven by a script of
// commands, and prints what the script asks for.

#include <iosfwd>
#include <string>
#include <vector>

namespace probe {

struct Options {
    std::string video = "none";  // none | offscreen
    std::string audio = "null";  // null | loopback
    unsigned seed = 1;
    int hour = -1;
    std::string script;  // empty: standard input
};

// False with a message when the arguments are not understood.
bool parse_arguments(const std::vector<std::string>& args, Options& out, std::string& error);
// Runs the script; the process exit code (0, or 2 after a bad line).
int run(const Options& options, std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace probe
