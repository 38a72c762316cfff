/*
 * Looks up the line manager under the active main scene on every call and returns its sum, so
 * nothing is cached here.
 */
#include "mine/MineGold.h"

#include "battle/MainScene.h"
#include "engine/core/GameObject.h"
#include "mine/LineManager.h"

namespace MineGold {

double ActiveGoldPerSecond() {
    MainScene* scene = MainScene::Active();
    if (!scene) return 0.0;
    const LineManager* lines = scene->gameObject().GetComponentInChildren<LineManager>();
    return lines ? lines->GetLinesGoldOutput() : 0.0;
}

}  // namespace MineGold
