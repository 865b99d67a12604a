/*
 * Runs the wardrobe panels in a scene without a hotel, so that tests can drive them through a
 * small mode. VisitedMode is both the writer of the record and the purse that the panels pay from;
 * ability coins live in the saved record, gems and tickets in plain fields. WardrobeTest builds
 * the scene anew at a Launch, which replaces mode and offer and keeps only written data.
 */
#pragma once

#include "content/scenes/meta/wardrobe/Wardrobe.h"
#include "content/scenes/shared/Commons.h"
#include "content/scenes/shared/PanelFrame.h"
#include "content/scenes/shared/PlayerRig.h"
#include "content/scenes/shared/SideColumn.h"
#include "engine/scene/Find.h"
#include "foundation/core/Keys.h"
#include "foundation/core/RunningMode.h"
#include "foundation/save/SharedSave.h"
#include "foundation/ui/PopupManager.h"
#include "support/EngineTest.h"

/// A mode that is not the hotel: a purse, and a writer that starts from a record without any skin.
class VisitedMode : public foundation::SharedSave, public foundation::RunningMode {
public:
    // Neither this nor the tickets are saved: both are 0 again after a Launch, so a test sets them
    // afterwards.
    int gems = 0;
    int tickets = 0;

    std::string_view NameSpace() const override { return "Visited"; }
    int Cash() const override { return 0; }
    void AddMoney(int) override {}
    int Gems() const override { return gems; }
    void AddGem(int amount) override { gems += amount; }
    void LessGem(int amount) override { gems -= amount; }
    int GachaTickets() const override { return tickets; }
    int AbilityCoins() const override { return userJson.coinUpgradeAbility; }
    void AddCoinUpgradeAbility(int amount) override {
        SaveCoinUpgradeAbility(AbilityCoins() + amount);
        AnnounceAbility();
    }

private:
    void OnCreate() override {
        LoadJson([] { return foundation::UserJson(); });
    }
    void OnEnable() override {
        // The override hides the writer's own OnEnable, which therefore has to be called here.
        SharedSave::OnEnable();
        bus::ListenWhileEnabled(keys::AddCoinAmount, this, &VisitedMode::AddCoinUpgradeAbility);
        bus::ListenWhileEnabled(keys::AddOrDeducGachaAmount, this, [this](int amount) { tickets += amount; });
    }
    // Waits for the first frame, so Launch(0) gives a test the panels before the record has been
    // announced.
    void OnFirstFrame() override { Announce(); }
};

/// The real skin, gacha, ability and outfit panels over such a mode.
class WardrobeTest : public EngineTest {
protected:
    WardrobeTest() { Launch(); }

    /// Also after a crash: only what was written is there.
    void Launch(int steps = 5) {
        Restart({{0, "Game", "", [this] { BuildMode(); }}});
        Game().Start("Game");
        Step(steps);
    }

    // Finds closed panels too. The reference is good only until the next Launch, which rebuilds
    // the scene.
    template <class T>
    static T& The() {
        return *engine::Ref<T>(engine::Find<T>(engine::Search::IncludeInactive));
    }

    static bool IsAvatarHeld() { return foundation::Avatar::Current()->IsStopped(); }
    foundation::SkinJson& Skin(int id) { return mode->userJson.listSkins.at(id); }

    engine::Ref<VisitedMode> mode;
    /// Stands for whichever offer a test enters in the PopupManager.
    engine::Ref<foundation::BasePopup> offer;

private:
    void BuildMode() {
        using namespace content::metascene;
        using content::AddFramed;
        mode = Object::Create("Mode").Add<VisitedMode>();
        DressAvatar(content::BuildPlayer({}));
        content::BuildModeCommons();
        Object& screen = AddScreen("Display");
        screen.Add<foundation::PanelRegistry>();
        screen.Add<foundation::PopupManager>();
        const auto opener = [&]() -> Button& { return content::AddOpener(screen, "Open", {}, "", Tone::Blue).button; };
        BuildSkinPanels(screen, opener());
        BuildAbilityPopup(screen, opener());
        BuildCharacterPopups(screen, opener());
        // Not entered in the PopupManager here, so a test has no offer until it assigns this one.
        offer = AddFramed<foundation::BasePopup>(screen, "Offer", "", {600, 600}, Tone::Blue).panel;
    }
};
