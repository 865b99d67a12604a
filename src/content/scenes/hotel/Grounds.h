#pragma once

namespace engine {
class Object;
}

namespace content::hotelscene {

/// Everything outdoors that never changes: lawns and trees, the street with its coaches, the ramp and the garage.
void BuildGrounds(engine::Object& root);

}  // namespace content::hotelscene
