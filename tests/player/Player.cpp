#include "Player.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "battle/MainScene.h"
#include "data/GameDataHelp.h"
#include "data/GameOtherConfig.h"
#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIManager.h"
#include "meta/ADButton.h"
#include "meta/AdPlus.h"
#include "mine/ProduceLine.h"
#include "mine/ProduceLineUI.h"
#include "player/GuideManager.h"
#include "player/PlayerData.h"

namespace mkplayer {

namespace {

// Panels that stay up while the home screen is in front: nothing to close there.
constexpr std::string_view kBasePanels[] = {"HomePanel", "TopPanel", "HUDPanel", "PassPanel"};
// Buttons that take a free reward or close a pop-up, in the order a person would press them.
constexpr std::string_view kTakeButtons[] = {"ReviveBtn", "reviveBtn", "GetBtn", "FreeBtn", "CollectBtn", "ClaimBtn",
                                             "OkBtn", "close_btn", "CloseBtn"};
// How long the player follows one guide's pointer before it plays on without it (a pointer at
// something that cannot be tapped must not hold the run).
constexpr double kGuidePatience = 60.0;

// Home-screen buttons, the panel each opens and the part of a button path worth pressing there.
struct Errand {
    std::string_view open, panel, press;
};
constexpr Errand kErrands[] = {{"TaskBtn", "TaskPanel", "(Clone)/Btn"}, {"SignBtn", "SignPanel", "GetBtn"}};

// The heroes' screens: what to press there and how often in one visit (new heroes from their
// fragments, its level for gold, its next star; a free castle slot filled from the picker).
// Owned heroes' cards are opened by OpenOwnedHero.
struct Press {
    std::string_view panel, part;
    int limit;
};
constexpr Press kHeroPresses[] = {
    {"HeroPanel", "/UnlockMask", 1},       {"HeroInfoPanel", "/UnlockBtn", 1}, {"HeroInfoPanel", "/UpStarBtn", 2},
    {"HeroInfoPanel", "Upgrade/GoldBtn", 4}, {"HeroChoosePanel", "/ChooseBtn", 1},
    {"MiningGamePanel", "/DropBtn", 3},  // the mining game: a few drops of the hook, then away
};

engine::Vector2 ToReference(engine::Vector2 screen) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return {screen.x / w * 1080.0f, (h - screen.y) / h * 1920.0f};
}

std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

bool IsUnder(const engine::GameObject* go, const engine::GameObject* ancestor) {
    for (const engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == ancestor) return true;
    return false;
}

std::string Fixed(double v) {
    char buf[64];
    if (std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.3e", v);
    return buf;
}

// Calls f on every object of the loaded scenes (only the active ones when activeOnly).
template <class F>
void ForEachObject(bool activeOnly, F&& f) {
    std::vector<engine::GameObject*> stack;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) stack.push_back(root);
    while (!stack.empty()) {
        engine::GameObject* go = stack.back();
        stack.pop_back();
        if (activeOnly && !go->activeInHierarchy()) continue;
        for (engine::Transform* c : go->transform().children()) stack.push_back(&c->gameObject());
        f(*go);
    }
}

// Output a line gives at a level (with the modifiers in force), 0 when the level has no data.
double LineOutputAt(int lineID, int level) {
    const GameDataHelp& data = GameDataHelp::Instance();
    const DezureduzE::SummonerCfg* cfg = data.GetSummonerConfig(lineID, level);
    if (!cfg) return 0;
    return ProduceLine::GetLineOutput(data.GetSummonerMinerData(lineID, level), cfg, 1.0f);
}

}  // namespace

Player::Player(PlayerOptions options) : o_(options) {}

void Player::Install() {
    // After the frame's layout and drawing list: the screen is as a person would see it.
    engine::Application::AddHook(engine::FramePhase::PostLateUpdate, [this] { OnFrame(); }, 50);
}

void Player::OnFrame() {
    const double now = engine::Time::unscaledTimeAsDouble();
    now_ = now;
    if (!(PlayerData::HasInstance() && PlayerData::Instance().IsOpened())) return;
    PlayerData& pd = PlayerData::Instance();
    const double gold = pd.GetGold2();
    if (lastGold_ >= 0 && gold > lastGold_) {
        earned_ += gold - lastGold_;
        lastActivity_ = now;
    }
    lastGold_ = gold;
    const int checkpoint = pd.GetCheckpoint(), castle = pd.GetBattlefieldLevel();
    if (checkpoint != lastCheckpoint_ || castle != lastCastle_) lastActivity_ = now;
    lastCheckpoint_ = checkpoint;
    lastCastle_ = castle;
    summary_.castle = castle;
    summary_.checkpoint = checkpoint;
    summary_.playerLevel = pd.GetPlayerLevel();
    summary_.linesUnlocked = pd.GetHighestUnlockLevel();
    lastGoldShown_ = gold;
    diamonds_ = pd.GetDiamond();

    if (now >= nextGrowth_) {
        nextGrowth_ = now + 60.0;
        UpdateGrowth();
    }
    if (now >= nextReport_) {
        if (nextReport_ > 0) {
            UpdateGrowth();
            Report(now, false);
        }
        nextReport_ += o_.reportEvery;
    }
    if (o_.targetCastle > 0 && castle >= o_.targetCastle && pd.IsSecondSceneStart() &&
        dynamic_cast<const MainScene2*>(MainScene::Active())) {
        summary_.reachedTarget = true;
        std::printf("player: castle level %d and the second scene reached at %.0f s\n", castle, now);
        engine::Application::Quit();
        return;
    }
    if (now - lastActivity_ > o_.stallLimit && now - lastPurchase_ > o_.stallLimit) {
        summary_.stalled = true;
        std::printf("player: stalled at %.0f s: nothing done and nothing waiting for %.0f s (top panel %s)\n", now,
                    now - std::max(lastActivity_, lastPurchase_), TopPanel().c_str());
        engine::Debug::LogError("player: stalled, nothing to do and nothing waiting");
        engine::Application::Quit();
        return;
    }
    if (now < nextLook_ || !engine::InputScript::finished()) return;
    nextLook_ = now + o_.lookEvery;
    Look(now);
}

void Player::Look(double now) {
    CollectButtons();
    // Taps that only close or open panels are not progress: the stall clock keeps running.
    if (Act(now)) ++summary_.actions;
}

bool Player::Act(double now) {
    // The intro story and the tutorial's pointers come first: while a guide points, only its tap.
    if (bool handled = false; FollowStoryAndGuide(now, handled) || handled) return handled;

    // The castle high enough for the second scene: start it (the offer comes up by itself once;
    // the home screen's scene button brings it back).
    if (SecondSceneDue()) {
        if (TopPanel() == "ConfirmPanel")
            if (const Target* t = FindUnder("ConfirmPanel", "Unlock/StartBtn")) {
                lastActivity_ = now;
                Tap(*t, "start the second scene");
                return true;
            }
        if (TopPanelIsBase())
            if (const Target* t = Find("SwapBtn")) {
                Tap(*t, "the second scene's offer");
                return true;
            }
    }

    // A panel opened on purpose that did not come up: forget the errand.
    if (TopPanelIsBase()) {
        wantCastle_ = wantBoost_ = false;
        errand_.clear();
        visitTaps_.clear();
    }

    // Pop-ups: take what is free, then close.
    const bool business = wantCastle_ || wantBoost_ || !errand_.empty() || TopPanel() == "CastlePanel";
    for (std::string_view name : kTakeButtons)
        if (const Target* t = Find(name); t && !Banned(t->path, now)) {
            // The close buttons of the panel opened on purpose wait until its business is done.
            if (business && (name == "close_btn" || name == "CloseBtn")) continue;
            Tap(*t, "take or close");
            if (name == "ReviveBtn" || name == "reviveBtn" || name == "GetBtn" || name == "FreeBtn" || name == "CollectBtn" ||
                name == "ClaimBtn")
                lastActivity_ = now;
            if (name == "FreeBtn") wantBoost_ = false;
            backs_ = 0;
            return true;
        }

    const std::string top = TopPanel();
    if (top == "CastlePanel") {
        // Gold, or the advert when the level asks for one.
        const Target* t = FindUnder("CastlePanel", "Box/Upgrade/GoldBtn");
        if (!t) t = FindUnder("CastlePanel", "Box/Upgrade/");
        if (t && wantCastle_) {
            Tap(*t, "raise the castle");
            wantCastle_ = false;
            Purchased(now);
            return true;
        }
        wantCastle_ = false;
        // The castle's skills (their buttons are pressable only when paid for), a few per visit.
        for (const Target& b : buttons_)
            if (b.reachable && b.path.find("CastlePanel/") != std::string::npos && b.path.find("/Skills/") != std::string::npos &&
                b.path.find("/Upgrade/") != std::string::npos && visitTaps_[b.path] < 3 && !Banned(b.path, now)) {
                ++visitTaps_[b.path];
                Tap(b, "raise a castle skill");
                Purchased(now);
                return true;
            }
        // A free hero slot: its picker.
        for (const Target& b : buttons_)
            if (b.reachable && b.path.find("CastlePanel/") != std::string::npos && b.path.find("/Box/Hero") != std::string::npos &&
                visitTaps_[b.path] < 1)
                if (const engine::Transform* add = b.object->transform().Find("Unlock/Add");
                    add && add->gameObject().activeInHierarchy()) {
                    ++visitTaps_[b.path];
                    errand_ = "heroes";
                    Tap(b, "a free hero slot");
                    return true;
                }
        Leave(top, "castle done");
        return true;
    }
    for (const Press& p : kHeroPresses)
        if (top == p.panel && TapOnce(p.panel, p.part, p.limit, "heroes")) {
            lastActivity_ = now;
            backs_ = 0;
            return true;
        }
    if (top == "HeroPanel" && OpenOwnedHero()) {
        backs_ = 0;
        return true;
    }
    if (top == "DoublePanel") wantBoost_ = false;
    if (!errand_.empty() && top == kErrands[errandIndex_].panel) {
        // Rewards to claim there (finished tasks, the day's sign-in), then away.
        for (const Target& t : buttons_)
            if (t.reachable && t.path.find(kErrands[errandIndex_].press) != std::string::npos && !Banned(t.path, now)) {
                Tap(t, "claim");
                lastActivity_ = now;
                return true;
            }
        errand_.clear();
        Leave(top, "errand done");
        return true;
    }
    if (!TopPanelIsBase()) {
        // Something is open that the player has nothing to do with: the back key, as a person
        // would, then its close button (the back key does nothing while a guide runs).
        if (backs_++ < 5) {
            Leave(top, "close a panel");
            return true;
        }
        if (backs_ > 40) backs_ = 0;  // try again later, after other things changed
    } else {
        backs_ = 0;
    }

    // The castle when its gold is there, once the mine earns (the first line comes first); its
    // skills now and then when one costs little of what is there.
    const bool castle = PlayerData::Instance().GetHighestUnlockLevel() > 0 && CastleAffordable();
    if (castle || (now >= nextSkillLook_ && SkillWorthIt()))
        if (const Target* t = Find("CastleBtn")) {
            nextSkillLook_ = now + 30.0;
            wantCastle_ = castle;
            Tap(*t, "open the castle");
            return true;
        }

    // The heroes now and then.
    if (now >= nextHeroes_) {
        nextHeroes_ = now + o_.heroesEvery;
        if (const Target* t = Find("HeroBtn")) {
            errand_ = "heroes";
            Tap(*t, "heroes");
            return true;
        }
    }

    // The mine line with the most output per gold.
    const ProduceLineUI *best = nullptr, *filler = nullptr;
    bool unlock = false, affordable = false, fillerUnlock = false;
    if (ChooseLine(best, unlock, affordable, filler, fillerUnlock)) {
        if (affordable && TapLine(*best, unlock, false)) {
            Purchased(now);
            return true;
        }
        // Short of gold, or a level that asks for an advert: the line's advert upgrade.
        if (!unlock && TapLine(*best, false, true)) {
            Purchased(now);
            return true;
        }
        if (filler && TapLine(*filler, fillerUnlock, false)) {
            Purchased(now);
            return true;
        }
    }

    // Now and then a look at the panels that hand out diamonds and items.
    if (now >= nextErrand_) {
        nextErrand_ = now + o_.errandEvery;
        errandIndex_ = (errandIndex_ + 1) % std::size(kErrands);
        if (const Target* t = Find(kErrands[errandIndex_].open)) {
            errand_ = kErrands[errandIndex_].panel;
            Tap(*t, "errand");
            return true;
        }
    }

    // The free production boost now and then.
    if (now >= nextBoost_)
        if (const Target* t = Find("DoubleBtn")) {
            nextBoost_ = now + o_.boostEvery;
            wantBoost_ = true;
            Tap(*t, "open the boost");
            return true;
        }

    // A swipe over the monsters in front of the castle.
    if (now >= nextSwipe_ && TopPanelIsBase()) {
        nextSwipe_ = now + o_.swipeEvery;
        Drag({1060.0f, 430.0f}, {80.0f, 430.0f}, 0.4f, "swipe");
        return true;
    }
    return false;
}

// The story plays by itself until its monster comes out; the guide's pointer then follows the
// monster and a swipe across it ends the story. Every other guide points at one button: a tap on
// the pointer reaches it. Returns true when an input was queued; `handled` says the look is used
// up without one (the story is playing, a guide is about to point).
bool Player::FollowStoryAndGuide(double now, bool& handled) {
    handled = false;
    const bool story = TopPanel() == "StoryPanel";
    const bool running = GuideManager::Running();
    if (!story && !running) {
        guideSeen_.clear();
        return false;
    }
    const std::string name = guideHandShown_ ? guideName_ : std::string(story ? "story" : "guide");
    if (name != guideSeen_) {
        guideSeen_ = name;
        guideSince_ = now;
        if (o_.trace) std::printf("player %.1f: follow %s\n", now, name.c_str());
    }
    if (guideGivenUp_[name]) return false;
    if (now - guideSince_ > kGuidePatience) {
        guideGivenUp_[name] = true;
        std::printf("player: the guide %s pointed for %.0f s without ending; playing on without it\n", name.c_str(),
                    now - guideSince_);
        return false;
    }
    if (!guideHandShown_) {
        // The story's scenes, or a guide between its start and its pointer: nothing to tap yet.
        handled = true;
        return false;
    }
    const engine::Vector2 at = ToReference(guideHand_);
    if (name == "AttackMonster") {
        lastActivity_ = now;
        Drag({std::min(1070.0f, at.x + 380.0f), at.y}, {std::max(10.0f, at.x - 380.0f), at.y}, 0.3f, "swipe the story monster");
        return true;
    }
    // The button a tap on the frame would reach, by its path when it is there.
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(guideHand_, hits);
    const Target* under = nullptr;
    if (!hits.empty())
        for (const Target& t : buttons_)
            if (t.reachable && IsUnder(hits.front().gameObject.Get(), t.object)) {
                under = &t;
                break;
            }
    // A pointer at a button that cannot be pressed yet (or is covered): play on meanwhile.
    if (!under) return false;
    Tap(*under, "where the guide points");
    return true;
}

void Player::CollectButtons() {
    buttons_.clear();
    guideHandShown_ = false;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    std::vector<engine::RaycastResult> hits;
    std::vector<engine::GameObject*> stack;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) stack.push_back(root);
        while (!stack.empty()) {
            engine::GameObject* go = stack.back();
            stack.pop_back();
            if (!go->activeInHierarchy()) continue;
            for (engine::Transform* c : go->transform().children()) stack.push_back(&c->gameObject());
            // The guide's frame sits on the button it points at; the hand beside it (or, over a
            // monster, alone).
            if ((go->name() == "Hand" || go->name() == "Frame") && go->transform().parent()) {
                auto* mark = dynamic_cast<engine::RectTransform*>(&go->transform());
                if (std::optional<engine::Vector2> at = mark ? engine::UiSystem::ScreenCenter(*mark) : std::nullopt;
                    at && (go->name() == "Frame" || !guideHandShown_) && PathOf(*go).find("GuidePanel/") != std::string::npos) {
                    guideHandShown_ = true;
                    guideHand_ = *at;
                    guideName_ = go->transform().parent()->gameObject().name();
                }
            }
            auto* button = go->GetComponent<engine::Button>();
            if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) continue;
            auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
            std::optional<engine::Vector2> centre = rt ? engine::UiSystem::ScreenCenter(*rt) : std::nullopt;
            if (!centre) continue;
            Target t;
            t.object = go;
            t.button = button;
            t.screen = *centre;
            t.path = PathOf(*go);
            if (centre->x >= 0 && centre->y >= 0 && centre->x < w && centre->y < h) {
                hits.clear();
                engine::EventSystem::RaycastAll(*centre, hits);
                t.reachable = !hits.empty() && IsUnder(hits.front().gameObject.Get(), go);
            }
            buttons_.push_back(std::move(t));
        }
    }
}

const Player::Target* Player::Find(std::string_view name) const {
    for (const Target& t : buttons_)
        if (t.reachable && t.object->name() == name) return &t;
    return nullptr;
}

const Player::Target* Player::FindUnder(std::string_view panel, std::string_view name) const {
    for (const Target& t : buttons_)
        if (t.reachable && t.path.find(std::string(panel) + "/") != std::string::npos && t.path.find(name) != std::string::npos)
            return &t;
    return nullptr;
}

// The panel in front: the highest shown one that is not part of the home screen, else the home
// screen's own.
std::string Player::TopPanel() const {
    if (!UIManager::HasInstance()) return "";
    std::string top, base;
    int topLayer = -1, baseLayer = -1;
    for (const UIManager::UIInfo& info : UIManager::Instance().Showing()) {
        BaseUI* ui = info.ui.Get();
        if (!ui || !ui->gameObject().activeInHierarchy()) continue;
        engine::Canvas* shell = info.shell.Get();
        std::string name = shell ? shell->gameObject().name() : ui->gameObject().name();
        // The tutorial's layer only points over the others.
        if (name == "GuidePanel") continue;
        const bool isBase = std::find(std::begin(kBasePanels), std::end(kBasePanels), name) != std::end(kBasePanels);
        if (isBase && info.layer >= baseLayer) {
            base = std::move(name);
            baseLayer = info.layer;
        } else if (!isBase && info.layer >= topLayer) {
            top = std::move(name);
            topLayer = info.layer;
        }
    }
    return top.empty() ? base : top;
}

bool Player::TopPanelIsBase() const {
    const std::string top = TopPanel();
    return top.empty() || std::find(std::begin(kBasePanels), std::end(kBasePanels), top) != std::end(kBasePanels);
}

bool Player::CastleAffordable() const {
    PlayerData& pd = PlayerData::Instance();
    const GameDataHelp& data = GameDataHelp::Instance();
    const int lv = pd.GetBattlefieldLevel();
    if (lv >= data.GetBattlefieldMaxLevel()) return false;
    const DezureduzE::BattlefieldCfg* cfg = data.GetBattlefieldModelConfig(lv);
    if (!cfg) return false;
    if (cfg->unlockLine() > 0 && pd.GetHighestUnlockLevel() < cfg->unlockLine()) return false;
    // The level is paid the last way it names: an advert, else diamonds, else gold.
    if (cfg->upgradeAd() > 0) return true;
    if (cfg->upgradeDiamod() > 0) return pd.GetDiamond() >= cfg->upgradeDiamod();
    return pd.HasGold(cfg->upgradeGold());
}

bool Player::SecondSceneDue() const {
    PlayerData& pd = PlayerData::Instance();
    const int need = GameOtherConfig::HasInstance() ? GameOtherConfig::Instance().secondSceneStart : 60;
    return pd.GetBattlefieldLevel() >= need && !pd.IsSecondSceneStart();
}

// A castle skill whose next level is an advert, or costs at most half the gold there.
bool Player::SkillWorthIt() const {
    PlayerData& pd = PlayerData::Instance();
    const GameDataHelp& data = GameDataHelp::Instance();
    for (int type = 1; type <= data.GetBattlefieldSkillNum(); ++type) {
        const int lv = pd.GetBattlefieldSkillLevel(type);
        if (lv >= data.GetBattlefieldSkillMaxLevel(type)) continue;
        const DezureduzE::BattlefieldSkillConfig* cfg = data.GetBattlefieldSkillConfig(type, lv);
        if (!cfg || pd.GetBattlefieldLevel() < cfg->unlockLV()) continue;
        if (cfg->unlockLine() > 0 && pd.GetHighestUnlockLevel() < cfg->unlockLine()) continue;
        if (cfg->upgradeAd() > 0 || (cfg->upgradeGold() > 0 && pd.HasGold(cfg->upgradeGold() * 2.0))) return true;
    }
    return false;
}

// The details of an owned hero not looked at in this visit (the roster's cards are named by hero id).
bool Player::OpenOwnedHero() {
    std::vector<std::string> owned;
    for (const HeroData& h : PlayerData::Instance().LoadHeroList())
        if (h.unlockTime != std::numeric_limits<std::int32_t>::max()) owned.push_back(std::to_string(h.id));
    for (const Target& t : buttons_) {
        if (!t.reachable || t.object->name() != "InfoBtn" || t.path.find("HeroPanel/") == std::string::npos) continue;
        const engine::Transform* card = t.object->transform().parent();
        if (!card || std::find(owned.begin(), owned.end(), card->gameObject().name()) == owned.end()) continue;
        if (visitTaps_[t.path] >= 1 || Banned(t.path, now_)) continue;
        ++visitTaps_[t.path];
        Tap(t, "an owned hero");
        return true;
    }
    return false;
}

// Presses the first reachable button of the panel whose path holds `part`, each path at most
// `limit` times in one visit.
bool Player::TapOnce(std::string_view panel, std::string_view part, int limit, const char* why) {
    const std::string in = std::string(panel) + "/";
    for (const Target& t : buttons_)
        if (t.reachable && t.path.find(in) != std::string::npos && t.path.find(part) != std::string::npos &&
            visitTaps_[t.path] < limit && !Banned(t.path, now_)) {
            ++visitTaps_[t.path];
            Tap(t, why);
            return true;
        }
    return false;
}

// Greedy: among the lines that can be unlocked or upgraded with gold, the one whose next step
// adds the most output per gold spent. `affordable` says whether its gold is there now; if not,
// `filler` is the best step paid now that costs at most a tenth of it.
bool Player::ChooseLine(const ProduceLineUI*& best, bool& unlock, bool& affordable, const ProduceLineUI*& filler,
                        bool& fillerUnlock) const {
    PlayerData& pd = PlayerData::Instance();
    const GameDataHelp& data = GameDataHelp::Instance();
    struct Step {
        const ProduceLineUI* ui;
        bool unlock;
        double cost, ratio;
    };
    std::vector<Step> steps;
    double bestRatio = -1, bestCost = 0;
    ForEachObject(true, [&](engine::GameObject& go) {
        const ProduceLineUI* ui = go.GetComponent<ProduceLineUI>();
        const ProduceLine* line = ui ? ui->Line() : nullptr;
        if (!line) return;
        double cost = 0, gain = 0;
        bool isUnlock = false;
        if (line->currentState() == ProduceLine::State::Unlock) {
            const DezureduzE::ProduceLineCfg* c = data.GetLineConfig(line->LineID());
            if (!c || c->unlockGold() <= 0) return;
            if (pd.GetPlayerLevel() < c->unlockLV() || pd.GetBattlefieldLevel() < c->unlockBattleLV()) return;
            cost = c->unlockGold();
            gain = LineOutputAt(line->LineID(), std::max(1, line->Summonerlevel()));
            isUnlock = true;
        } else if (line->currentState() == ProduceLine::State::Run) {
            const DezureduzE::SummonerCfg* cfg = line->SummonerCfg();
            if (!cfg || cfg->upgradeGold() <= 0) return;
            if (line->Summonerlevel() >= data.GetLineMaxLevel(line->LineID())) return;
            if (cfg->upgradeLine() > 0 && pd.GetHighestUnlockLevel() < cfg->upgradeLine()) return;
            cost = cfg->upgradeGold();
            gain = LineOutputAt(line->LineID(), line->Summonerlevel() + 1) - LineOutputAt(line->LineID(), line->Summonerlevel());
        } else {
            return;
        }
        // A new line also opens the castle's next steps: worth a little more than its output.
        const double ratio = (std::max(gain, 0.0) + (isUnlock ? 1e-9 : 0.0)) / cost * (isUnlock ? 1.5 : 1.0);
        steps.push_back({ui, isUnlock, cost, ratio});
        if (ratio > bestRatio) {
            bestRatio = ratio;
            best = ui;
            unlock = isUnlock;
            bestCost = cost;
            affordable = pd.HasGold(cost);
        }
    });
    // While saving for it, a step that costs a tenth of it or less and is paid now: the best of those.
    if (best && !affordable) {
        double fillerRatio = -1;
        for (const Step& st : steps)
            if (st.cost * 10.0 <= bestCost && st.ratio > fillerRatio && pd.HasGold(st.cost)) {
                fillerRatio = st.ratio;
                filler = st.ui;
                fillerUnlock = st.unlock;
            }
    }
    return best != nullptr;
}

bool Player::TapLine(const ProduceLineUI& ui, bool unlock, bool advert) {
    const engine::Button* want = advert   ? static_cast<const engine::Button*>(ui.upgradeAdBtn.Get())
                                 : unlock ? ui.unlockGoldBtn.Get()
                                          : ui.upgradeGoldBtn.Get();
    // The advert's no-advert twin stands in for it where it is shown.
    const engine::Button* twin = advert && ui.upgradeAdPlus ? ui.upgradeAdPlus.Get()->NoAdBtn() : nullptr;
    if (!want && !twin) return false;
    auto wanted = [&](const Target& t) { return t.button == want || (twin && t.button == twin); };
    for (const Target& t : buttons_)
        if (wanted(t) && t.reachable) {
            Tap(t, advert ? "advert upgrade of a line" : unlock ? "unlock a line" : "upgrade a line");
            return true;
        }
    for (const Target& t : buttons_) {
        if (!wanted(t)) continue;
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::RaycastAll(t.screen, hits);
        const engine::GameObject* over = hits.empty() ? nullptr : hits.front().gameObject.Get();
        // Off screen, or under the bars over the mine: drag the mine towards the middle.
        const engine::Vector2 ref = ToReference(t.screen);
        const bool inMine = over && PathOf(*over).rfind("MainScene", 0) == 0;
        if (ref.y > 1350.0f || (!inMine && ref.y >= 1125.0f)) {
            Drag({540.0f, 1500.0f}, {540.0f, 1100.0f}, 0.15f, "scroll the mine down");
            return true;
        }
        if (ref.y < 900.0f || !inMine) {
            Drag({540.0f, 1100.0f}, {540.0f, 1500.0f}, 0.15f, "scroll the mine up");
            return true;
        }
        if (o_.trace)
            std::printf("player %.1f: %s at %.0f,%.0f is covered by %s\n", now_, t.path.c_str(), ref.x, ref.y,
                        over ? PathOf(*over).c_str() : "nothing");
        return false;
    }
    // Outside the mine's view altogether: drag towards the line, above or below the view.
    // (A line's panel is hidden while the line is out of view.)
    const ProduceLine* line = ui.Line();
    const engine::Camera* cam = line && line->scene() ? line->scene()->oreyardCamera() : nullptr;
    if (!cam || (ui.rootCanvas && ui.rootCanvas.Get()->gameObject().activeInHierarchy())) return false;
    if (ui.transform().position().y > cam->transform().position().y)
        Drag({540.0f, 1500.0f}, {540.0f, 1100.0f}, 0.15f, "scroll the mine down");
    else
        Drag({540.0f, 1100.0f}, {540.0f, 1500.0f}, 0.15f, "scroll the mine up");
    return true;
}

// A button pressed again and again with nothing else happening is left alone for a while, so
// one that does nothing cannot hold the player in a loop.
bool Player::Banned(const std::string& path, double now) const {
    auto it = bannedUntil_.find(path);
    return it != bannedUntil_.end() && now < it->second;
}

void Player::Tap(const Target& t, const char* why) {
    if (t.path == lastTapPath_) {
        if (++sameTaps_ >= 6) {
            bannedUntil_[t.path] = now_ + 120.0;
            sameTaps_ = 0;
        }
    } else {
        lastTapPath_ = t.path;
        sameTaps_ = 0;
    }
    engine::InputScript::Action a;
    a.at = now_;
    a.verb = engine::InputScript::Verb::Tap;
    // By its path when that names this very object, else on its centre.
    if (engine::GameObject::Find(t.path) == t.object) {
        a.target = t.path;
    } else {
        a.hasPoint = true;
        a.p1 = ToReference(t.screen);
    }
    if (o_.trace) std::printf("player %.1f: tap %s (%s)\n", now_, t.path.c_str(), why);
    engine::InputScript::Start({a});
}

void Player::Drag(engine::Vector2 from, engine::Vector2 to, float seconds, const char* why) {
    engine::InputScript::Action a;
    a.at = now_;
    a.verb = engine::InputScript::Verb::Drag;
    a.hasPoint = true;
    a.p1 = from;
    a.p2 = to;
    a.duration = seconds;
    if (o_.trace) std::printf("player %.1f: drag (%s)\n", now_, why);
    engine::InputScript::Start({a});
}

void Player::Back(const char* why) {
    engine::InputScript::Action a;
    a.at = now_;
    a.verb = engine::InputScript::Verb::Back;
    a.key = engine::KeyCode::Escape;
    if (o_.trace) std::printf("player %.1f: back (%s, top panel %s)\n", now_, why, TopPanel().c_str());
    engine::InputScript::Start({a});
}

// Away from the panel in front: the back key, or its close button where the back key does
// nothing (a guide runs) or did nothing.
void Player::Leave(const std::string& top, const char* why) {
    if (GuideManager::Running() || backs_ >= 2)
        for (std::string_view name : {"CloseBtn", "close_btn", "ExitBtn"})
            if (const Target* t = FindUnder(top, name)) {
                Tap(*t, why);
                return;
            }
    Back(why);
}

void Player::Purchased(double now) {
    const double wait = now - lastPurchase_;
    if (wait > summary_.longestWait) {
        summary_.longestWait = wait;
        summary_.longestWaitAt = now;
    }
    lastPurchase_ = now;
    ++summary_.purchases;
}

void Player::Report(double now, bool last) {
    const double span = last ? std::max(1.0, now - (nextReport_ - o_.reportEvery)) : o_.reportEvery;
    const double perHour = (earned_ - earnedAtReport_) / span * 3600.0;
    earnedAtReport_ = earned_;
    std::printf("player: hour %.2f castle %d player %d checkpoint %d gold %s gold/h %s diamonds %d purchases %d %s\n",
                now / 3600.0, summary_.castle, summary_.playerLevel, summary_.checkpoint, Fixed(lastGoldShown_).c_str(),
                Fixed(perHour).c_str(), diamonds_, summary_.purchases, growth_.c_str());
    if (o_.trace) {
        // Where each line stands (id:state:level, "-" when hidden), for reading a slow stretch.
        std::string lines;
        ForEachObject(false, [&](engine::GameObject& go) {
            if (const ProduceLine* line = go.GetComponent<ProduceLine>())
                lines += " " + std::to_string(line->LineID()) + ":" + std::to_string(static_cast<int>(line->currentState())) +
                         ":" + std::to_string(line->Summonerlevel()) + (go.activeInHierarchy() ? "" : "-");
        });
        std::printf("player %.1f: lines%s\n", now, lines.c_str());
    }
    std::fflush(stdout);
}

// The castle skills' levels and the owned heroes' levels and stars, e.g. "skills 3/1/0 heroes 2 (lv 5*1 3*0)".
void Player::UpdateGrowth() {
    PlayerData& pd = PlayerData::Instance();
    std::string out = "skills ";
    for (int type = 1; type <= GameDataHelp::Instance().GetBattlefieldSkillNum(); ++type)
        out += (type > 1 ? "/" : "") + std::to_string(pd.GetBattlefieldSkillLevel(type));
    std::string heroes;
    int owned = 0;
    for (const HeroData& h : pd.LoadHeroList()) {
        if (h.unlockTime == std::numeric_limits<std::int32_t>::max()) continue;
        ++owned;
        heroes += " " + std::to_string(h.level) + "*" + std::to_string(h.star);
    }
    out += " heroes " + std::to_string(owned) + (owned ? " (lv" + heroes + ")" : "");
    growth_ = std::move(out);
}

// Uses the figures of the last frame: the world is gone when the run has returned.
void Player::Finish() {
    Report(now_, true);
    // A wait still running at the end counts too.
    if (now_ - lastPurchase_ > summary_.longestWait) {
        summary_.longestWait = now_ - lastPurchase_;
        summary_.longestWaitAt = now_;
    }
    std::printf("player: end at %.0f s: castle %d, player %d, checkpoint %d, highest line %d, actions %d, "
                "purchases %d, longest wait with nothing to buy %.0f s (ended at %.0f s)%s\n",
                now_, summary_.castle, summary_.playerLevel, summary_.checkpoint, summary_.linesUnlocked,
                summary_.actions, summary_.purchases, summary_.longestWait, summary_.longestWaitAt,
                summary_.stalled ? ", stalled" : "");
    std::fflush(stdout);
}

}  // namespace mkplayer
