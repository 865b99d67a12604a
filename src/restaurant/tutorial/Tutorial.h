#pragma once

#include <string_view>

#include "foundation/core/Singleton.h"
#include "foundation/guidance/Guidance.h"
#include "restaurant/Forward.h"

namespace restaurant {

/// Leads the first visit: the bar, a table, a couple, their dish, a beer tower, their beer and the menu. Each step
/// waits for a state and not for an event, so a player who is ahead of it can't lose it. Only its end is remembered.
class Tutorial : public foundation::MoskSingleton<Tutorial> {
public:
    /// What its couple orders.
    static constexpr const char* kDish = "Beef";
    static constexpr const char* kBeer = "Beer";
    static constexpr int kReward = 300;

    /// Where the player stands to serve the desk.
    Ref<Object> deskPlace;
    /// Shown when it ends.
    Refs<Object> objDoneTut;
    /// Says in a line what the marker is about.
    Ref<Object> advice;
    Ref<engine::Text> textAdvice;

    static bool IsDone();
    /// What the present step points at; empty between steps.
    Ref<Object> Target() const { return target; }
    /// Ends it with its reward, if the player has come as far as the menu panel.
    void FinishIfAtMenu();

private:
    void OnCreateInstance() override;
    void OnFirstFrame() override;

    Routine Lead();
    Routine Buy(Ref<SpendPoint> pad, const char* words);
    Routine TutWelCome();
    Routine Take(std::string_view item, Ref<Object> source, const char* words, float delay);
    Routine Deliver(Ref<Object> place, const char* words, int style);
    Routine TutUnlockNewFood();
    void DoneTut();

    /// A spot's marker is drawn no wider than the reach of the circle under it, so that wherever the player
    /// stands in it, the step goes on.
    void SpawnArrow(Object& place, const char* words, int style = foundation::guidance::kPlaceStyle);
    void CloseStep();

    Ref<Object> target;
    bool isAtMenu = false;
};

}  // namespace restaurant
