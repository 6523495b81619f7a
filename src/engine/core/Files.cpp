/*
 * Keeps the data folder's path and reads, replaces, extends and sets aside files through the file
 * system. The path functions share one static folder, which DataFolder fills in when it is still
 * empty. Both writers create the parent folder, write through a raw descriptor and flush with
 * fsync before they report success; WriteAtomic swaps in a whole new file, while AppendLine
 * extends the existing one. Functions that take a full path use it as given, without adding the
 * data folder.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine::files {

namespace {
fs::path& Folder() {
    static fs::path folder;
    return folder;
}
}  // namespace

void SetDataFolder(const fs::path& folder) {
    Folder() = folder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) log::Error("cannot create the data folder " + folder.string() + ": " + ec.message());
}

const fs::path& DataFolder() {
    // With no folder set, the first call settles on "data" under the current directory; a later
    // change of directory doesn't move it.
    if (Folder().empty()) SetDataFolder(fs::current_path() / "data");
    return Folder();
}

fs::path DataPath(std::string_view fileName) {
    return DataFolder() / fs::path(std::string(fileName));
}

bool WriteAtomic(const fs::path& path, std::string_view contents) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // A sibling is normally on the same file system, which rename needs to replace the target in
    // one step.
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::Error("cannot write " + tmp.string());
        return false;
    }
    const char* p = contents.data();
    std::size_t left = contents.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Synced before the rename, so the final name can't come to stand for contents that never
    // reached the disk.
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        log::Error("writing " + tmp.string() + " failed; " + path.string() + " is unchanged");
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        log::Error("cannot replace " + path.string() + ": " + ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

namespace {
bool WriteFully(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

bool AppendLine(const fs::path& path, std::string_view line) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // Asked before open, which creates a missing file and would hide the difference.
    const bool existed = fs::exists(path, ec);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::Error("cannot append to " + path.string());
        return false;
    }
    std::string text;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // An empty file, or one whose last byte can't be read, counts as properly ended. Appending "c"
    // to "a\nb" writes "\nc\n", but to "a\n" just "c\n".
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1) last = '\n';
    if (last != '\n') text += '\n';
    text.append(line);
    text += '\n';
    bool ok = WriteFully(fd, text) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        log::Error("appending to " + path.string() + " failed");
        return false;
    }
    // A new file's name is only durable once its folder is synced too.
    if (!existed && path.has_parent_path()) {
        int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

// An empty file gives an empty string; nullopt means that it couldn't be opened or that the read
// failed.
std::optional<std::string> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

fs::path KeepAside(const fs::path& path) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    fs::path target = path;
    target += ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    // A rename would overwrite an existing target, so a second file set aside in the same second
    // gets "-1" and the next "-2".
    for (int i = 1; fs::exists(target, ec); ++i) {
        target = path;
        target += ".damaged-" + std::to_string(stamp) + "-" + std::to_string(i);
    }
    fs::rename(path, target, ec);
    if (ec) {
        log::Error("cannot keep " + path.string() + " aside: " + ec.message());
        return {};
    }
    log::Warn("kept the unreadable file " + path.string() + " aside as " + target.string());
    return target;
}

}  // namespace engine::files
