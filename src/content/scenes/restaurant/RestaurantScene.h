#pragma once

namespace content {

/// The scene "Restaurant".
void BuildRestaurant();

}  // namespace content
