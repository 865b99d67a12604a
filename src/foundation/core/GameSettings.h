#pragma once

#include <string>

#include "engine/storage/Settings.h"

/// The game's entries in the settings file.
namespace foundation::settings {

/// The ad units' ids. Those without "Real" are for testing.
struct AdUnitIds {
    std::string appOpen;
    std::string banner;
    std::string bannerReal;
    std::string inter;
    std::string interReal;
    std::string reward;
    std::string rewardReal;
    ENGINE_FIELDS(appOpen, banner, bannerReal, inter, interReal, reward, rewardReal)
};

/// The pages that buttons open in the browser.
struct LinkAddresses {
    std::string privacyPolicy;
    std::string termsOfUse;
    std::string facebook;
    std::string youtube;
    std::string twitter;
    std::string telegram;
    std::string discord;
    std::string instagram;
    std::string store;
    ENGINE_FIELDS(privacyPolicy, termsOfUse, facebook, youtube, twitter, telegram, discord, instagram, store)
};

inline AdUnitIds AdUnits() { return engine::Settings::Read<AdUnitIds>("adUnits"); }
/// Whether the test units are asked for ads instead of the live ones.
inline bool TestAds() { return engine::Settings::Read<bool>("testAds"); }
inline LinkAddresses Links() { return engine::Settings::Read<LinkAddresses>("links"); }

}  // namespace foundation::settings
