/*
 * Moves a player between scenes and checks that its balances, skin and quests come through
 * unchanged. A hook on bot.aroundStep refreshes the shared `belongings` after a step that stays in
 * one scene. Travel lays a second hook over it for the crossing, which keeps a copy from just
 * before the old scene goes, and CheckArrival compares that copy with the notes refreshed in the
 * new scene. The sounds are checked there too, by a mute flag that ThrowSwitches flips.
 */
#include "playtest/Traveller.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/art/characters/CharacterRig.h"
#include "content/scenes/meta/wardrobe/Portraits.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Json.h"
#include "foundation/core/RunningMode.h"
#include "foundation/player/Avatar.h"
#include "foundation/save/SharedSave.h"
#include "playtest/Controls.h"

namespace playtest {
namespace {

using engine::Scenes;
using foundation::Avatar;
using foundation::RunningMode;

bool IsInPuzzle() { return Scenes::ActiveIndex() >= 5 && Scenes::ActiveIndex() <= 7; }

/// The tracks of which one should be playing here.
std::vector<std::string> SceneMusic() {
    if (IsInPuzzle()) return {"PuzzleMusic"};
    if (Scenes::ActiveName() == "Restaurant") return {"RestaurantMusic", "ShowGalop", "ShowDisco"};
    if (Scenes::ActiveName() == "Pool") return {"Calypso", "Lagoon", "PoolParty"};
    return {"HotelMusic"};
}

std::vector<std::string> AudibleLoops() {
    std::vector<std::string> loops;
    for (const auto& source : engine::FindAll<engine::AudioSource>()) {
        if (source->loop && source->IsPlaying() && !source->mute && source->volume > 0) {
            loops.push_back(source->clip->Name());
        }
    }
    return loops;
}

}  // namespace

void ExpectWorn(Bot& bot, int idSkin) {
    const content::Look& worn = engine::FindByName("Player")->GetInChildren<content::CharacterRig>()->Worn();
    const content::Look wanted = content::metascene::SkinLook(idSkin);
    bot.Expect(worn.skin == wanted.skin && worn.top.color == wanted.top.color && worn.headExtra == wanted.headExtra,
               fmt::format("the avatar wears skin {}", idSkin));
}

Traveller::Traveller(Bot& bot) : Worker(bot) {
    bot.aroundStep = [this](const auto& step) {
        const int scene = Scenes::ActiveIndex();
        step();
        // A scene that has only just been built has not restored its save yet.
        if (scene == Scenes::ActiveIndex()) TakeStock();
    };
}

// The hook captures `this`, so it must not outlive the traveller.
Traveller::~Traveller() { bot.aroundStep = nullptr; }

void Traveller::TakeStock() {
    const auto mode = RunningMode::Current();
    if (!mode) return;
    const foundation::SharedSave& save = *foundation::SharedSave::Current();
    // The pool neither shows nor spends coins and tickets, but it writes the record that holds them.
    const bool isPool = Scenes::ActiveName() == "Pool";
    // Keyed by scene, because the note for one scene's cash stays as it was left and is tested on
    // the return there.
    belongings["the cash of " + Scenes::ActiveName()] = std::to_string(mode->Cash());
    belongings["the gems"] = std::to_string(mode->Gems());
    belongings["the coins"] = std::to_string(isPool ? save.userJson.coinUpgradeAbility : mode->AbilityCoins());
    belongings["the tickets"] = std::to_string(isPool ? save.gachaJson.amountGachaCoin : mode->GachaTickets());
    belongings["the skin"] = std::to_string(save.userJson.idSkin);
    for (const auto& space : save.dailyQuestManagerJson.spaceDailyQuestJsons) {
        belongings["the quests of " + space.nameSpace] = engine::json::Write(space);
    }
}

// Raises the note itself, so that the next arrival is compared with it: 120 noted and 30 won give
// 150. Stock must have been taken before, since at() throws when there is no note.
void Traveller::ExpectMoreCoins(int coins) {
    std::string& noted = belongings.at("the coins");
    noted = std::to_string(std::stoi(noted) + coins);
}

void Traveller::Travel(std::string_view scene, const std::function<void()>& leave) {
    // The old camera's object marks the old scene: its reference turns empty when the scene is
    // torn down, which shows the change even when a scene is loaded over itself.
    const engine::Ref<engine::Object> oldScene = engine::Camera::Main()->Self();
    // The new scene's first step would overwrite the notes, so they are copied in the step of the change.
    Belongings before;
    const auto takeStock = bot.aroundStep;
    bot.aroundStep = [&](const auto& step) {
        if (oldScene) before = belongings;
        takeStock(step);
    };
    leave();
    bot.WaitUntil(
        fmt::format("the way to {} is taken", scene), [&] { return !oldScene; }, 10);
    // The crossing hook refers to locals of this call, so it is taken off before they go.
    bot.aroundStep = takeStock;

    // Steps that begin and end in the new scene let TakeStock refresh the notes before they are
    // compared.
    bot.Step(3);
    CheckArrival(scene, before);
    // With no mode running the bot's own wait is used, since Worker's Wait would ask the current
    // avatar whether it is held up.
    if (!RunningMode::Current()) return bot.Wait(0.5f);
    WaitUntil("the scene can be played",
              [] { return !IsShown("Opening") && !IsShown("Loading") && !Avatar::Current()->IsStopped(); });
    Wait(0.5f);
}

void Traveller::Travel(std::string_view scene, std::string_view button) {
    Travel(scene, [&] { TapButton(bot, button); });
}

void Traveller::CheckArrival(std::string_view scene, const Belongings& before) {
    bot.ExpectEqual(Scenes::ActiveName(), scene, "the scene");
    bot.ExpectEqual(engine::Time::Scale(), 1.0f, "the time scale");
    // Goes by the old notes, so an entry that first appears in the new scene, such as its cash,
    // has nothing to match.
    for (const auto& [what, amount] : before) bot.ExpectEqual(belongings.at(what), amount, what);
    if (Avatar::Current()) ExpectWorn(bot, std::stoi(belongings.at("the skin")));
    CheckSounds();
}

void Traveller::CheckSounds() const {
    if (isMuted && !IsInPuzzle()) {
        for (const auto& source : engine::FindAll<engine::AudioSource>()) {
            bot.Expect(source->mute || !source->IsPlaying(), source->Self().Path() + " is silent");
        }
        return;
    }
    const std::vector<std::string> loops = AudibleLoops();
    // The size is tested first because front() needs an element. Two loops fail even if both
    // belong here, such as Calypso with Lagoon.
    bot.Expect(loops.size() == 1 && std::ranges::count(SceneMusic(), loops.front()) == 1,
               fmt::format("only this scene's music plays, not [{}]", fmt::join(loops, ", ")));
}

void Traveller::ThrowSwitches() {
    for (const char* button : {"Settings", "SettingsPopup/Music", "SettingsPopup/Sound", "SettingsPopup/Close"}) {
        TapButton(bot, button);
    }
    // A switch takes effect at the end of its slide.
    bot.Wait(0.5f);
    // One flag stands for both switches, which works because they are thrown together.
    isMuted = !isMuted;
    CheckSounds();
}

}  // namespace playtest
