/*
 * Builds the drone puzzle's board scene: stores, camera and scenery, one object for each level
 * layout, and a board whose GameplayController gets templates for its nodes and drones. A template
 * is a recipe that runs later, once per copy, so the node and drone recipes carry with them
 * whatever they need. During play the controller raises levelStarted and happened, and Showman
 * answers with flags, effects, sounds and twirls. The stores must come first, because the choice
 * of scenery asks them for the level to be played.
 */
#include "content/art/drone/BoardArt.h"
#include "content/art/drone/Drones.h"
#include "content/art/drone/Lagoon.h"
#include "content/art/effects/Effects.h"
#include "content/scenes/drone/Parts.h"
#include "content/scenes/drone/PuzzleScenes.h"
#include "drone/board/GameplayController.h"
#include "drone/board/GameplayLevel.h"
#include "drone/board/GameplayNode.h"
#include "drone/display/GameplaySpineBG.h"
#include "drone/stores/CenterGameData.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/effects/Effects.h"

namespace content {
namespace {

using namespace dronescene;
using drone::BoardEvent;
using drone::GameplayController;
using engine::Template;

// Every look gets a child of its own, so it can be switched, scaled or animated apart from its
// parent. Returning that child lets callers wrap it in PopIn or Pulse, or hang further looks under
// it.
Object& AddLook(Object& parent, std::string name, Model model, Vec3 position = {}) {
    Object& look = parent.AddChild(std::move(name), position);
    look.Add<engine::ModelRenderer>(std::move(model));
    return look;
}

// The models are built once, when the template is made, and the capture keeps them for all nodes
// spawned from it. GameplayNode gets a reference to each look that stands for a state of the node.
Template NodeTemplate() {
    using namespace boardart;
    constexpr Color kGo = Color::Hex(0x52e63c);
    return {"Node", [pad = Pad(), plain = PadTop(Lit(Color::Hex(0xffdf9e), 0.3f)), chosen = PadTop(Lit(kHighlight)),
                     offered = PadTop(Lit(kGo)), goldRing = Ring(palette::kOrange), greenRing = Ring(kGo.Darker(0.12f)),
                     pointer = Pointer(), target = Target(), ban = BanMark()](Object& object) {
                Object& body = PopIn(AddLook(object, "Pad", pad));
                auto& node = object.Add<drone::GameplayNode>();
                node.normal = AddLook(body, "Normal", plain);
                node.selected = AddLook(body, "Selected", chosen);
                // A child of Selected, not of the body, so the ring comes and goes with that look
                // and needs no field in GameplayNode. The pointer under Highlight works the same
                // way.
                PopIn(AddLook(*node.selected, "Ring", goldRing));
                node.hightlight = AddLook(body, "Highlight", offered);
                Object& arrow = AddLook(*node.hightlight, "Pointer", pointer, {0, 0.4f, 0.1f});
                // Both parts that Pulse keeps in motion, this arrow and the green circle, are
                // marked Moving; the other looks are not.
                arrow.Require<engine::ModelRenderer>().Moving();
                Pulse(arrow, 1.25f, 0.7f);
                node.circleGreen = Pulse(AddLook(body, "CircleGreen", greenRing), 1.14f, 0.7f);
                node.circleGreen->Require<engine::ModelRenderer>().Moving();
                node.circleRed = AddLook(body, "CircleRed", target);
                node.banned = PopIn(AddLook(body, "Banned", ban));
            }};
}

// The look runs first, so the effect's parts are in place when FxCtrl joins them. Being a plain
// function pointer, it is copied into the template and ties it to none of the caller's variables.
Template Effect(std::string name, void (*look)(Object&)) {
    return {std::move(name), [look](Object& effect) {
                look(effect);
                effect.Add<foundation::FxCtrl>();
            }};
}

/// A path's line, whose strokes and arrows its PathLineRenderer lays along the path.
Template LineTemplate(std::string name, void (*look)(Object&)) {
    return {std::move(name), [look](Object& object) {
                look(object);
                auto& line = object.Add<drone::PathLineRenderer>();
                // Must come after the look has run. Arrows are found among the direct children by
                // their exact name, so one that is renamed or nested deeper would be left out of
                // the line.
                for (Object* child : object.Children()) {
                    if (child->name == "Arrow") line.arrows.emplace_back(*child);
                }
                line.lineRenderer = object.GetAllInChildren<engine::LineRenderer>();
            }};
}

void BuildLevels(Object& capital) {
    Object& root = Object::Create("Levels");
    auto& levels = root.Add<drone::LevelController>();
    const Template line = LineTemplate("Path", boardart::PathLine);
    const Template oneWay = LineTemplate("OneWayPath", boardart::OneWayPathLine);
    for (const drone::LevelLayout& layout : drone::LevelLayout::All()) {
        // Read before the child is added, so it counts from 0 while the name counts from 1: the
        // first layout gets index 0 and "Level_1", the tenth index 9 and "Level_10".
        const int index = root.ChildCount();
        Object& object = root.AddChild(fmt::format("Level_{}", index + 1));
        // Levels start switched off, and nothing in this function turns one on. LevelController
        // gets the list in layout order.
        object.SetActive(false);
        auto& level = object.Add<drone::GameplayLevel>(index, layout);
        level.pathLineRendererPrefab = line;
        level.oneWayLineRendererPrefab = oneWay;
        level.capitalGO = capital;
        levels.gameplayLevels.emplace_back(level);
    }
}

/// Makes what happens on the board seen and heard.
class Showman : public engine::Component {
public:
    Ref<GameplayController> game;
    Ref<drone::GameplaySpineBG> background;

private:
    void OnCreate() override {
        // Relies on game being set already, which BuildPuzzleGameplay does only after Add has
        // returned this component.
        game->levelStarted.Connect(this, &Showman::PlantFlags);
        game->happened.Connect(this, &Showman::Show);
    }

    // Finds the nodes by id, so the level's nodes must have been spawned before levelStarted is
    // raised. Each flag becomes a child of its node and stays with it.
    void PlantFlags(const drone::GameplayLevel& level) {
        const Model flag = boardart::Flag();
        for (const int id : level.layout.endNodes)
            AddLook(game->GetSpawnedNode(id)->Self(), "Flag", flag, {-0.5f, 0, -0.42f});
    }

    // Every case ends in a return, which stands in for a break; a new case without one would run
    // on into the next. Effects around a drone's body are thrown at aloft, so a point at height
    // 0.2 gives an effect at height 1, while ripples stay at the point itself.
    void Show(BoardEvent event, Vec3 at) {
        const Vec3 aloft = at + engine::kUp * 0.8f;
        switch (event) {
            case BoardEvent::Selected:
                // The loop does not stop at the first match, so if several players share the
                // selected node, all of them twirl.
                for (const drone::PlayerStat& player : game->PlayerStats()) {
                    if (player.currentNode == game->SelectedNode()) Twirl(player);
                }
                return Sound("Select");
            case BoardEvent::NoWay: Throw(ripple, at); return Sound("Close");
            case BoardEvent::PlayerStep: return Sound("PlayerStep");
            case BoardEvent::BlockerStep: return Sound("BlockerStep");
            case BoardEvent::EnemyStep: return Sound("EnemyStep");
            case BoardEvent::Landed: return Throw(ripple, at);
            case BoardEvent::Banned: Throw(poof, at); return Sound("Ban");
            case BoardEvent::Undone: Throw(poof, aloft); return Sound("Undo");
            case BoardEvent::TimedOut: return Sound("TimeOut");
            case BoardEvent::Won:
                for (const drone::PlayerStat& player : game->PlayerStats()) Twirl(player);
                return Sound("Win");
            // Two effects at one point and no sound. Landed and Vanished are silent here as well.
            case BoardEvent::Caught: Throw(poof, aloft); return Throw(cheer, aloft);
            case BoardEvent::Vanished: return Throw(poof, aloft);
            case BoardEvent::Lost: background->PlayLoseAnim(); return Sound("Lose");
            case BoardEvent::CapitalHit: Throw(blast, aloft); return Sound("Blast");
        }
    }

    static void Sound(std::string_view name) { drone::CenterSettingsData::Instance()->Play(name); }
    // Needs a Hover somewhere in the drone's object.
    static void Twirl(const drone::DroneStat& drone) { drone.object->GetInChildren<drones::Hover>()->Twirl(); }
    static void Throw(const Template& effect, Vec3 at) {
        drone::FXSpawnController::Instance()->SpawnFX(effect, at).SetActive(true);
    }

    Template ripple = Effect("Ripple", boardart::Ripple);
    Template poof = Effect("Poof", boardart::Poof);
    Template blast = Effect("Blast", boardart::Blast);
    Template cheer = Effect("Cheer", effects::UpgradeBurst);
};

}  // namespace

void BuildPuzzleGameplay() {
    BuildStores();
    BuildCamera({0, 0, -1.15f}, 61, 48, 24);
    const lagoon::Scenery scenery = lagoon::Build(lagoon::ChapterOf(drone::CenterGameData::Instance()->GetPlayLevel()));
    BuildLevels(scenery.capital);
    Object::Create("FXSpawnController").Add<drone::FXSpawnController>().clickFX = Effect("ClickFX", boardart::Ripple);

    Object& root = Object::Create("Board");
    auto& game = root.Add<GameplayController>();
    game.nodeContainer = root.AddChild("Nodes");
    game.droneContainer = root.AddChild("Drones");
    game.gameplayNodePrefab = NodeTemplate();
    game.enemyDronePrefab = {"Enemy", drones::Enemy};
    game.blockerDronePrefab = {"Blocker", drones::Blocker};
    for (int look = 0; look < drones::kPlayerLooks; ++look) {
        // The place in the list is the look's number, so entry 0 builds look 0. The number is
        // captured by value, because the loop variable is gone by the time the template runs.
        game.playerDronePrefabs.emplace_back("Drone", [look](Object& drone) { drones::Player(drone, look); });
    }

    auto& showman = root.Add<Showman>();
    showman.game = game;
    showman.background = root.Add<drone::GameplaySpineBG>();
    showman.background->animator = scenery.animator;

    // Comes last, when the controller already has its containers and prefabs.
    BuildGameplayDisplay(game);
}

}  // namespace content
