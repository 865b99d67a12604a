#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// Base of everything that a Ref can point at. Its slot's generation moves on when it dies, which empties its Refs.
class Tracked {
public:
    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0;
        bool operator==(const Id&) const = default;
    };

    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Id Identity() const { return identity; }
    static bool IsAlive(Id id) { return generations[id.slot] == id.generation; }
    [[noreturn]] static void ThrowEmpty(const std::type_info& pointerType);

protected:
    Tracked();
    virtual ~Tracked();

private:
    static std::vector<uint32_t> generations;
    Id identity;
};

/// A checked handle: the only way to hold an object or a component across frames. It reads as empty once its target
/// is destroyed, and using it then throws. `T` may be an incomplete type, or an interface that a component implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            id = target->Identity();
        } else {
            id = dynamic_cast<const Tracked&>(*target).Identity();
        }
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), id(other.id) {}

    /// The target, or null when there is none any more.
    T* Get() const { return target && Tracked::IsAlive(id) ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* alive = Get();
        if (!alive) Tracked::ThrowEmpty(typeid(T*));
        return alive;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Tracked::Id id;
};

}  // namespace engine
