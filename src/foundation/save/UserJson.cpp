/*
 * Formats saved times as zero-padded text, fills the save's lists by appending, and works the
 * experience out afresh from the hotels.
 */
#include "foundation/save/UserJson.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

namespace foundation {

std::string DayJson::ToString() const {
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, seconds);
}

std::string TimeJson::ToString() const { return fmt::format("{:02}:{:02}:{:02}", hour, minute, seconds); }

void UserJson::AddToutorial(int id, std::string name) { toutorials.push_back({.id = id, .name = std::move(name)}); }

void UserJson::AddSkinToJson(int skinCount) {
    // Starting at the present size adds only what is lacking: with 3 skins held and 5 wanted, ids
    // 3 and 4 are appended.
    for (int id = static_cast<int>(listSkins.size()); id < skinCount; ++id) {
        listSkins.push_back({.id = id, .isUnlock = id == 0});
    }
}

void UserJson::CheckUser() {
    long long sum = 0;
    for (const HotelJson& hotel : hotelList) {
        if (hotel.isOpened != 1) break;
        sum += hotel.expAmount;
    }
    // Summed in 64 bits and clamped, so that a large total stops at the int limit instead of
    // wrapping.
    experience = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace foundation
