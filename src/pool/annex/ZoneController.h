#pragma once

#include "pool/pads/Lockable.h"
#include "pool/tables/AnnexTables.h"

namespace pool {

/// One wing of the annex. Its rooms and its soda room lie below it, inside `opened`, and their pads are its pad's next
/// pads. Its own pad appears when the pool's level lifts the lock.
class ZoneController : public Lockable {
public:
    /// From 1.
    explicit ZoneController(int zoneId) : zoneData(AnnexTables::Load().zones.at(zoneId - 1)) {}

    /// Shown until the lock is lifted. Optional: the text gets the level that it takes.
    Ref<Object> lockZone;
    Ref<engine::Text> levelText;

    const ZoneData& zoneData;

    /// Like "Zone1".
    std::string Id() const;

    void Restore() override;
    void SaveData() const override;

private:
    void OnEnable() override;
    void DeactivateLock(int level);
};

/// A part of a zone with a pad of its own. The pad's object is hidden until a tour has shown it.
class ZonePart : public Lockable {
public:
    /// Like "Zone1Room2": the start of its keys.
    virtual std::string StringId() const = 0;

    void Restore() override;
    void SaveData() const override;

protected:
    const ZoneController& Zone() const { return *Self().GetInParents<ZoneController>(); }
    virtual int Price() const = 0;
};

/// The room of a zone's vending machines, which lie below it.
class SodaRoom : public ZonePart {
public:
    std::string StringId() const override { return Zone().Id() + "Soda"; }

private:
    int Price() const override { return Zone().zoneData.sodaCost; }
};

/// Remembers that `opened`, which some pad unlocks, has been shown.
class SodaShelf : public Component, public Saved {
public:
    Ref<Object> opened;

    void Restore() override;
    void SaveData() const override;
};

}  // namespace pool
