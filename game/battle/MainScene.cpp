/*
 * Passes the scene's lifecycle calls on to its mine, fight, castle, display and camera parts,
 * skipping a part that is absent, and turns bus messages into camera moves, the castle's fall and
 * the revive. Init wires the parts and leaves the state at Stop, so the state has to be set before
 * Begin for the battle to start. A fall marks the player dead, pauses the waves and starts a
 * coroutine that lets the field empty before the resurrection panel opens. A Revive message clears
 * the death, applies the costs of a free revive and restarts the parts. The second scene class
 * extends the same calls with its towers.
 */
#include "battle/MainScene.h"

#include <cmath>
#include <string>

#include "battle/Battlefield.h"
#include "battle/BattlefieldSkillManager.h"
#include "battle/FightControl.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "data/GameOtherConfig.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"
#include "meta/Analytics.h"
#include "mine/LineManager.h"
#include "mine/OreyardCameraControl.h"
#include "mine/ProduceLine.h"
#include "player/HeroDataManager.h"
#include "player/PlayerData.h"
#include "skills/BuffControl.h"
#include "skills/CameraControl.h"
#include "skills/CameraShake.h"

namespace {

// Null while no UI manager exists, so that callers skip their panels instead of needing one.
UIManager* Ui() { return UIManager::HasInstance() ? &UIManager::Instance() : nullptr; }

}  // namespace

// Null until a scene has called SetActive.
MainScene* MainScene::Active() { return s_active.Get(); }

Battlefield* MainScene::battlefield() const { return m_battlefield.Get(); }
LineManager* MainScene::lineManager() const { return m_lineManager.Get(); }
FightControl* MainScene::fightControl() const { return m_fightControl.Get(); }
OreyardCameraControl* MainScene::oreyardCameraControl() const { return m_oreyardCameraControl.Get(); }
engine::Camera* MainScene::oreyardCamera() const { return m_oreyardCamera.Get(); }
SwipeAttack* MainScene::skillHandle() const { return m_skillHandle.Get(); }
BattleDisplay* MainScene::hudManager() const { return m_HUDManager.Get(); }

void MainScene::OnCloned(const engine::CloneMap& map) {
    GameScene::OnCloned(map);
    // The copied references name the source scene's objects; each must be mapped, or the clone
    // would drive the parts of the scene it was made from.
    crust = map.Map(crust);
    m_oreyardCamera = map.Map(m_oreyardCamera);
    m_oreyardBoundary = map.Map(m_oreyardBoundary);
    m_battlefield = map.Map(m_battlefield);
    m_fightControl = map.Map(m_fightControl);
    m_lineManager = map.Map(m_lineManager);
    m_oreyardCameraControl = map.Map(m_oreyardCameraControl);
    m_HUDManager = map.Map(m_HUDManager);
    m_skillHandle = map.Map(m_skillHandle);
    // A cache that OnLineUnlock fills on demand; cleared so that the clone looks up the shake on
    // its own camera.
    m_oreyardShake = nullptr;
}

void MainScene::OnEnable() {
    MsgCenter& bus = MsgCenter::Instance();
    bus.RegisterObserver(MsgType::Revive, EventListenerDelegate::Bind<&MainScene::OnRevive>(this), 0);
    bus.RegisterObserver(MsgType::PlayerUpgrade, EventListenerDelegate::Bind<&MainScene::OnPlayerUpgrade>(this), 0);
    bus.RegisterObserver(MsgType::BattlefieldDead, EventListenerDelegate::Bind<&MainScene::OnBattlefieldDead>(this), 0);
    bus.RegisterObserver(MsgType::DiamondChange, EventListenerDelegate::Bind<&MainScene::OnDiamondChange>(this), 0);
}

void MainScene::OnDisable() {
    // At shutdown the bus may be gone before the scene, and then there is nothing to unregister
    // from.
    if (!MsgCenter::HasInstance()) return;
    MsgCenter& bus = MsgCenter::Instance();
    bus.RemoveObserver(MsgType::Revive, EventListenerDelegate::Bind<&MainScene::OnRevive>(this));
    bus.RemoveObserver(MsgType::PlayerUpgrade, EventListenerDelegate::Bind<&MainScene::OnPlayerUpgrade>(this));
    bus.RemoveObserver(MsgType::BattlefieldDead, EventListenerDelegate::Bind<&MainScene::OnBattlefieldDead>(this));
    bus.RemoveObserver(MsgType::DiamondChange, EventListenerDelegate::Bind<&MainScene::OnDiamondChange>(this));
}

// ---- set-up

void MainScene::Init(const std::string& name, engine::Scene scene) {
    GameScene::Init(name, scene);
    m_state = State::Stop;
    LineManager* mine = m_lineManager.Get();
    // Set before mine->Init, so that a line unlocked during that call would be reported too.
    if (mine) mine->onUnlock = [this](int lineID) { OnLineUnlock(lineID); };
    if (mine) mine->Init(this);
    if (FightControl* fc = m_fightControl.Get()) fc->Init(this);
    if (Battlefield* b = m_battlefield.Get()) b->Init(this);
    if (BattleDisplay* hud = m_HUDManager.Get()) hud->Init(this);
    if (SwipeAttack* swipe = m_skillHandle.Get()) swipe->Init(this);
    if (OreyardCameraControl* cam = m_oreyardCameraControl.Get()) {
        // Without a boundary object the camera control gets the zero vector, and without a
        // CameraControl a null main camera.
        const engine::Vector3 boundary = m_oreyardBoundary ? m_oreyardBoundary->position() : engine::Vector3{};
        engine::Camera* main = CameraControl::HasInstance() ? CameraControl::Instance().Main() : nullptr;
        cam->Init(this, m_oreyardCamera.Get(), boundary, main);
    }
    // Both calls measure the lines already created, so they must follow mine->Init; with no lines
    // they leave things as they are.
    StretchCrust();
    SetCameraRange();
}

// Stretches the crust down to the bottom edge of the last created line while its top edge stays
// put. Example: a crust centred at y 0 with height 4 has its top at 2; with the last line centred
// at -10 and 3 high, the new height is 12 + 1.5 = 13.5 and the new centre 2 - 6.75 = -4.75, which
// puts the bottom at -11.5, the line's own bottom edge.
void MainScene::StretchCrust() {
    LineManager* mine = m_lineManager.Get();
    engine::SpriteRenderer* c = crust.Get();
    if (!mine || !c || mine->LineCountCreated() == 0) return;
    // Ids run on from m_lineBeginID, so four lines starting at 1 end at 4; the clamp below keeps
    // the id within this scene's lines.
    const int lastId = mine->m_lineBeginID + mine->LineCountCreated() - 1;
    ProduceLine* last = mine->GetLine(std::min(lastId, mine->m_lineEndID));
    if (!last) return;
    const engine::Vector3 p = c->transform().position();
    const engine::Vector2 size = c->size();
    const float top = p.y + size.y * 0.5f;
    const float newHeight = std::fabs(last->transform().position().y - top) + last->Hight() * 0.5f;
    c->SetSize({size.x, newHeight});
    c->transform().SetPosition({p.x, top - newHeight * 0.5f, p.z});
}

// The created lines supply the start and the direction of the range, while its length comes from
// GetLineLength. Example: a first line centred at 0 and 4 high starts the range at 2; if the last
// line's bottom is at -10, the sign is -1, and a length of 20 gives a range from 2 to -18.
void MainScene::SetCameraRange() {
    LineManager* mine = m_lineManager.Get();
    OreyardCameraControl* cam = m_oreyardCameraControl.Get();
    if (!mine || !cam || mine->LineCountCreated() == 0) return;
    ProduceLine* first = mine->GetLine(mine->m_lineBeginID);
    ProduceLine* last = mine->GetLine(mine->m_lineBeginID + mine->LineCountCreated() - 1);
    if (!first || !last) return;
    const float begin = first->transform().position().y + first->Hight() * 0.5f;
    const float bottom = last->transform().position().y - last->Hight() * 0.5f;
    const float d = bottom - begin;
    const float sign = d > 0.0f ? 1.0f : d < 0.0f ? -1.0f : 0.0f;
    cam->SetRange(begin, begin + sign * mine->GetLineLength());
}

// The mine begins in any state; in Stop nothing of the battle is started.
void MainScene::Begin() {
    GameScene::Begin();
    if (LineManager* mine = m_lineManager.Get()) mine->Begin();
    // Freeze() would return at once here, since the state is already Freeze, so the parts are
    // frozen directly.
    if (m_state == State::Freeze) {
        if (Battlefield* b = m_battlefield.Get()) b->Freeze();
        if (BattleDisplay* hud = m_HUDManager.Get()) hud->Freeze();
        if (SwipeAttack* swipe = m_skillHandle.Get()) swipe->gameObject().SetActive(false);
    } else if (m_state == State::Normal) {
        // A player who is already dead at the start counts as handled, so that a further fall
        // message does not run the death steps again.
        deadHandled_ = PlayerData::Instance().IsPlayerDead();
        if (Battlefield* b = m_battlefield.Get()) b->Begin();
        if (BattleDisplay* hud = m_HUDManager.Get()) hud->Refresh();
    }
}

void MainScene::OnLineUnlock(int lineID) {
    // The waves start with the first line of this scene, not before.
    if (lineID == 1)
        if (FightControl* fc = m_fightControl.Get()) fc->Play();
    // Looked up on the first unlock and kept for later ones.
    if (!m_oreyardShake)
        if (engine::Camera* cam = m_oreyardCamera.Get()) m_oreyardShake = cam->GetComponent<CameraShake>();
    if (CameraShake* shake = m_oreyardShake.Get()) {
        // Enabling it plays one shake; a shake still playing starts again.
        shake->SetEnabled(false);
        shake->SetEnabled(true);
    }
}

void MainScene::Freeze() {
    if (m_state != State::Normal) return;
    // Changed first: from here on OnUpdate drives only the mine.
    m_state = State::Freeze;
    if (Battlefield* b = m_battlefield.Get()) b->Freeze();
    if (FightControl* fc = m_fightControl.Get()) fc->Freeze();
    if (BattleDisplay* hud = m_HUDManager.Get()) hud->Freeze();
    if (SwipeAttack* swipe = m_skillHandle.Get()) swipe->gameObject().SetActive(false);
}

void MainScene::SetActive() {
    // The fall and revive handlers compare against this, so the scene that was active before stops
    // acting on both messages.
    s_active = this;
    if (PlayerData::Instance().IsPlayerDead())
        BattlefieldSkillManager::Instance().Pause();
    else
        BattlefieldSkillManager::Instance().Resume();
}

void MainScene::OnVisible() {
    if (LineManager* mine = m_lineManager.Get()) mine->ForbidClick(false);
    if (engine::Camera* cam = m_oreyardCamera.Get()) cam->gameObject().SetActive(true);
    if (CameraControl::HasInstance()) CameraControl::Instance().SetPos(m_cameraPos);
    // Only a running battle uses the swipe; freezing has switched its object off.
    if (m_state == State::Normal)
        if (SwipeAttack* swipe = m_skillHandle.Get()) swipe->Rest();
}

// Blocks clicks and switches the mine camera off but leaves m_state alone, so hiding a scene does
// not freeze its battle.
void MainScene::OnInvisible() {
    if (LineManager* mine = m_lineManager.Get()) mine->ForbidClick(true);
    if (engine::Camera* cam = m_oreyardCamera.Get()) cam->gameObject().SetActive(false);
}

void MainScene::OnUpdate() {
    if (LineManager* mine = m_lineManager.Get()) mine->OnUpdate();
    // The mine above is updated in every state, the battle parts only in Normal. The display comes
    // last, after the fight and the swipe have been updated for this frame.
    if (m_state != State::Normal) return;
    if (FightControl* fc = m_fightControl.Get()) fc->OnUpdate();
    if (SwipeAttack* swipe = m_skillHandle.Get()) swipe->OnUpdate();
    if (BattleDisplay* hud = m_HUDManager.Get()) hud->OnUpdate();
}

// ---- mine camera

bool MainScene::LineTop(int line_id, float& top) const {
    LineManager* mine = m_lineManager.Get();
    // Both ends belong to the scene. An id in range may still have no line object, and then top is
    // left untouched as well.
    if (!mine || line_id < mine->m_lineBeginID || line_id > mine->m_lineEndID) return false;
    ProduceLine* line = mine->GetLine(line_id);
    if (!line) return false;
    top = line->transform().position().y + line->Hight() * 0.5f;
    return true;
}

bool MainScene::ToLine(int line_id) {
    float top = 0.0f;
    if (!LineTop(line_id, top)) return false;
    // The result tells whether the line exists, not whether the camera moved: without a camera
    // control it is still true.
    if (OreyardCameraControl* cam = m_oreyardCameraControl.Get()) cam->ToLine(top);
    return true;
}

bool MainScene::ToLineNoWait(int line_id) {
    float top = 0.0f;
    if (!LineTop(line_id, top)) return false;
    if (OreyardCameraControl* cam = m_oreyardCameraControl.Get()) cam->ToLineNoWait(top);
    return true;
}

void MainScene::OnPlayerUpgrade(MsgType, const MsgArgs&) {
    if (m_state != State::Normal) return;
    PlayerData& pd = PlayerData::Instance();
    if (pd.IsPlayerDead()) return;
    LineManager* mine = m_lineManager.Get();
    // The next line to unlock. An id below this scene's first line passes the test that follows,
    // but ToLine refuses it.
    const int id = pd.GetHighestUnlockLevel() + 1;
    if (!mine || id > mine->m_lineEndID) return;
    const DezureduzE::ProduceLineCfg* cfg = GameDataHelp::Instance().GetLineConfig(id);
    // Equality makes the camera move only on reaching the required level: for a line that needs
    // level 10 it scrolls at 10, but not again at 11.
    if (cfg && pd.GetPlayerLevel() == cfg->unlockLV()) ToLine(id);
}

// Unlike the upgrade handler, this one also runs in a frozen scene, whose mine stays in use.
void MainScene::OnDiamondChange(MsgType, const MsgArgs&) {
    PlayerData& pd = PlayerData::Instance();
    LineManager* mine = m_lineManager.Get();
    const int id = pd.GetHighestUnlockLevel() + 1;
    if (!mine || id > mine->m_lineEndID) return;
    const DezureduzE::ProduceLineCfg* cfg = GameDataHelp::Instance().GetLineConfig(id);
    // All three requirements are minimums, since diamonds may arrive long after the levels were
    // reached. While they hold and the line stays locked, each further change scrolls there again.
    if (cfg && pd.GetDiamond() >= cfg->unlockDiamod() && pd.GetPlayerLevel() >= cfg->unlockLV() &&
        pd.GetBattlefieldLevel() >= cfg->unlockBattleLV())
        ToLine(id);
}

// ---- death and revive

void MainScene::OnBattlefieldDead(MsgType, const MsgArgs&) {
    if (Active() != this || PlayerData::Instance().IsPlayerDead() || deadHandled_) return;
    // A virtual call, so the second scene stops its towers as well.
    BattlefieldDead();
}

void MainScene::BattlefieldDead() {
    // Set before anything else, so that a fall message sent during the steps below is ignored.
    deadHandled_ = true;
    PlayerData& pd = PlayerData::Instance();
    pd.SetPlayerDead(true);
    pd.AddPlayerDeadTimes();
    if (UIManager* ui = Ui()) ui->HideAllExcept({"HUDPanel", "GuidePanel", "HomePanel"});
    if (LineManager* mine = m_lineManager.Get()) mine->Dead();
    FightControl* fc = m_fightControl.Get();
    // Pausing leaves the monsters on the field; DeadRoutine lets them win and waits for them to
    // go.
    if (fc) fc->Pause();
    Analytics::DeathEvent(fc ? fc->CurrentCheckpoint() : 0, fc ? fc->CurrentGourp() : 0, pd.GetPlayerLevel());
    Log::Info("城堡被摧毁, 关卡 " + std::to_string(fc ? fc->CurrentCheckpoint() : 0));
    StartCoroutine(DeadRoutine());
}

// Runs over several frames: the delay, the monsters' win, the wait for an empty field, then the
// panel. Without a fight control the panel follows the delay directly.
engine::Routine MainScene::DeadRoutine() {
    const float delay = GameOtherConfig::HasInstance() ? GameOtherConfig::Instance().castleDeadChangeInterval : 1.0f;
    co_await engine::WaitForSeconds{delay};
    if (FightControl* fc = m_fightControl.Get()) {
        fc->MonsterWin();
        while (fc->Count() > 0) co_await engine::NextFrame{};
    }
    // Sent only after the wait, so listeners can count on the field being empty.
    MsgCenter::Instance().SendMsg(MsgType::DeadComplete);
    Log::Info("怪物全部离场, 打开复活面板");
    if (UIManager* ui = Ui()) ui->Show("ResurrectionPanel", 4, true, true, true);
    // The panel gets one frame before the mine camera returns to the top.
    co_await engine::NextFrame{};
    if (OreyardCameraControl* cam = m_oreyardCameraControl.Get()) cam->Top();
    Analytics::IdleDefenseEvent(Analytics::EventType::game_over, 0, {}, {}, {}, {}, {});
}

void MainScene::OnRevive(MsgType, const MsgArgs& args) {
    if (Active() != this) return;
    bool ad = false;
    try {
        ad = MsgArg<bool>(args, 0);
    } catch (const std::exception&) {
        // Without a readable flag it is unknown whether costs apply, so the player stays dead.
        Log::Error("复活参数错误");
        return;
    }
    Revive(ad);
}

// The order matters: the death flag goes first, then the costs, then the restart of the parts, so
// that whatever these read from PlayerData is already reduced.
void MainScene::Revive(bool ad) {
    PlayerData& pd = PlayerData::Instance();
    HeroDataManager& heroes = HeroDataManager::Instance();
    pd.SetPlayerDead(false);
    if (ad) {
        heroes.ResetHeroUseList();
    } else {
        // Read before the deduction, as both the half to take and the log need the old amount.
        const double gold = pd.GetGold2();
        pd.AddGold(-0.5 * gold);
        Log::Info("免费复活: 金币 " + std::to_string(static_cast<long long>(gold)) + " -> " +
                  std::to_string(static_cast<long long>(pd.GetGold2())));
        // Twenty checkpoints and three boss levels are lost, but neither falls below 1: checkpoint
        // 50 becomes 30 and 15 becomes 1, while boss level 10 becomes 7 and 2 becomes 1.
        pd.SetCheckpoint(std::max(1, pd.GetCheckpoint() - 20));
        pd.SetChallengeBossLevel(std::max(1, pd.GetChallengeBossLevel() - 3));
        LineManager* mine = m_lineManager.Get();
        const int highest = pd.GetHighestUnlockLevel();
        if (mine && highest > mine->m_lineBeginID) {
            pd.SetSummonerLevel(highest, 1);
            pd.SetHighestUnlockLevel(highest - 1, true);
        }
        // The heroes in use lose all HP; an id of 0 is skipped. This has to come before the use
        // list is reset below.
        for (std::int32_t id : pd.LoadHeroUseList())
            if (id != 0) heroes.SetHeroHP(id, 0);
        heroes.ResetHeroUseList();
        // Sent after the last cost, so a listener reads settled values.
        MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    }
    // Lets the next fall be acted on again.
    deadHandled_ = false;
    Log::Info(std::string("城堡复活") + (ad ? " (广告)" : " (免费)") + ", 关卡 " + std::to_string(pd.GetCheckpoint()));
    if (Battlefield* b = m_battlefield.Get()) b->Revive();
    if (LineManager* mine = m_lineManager.Get()) mine->Revive(ad);
    BattlefieldSkillManager::Instance().Resume();
    if (BattleDisplay* hud = m_HUDManager.Get()) hud->Refresh();
    if (UIManager* ui = Ui()) ui->Show("PassPanel", 2, false, true, false);
}

void MainScene::OnApplicationPause(bool paused) {
    // Saves on the way to the background only; coming back needs no save.
    if (paused) SaveScene();
}

// A desktop window closing is the phone's trip to the background: the same save.
void MainScene::OnApplicationQuit() { SaveScene(); }

void MainScene::SaveScene() {
    if (!PlayerData::HasInstance()) return;  // the save is gone already (shut down)
    HeroDataManager::Instance().SaveHero();
    if (LineManager* mine = m_lineManager.Get()) mine->FetterLinesSave();
    Battlefield* b = m_battlefield.Get();
    BuffControl* buffs = b ? b->buffControl() : nullptr;
    if (!buffs) return;
    // Only the castle whose battle runs writes the buffs: a frozen castle holds none and would
    // wipe them.
    if (Active() == this) buffs->SerializeBuff();
    // Has to run last: the calls above store their parts before the file is written.
    PlayerData::Instance().SaveAllData();
}

// ---- the second main scene

void MainScene2::OnCloned(const engine::CloneMap& map) {
    MainScene::OnCloned(map);
    // The base maps only its own references, so the towers need this step.
    m_towerManager = map.Map(m_towerManager);
}

void MainScene2::Init(const std::string& name, engine::Scene scene) {
    MainScene::Init(name, scene);
    // After the base, so that the towers find the other parts already set up.
    if (TowerDriver* towers = m_towerManager.Get()) towers->Init(this);
}

void MainScene2::Begin() {
    MainScene::Begin();
    // For a dead player the towers stay idle until Revive begins them.
    if (!PlayerData::Instance().IsPlayerDead())
        if (TowerDriver* towers = m_towerManager.Get()) towers->Begin();
}

void MainScene2::OnUpdate() {
    MainScene::OnUpdate();
    // The base's early return ends only the base call, so the towers are updated in every state.
    if (TowerDriver* towers = m_towerManager.Get()) towers->OnUpdate();
}

void MainScene2::BattlefieldDead() {
    MainScene::BattlefieldDead();
    // The towers stop at once, while the monsters stay until DeadRoutine has run its delay.
    if (TowerDriver* towers = m_towerManager.Get()) towers->Stop();
}

void MainScene2::Revive(bool ad) {
    MainScene::Revive(ad);
    // The base has cleared the death flag and applied the costs by now.
    if (TowerDriver* towers = m_towerManager.Get()) towers->Begin();
}
