#pragma once

#include "engine/scene/Object.h"

namespace hotel {
class BuyPoint;
class DeskManager;
class LobbyManager;
}  // namespace hotel

/// The working parts of the front of the house.
namespace content::hotelscene {

struct Reception {
    hotel::DeskManager& desk;
    engine::Object& staffPlace;
};

/// The desk with its queue, its cash and its receptionist.
Reception BuildReception(engine::Object& root);

/// The sofas, the money bags and the rides on show.
hotel::LobbyManager& BuildLounge(engine::Object& root);

struct Store {
    hotel::BuyPoint& firstLoaderPad;
    engine::Object& paperPlace;
};

/// The paper, the bin and the loaders.
Store BuildStore(engine::Object& root);

/// Returns its pad.
hotel::BuyPoint& BuildCarPark(engine::Object& root);

/// The ways to other scenes, which are kept back so that nobody leaves in the middle of the first lessons.
struct WaysOut {
    engine::Object& opened;
    engine::Object& closed;
};

WaysOut BuildWaysOut(engine::Object& root);

}  // namespace content::hotelscene
