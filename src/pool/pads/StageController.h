#pragma once

#include "pool/Forward.h"

namespace pool {

/// The stage: the AdPad below it changes the music, and then stays away for a while.
class StageController : public Component {
public:
    // Found.
    Ref<AdPad> buyPointChangeMusic;

private:
    void OnFindReferences() override;
    void ChangeMusic();
};

}  // namespace pool
