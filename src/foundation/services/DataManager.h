#pragma once

#include <functional>
#include <string>

#include "foundation/core/Singleton.h"
#include "foundation/services/CloudCopy.h"

namespace engine {
class Text;
}

namespace foundation {

/// Keeps the cloud copy of the hotel's progress, and writes the whole document after every change.
class DataManager : public Singleton<DataManager> {
public:
    cloud::User user;
    std::string userId = "local";
    /// Nothing is written or read while this is off.
    bool isConnected = false;
    /// Shows `Status()`; optional.
    engine::Ref<engine::Text> text;

    /// Starts the copy from what the saves hold, so that the document is not replaced by one visit's changes.
    void Seed(int cash, int exp, int level);
    void AddCash(int amount);
    void DeductCash(int amount);
    void AddExp(int amount);
    void AddLevel(int level);
    void SaveData();

    /// Reads the document's totals and passes the copy to `loaded`. If there is no document yet, it writes one from
    /// the preferences and from `hotels`, the hotel's layout.
    void LoadData(std::map<std::string, cloud::Hotel> hotels, std::function<void(const cloud::User&)> loaded);

    /// How the last write or read went.
    const std::string& Status() const { return status; }

private:
    void OnFirstFrame() override;
    void StartDocument(std::map<std::string, cloud::Hotel> hotels);
    void ShowStatus(std::string value);

    std::string status;
};

}  // namespace foundation
