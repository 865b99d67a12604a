#include "engine/storage/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace engine::files {
namespace {

[[noreturn]] void Fail(const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), path);
}

/// Opens a file of ours for writing, making it if missing. What stands in the way (with O_EXCL anything, else a link)
/// was left by a killed write or planted, and is removed rather than written through: unlink takes away a link itself,
/// never what it points to.
int OpenToWrite(const std::string& path, int flags) {
    flags |= O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    int descriptor = open(path.c_str(), flags, 0600);
    if (descriptor < 0 && (errno == EEXIST || errno == ELOOP) && unlink(path.c_str()) == 0) {
        descriptor = open(path.c_str(), flags, 0600);
    }
    return descriptor;
}

/// An open file that closes itself.
class Handle {
public:
    /// Opens a file that is there.
    Handle(const std::string& path, int flags) : Handle(path, Opened{open(path.c_str(), flags | O_CLOEXEC)}) {}
    /// Opens a file of ours for writing: `O_EXCL` for a new one, `O_APPEND` to add to one.
    static Handle ToWrite(const std::string& path, int flags) { return {path, Opened{OpenToWrite(path, flags)}}; }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (descriptor >= 0) close(descriptor);
    }

    /// Refuses a file of more than `largest` bytes before it takes up the memory, and one that grows past it as it
    /// is read, or has no end.
    std::string ReadAll(std::size_t largest) {
        struct stat status {};
        if (fstat(descriptor, &status) != 0) Fail(path);
        if (static_cast<std::uintmax_t>(status.st_size) > largest) Fail(path, EFBIG);
        std::string bytes;
        char block[16384];
        while (const ssize_t count = read(descriptor, block, sizeof block)) {
            if (count < 0 && errno != EINTR) Fail(path);
            if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
            if (bytes.size() > largest) Fail(path, EFBIG);
        }
        return bytes;
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail(path);
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void Sync() {
        // Some file systems cannot sync a folder, which is no fault of ours.
        if (fsync(descriptor) != 0 && errno != EINVAL) Fail(path);
    }

    /// A full disk may show only here.
    void Close() {
        if (close(std::exchange(descriptor, -1)) != 0 && errno != EINTR) Fail(path);
    }

private:
    struct Opened {
        int descriptor;
    };

    Handle(const std::string& path, Opened opened) : path(path), descriptor(opened.descriptor) {
        if (descriptor < 0) Fail(path);
    }

    const std::string& path;
    int descriptor;
};

}  // namespace

bool Exists(const std::string& path) {
    // A file that merely cannot be examined must not pass for a first start.
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::string Read(const std::string& path, std::size_t largest) { return Handle(path, O_RDONLY).ReadAll(largest); }

void Replace(const std::string& path, std::string_view bytes, ReplaceOptions options) {
    const std::string temporary = path + ".tmp";
    const auto before = [&](WriteStep step) {
        if (options.probe && *options.probe) (*options.probe)(step, step == WriteStep::Rename ? path : temporary);
    };
    try {
        before(WriteStep::Create);
        Handle file = Handle::ToWrite(temporary, O_EXCL);
        before(WriteStep::Write);
        file.Write(bytes);
        if (options.isDurable) {
            before(WriteStep::Sync);
            file.Sync();
        }
        before(WriteStep::Close);
        file.Close();
        before(WriteStep::Rename);
        if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail(path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
}

HeldFolder::HeldFolder(std::string path)
    : path(std::move(path)), descriptor(open(this->path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

HeldFolder::~HeldFolder() {
    if (descriptor >= 0) close(descriptor);
}

bool HeldFolder::IsGone() const {
    // A deleted folder has no names left, and the one held keeps its number from going to a new one.
    struct stat status {};
    return descriptor < 0 || fstat(descriptor, &status) != 0 || status.st_nlink == 0;
}

void HeldFolder::MakeAgain() {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw std::system_error(error, path);
    const int held = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held < 0) Fail(path);
    if (descriptor >= 0) close(descriptor);
    descriptor = held;
}

void Append(const std::string& path, std::string_view bytes) {
    Handle file = Handle::ToWrite(path, O_APPEND);
    file.Write(bytes);
    file.Close();
}

void Sync(const std::string& path) { Handle(path, O_RDONLY).Sync(); }

bool AreSame(const std::string& path, const std::string& other) {
    struct stat first {};
    struct stat second {};
    return stat(path.c_str(), &first) == 0 && stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

void Link(const std::string& from, const std::string& to) {
    if (link(from.c_str(), to.c_str()) == 0) return;
    if (errno != EEXIST || unlink(to.c_str()) != 0 || link(from.c_str(), to.c_str()) != 0) Fail(to);
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail(to);
}

void Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail(path);
}

std::vector<std::string> List(const std::string& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing) Fail(folder);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    return names;
}

std::string SetAside(const std::string& path, bool keepsName) {
    std::string aside;
    struct stat status {};
    for (int number = 1; aside.empty() || lstat(aside.c_str(), &status) == 0; ++number) {
        aside = path + ".unreadable-" + std::to_string(number);
    }
    if (keepsName && link(path.c_str(), aside.c_str()) == 0) return aside;
    if (std::rename(path.c_str(), aside.c_str()) != 0) Fail(path);
    return aside;
}

}  // namespace engine::files
