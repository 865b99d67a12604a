#pragma once

#include <string>

namespace engine {

/// A fresh folder that is removed, with all it holds, when this goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace engine
