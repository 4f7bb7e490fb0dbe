/*
 * Answers questions about files and folders, reads text and INI files, and replaces a file or a
 * whole folder by way of renames. Both replacements build the new content under a neighbouring
 * name, flush it, rename it into place and then flush the parent folder, because a rename is only
 * lasting once its folder is on the disk. The state of a folder replacement lives in the names on
 * disk alone, which is what lets recover_folder work out after a restart how far it got. INI files
 * become nested maps that the getters search with a fallback.
 */
#include "engine/data/files.h"

#include <fcntl.h>
#include <ini.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/runtime/value.h"

namespace engine {

// stat follows symbolic links, so a link to a regular file counts as a file; folders and devices
// do not.
bool file_exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool directory_exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::uintmax_t> file_size(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(st.st_size);
}

// The error code is ignored and the outcome is judged by looking afterwards, so a folder that was
// already there counts as success.
bool create_directories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return directory_exists(path);
}

// Binary mode keeps every byte, "\r" included. An empty file gives an empty string, which is
// different from nothing.
std::optional<std::string> read_text_file(const std::string& path) {
    if (!file_exists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::vector<std::string>> read_lines(const std::string& path) {
    auto text = read_text_file(path);
    if (!text) return std::nullopt;
    return split_lines(*text);
}

// "a\r\n\nb\n" gives "a", "" and "b": the final break ends the last line and opens no further one.
// Empty text gives no lines at all.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

namespace {

// Returns false so that a caller can set the reason and fail in one statement; error may be null.
bool fail_with(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Flushes a folder's entries (new names, renames) to the disk.
bool sync_folder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when fsync failed.
    return ::close(fd) == 0 && ok;
}

// "a/b.ini" gives "a" and a bare "b.ini" gives ".". For "a/b/" it would give "a/b", so folder
// paths must lose their trailing slash first.
std::string parent_of(const std::string& path) {
    std::filesystem::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : ".";
}

// Writes and flushes a new file; on failure nothing of it stays.
bool write_synced(const std::string& path, const std::string& content, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail_with(error, "cannot write " + path + ": " + std::strerror(errno));
    size_t done = 0;
    // write may take only part of the data, so the loop goes on from what is done. An interrupted
    // call is repeated; zero bytes written counts as failure, or the loop might never end.
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The reason is taken before close and unlink, which may change errno.
            std::string why = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            ::unlink(path.c_str());
            return fail_with(error, "cannot write " + path + ": " + why);
        }
        done += static_cast<size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced) {
        ::unlink(path.c_str());
        return fail_with(error, "cannot flush " + path);
    }
    return true;
}

// A path that does not exist is no error here, so callers need not check first.
bool remove_tree(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    return !ec;
}

// lstat looks at the name itself, so a link whose target is gone still counts as taken.
bool path_exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// "saves//" becomes "saves", while "/" stays. Without this, ".new" and ".old" would land inside
// the folder instead of beside it.
std::string without_trailing_slash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

// The temporary file sits in the target's own folder, since rename cannot cross file systems. Its
// content is flushed before the rename, so the final name never points at data still waiting to be
// written. The temporary name is fixed, so a path may have just one writer at a time.
bool write_file_atomic(const std::string& path, const std::string& content, std::string* error) {
    std::string folder = parent_of(path);
    if (!create_directories(folder)) return fail_with(error, "cannot create folder " + folder);
    std::string temp = path + ".tmp";
    if (!write_synced(temp, content, error)) return false;
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return fail_with(error, "cannot replace " + path + ": " + why);
    }
    if (!sync_folder(folder)) return fail_with(error, "cannot flush folder " + folder);
    return true;
}

// With no folder but an ".old" one, the crash fell between the two renames, and the old folder
// gets its name back. With the folder in place, ".old" is a leftover. ".new" is dropped either
// way, as it may be half written.
void recover_folder(const std::string& path) {
    std::string folder = without_trailing_slash(path);
    std::string fresh = folder + ".new", old = folder + ".old";
    if (!path_exists(folder) && directory_exists(old) &&
        std::rename(old.c_str(), folder.c_str()) == 0)
        sync_folder(parent_of(folder));
    // Checked again after the rename: if that failed, ".old" is the remaining copy and must stay.
    if (path_exists(folder)) remove_tree(old);
    remove_tree(fresh);
}

// Names in files are joined straight onto the fresh folder and no subfolders are made, so each
// should be a plain file name. An empty list gives an empty folder.
bool replace_folder_atomic(const std::string& path, const FolderFiles& files, std::string* error) {
    std::string folder = without_trailing_slash(path);
    std::string parent = parent_of(folder), fresh = folder + ".new", old = folder + ".old";
    // Clears leftovers first: a stale ".new" would mix its files with these, and a filled ".old"
    // would make the rename aside fail.
    recover_folder(folder);
    std::string why;
    auto give_up = [&](const std::string& reason) {
        remove_tree(fresh);
        return fail_with(error, reason);
    };
    if (!create_directories(fresh)) return give_up("cannot create folder " + fresh);
    for (const auto& [name, content] : files)
        if (!write_synced(fresh + "/" + name, content, &why)) return give_up(why);
    // Each file is flushed already, but their names belong to the folder and need a flush of their
    // own before it takes the real name.
    if (!sync_folder(fresh)) return give_up("cannot flush folder " + fresh);
    bool had_old = path_exists(folder);
    if (had_old && std::rename(folder.c_str(), old.c_str()) != 0)
        return give_up("cannot move " + folder + " aside: " + std::strerror(errno));
    // Until the parent is flushed with the new folder in place, the old one can come back.
    auto undo = [&](const std::string& reason) {
        // The folder's name must be free at this point, since a rename onto a filled folder fails.
        if (had_old && std::rename(old.c_str(), folder.c_str()) == 0) sync_folder(parent);
        return give_up(reason);
    };
    if (had_old && !sync_folder(parent)) return undo("cannot flush folder " + parent);
    if (std::rename(fresh.c_str(), folder.c_str()) != 0)
        return undo("cannot replace " + folder + ": " + std::strerror(errno));
    if (!sync_folder(parent)) {
        if (std::rename(folder.c_str(), fresh.c_str()) != 0) {
            remove_tree(old);
            return fail_with(error, "cannot flush folder " + parent);
        }
        // The new folder is back under ".new" here, so undo can return the old one and give_up can
        // delete the new.
        return undo("cannot flush folder " + parent);
    }
    // Only now, with the new name flushed, is the old copy no longer needed.
    remove_tree(old);
    return true;
}

namespace {
// Keys ahead of any section land under the section "", and a repeated key keeps its last value.
// Returning nonzero tells the parser that the line was accepted.
int on_ini_value(void* user, const char* section, const char* name, const char* value) {
    (*static_cast<IniData*>(user))[section][name] = value;
    return 1;
}
}  // namespace

// A negative result means the file could not be read. A positive one is the number of the first
// bad line, which does not stop the reading, so the other keys are still returned.
std::optional<IniData> read_ini(const std::string& path) {
    IniData data;
    if (!file_exists(path) || ini_parse(path.c_str(), on_ini_value, &data) < 0) return std::nullopt;
    return data;
}

// The text is passed as a C string, so reading ends at the first NUL character.
IniData parse_ini(const std::string& text, int* bad_line) {
    IniData data;
    int first_error = ini_parse_string(text.c_str(), on_ini_value, &data);
    if (bad_line) *bad_line = first_error > 0 ? first_error : 0;
    return data;
}

// A key that is present but empty returns its empty value, not the fallback.
std::string ini_get(const IniData& ini, const std::string& section, const std::string& key,
                    const std::string& fallback) {
    auto s = ini.find(section);
    if (s == ini.end()) return fallback;
    auto k = s->second.find(key);
    return k == s->second.end() ? fallback : k->second;
}

// A value of "60" with its quotes gives 60; text that parse_number refuses gives the fallback.
double ini_get_number(const IniData& ini, const std::string& section, const std::string& key,
                      double fallback) {
    std::string text = ini_get(ini, section, key, "");
    // INI numbers may carry quotes or blanks around them.
    while (!text.empty() && (text.front() == '"' || text.front() == ' ')) text.erase(text.begin());
    while (!text.empty() && (text.back() == '"' || text.back() == ' ')) text.pop_back();
    double n = 0;
    return parse_number(text, n) ? n : fallback;
}

}  // namespace engine
