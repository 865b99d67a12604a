#pragma once

#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"

namespace hotel {

/// The paper holder of one toilet, under its area. Its object stands where a carrier can walk, and carries a trigger.
class PaperReceiver : public Component {
public:
    /// Shown while it calls for paper: the sign and the pointer.
    Refs<Object> outOfPaperSigns;
    /// Where a delivered roll flies.
    Ref<Object> paperPosition;

    /// The loader that has been sent to it.
    Ref<LoaderCtrl> loader;

    bool IsPaper() const { return peeRemaining > 0; }
    bool IsCalling() const { return isCalling; }
    /// Takes one use off the roll.
    void RePeeRemaining() { --peeRemaining; }
    /// A visit is over: an empty holder calls for paper a moment later.
    void CheckRoll();
    /// Calls for paper.
    void Activate();

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    void Restock();
    void SetCalling(bool calling);

    int peeRemaining = 0;
    bool isCalling = false;
};

/// The list of paper holders that wait for a loader.
class ToiletPaperManager : public foundation::Singleton<ToiletPaperManager> {
public:
    /// Where each loader idles, by its id, and which way it faces.
    Refs<Object> waitpoints;
    /// Where loaders stand to fetch paper, inside the PaperGiving's trigger.
    Ref<Object> posToTakeToiletPaper;

    Refs<PaperReceiver> paperReceivers;

    /// Sends the loader to the holder nearest to the first wait point, which leaves the list. Empty when none calls.
    Ref<PaperReceiver> GetPaperReceiver(LoaderCtrl& loader);
};

}  // namespace hotel
