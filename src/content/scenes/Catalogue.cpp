/*
 * Lists the game's scenes, each with its index, its name and the function that builds it.
 */
#include "content/scenes/Catalogue.h"

#include "content/scenes/drone/PuzzleScenes.h"
#include "content/scenes/hotel/HotelScene.h"
#include "content/scenes/island/IslandScene.h"
#include "content/scenes/meta/social/ParlourScenes.h"
#include "content/scenes/pool/PoolScene.h"
#include "content/scenes/restaurant/RestaurantScene.h"
#include "content/scenes/startup/Startup.h"
#include "content/scenes/tutorial/TutorialScene.h"

namespace content {

// The indexes are part of the game: the map carousel and the music go by them.
std::vector<engine::SceneInfo> SceneCatalogue() {
    // The indexes run from 0 without gaps, in the order of the rows, so add a scene at the end and
    // don't renumber the others. Startup is fourth by index, yet it runs first: kFirstScene picks
    // it by name, and the two spellings must agree.
    return {
        {0, "Game", "MyAssets/Scene/Game", BuildHotel},
        {1, "Island", "MyAssets/Scene/Island", BuildIsland},
        {2, "Restaurant", "", BuildRestaurant},
        {3, "Pool", "Pool/Scenes/Pool", BuildPool},
        {4, "Startup", "", BuildStartup},
        {5, "Init", "", BuildPuzzleLoading},
        {6, "Home", "_Assets_Vespari/Scenes/Home", BuildPuzzleHome},
        {7, "Gameplay", "_Assets_Vespari/Scenes/Gameplay", BuildPuzzleGameplay},
        {8, "Tutorial1", "", BuildTutorial},
        {9, "Profile", "", BuildProfile},
        {10, "Room", "", BuildRoom},
    };
}

}  // namespace content
