#pragma once

#include <string>

namespace engine {
class Object;
}

/// For the small scenes that are visited from the hotel and have no mode of their own.
namespace content {

/// The scene's services and its screen, whose buttons click. The hotel's music goes on.
engine::Object& BuildOutingScreen(std::string name);

/// The button "Back", at the foot of the screen, which leads to the hotel.
void AddWayHome(engine::Object& screen);

}  // namespace content
