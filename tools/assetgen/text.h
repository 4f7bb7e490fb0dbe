#pragma once
// Small text helpers shared by the source readers.

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct SourceLine {
    int number = 0;
    std::string text;  // without the comment and surrounding blanks
};

// Where comments may stand: anywhere after a blank ("tempo 140  # fast"), or, in
// pixel art where '#' is a pixel, only as whole lines beginning with "# ".
enum class Comments { Trailing, WholeLines };

// The meaningful lines of a text file, without comments; blank lines are skipped.
std::vector<SourceLine> read_source_lines(const std::string& path,
                                          Comments comments = Comments::Trailing);

// Words split at blanks; a double-quoted stretch is one word without its quotes.
std::vector<std::string> split_words(std::string_view line);

bool starts_with_word(std::string_view line, std::string_view word);

// Numbers that must parse completely; false on anything else.
bool parse_int(std::string_view text, int& out);
bool parse_double(std::string_view text, double& out);

// UTF-8 to code points and back; false on a broken sequence.

}  // namespace assetgen
