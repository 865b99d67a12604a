/*
 * Does the part of the singleton template that needs no template parameter: it names created
 * objects and logs second copies.
 */
#include "foundation/core/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"

namespace foundation::detail {
namespace {

std::string UnqualifiedName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter. It returns null on failure,
    // and then the raw type name serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    const size_t colon = name.rfind(':');
    // "foundation::FXManager" becomes "FXManager", so its object is called "Singleton_FXManager".
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace

engine::Object& CreateSingletonObject(const std::type_info& type) {
    return engine::Object::Create("Singleton_" + UnqualifiedName(type));
}

void ReportSecondCopy(const engine::Component& first) {
    engine::log::Error("Singleton already exist {}", first.Self().name);
}

}  // namespace foundation::detail
