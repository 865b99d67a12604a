#pragma once

#include "engine/scene/Template.h"
#include "hotel/Forward.h"

namespace hotel {

/// Brings couples in at its own position and lines them up for the desk.
class CustomerSpawner : public Component {
public:
    /// Its root carries a Multiple.
    engine::Template customerPrefab;
    /// Each carries a Customer.
    std::vector<engine::Template> maleCustomer;
    std::vector<engine::Template> femaleCustomer;
    /// The places of the queue, from the desk back. A couple faces the way its place does.
    Refs<Object> cuePoints;
    /// Where guests walk when they leave, inside a trigger tagged "Exit" that no route to a room crosses.
    Ref<Object> exitPoint;
    /// How many couples arrive by themselves, `timeDelay` apart: no more than there are places.
    int spawnCount = 0;
    float timeDelay = 1.0f;

    /// The queue, head first.
    Refs<Multiple> customers;

    /// The head has been checked in: the others move up, and one more couple arrives.
    void Advance();

private:
    /// Deals the indexes of a list in random order, each once before any comes again.
    class Deck {
    public:
        const engine::Template& Draw(const std::vector<engine::Template>& models);

    private:
        std::vector<int> undrawn;
    };

    void OnFirstFrame() override { Start(FillQueue()); }

    Routine FillQueue();
    void SpawnCustomer();
    void ArrangeCustomersInQue();

    Deck males;
    Deck females;
};

}  // namespace hotel
