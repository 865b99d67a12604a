#pragma once

#include "meta/Vocabulary.h"

namespace meta {

/// The hotel's level; 0 in any other mode.
int HotelLevel();

/// Keeps `feature` hidden until the hotel has reached `level`. It sits on another object, which stays active.
class LevelGate : public Component {
public:
    LevelGate(Object& feature, int level) : feature(feature), level(level) {}

private:
    void OnUpdate() override { feature->SetActive(HotelLevel() >= level); }

    Ref<Object> feature;
    int level;
};

}  // namespace meta
