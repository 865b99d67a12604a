#include "engine/storage/Prefs.h"

#include "engine/storage/SaveFiles.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "Preferences.json";
constexpr std::string_view kKey = "Preferences";

template <class T>
struct Entry {
    std::string key;
    T value{};
    ENGINE_FIELDS(key, value)
};

struct PrefsRecord {
    std::vector<Entry<int>> integers;
    std::vector<Entry<std::string>> texts;
    ENGINE_FIELDS(integers, texts)
};

}  // namespace

Prefs::Prefs() {
    PrefsRecord record;
    SaveFiles::Get().Read(kFileName, kKey, record);
    for (const auto& [key, value] : record.integers) values[key] = value;
    for (const auto& [key, value] : record.texts) values[key] = value;
}

template <class T>
const T* Prefs::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Prefs::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    hasChanged |= isNew || entry->second != value;
    entry->second = std::move(value);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Get().Find<int>(key);
    return value ? *value : fallback;
}

void Prefs::SetInt(std::string_view key, int value) { Get().Set(key, value); }

void Prefs::SaveInt(std::string_view key, int value) {
    SetInt(key, value);
    Save();
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Get().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Get().Set(key, std::string(value)); }

void Prefs::SaveString(std::string_view key, std::string_view value) {
    SetString(key, value);
    Save();
}

bool Prefs::HasKey(std::string_view key) { return Get().values.contains(key); }

void Prefs::DeleteKey(std::string_view key) { Get().hasChanged |= Get().values.erase(std::string(key)) > 0; }

void Prefs::Save() {
    Prefs& prefs = Get();
    if (!prefs.hasChanged) return;
    PrefsRecord record;
    for (const auto& [key, value] : prefs.values) {
        if (const int* integer = std::get_if<int>(&value)) {
            record.integers.push_back({key, *integer});
        } else {
            record.texts.push_back({key, std::get<std::string>(value)});
        }
    }
    SaveFiles::Get().Write(kFileName, kKey, record);
    prefs.hasChanged = false;
}

}  // namespace engine
