#pragma once

#include <string>
#include <string_view>

#include "engine/Service.h"
#include "engine/storage/Fields.h"

namespace engine {

/// The one settings file: "assets/settings.json", changed by whatever a "settings.json" in the data folder names.
/// docs/storage.md describes the settings.
class Settings : public Service<Settings> {
public:
    /// Throws with the file's name when one is faulty. Going on would be worse: without its secret no save can be read.
    Settings(const std::string& assetDir, const std::string& dataDir);

    /// A top-level setting, as a plain value or a record: `Settings::Read<std::string>("probeAddress")`.
    template <class T>
    static T Read(std::string_view name) {
        T value{};
        Get().ReadInto(name, value);
        return value;
    }

private:
    void ReadInto(std::string_view name, RecordSlot value) const;

    std::string text;
};

}  // namespace engine
