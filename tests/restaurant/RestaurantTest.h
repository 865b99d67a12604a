#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/core/Keys.h"
#include "playtest/Controls.h"
#include "playtest/RestaurantSaves.h"
#include "playtest/Restaurateur.h"

namespace restaurant {

using namespace playtest::sights;

/// A test in the real restaurant, entered with whatever record it needs.
class RestaurantTest : public testing::Test {
protected:
    /// Enters as a player who has just finished the tutorial, with the record after `edit`.
    void Enter(
        const std::function<void(RestaurantJson&)>& edit = [](RestaurantJson&) {}, int gems = 0) {
        playtest::PrepareRestaurant(bot, edit, gems);
        Launch();
    }

    void Launch() {
        bot.LaunchInto("Restaurant");
        playtest::WaitUntilHidden(bot, "Loading");
    }

    /// Puts the avatar there, as if it had just run up and stopped.
    void StandAt(const Object& place) {
        Player().Self().SetPosition(engine::Flat(place.Position()));
        bot.Step();
    }

    void Until(std::string_view what, const std::function<bool()>& condition) { bot.WaitUntil(what, condition, 120); }

    static EatAreaJson& AreaOf(RestaurantJson& record) { return record.eatZoneJsons.eatAreaJsons.at(0); }
    static void HireReceptionist(RestaurantJson& record) {
        record.lobbyJson.lobbyAreas.at(0).receptionistJsons.at(0).isUnlock = 1;
    }
    /// Serves all that is wanted, out of thin air.
    static void Complete(MenuOrderCtrl& order) {
        for (const Order& line : order.Orders()) {
            while (order.TakeFood(line.food->Name())) continue;
        }
    }

    playtest::Bot bot;
};

}  // namespace restaurant
