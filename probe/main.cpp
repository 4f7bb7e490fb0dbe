/*
 * Parses the command line and runs the probe on the named script, or on standard input when none
 * is named. Unusable arguments and an unreadable file exit with 2; otherwise the exit code is what
 * run() returns.
 */
#include <fstream>
#include <iostream>

#include "probe/probe.h"

int main(int argc, char** argv) {
    probe::Options options;
    std::string error;
    if (!probe::parse_arguments(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr
            << "wyrdfold-probe: " << error << "\n"
            << "usage: wyrdfold-probe [--video none|offscreen] [--audio null|loopback] [--seed N] [--hour H] [SCRIPT]\n";
        return 2;
    }
    if (options.script.empty()) return probe::run(options, std::cin, std::cout, std::cerr);
    std::ifstream in(options.script);
    if (!in) {
        std::cerr << "wyrdfold-probe: cannot read " << options.script << "\n";
        return 2;
    }
    return probe::run(options, in, std::cout, std::cerr);
}
