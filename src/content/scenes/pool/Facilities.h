#pragma once

#include "content/scenes/pool/Pads.h"

/// The builders of the resort's parts. Each returns the pads that the scene still has to put in order.
namespace content::poolscene {

/// Refuses price tables that don't fit the floor plan, with a row too many or too few for what it places.
void CheckPrices();

struct Reception {
    /// Where the player stands to serve the desk.
    engine::Object& staffPlace;
    pool::PadOwner& firstReceptionist;
};
Reception BuildReception(engine::Object& root);
Sales BuildChangingRooms(engine::Object& root);

struct Stores {
    pool::ReceiveStartingPointController& towels;
    pool::ReceiveStartingPointController& stones;
    pool::TrashBin& bin;
};
Stores BuildStores(engine::Object& root);

struct Poolside {
    Sales sunbeds;
    /// The first upgrade of each sunbed.
    foundation::Refs<engine::Object> upgrades;
};
/// The water, the towel shelf and the sunbeds.
Poolside BuildPoolside(engine::Object& root, const Stores& stores);
Sales BuildMudBaths(engine::Object& root);
Sales BuildSaunas(engine::Object& root, const Stores& stores);
void BuildPipes(engine::Object& root);

/// The owners of the two pads that hire somebody: one for cash, and one for an ad.
using Hire = foundation::Refs<engine::Object>;
struct Staff {
    Hire sunbedCleaner;
    Hire mudCleaner;
    Hire towelCarrier;
    Hire saunaCarrier;
};
Staff BuildStaff(engine::Object& root, const Stores& stores);

void BuildStage(engine::Object& root);
/// The pond, and the fish in the sea.
void BuildFishPool(engine::Object& root);
void BuildAnnex(engine::Object& root);
/// The island: its floors, its fences, the sea and the ferries.
void BuildGrounds(engine::Object& root);
/// Everything on it that takes no part in the game.
void Decorate(engine::Object& root);

}  // namespace content::poolscene
