#pragma once

#include <memory>
#include <vector>

#include "engine/Service.h"
#include "engine/scene/Component.h"

namespace engine {

/// Keeps the started routines and resumes those whose wait is over.
class Routines : public Service<Routines> {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Step();

private:
    friend class RoutineHandle;

    struct Running {
        uint64_t id = 0;
        Ref<Component> owner;
        uint32_t deactivations = 0;
        Routine::Handle handle;
        RoutineWait wait;
        bool stopped = false;

        ~Running() { handle.destroy(); }
        bool IsOver() const;
        bool IsDue() const;
        void Resume();
    };

    Running* Find(uint64_t id) const;

    std::vector<std::unique_ptr<Running>> routines;
    // Never reset, so that a handle from an earlier engine names nothing.
    static inline uint64_t lastId = 0;
};

}  // namespace engine
