#pragma once

#include <stdexcept>

namespace engine {

/// Base of the state that exists once per running engine. The Engine owns it; everyone else reaches it by `T::Get()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        if (!current) throw std::logic_error("An engine service was used while no engine is running");
        return *static_cast<T*>(current);
    }
    static bool Exists() { return current != nullptr; }

protected:
    Service() {
        if (current) throw std::logic_error("Only one engine can run at a time");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace engine
