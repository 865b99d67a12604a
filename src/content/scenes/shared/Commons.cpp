/*
 * Sets up what the game modes have in common: services, effects and overlays. BuildModeCommons is
 * the full set; BuildServices and BuildEffects can also be called alone. Services are built once
 * and skipped when they already exist, whereas effects are built anew at each call. The effects
 * are templates, recipes that run later on each object made from them.
 */
#include "content/scenes/shared/Commons.h"

#include "content/art/effects/Effects.h"
#include "content/art/sounds/Sounds.h"
#include "content/art/widgets/Icons.h"
#include "content/scenes/shared/Overlays.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioMainManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/Persistent.h"
#include "foundation/effects/CurrencyFx.h"
#include "foundation/effects/Effects.h"
#include "foundation/effects/FXManager.h"
#include "foundation/services/AdMobManager.h"
#include "foundation/services/FirebaseManager.h"
#include "foundation/services/RemoteConfigManager.h"

namespace content {
namespace {

using namespace foundation;
using engine::AudioSource;
using engine::Object;
using engine::Template;

void BuildAudio() {
    using enum AudioTypeHash;
    Object& object = Object::Create("AudioMainManager");
    auto& audio = object.Add<AudioMainManager>();
    // Pairs each sound's key with its clip; a type left out here has no clip in this table.
    audio.audioConfig.audioData = {
        {Background, sounds::HotelMusic()},
        {ButtonClick, sounds::ButtonClick()},
        {PopupClose, sounds::PopupClose()},
        {PopupOpen, sounds::PopupOpen()},
        {Spin, sounds::Spin()},
        {Complete, sounds::Complete()},
        {Fail, sounds::Fail()},
        {Win, sounds::Win()},
        {Lose, sounds::Lose()},
        {Bonus, sounds::Bonus()},
        {Unlock, sounds::Unlock()},
        {MoneyCollect, sounds::MoneyCollect()},
        {Fill, sounds::Fill()},
        {Pickup, sounds::Pickup()},
        {AttendCustomer, sounds::AttendCustomer()},
    };
    // Three separate sources, so music, single sounds and the looping payment sound can each start
    // and stop without cutting off the others.
    audio.bgAudioSource = object.Add<AudioSource>();
    audio.bgAudioSource->loop = true;
    audio.sfxAudioSource = object.Add<AudioSource>();
    audio.buyPointSource = object.Add<AudioSource>();
    audio.buyPointSource->clip = sounds::Paying();
    audio.buyPointSource->loop = true;

    Object::Create("AudioManager").Add<AudioManager>();
}

/// An effect whose particles are looked after by `Keepers`.
template <class... Keepers>
Template Effect(std::string name, void (*look)(Object&)) {
    // The look runs first, so the keepers are added to an object that already has its particles.
    // They are added in the order listed.
    return {std::move(name), [look](Object& effect) {
                look(effect);
                (effect.Add<Keepers>(), ...);
            }};
}

Template FlyingIcon(std::string name, Currency currency, engine::Sprite sprite) {
    // Captures by value, because the recipe runs long after this function has returned and its
    // arguments are gone.
    return {std::move(name), [=](Object& icon) {
                engine::Rect::On(icon, engine::place::Sized(150, 150));
                icon.Add<engine::Image>().sprite = sprite;
                icon.Add<CurrencyFx>(currency);
            }};
}

}  // namespace

void BuildModeCommons() {
    BuildServices();
    BuildEffects();
    BuildInterstitialCountdown();
    BuildConnectivityOverlay();
}

void BuildServices() {
    // The audio manager stands for the whole set: if it exists, everything below is taken to exist
    // too. A second call would otherwise double the managers and overlays.
    if (AudioMainManager::Instance()) return;
    BuildAudio();
    Object::Create("OnApplicationQuitManager").Add<OnApplicationQuitManager>();
    Object::Create("AdMobManager").Add<AdMobManager>();
    BuildAdCard();
    BuildSaveNotices();
    BuildQuitQuestion();

    Object& messaging = Object::Create("Messaging");
    messaging.Add<FirebaseManager>();
    messaging.Add<NotificationPermissionManager>();

    // In the Startup scene isUseAds keeps its default here; in any other it starts from the stored
    // setting.
    auto& config = Object::Create("RemoteConfigManager").Add<RemoteConfigManager>();
    // With no loading screen to wait behind, the fetched flag would come too late for this scene's buttons.
    if (engine::Scenes::ActiveName() != "Startup") config.isUseAds = engine::Settings::Read<bool>("useAds");
}

// Has no guard like that of BuildServices, so each call creates another FXManager. It is returned
// so that a caller can adjust it further.
FXManager& BuildEffects() {
    auto& fx = Object::Create("FXManager").Add<FXManager>();
    fx.heartFX = Effect<TimeToDeactive>("HeartFX", effects::Hearts);
    fx.sleepFX = Effect<TimeToDeactive>("SleepFX", effects::Sleep);
    fx.waterFx = Effect<TimeToDeactive>("WaterFX", effects::Splash);
    fx.cleanFX = Effect<FxCtrl>("CleanFX", effects::Sparkle);
    fx.starFX = Effect<FxCtrl>("StarFX", effects::Stars);
    fx.updateFX = Effect<FxCtrl>("UpdateFX", effects::UpgradeBurst);
    // The one effect with two keepers: besides FxCtrl it gets FollowTarget, as it has to stay with
    // a moving character.
    fx.characterFX = Effect<FxCtrl, FollowTarget>("CharacterFX", effects::UpgradeAura);
    fx.paperWorkPool = Effect<FxCtrl>("PaperWorkFX", effects::Confetti);

    // Unlike the particle effects above, these are interface images, each tagged with the currency
    // it stands for.
    fx.cashFx = FlyingIcon("CashFX", Currency::Cash, icons::Cash());
    fx.gemFx = FlyingIcon("GemFX", Currency::Gem, icons::Gem());
    fx.ticketFx = FlyingIcon("TicketFX", Currency::Ticket, icons::Ticket());
    return fx;
}

}  // namespace content
