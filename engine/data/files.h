#pragma once
// Files and folders, relative to the working directory unless absolute.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

bool file_exists(const std::string& path);
bool directory_exists(const std::string& path);
bool create_directories(const std::string& path);
std::optional<std::string> read_text_file(const std::string& path);
// Lines without their line breaks ("\n" or "\r\n"); a last line without a break counts.
std::optional<std::vector<std::string>> read_lines(const std::string& path);
// Writes a temporary file beside the target, flushes it and renames it into place, so a
// crash leaves either the old file or the new one; creates missing folders. False with the
// reason in error when anything fails; the old file is then untouched.
bool write_file_atomic(const std::string& path, const std::string& content, std::string* error = nullptr);

// An INI file: section → key → value. Nothing when the file cannot be read.
using IniData = std::map<std::string, std::map<std::string, std::string>>;
std::optional<IniData> read_ini(const std::string& path);
std::string ini_get(const IniData& ini, const std::string& section, const std::string& key,
                    const std::string& fallback);
double ini_get_number(const IniData& ini, const std::string& section, const std::string& key, double fallback);

}  // namespace engine
