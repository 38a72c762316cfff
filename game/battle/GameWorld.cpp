/*
 * Starts a play session and switches between the two main scenes and the dungeon scenes. Init
 * loads the main scenes in a coroutine, and Begin expects them loaded: it sets their states, makes
 * one active, opens the panels and announces the start. After that the object reacts to bus
 * messages for tasks, dungeons and upgrades. Two flags steer it: m_pause holds back Update and the
 * focus handling until Begin, and the second-scene flag in PlayerData decides which main scene is
 * played.
 */
#include "battle/GameWorld.h"

#include <algorithm>
#include <cstdint>

#include "battle/MainScene.h"
#include "data/GameOtherConfig.h"
#include "engine/core/Routine.h"
#include "framework/log/Log.h"
#include "framework/time/GameTime.h"
#include "framework/scene/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "player/NoobTaskManager.h"
#include "player/PlayerData.h"
#include "player/GuideManager.h"
#include "player/StoryManager.h"
#include "player/TaskManager.h"
#include "player/TaskType.h"
#include "skills/MagicProperty.h"

namespace {

// Falls back to level 60 while the configuration doesn't exist.
int SecondSceneLevel() {
    return GameOtherConfig::HasInstance() ? GameOtherConfig::Instance().secondSceneStart : 60;
}

// Null without a UI manager, which turns ShowPanel and HidePanel into no-ops so that the scene
// flow still runs.
UIManager* Ui() { return UIManager::HasInstance() ? &UIManager::Instance() : nullptr; }

void ShowPanel(std::string_view name, int layer, bool mask, bool instance, bool exclusive) {
    if (UIManager* ui = Ui()) ui->Show(name, layer, mask, instance, exclusive);
}

void HidePanel(std::string_view name) {
    if (UIManager* ui = Ui()) ui->Hide(name);
}

}  // namespace

void GameWorld::OnEnable() {
    MsgCenter& bus = MsgCenter::Instance();
    bus.RegisterObserver(MsgType::TaskEvent, EventListenerDelegate::Bind<&GameWorld::OnTaskEvent>(this), 0);
    bus.RegisterObserver(MsgType::LimitedDungeonStart, EventListenerDelegate::Bind<&GameWorld::OnDungeonStart>(this), 0);
    bus.RegisterObserver(MsgType::PlotDungeonStart, EventListenerDelegate::Bind<&GameWorld::OnDungeonStart>(this), 0);
    bus.RegisterObserver(MsgType::BattlefieldUpgrade,
                         EventListenerDelegate::Bind<&GameWorld::OnBattlefieldUpgrade>(this), 0);
}

void GameWorld::OnDisable() {
    MsgCenter& bus = MsgCenter::Instance();
    bus.RemoveObserver(MsgType::TaskEvent, EventListenerDelegate::Bind<&GameWorld::OnTaskEvent>(this));
    bus.RemoveObserver(MsgType::LimitedDungeonStart, EventListenerDelegate::Bind<&GameWorld::OnDungeonStart>(this));
    bus.RemoveObserver(MsgType::PlotDungeonStart, EventListenerDelegate::Bind<&GameWorld::OnDungeonStart>(this));
    bus.RemoveObserver(MsgType::BattlefieldUpgrade,
                       EventListenerDelegate::Bind<&GameWorld::OnBattlefieldUpgrade>(this));
}

void GameWorld::Init() {
    m_pause = true;
    // The battle camera takes its place when the camera control is on the first scene.
    StartCoroutine(InitScene());
}

engine::Routine GameWorld::InitScene() {
    engine::NextFrame frame;
    co_await frame;
    PlayerData& data = PlayerData::Instance();
    // A player already at the level gets the second scene here without the ConfirmPanel. The
    // comparison includes the limit: with 60, level 60 is enough.
    if (data.GetBattlefieldLevel() >= SecondSceneLevel() && !data.IsSecondSceneStart()) data.SetSecondSceneStart(true);
    const bool second = data.IsSecondSceneStart();
    // Loaded even when the second scene is the one being played, because Begin still starts it
    // frozen and SwapMainScene can show it.
    engine::Routine first = GameSceneManager::Instance().LoadCopyScene(m_mainScene);
    co_await first;
    if (second) {
        engine::Routine next = GameSceneManager::Instance().LoadCopyScene(m_mainScene2);
        co_await next;
    }
    // Set after the last load, so it can't be true while a scene is still on its way.
    scenesLoaded_ = true;
}

// Null without a scene manager or while the scene isn't loaded, so callers check the result.
MainScene* GameWorld::GetMainScene1() const {
    return GameSceneManager::HasInstance() ? GameSceneManager::Instance().GetScene<MainScene>(m_mainScene) : nullptr;
}

MainScene2* GameWorld::GetMainScene2() const {
    return GameSceneManager::HasInstance() ? GameSceneManager::Instance().GetScene<MainScene2>(m_mainScene2) : nullptr;
}

void GameWorld::Begin() {
    m_pause = false;
    if (MagicProperty* magic = GetComponent<MagicProperty>()) magic->Begin();
    PlayerData& data = PlayerData::Instance();
    GameSceneManager& scenes = GameSceneManager::Instance();
    MainScene* first = GetMainScene1();
    std::string current = m_mainScene;
    MainScene* currentScene = first;
    if (data.IsSecondSceneStart()) {
        // Once the second scene has started, the first is frozen but still begun, and both
        // BeginScene calls run: first scene, then second. Otherwise only the call after this block
        // runs, for the first scene.
        if (first) first->SetState(MainScene::State::Freeze);
        MainScene2* second = GetMainScene2();
        if (second) second->SetState(MainScene::State::Normal);
        scenes.BeginScene(m_mainScene);
        current = m_mainScene2;
        currentScene = second;
    } else if (first) {
        first->SetState(MainScene::State::Normal);
    }
    scenes.BeginScene(current);
    if (currentScene) {
        currentScene->SetActive();
    } else {
        Log::Error("主场景未加载：" + current);
    }
    scenes.ActiveScene(current);
    StoryManager::Instance().CheckStory();
    GuideManager::Instance().CheckGuide();
    ShowPanel("HomePanel", 3, false, true, false);
    ShowPanel("HUDPanel", 2, false, true, false);
    ShowPanel("PassPanel", 2, false, true, false);
    ShowPanel("TopPanel", 30, false, true, false);
    if (data.IsPlayerDead()) ShowPanel("ResurrectionPanel", 4, true, true, true);
    StartCoroutine(DelayCheckOffLine());
    Log::Info("开始游戏");
    // Sent last, so listeners find the scene active and the panels requested.
    MsgCenter::Instance().SendMsg(MsgType::GameStart);
}

engine::Routine GameWorld::DelayCheckOffLine() {
    engine::WaitForSeconds wait{0.1f};
    co_await wait;
    // Player data is read after the wait, so a change during the 0.1 s counts.
    PlayerData& data = PlayerData::Instance();
    // More than 300 seconds: 300 shows nothing, 301 shows the panel. A dead player is left out
    // here and gets the ResurrectionPanel from Begin instead.
    if (data.OfflineTime() > 300 && !data.IsPlayerDead() && data.GetHighestUnlockLevel() >= 1)
        ShowPanel("OfflinePanel", 11, true, true, true);
}

engine::Routine GameWorld::StartSecondScene() {
    // The running scene is frozen before the load, so its fight doesn't go on while the coroutine
    // waits.
    if (MainScene* active = MainScene::Active()) active->Freeze();
    engine::Routine load = GameSceneManager::Instance().LoadCopyScene(m_mainScene2);
    co_await load;
    PlayerData::Instance().SetSecondSceneStart(true);
    MainScene2* second = GetMainScene2();
    if (!second) {
        Log::Error("主场景未加载：" + m_mainScene2);
        co_return;
    }
    second->SetState(MainScene::State::Normal);
    GameSceneManager::Instance().BeginScene(m_mainScene2);
    second->SetActive();
    GameSceneManager::Instance().ActiveScene(m_mainScene2);
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, {std::any(TaskType::StartSecondScene)});
    HidePanel("ConfirmPanel");
    // Goes out after the scene has become active, so a listener can already work with it.
    MsgCenter::Instance().SendMsg(MsgType::StartSecondScene);
}

void GameWorld::SwapMainScene() {
    GameSceneManager& scenes = GameSceneManager::Instance();
    const GameScene* visible = scenes.visible();
    std::string target;
    // Anything other than the first scene being visible, including no scene at all, leads back to
    // the first. PassPanel is shown with the second scene and hidden with the first.
    if (visible && visible->sceneName() == m_mainScene) {
        ShowPanel("PassPanel", 2, false, true, false);
        target = m_mainScene2;
    } else {
        HidePanel("PassPanel");
        target = m_mainScene;
    }
    scenes.ActiveScene(target);
}

void GameWorld::ExitCopyScene(const std::string& sceneName) {
    GameSceneManager& scenes = GameSceneManager::Instance();
    // Releases the pause that OnDungeonStart put on the main scene.
    scenes.PauseMainScene(false);
    MainScene* active = MainScene::Active();
    if (active) scenes.ActiveScene(active->sceneName());
    const bool second = PlayerData::Instance().IsSecondSceneStart();
    // visible() has to be asked after ActiveScene above, which may have changed it. Before the
    // second scene has started the panel is shown in any case; afterwards only if the active main
    // scene is the one on view.
    if (!second || (active && scenes.visible() == active)) ShowPanel("PassPanel", 2, false, true, false);
    ShowPanel("HomePanel", 3, false, true, false);
    StartCoroutine(scenes.UnloadCopySceneProc(sceneName));
}

void GameWorld::OnDungeonStart(MsgType type, const MsgArgs& args) {
    if (type != MsgType::LimitedDungeonStart && type != MsgType::PlotDungeonStart) return;
    int id = 0;
    std::vector<int> heroes;
    // Both arguments are read before anything is paused, so a malformed message leaves the main
    // scene running.
    try {
        id = MsgArg<int>(args, 0);
        heroes = MsgArg<std::vector<int>>(args, 1);
    } catch (const std::exception&) {
        Log::Error("副本开始参数错误");
        return;
    }
    GameSceneManager::Instance().PauseMainScene(true);
    const DungeonLoader& loader = type == MsgType::LimitedDungeonStart ? limitTimeLoader : storyLoader;
    if (!loader) {
        Log::Waring("副本场景尚未接入");
        return;
    }
    StartCoroutine(loader(id, std::move(heroes)));
}

void GameWorld::OnTaskEvent(MsgType, const MsgArgs& args) {
    TaskType task{};
    // The count is optional: the checkpoint pass sends only PassLevel and counts as 1. A second
    // argument of the wrong type drops the whole event.
    int count = 1;
    try {
        task = MsgArg<TaskType>(args, 0);
        if (args.size() >= 2) count = MsgArg<int>(args, 1);
    } catch (const std::exception&) {
        Log::Error("任务事件参数错误");
        return;
    }
    TaskManager::Instance().AddTaskData(task, count);
    NoobTaskManager::Instance().OnTaskEvent(task, count);
}

// Only offers the change and leaves the flag alone, so the panel comes up again on each upgrade
// message until the second scene has started.
void GameWorld::OnBattlefieldUpgrade(MsgType, const MsgArgs&) {
    PlayerData& data = PlayerData::Instance();
    if (data.GetBattlefieldLevel() >= SecondSceneLevel() && !data.IsSecondSceneStart())
        ShowPanel("ConfirmPanel", 10, false, true, true);
}

void GameWorld::Update() {
    if (m_pause) return;
    if (MagicProperty* magic = GetComponent<MagicProperty>()) magic->Run();
}

void GameWorld::InitOfflineTime() {
    PlayerData& data = PlayerData::Instance();
    const std::int32_t last = data.GetLastOnlineTime();
    // Never stored gives 0; a clock that went back gives no negative offline time.
    const std::int64_t off = last < 0 ? 0 : static_cast<std::int64_t>(GameTime::CurrentTimeToSeconds()) - last;
    // The difference was taken in 64 bits and is limited before narrowing: last 1000 and now 1600
    // give 600, while now 900 gives -100 and is stored as 0.
    data.OfflineTime(static_cast<std::int32_t>(std::clamp<std::int64_t>(off, 0, INT32_MAX)));
    Log::Info("离线时间：" + std::to_string(data.OfflineTime()) + " 秒");
}

void GameWorld::OnApplicationFocus(bool focused) {
    // Before Begin a regained focus is ignored, so the offline panel can't open ahead of the
    // session.
    if (!focused || m_pause) return;
    InitOfflineTime();
    StartCoroutine(DelayCheckOffLine());
}
