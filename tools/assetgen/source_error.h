#pragma once
// Faults in the asset sources. The generator stops at the first one and prints
// where it is, so a broken manifest or picture fails the build with a clear line.

#include <stdexcept>
#include <string>

namespace assetgen {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "file:line: why", the form editors jump to.
[[noreturn]] void fail_at(const std::string& file, int line, const std::string& why);

}  // namespace assetgen
