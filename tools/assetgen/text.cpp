/*
 * Reads the tools' text sources and takes them apart. read_source_lines strips comments and blanks
 * and hands back numbered lines, which callers such as the music tracker cut up with split_words
 * and the number parsers. Trouble is reported through fail_at, which puts file and line before the
 * message. The functions share no state.
 */
#include "text.h"

#include <charconv>
#include <fstream>

#include "source_error.h"

namespace assetgen {

void fail_at(const std::string& file, int line, const std::string& why) {
    throw SourceError(file + ":" + std::to_string(line) + ": " + why);
}

namespace {

std::string_view trimmed(std::string_view s) {
    // The carriage return is here for files with CRLF line ends, since getline leaves it on the
    // line.
    const char* blanks = " \t\r";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

// A '#' inside double quotes belongs to the text, not to a comment.
std::string_view without_comment(std::string_view s) {
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') quoted = !quoted;
        // Only a '#' at the start or after a blank opens a comment, so C#5 or file#sheet stays
        // whole.
        if (s[i] == '#' && !quoted && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t'))
            return s.substr(0, i);
    }
    return s;
}

bool is_whole_line_comment(std::string_view s) {
    return s.substr(0, 2) == "# ";
}

}  // namespace

std::vector<SourceLine> read_source_lines(const std::string& path, Comments comments) {
    std::ifstream in(path);
    if (!in) throw SourceError(path + ": cannot be read");
    std::vector<SourceLine> lines;
    std::string raw;
    // number counts skipped lines too, so messages name the line an editor shows.
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string_view text =
            trimmed(comments == Comments::Trailing ? without_comment(raw) : raw);
        if (text.empty() || (comments == Comments::WholeLines && is_whole_line_comment(text)))
            continue;
        // text is a view into raw, which the next getline overwrites, hence the copy.
        lines.push_back({number, std::string(text)});
    }
    return lines;
}

std::vector<std::string> split_words(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // any tells an empty quoted word, which is kept, from no word at all.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

bool starts_with_word(std::string_view line, std::string_view word) {
    return line.substr(0, word.size()) == word &&
           (line.size() == word.size() || line[word.size()] == ' ');
}

bool parse_int(std::string_view text, int& out) {
    // from_chars stops at the first odd character, so "12px" fails on end, though out already
    // holds 12.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool parse_double(std::string_view text, double& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace assetgen
