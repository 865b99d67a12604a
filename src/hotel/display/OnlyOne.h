#pragma once

#include <string_view>

#include "engine/Log.h"
#include "engine/scene/Find.h"

namespace hotel {

/// For a panel that the registry finds by its type, where a second one would never be opened.
template <class Panel>
void WarnUnlessFirst(const Panel& panel, std::string_view warning) {
    if (engine::Find<Panel>(engine::Search::IncludeInactive) != &panel) engine::log::Warning("{}", warning);
}

}  // namespace hotel
