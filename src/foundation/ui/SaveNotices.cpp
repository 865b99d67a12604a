#include "foundation/ui/SaveNotices.h"

#include <fmt/format.h>

#include "engine/storage/SaveFiles.h"
#include "engine/timing/Time.h"
#include "engine/ui/Text.h"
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

    // A good copy is up to one commit behind the file that it stood in for.
    if (const std::vector<std::string> restored = saves.TakeRestoredFiles(); !restored.empty()) {
        lostText->Set(
            fmt::format("Part of your save could not be read, and its last good copy took its place.\n"
                        "Your latest change to {} may be missing.",
                        fmt::join(restored, ", ")));
        lostPopup->Show();
    }

    const std::vector<std::string> lost = saves.TakeLostFiles();
    if (lost.empty()) return;
    lostText->Set(
        fmt::format("Your saved game could not be read, so it starts afresh.\nThe damaged file was kept as\n{}",
                    fmt::join(lost, "\n")));
    lostPopup->Show();
}

}  // namespace foundation
