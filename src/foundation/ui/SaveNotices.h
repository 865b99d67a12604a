#pragma once

#include "foundation/core/Singleton.h"

namespace engine {
class Text;
}

namespace foundation {

class BasePopup;

/// Tells the player of trouble with the save files, in any scene. While a write that failed waits to be done again,
/// which it is every few seconds, `unsavedNotice` shows. A file that could be read neither from itself nor from its
/// last good copy brings up `lostPopup` once, saying where the damaged file was kept. It comes up too when a good copy
/// stood in, saying that the latest change may be missing.
class SaveNotices : public SingletonDontDestroyOnLoad<SaveNotices> {
public:
    static constexpr float kSecondsBetweenTries = 3;

    engine::Ref<engine::Object> unsavedNotice;
    engine::Ref<BasePopup> lostPopup;
    engine::Ref<engine::Text> lostText;

private:
    void OnUpdate() override;

    double nextTry = kSecondsBetweenTries;
};

}  // namespace foundation
