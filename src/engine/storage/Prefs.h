#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Service.h"

namespace engine {

/// The preferences store: small integers and texts by key. A key holds one or the other, and read as the wrong kind
/// it gives the fallback. Changes reach the file with `Save`, and by themselves at pause, quit and scene change. A
/// change set without `Save` stays out of the step's commit: the pool keeps its whole state here and saves it as one,
/// so a kill must find the store as at its last `Save`, not with half of what came after.
class Prefs : public Service<Prefs> {
public:
    /// Reads "Preferences.json", a save file like any other.
    Prefs();

    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    /// `SetInt`, then `Save`.
    static void SaveInt(std::string_view key, int value);

    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    /// `SetString`, then `Save`.
    static void SaveString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Stages the file if anything has changed, so that it joins the commit of this step's other files.
    static void Save();

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values;
    bool hasChanged = false;
};

}  // namespace engine
