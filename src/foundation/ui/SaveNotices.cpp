/*
 * Polls the save system in each update: it repeats failed writes at a fixed pace, shows a notice
 * while something is unsaved, and gathers reports of damaged files into one popup. Reports that
 * come while the popup shows are added to `told`, and DamageMessage writes the whole text anew
 * from it.
 */
#include "foundation/ui/SaveNotices.h"

#include <fmt/format.h>

#include <algorithm>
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
    // With nothing unsaved the deadline keeps moving ahead, so the first retry waits the full time
    // after a failure: if all was still written at 10 s, it comes at about 13 s.
    if (!saves.HasUnsaved()) {
        nextTry = now + kSecondsBetweenTries;
    } else if (engine::Time::Reached(now, nextTry)) {
        nextTry = now + kSecondsBetweenTries;
        saves.WriteAgain();
    }
    // Asked again, since the retry above may have changed the answer.
    unsavedNotice->SetActive(saves.HasUnsaved());

    const std::vector<std::string> lost = saves.TakeLostFiles();
    const std::vector<std::string> restored = saves.TakeRestoredFiles();
    if (lost.empty() && restored.empty()) return;
    // A file damaged while the popup still shows is told of beside the others.
    if (!lostPopup->IsShown()) told = {};
    told.lost.insert(told.lost.end(), lost.begin(), lost.end());
    told.restored.insert(told.restored.end(), restored.begin(), restored.end());
    lostText->Set(DamageMessage(told));
    lostPopup->ShowFirst();
}

namespace {

/// What a file holds, as a player knows it.
std::string ContentsOf(const std::string& name) {
    static const std::map<std::string, std::string, std::less<>> kContents{
        {UserJson::kFileName, "your hotel"},           {"DateTime.json", "today's daily quests"},
        {"Gacha.json", "your gacha tickets and pity"}, {"Preferences.json", "your settings and switches"},
        {"UserRestaurant.json", "your restaurant"},
    };
    // A file without an entry is shown under its own name.
    const auto known = kContents.find(name);
    return known != kContents.end() ? known->second : name;
}

std::string ContentsOf(const std::vector<std::string>& names) {
    std::vector<std::string> contents;
    contents.reserve(names.size());
    for (const std::string& name : names) contents.push_back(ContentsOf(name));
    return fmt::format("{}", fmt::join(contents, ", "));
}

}  // namespace

std::string SaveNotices::DamageMessage(const Damage& damage) {
    std::vector<std::string> keptAs;
    std::vector<std::string> lost;
    // "data/Gacha.json.unreadable-1" is kept as "Gacha.json.unreadable-1" and lost as
    // "Gacha.json". In a path without a slash `rfind` gives npos, which plus one wraps to 0, so
    // the whole path is the name.
    for (const std::string& path : damage.lost) {
        keptAs.push_back(path.substr(path.rfind('/') + 1));
        lost.push_back(keptAs.back().substr(0, keptAs.back().rfind(".unreadable")));
    }
    const auto hotel = [](const std::vector<std::string>& names) {
        return std::ranges::count(names, UserJson::kFileName);
    };

    std::vector<std::string> lines;
    // A lost hotel outweighs the rest: other losses and restored files get no sentence of their
    // own, though the kept copies are still listed below.
    if (hotel(lost) > 0) {
        lines.emplace_back("Your hotel could not be read, so the game starts afresh.");
    } else {
        lines.emplace_back("Part of your save could not be read.");
        if (!lost.empty()) lines.push_back(fmt::format("Starting afresh: {}.", ContentsOf(lost)));
        if (!damage.restored.empty()) {
            lines.push_back(fmt::format("Read from a backup instead: {}.", ContentsOf(damage.restored)));
            lines.emplace_back("What you did just before may be missing.");
        }
        // The hotel isn't among the lost in this branch, so only one read from a backup, which may
        // lack the last change, withholds this line.
        if (hotel(damage.restored) == 0) lines.emplace_back("Your hotel is safe.");
    }
    if (!damage.lost.empty()) {
        // They all lie in the data folder, which is named once.
        const std::string& first = damage.lost.front();
        // The leading newline adds to the one from the join, which leaves an empty line above this
        // part.
        lines.push_back(fmt::format("\nThe damaged {} kept in {}:", keptAs.size() == 1 ? "file was" : "files were",
                                    first.substr(0, first.rfind('/'))));
        lines.insert(lines.end(), keptAs.begin(), keptAs.end());
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace foundation
