#include "foundation/ui/SaveNotices.h"

#include <fmt/format.h>

#include <map>

#include "engine/storage/SaveFiles.h"
#include "engine/timing/Time.h"
#include "engine/ui/Text.h"
#include "foundation/save/UserJson.h"
#include "foundation/ui/BasePopup.h"

namespace foundation {

void SaveNotices::OnUpdate() {
    engine::SaveFiles& saves = engine::SaveFiles::Get();
    // In real time, since the game's clock stands still behind an ad.
    const double now = engine::Time::RealNow();
    if (!saves.HasUnsaved()) {
        nextTry = now + kSecondsBetweenTries;
    } else if (engine::Time::Reached(now, nextTry)) {
        nextTry = now + kSecondsBetweenTries;
        saves.WriteAgain();
    }
    unsavedNotice->SetActive(saves.HasUnsaved());

    const std::vector<std::string> lost = saves.TakeLostFiles();
    if (lost.empty()) return;
    // A file lost while the popup still shows is told of beside the others.
    if (!lostPopup->IsShown()) told.clear();
    told.insert(told.end(), lost.begin(), lost.end());
    lostText->Set(LossMessage(told));
    lostPopup->ShowFirst();
}

std::string SaveNotices::LossMessage(const std::vector<std::string>& keptAs) {
    // What each file holds, as a player knows it.
    static const std::map<std::string, std::string, std::less<>> kContents{
        {"DateTime.json", "today's daily quests"},
        {"Gacha.json", "your gacha tickets and pity"},
        {"Preferences.json", "your settings and switches"},
        {"UserRestaurant.json", "your restaurant"},
    };
    bool isHotelLost = false;
    std::vector<std::string> gone;
    std::vector<std::string> names;
    for (const std::string& path : keptAs) {
        names.push_back(path.substr(path.rfind('/') + 1));
        const std::string name = names.back().substr(0, names.back().rfind(".unreadable"));
        if (name == UserJson::kFileName) {
            isHotelLost = true;
        } else if (const auto known = kContents.find(name); known != kContents.end()) {
            gone.push_back(known->second);
        } else {
            gone.push_back(name);
        }
    }
    const std::string what =
        isHotelLost ? "Your hotel could not be read, so the game starts afresh."
                    : fmt::format("Part of your save could not be read.\nStarting afresh: {}.\nYour hotel is safe.",
                                  fmt::join(gone, ", "));
    // They all lie in the data folder, which is named once.
    const std::string folder = keptAs.front().substr(0, keptAs.front().rfind('/'));
    return fmt::format("{}\n\nThe damaged {} kept in {}:\n{}", what, keptAs.size() == 1 ? "file was" : "files were",
                       folder, fmt::join(names, "\n"));
}

}  // namespace foundation
