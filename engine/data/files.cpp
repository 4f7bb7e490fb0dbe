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

#include "engine/runtime/value.h"

namespace engine {

bool file_exists(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool directory_exists(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool create_directories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return directory_exists(path);
}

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
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool write_file_atomic(const std::string& path, const std::string& content, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::filesystem::path target(path);
    if (target.has_parent_path() && !create_directories(target.parent_path().string()))
        return fail("cannot create folder " + target.parent_path().string());
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot write " + temp + ": " + std::strerror(errno));
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return fail("cannot write " + temp + ": " + why);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(temp.c_str());
        return fail("cannot flush " + temp);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return fail("cannot replace " + path + ": " + why);
    }
    return true;
}

namespace {
int on_ini_value(void* user, const char* section, const char* name, const char* value) {
    (*static_cast<IniData*>(user))[section][name] = value;
    return 1;
}
}  // namespace

std::optional<IniData> read_ini(const std::string& path) {
    IniData data;
    if (!file_exists(path) || ini_parse(path.c_str(), on_ini_value, &data) < 0) return std::nullopt;
    return data;
}

std::string ini_get(const IniData& ini, const std::string& section, const std::string& key,
                    const std::string& fallback) {
    auto s = ini.find(section);
    if (s == ini.end()) return fallback;
    auto k = s->second.find(key);
    return k == s->second.end() ? fallback : k->second;
}

double ini_get_number(const IniData& ini, const std::string& section, const std::string& key, double fallback) {
    std::string text = ini_get(ini, section, key, "");
    // INI numbers may carry quotes or blanks around them.
    while (!text.empty() && (text.front() == '"' || text.front() == ' ')) text.erase(text.begin());
    while (!text.empty() && (text.back() == '"' || text.back() == ' ')) text.pop_back();
    double n = 0;
    return parse_number(text, n) ? n : fallback;
}

}  // namespace engine
