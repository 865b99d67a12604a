#pragma once

#include <vector>

#include "foundation/save/HotelJson.h"

namespace hotel {

/// A component's view of its own entry in the user record, which is the only place where levels and ownership are kept.
/// It is changed through the writer. Until it is bound it reads as a blank entry, in which nothing is owned.
template <class Record>
class Saved {
public:
    void Bind(const Record& entry) { record = &entry; }
    /// Older saves hold several entries of one id; the last one counts.
    void Bind(const std::vector<Record>& entries, int id) {
        for (const Record& entry : entries) {
            if (entry.id == id) Bind(entry);
        }
    }

    const Record& operator*() const { return *record; }
    const Record* operator->() const { return record; }

private:
    static inline const Record kBlank{};
    // The writer's lists keep their size from the end of loading to the end of the scene.
    const Record* record = &kBlank;
};

}  // namespace hotel
