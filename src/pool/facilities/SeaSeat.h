#pragma once

#include <array>

#include "engine/ui/Sprite.h"
#include "pool/cleaning/Indicator.h"
#include "pool/state/Saved.h"

namespace pool {

/// One model of a sunbed, on the object that shows it.
class SeaSeatComponent : public Component {
public:
    /// 3 is the plain one, 0 to 2 come with the first upgrade and 4 to 6 with the second.
    int idComponent = 0;
    /// For the upgrade panel.
    engine::Sprite upgradeImage;
    /// Optional: it has the bool "open", which is false while the sunbed is dirty.
    Ref<Animator> umbrellaAnim;
    /// Shown while a couple lies there, and while the sunbed is dirty. Models may share them.
    Ref<Object> towels;
    Ref<Object> usedTowels;
};

/// A sunbed for two. Its models and its Indicator lie below it, inside `opened` or with it.
class SeaSeat : public Soilable, public Saved {
public:
    static constexpr int kPlainModel = 3;

    /// From 0.
    int id = 0;
    std::array<Ref<Object>, 2> seaSeatPoints;

    // Found.
    Refs<SeaSeatComponent> components;

    int IdComponent() const { return idComponent; }
    /// The model of that id; the plain one when it has no such.
    SeaSeatComponent& Model(int idModel) const;
    void LoadComponent(int idModel);
    /// A couple has lain down.
    void SunbedTime() { isInUse = true; }

    void Restore() override;
    void SaveData() const override;

private:
    void OnFindReferences() override;
    // Every step, since an umbrella forgets what it was told while it was hidden.
    void OnUpdate() override { ShowState(); }
    void OnDirtChanged() override { isInUse = false; }
    Sound CleanSound() const override { return Sound::SeatClean; }
    void ShowState() const;

    int idComponent = kPlainModel;
    bool isInUse = false;
};

}  // namespace pool
