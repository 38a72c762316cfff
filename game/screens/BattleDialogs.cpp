/*
 * Runs three dialogs that read the save when shown and act on a press. The resurrection panel
 * turns a free press or a finished advert into one Revive message and, after an advert, gives the
 * castle a buff. The boss preview fills in scaled stats, a pooled model and the chest's contents
 * for the next challenge level, and hands model and icons back on hide. The confirmation compares
 * the battlefield level with a threshold, then starts the second scene as a coroutine.
 */
#include "screens/BattleDialogs.h"

#include <string>

#include "battle/Battlefield.h"
#include "battle/FightControl.h"
#include "battle/GameWorld.h"
#include "battle/MainScene.h"
#include "data/GameDataHelp.h"
#include "data/GameOtherConfig.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"
#include "framework/pool/ResourcesBuilder.h"
#include "framework/core/Util.h"
#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"
#include "meta/AD.h"
#include "meta/ADButton.h"
#include "meta/Analytics.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "screens/ScreenWidgets.h"
#include "skills/BuffControl.h"

namespace {

using ScreenWidgets::SetActive;
using ScreenWidgets::SetText;

constexpr const char* kReviveAd = "video_Resurrection";

// Our boss previews are pictures on the panel, made for each resource the table names.
void BuildBossModel(engine::GameObject& root, const std::string& name) {
    root.SetName(name);
    ScreenKit::Root(root);
    engine::Image* pic = ScreenKit::Box("Picture", &root.transform(), {300.0f, 300.0f}, {},
                                        engine::Color(0.55f, 0.3f, 0.35f, 1.0f));
    pic->SetSprite("BossUI/" + name);
    pic->SetRaycastTarget(false);
    ScreenKit::Label("Name", &pic->transform(), name, {0.0f, -120.0f}, {300.0f, 40.0f}, 26);
}

void EnsureBossModel(const std::string& res) {
    if (engine::Templates::Exists(res)) return;
    // With no slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is the name;
    // "a/b/Boss1" gives "Boss1".
    const std::string name = res.substr(res.rfind('/') + 1);
    // The builder keeps its own copy of the name because it may run after res is gone.
    engine::Templates::Register(res, [name](engine::GameObject& r) { BuildBossModel(r, name); });
}

BaseObject* ActiveCastle() {
    if (ResurrectionPanel::castleSource) return ResurrectionPanel::castleSource();
    MainScene* scene = MainScene::Active();
    return scene ? scene->battlefield() : nullptr;
}

}  // namespace

// ---- resurrection ----

void ResurrectionPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    if (ADButton* ad = AdButton.Get()) {
        // The advert can finish after the panel is destroyed; the Ref then gives null and the
        // callback does nothing.
        engine::Ref<ResurrectionPanel> self(this);
        ad->onPlayed = [self](bool ret) {
            if (ResurrectionPanel* p = self.Get()) p->OnADComplate(ret);
        };
    }
    PlayerData& pd = PlayerData::Instance();
    // Kept from the moment of showing, so the click event sent later reports the same levels as
    // the opportunity event.
    playerLevel = pd.GetPlayerLevel();
    historyHighestUnlockLevel = pd.GetHistoryHighestUnlockLevel();
    const bool ready = AD::HasInstance() && AD::Instance().CanVideoAd(kReviveAd);
    Analytics::RewardOpportunityEvent("ResurrectionPanel", ready, playerLevel, historyHighestUnlockLevel);
    Log::Info(std::string("复活面板打开, 广告") + (ready ? "可用" : "不可用"));
}

bool ResurrectionPanel::SendRevive(bool ad) {
    // Hides before the check, so a press that comes too late still closes the panel.
    Hide();
    if (!PlayerData::Instance().IsPlayerDead()) {
        Log::Waring("城堡未死亡, 忽略复活");
        return false;
    }
    MsgCenter::Instance().SendMsg(MsgType::Revive, {std::any(ad)});
    return true;
}

void ResurrectionPanel::OnReviveBtn() { SendRevive(false); }

void ResurrectionPanel::OnADComplate(bool ret) {
    Analytics::RevivalEventClick();
    if (ret) {
        // The buff and the event after it follow only a Revive that went out; a refused one leaves
        // the castle alone.
        if (SendRevive(true)) {
            BaseObject* castle = ActiveCastle();
            if (BuffControl* buffs = castle ? castle->buffControl() : nullptr)
                buffs->AddBuff(buffID, castle, nullptr, {});
            Analytics::RevivalEventShow();
        }
    } else {
        Analytics::RevivalEventFail();
    }
    Analytics::RewardBtnClickEvent("ResurrectionPanel", true, playerLevel, historyHighestUnlockLevel);
}

// ---- boss preview ----

void BossInfoPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    pool.Create(iconTemplate.Get());
}

void BossInfoPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    GameDataHelp& data = GameDataHelp::Instance();
    level = PlayerData::Instance().GetChallengeBossLevel();
    cfg = data.GetBossLevelCfg(level);
    // Past the last record there is no boss to fight: the panel says so and offers no challenge.
    SetActive(challengeBtn, cfg != nullptr);
    if (!cfg) {
        Log::Waring("没有挑战首领配置: " + std::to_string(level));
        SetText(hp, "");
        SetText(atk, "");
        SetText(boosName, ScreenKit::Text(2676));
        return;
    }
    if (const auto* monster = data.GetMonsterConfig(cfg->bossID())) {
        SetText(hp, std::to_string(data.GetBossHp(monster->baseHP(), level)));
        SetText(atk, std::to_string(data.GetBossAtk(monster->baseAtk(), level)));
    } else {
        SetText(hp, "");
        SetText(atk, "");
    }
    SetText(boosName, ScreenKit::Text(std::string_view(cfg->name())));
    ShowBoss();
    ShowDrop();
}

void BossInfoPanel::ShowBoss() {
    // cfg is set here: OnShow returns before this call when there is no record.
    const std::string& res = cfg->bossRes();
    engine::Transform* holder = root.Get();
    if (res.empty() || !holder || !ResourcesBuilder::HasInstance()) return;
    EnsureBossModel(res);
    if (engine::GameObject* model = ResourcesBuilder::Instance().GetGameObject(res)) {
        model->transform().SetParent(holder, false);
        Util::Normalize(model->transform());
        model->SetActive(true);
    }
}

void BossInfoPanel::ShowDrop() {
    const auto* item = GameDataHelp::Instance().GetItemConfig(cfg->bossDropID());
    // A drop that is not a chest is logged and shows no icons; the stats and the model stay.
    if (!item || item->type() != static_cast<int>(ItemType::Chest)) {
        Log::Error("BOOS奖励必须是宝箱类型");
        return;
    }
    // Inner chests show as one icon each: no expansion here.
    const auto& v = item->values();
    // Values are pairs of id and count: {1, 3, 4, 1} gives item 1 three times and item 4 once, so
    // two icons. Testing i + 1 drops an unpaired last value.
    for (std::size_t i = 0; i + 1 < v.size(); i += 2)
        if (RewardIcon* icon = pool.Spawn()) icon->Show(v[i], v[i + 1], "BossInfoPanel");
    pool.LayoutRow(180.0f);
}

void BossInfoPanel::OnChallengeBoss() {
    // Without a record the press does nothing, and the panel stays open.
    if (!cfg) return;
    if (MainScene* scene = MainScene::Active())
        if (FightControl* fight = scene->fightControl()) fight->CreateBoss();
    Hide();
}

void BossInfoPanel::OnHide() {
    BaseUI::OnHide();
    // The model is found again as the holder's first child and goes back to the builder, ready for
    // the next show; the icons have a pool of their own.
    if (engine::Transform* holder = root.Get(); holder && holder->childCount() > 0 && ResourcesBuilder::HasInstance())
        ResourcesBuilder::Instance().Recycle(&holder->GetChild(0)->gameObject());
    pool.RecycleAll();
}

// ---- second scene ----

void ConfirmPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // A new show allows another start after an earlier press.
    starting_ = false;
    // 60 applies when the settings object does not exist; level 59 is then locked and level 60
    // open.
    const int need = GameOtherConfig::HasInstance() ? GameOtherConfig::Instance().secondSceneStart : 60;
    locked_ = PlayerData::Instance().GetBattlefieldLevel() < need;
    SetActive(lockTrans, locked_);
    SetActive(unlockTrans, !locked_);
}

void ConfirmPanel::OnClick() {
    if (locked_ || starting_ || PlayerData::Instance().IsSecondSceneStart() || !GameWorld::HasInstance()) return;
    starting_ = true;
    StartCoroutine(GameWorld::Instance().StartSecondScene());
}

void ConfirmPanel::OnOpenCastlePanel() {
    if (UIManager::HasInstance()) UIManager::Instance().Show("CastlePanel", 4, true, true, true);
}
