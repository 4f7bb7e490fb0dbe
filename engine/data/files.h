#pragma once
// Files and folders, relative to the working directory unless absolute.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

bool file_exists(const std::string& path);
bool directory_exists(const std::string& path);
bool create_directories(const std::string& path);
// The size in bytes of a file; nothing when it is no file.
std::optional<std::uintmax_t> file_size(const std::string& path);
std::optional<std::string> read_text_file(const std::string& path);
// Lines without their line breaks ("\n" or "\r\n"); a last line without a break counts.
std::optional<std::vector<std::string>> read_lines(const std::string& path);
std::vector<std::string> split_lines(const std::string& text);
// Writes a temporary file beside the target, flushes it and renames it into place, then
// flushes the folder so the rename survives a power loss: a crash leaves either the old
// file or the new one. Creates missing folders. False with the reason in error when
// anything fails; the old file is then untouched.
bool write_file_atomic(const std::string& path, const std::string& content,
                       std::string* error = nullptr);

// Files that belong together, by name inside one folder, with their contents.
using FolderFiles = std::vector<std::pair<std::string, std::string>>;
// Replaces a folder with one holding exactly these files, as a whole: they are written and
// flushed into a fresh sibling folder ("<folder>.new"), the old folder steps aside
// ("<folder>.old") and the new one takes its name, the parent flushed after each rename.
// After a crash at any moment, recover_folder leaves either all the old files or all the
// new ones. False with the reason in error when anything fails; the old folder is then whole.
bool replace_folder_atomic(const std::string& folder, const FolderFiles& files,
                           std::string* error = nullptr);
// Puts right a replacement a crash cut short: the old folder comes back when the new one
// never took its name, and the leftovers go. Call before reading or writing in the folder.
void recover_folder(const std::string& folder);

// An INI file: section → key → value. Nothing when the file cannot be read.
using IniData = std::map<std::string, std::map<std::string, std::string>>;
std::optional<IniData> read_ini(const std::string& path);
// The INI text already read; bad_line, when given, becomes the first line that is no section,
// key or comment (0 when there is none). The lines around it are read all the same.
IniData parse_ini(const std::string& text, int* bad_line = nullptr);
std::string ini_get(const IniData& ini, const std::string& section, const std::string& key,
                    const std::string& fallback);
double ini_get_number(const IniData& ini, const std::string& section, const std::string& key,
                      double fallback);

}  // namespace engine
