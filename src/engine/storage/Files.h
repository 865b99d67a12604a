#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file operations. A failure throws std::system_error with the path in its message.
namespace engine::files {

/// The operations that change what is on the disk.
enum class WriteStep { Create, Write, Sync, Close, Rename, Link, Unlink };

/// Called before each operation with the file that it works on: the temporary file while it is created, written,
/// synced and closed, the file whose place it takes at the rename.
using WriteProbe = std::function<void(WriteStep, const std::string& path)>;

bool Exists(const std::string& path);
/// Fails with EFBIG, before it reads, when the file holds more than `largest` bytes.
std::string Read(const std::string& path, std::size_t largest = std::string::npos);

struct ReplaceOptions {
    /// Waits until the new bytes are on the disk before they take the old ones' place.
    bool isDurable = false;
    const WriteProbe* probe = nullptr;
};

/// Writes "<path>.tmp" and renames it over the file, so that the old or the new content is there at every moment.
/// A failure leaves the old file and no temporary one.
void Replace(const std::string& path, std::string_view bytes, ReplaceOptions options = {});

/// A folder held open, which knows when it has been deleted, even after another has taken its name.
class HeldFolder {
public:
    explicit HeldFolder(std::string path);
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    /// Whether the folder is gone, or never was.
    bool IsGone() const;
    /// Makes the folder again, and those above it that are missing, and holds it.
    void MakeAgain();

private:
    std::string path;
    int descriptor = -1;
};

/// Adds the bytes at the end of the file, which is made if missing. A link in its place is removed, never followed.
void Append(const std::string& path, std::string_view bytes);

/// Waits until a file, or a folder's list of names, is on the disk.
void Sync(const std::string& path);

/// Whether both names lead to one file.
bool AreSame(const std::string& path, const std::string& other);
/// Gives the file `from` the second name `to`. What stands there, left by a kill or planted, is removed, never
/// followed.
void Link(const std::string& from, const std::string& to);
/// Renames a file, over another if need be.
void Rename(const std::string& from, const std::string& to);
/// Deletes a file. One that isn't there is no failure.
void Remove(const std::string& path);
/// The names in a folder, without "." and "..".
std::vector<std::string> List(const std::string& folder);

/// Gives the file an unused name "<path>.unreadable-N" and returns it. With `keepsName` the old name stays too where
/// the file system allows it, so that the file can then be replaced without a moment in which it seems absent.
std::string SetAside(const std::string& path, bool keepsName);

}  // namespace engine::files
