#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"

namespace hotel {

/// A ride that makes the avatar half as fast again for a while. Its object is the model, shown while it is in use, and
/// the object's name is the item's.
class ItemController : public Component {
public:
    /// From 0.
    int id = 0;
    float timeToUse = 180.0f;
    /// For its offer.
    engine::Sprite picture;
    /// How far the stack of rolls moves while it is in use.
    Vec3 receivePaperOffset;
};

/// Puts one speed item at a time on the avatar. Its object is under the avatar, with the ItemControllers below it.
class ItemsManager : public foundation::MoskSingleton<ItemsManager> {
public:
    const ItemController& Item(int id) const;
    /// Ends the item in use first.
    void ActiveItem(int id);

    bool IsItemInUse() const { return static_cast<bool>(itemGot); }
    float TimeLeft() const { return timerToDeactive; }

private:
    void OnFindReferences() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    /// Empty for none.
    void UserGotItem(Ref<const ItemController> item);

    Refs<ItemController> itemControllers;
    Ref<ReceiveToiletPaper> receiveToiletPaper;
    Vec3 paperPos;
    Ref<const ItemController> itemGot;
    float timerToDeactive = 0;
};

}  // namespace hotel
