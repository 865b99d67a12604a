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
/// which it is every few seconds, `unsavedNotice` shows. A file that could be read neither from itself nor from its
/// last good copy brings up `lostPopup` once, before any other popup, saying what was lost and where the damaged file
/// was kept.
class SaveNotices : public SingletonDontDestroyOnLoad<SaveNotices> {
public:
    static constexpr float kSecondsBetweenTries = 3;

    engine::Ref<engine::Object> unsavedNotice;
    engine::Ref<BasePopup> lostPopup;
    engine::Ref<engine::Text> lostText;

    /// What the popup says of these files set aside in the data folder, as a player understands it: the path of each
    /// is its file's followed by ".unreadable-N".
    static std::string LossMessage(const std::vector<std::string>& keptAs);

private:
    void OnUpdate() override;

    double nextTry = kSecondsBetweenTries;
    /// What the popup tells of, while it shows.
    std::vector<std::string> told;
};

}  // namespace foundation
