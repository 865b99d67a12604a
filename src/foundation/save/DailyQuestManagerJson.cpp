/*
 * Finds a mode by a linear search on its exact name and marks every mode for fresh quests; both
 * touch only memory, so the caller must save.
 */
#include "foundation/save/DailyQuestManagerJson.h"

#include <algorithm>

namespace foundation {

SpaceDailyQuestJson* DailyQuestManagerJson::GetSpace(std::string_view nameSpace) {
    const auto found = std::ranges::find(spaceDailyQuestJsons, nameSpace, &SpaceDailyQuestJson::nameSpace);
    return found == spaceDailyQuestJsons.end() ? nullptr : &*found;
}

void DailyQuestManagerJson::NeedToResetAllSpace() {
    for (SpaceDailyQuestJson& space : spaceDailyQuestJsons) space.needToReset = 1;
}

}  // namespace foundation
