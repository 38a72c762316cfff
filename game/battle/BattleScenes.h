#pragma once
// The two main scenes, "SampleScene" and "SampleScene2", built in code from the designer values
// of content/scenes/<Name>.json, with the castle models and the placeholder fighter models they
// need; and the battle world's hooks into the game-wide services (the castle heal, the castle
// as the owner of the advert buff skill).
//
// Scene values (sections; absent keys keep the defaults of the builder):
//   MainScene      cameraPos [x, y, z], ground [x, y, z], fightRect [x, z, width, depth]
//   Battlefield    castleRoot [x, y, z], freezePos [x, y, z], maxLevel, background [x, y, z],
//                  backgroundSize [w, h]
//   FightControl   startPoint [x, y, z], fightRange [min x, max x]
//   OreyardCamera  position [x, y, z] of the mine camera, boundary [x, y, z] (the mine's top
//                  edge on screen), crust [x, y, z], crustSize [w, h]
//   Mine           position [x, y, z] of the line manager (its own section LineManager holds
//                  the lines)
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace BattleScenes {

inline constexpr std::string_view kScene1 = "SampleScene";
inline constexpr std::string_view kScene2 = "SampleScene2";

// Registers both scene builders, the models and the hooks; idempotent.
void Register();
// The castle and fighter models only (tests that build their own scenes).
void RegisterModels();
// A placeholder model at res for a monster row whose model the content does not hold.
void EnsureFighterModel(const std::string& res, bool boss);
// A name plate at the feet of a spawned model (placeholder art says what it is); once per model.
void AddNamePlate(engine::GameObject& model, const std::string& res, bool boss);
// A hit on the castle of the active main scene (the debug castle hit).
void InjureActiveCastle(int atk, int flag);

}  // namespace BattleScenes
