#pragma once

#include <string_view>

#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"

namespace hotel {

/// The parent of the hands that show how to drag. At most one shows, and touching the screen hides it.
class ListHandTut1 : public foundation::MoskSingleton<ListHandTut1> {
public:
    // The names of its children.
    static constexpr char kHandTopDown[] = "HandTopDown";
    static constexpr char kHandDownTop[] = "HandDownTop";
    static constexpr char kHandCross[] = "HandCross";
    static constexpr char kHandHorizontal[] = "Handhorizontal";
    static constexpr char kHandCrTopDown[] = "HandCrTopDown";

    void OpenHand(std::string_view name);
    void CloseHand() { OpenHand({}); }
    bool IsOpenHand() const;

private:
    void OnFindReferences() override { CloseHand(); }
    void OnUpdate() override;
};

}  // namespace hotel
