#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

// The table outlives every engine, so a handle left over from an earlier run reads as empty too.
std::vector<uint32_t> Tracked::generations;

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations.size()));
        generations.push_back(1);
    }
    identity = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    ++generations[identity.slot];
    freeSlots.push_back(identity.slot);
}

void Tracked::ThrowEmpty(const std::type_info& pointerType) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("Used an empty handle to ") + (name ? name.get() : pointerType.name()));
}

}  // namespace engine
