#pragma once

#include "content/art/Modelling.h"

/// The currencies as things in the world, each about its own middle.
namespace content::valuables {

/// The pitch at which bills stack into a pile, with a small gap all round.
inline constexpr Vec3 kBillSize{0.56f, 0.11f, 0.32f};
/// A banded wad, lying flat. Two parts, since piles hold hundreds.
Model CashBill();
Model Gem();
/// Stands on its edge and faces z, as does the ticket.
Model Coin();
Model Ticket();

}  // namespace content::valuables
