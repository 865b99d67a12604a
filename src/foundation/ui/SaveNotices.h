#pragma once

#include <string>
#include <vector>

#include "foundation/core/Singleton.h"

namespace engine {
class Text;
}

namespace foundation {

class BasePopup;

/// Tells the player of trouble with the save files, in any scene. While a write that failed waits to be done again,
/// which it is every few seconds, `unsavedNotice` shows. A file that was unreadable brings up `lostPopup` once, before
/// any other popup, saying what it held: lost, with where the damaged file was kept, when its last good copy could not
/// be read either, and otherwise read from that copy, which may lack the last change.
class SaveNotices : public SingletonDontDestroyOnLoad<SaveNotices> {
public:
    static constexpr float kSecondsBetweenTries = 3;

    engine::Ref<engine::Object> unsavedNotice;
    engine::Ref<BasePopup> lostPopup;
    engine::Ref<engine::Text> lostText;

    /// The damaged files of one telling: those `lost`, by where they were kept in the data folder (their file's path
    /// followed by ".unreadable-N"), and those `restored` from their last good copy, by name.
    struct Damage {
        std::vector<std::string> lost;
        std::vector<std::string> restored;
    };

    /// What the popup says of them, as a player understands it.
    static std::string DamageMessage(const Damage& damage);

private:
    void OnUpdate() override;

    double nextTry = kSecondsBetweenTries;
    /// What the popup tells of, while it shows.
    Damage told;
};

}  // namespace foundation
