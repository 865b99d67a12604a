#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Whole-file operations. A failure throws std::system_error with the path in its message.
namespace engine::files {

enum class WriteStep { Create, Write, Close, Rename };

/// Called before each step of a replacement. Tests throw from it to stand in for a failing disk.
using WriteProbe = std::function<void(WriteStep)>;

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

/// Gives the file an unused name "<path>.unreadable-N" and returns it. With `keepsName` the old name stays too where
/// the file system allows it, so that the file can then be replaced without a moment in which it seems absent.
std::string SetAside(const std::string& path, bool keepsName);

}  // namespace engine::files
