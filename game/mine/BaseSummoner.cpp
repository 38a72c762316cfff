/*
 * Runs a line's station: it takes miners from the pool, steps them on each Running call and pays
 * gold and experience when they call back. Init supplies the line and resolves the script, Begin
 * sets record and level, Running repeats, and Clear hands the objects back. Running refreshes
 * isVisible first; that flag gates effects and talk but not payment. CommonSummoner adds timed
 * spawning on top.
 */
#include "mine/BaseSummoner.h"

#include <algorithm>
#include <string>

#include "data/ConfigMgr.h"
#include "data/GameDataHelp.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "framework/pool/ResourcesBuilder.h"
#include "framework/text/NumberConvert.h"
#include "framework/text/TextFormat.h"
#include "mine/Miner.h"
#include "mine/ProduceLine.h"
#include "player/PlayerData.h"
#include "skills/EffectHelp.h"
#include "skills/MagicProperty.h"

// Resolving against this station's own transform also discards the cached check, so the script is
// validated again with these targets.
void BaseSummoner::Init(int line, ProduceLine* line_) {
    lineID = line;
    produceLine = line_;
    minreCfg.Resolve(transform());
}

// The record is kept by pointer, so it must outlive its use here. Nothing spawns yet; that is left
// to Running.
void BaseSummoner::Begin(const DezureduzE::SummonerCfg* c, int level) {
    cfg = c;
    summonerlevel = level;
    ShowHideGroup(true);
    digging_ = false;
}

// Miners receive their speeds when they spawn, so a change has to be pushed to those already at
// work. Dead ones are skipped because Running is about to recycle them.
void BaseSummoner::UpdateProperty(const DezureduzE::SummonerCfg* c, int level) {
    cfg = c;
    summonerlevel = level;
    if (!produceLine) return;
    const float speed = ProduceLine::MinerMoveSpeed(produceLine->MinerData());
    const float work = ProduceLine::MinerWorkSpeed(produceLine->MinerData());
    for (const auto& ref : miners) {
        Miner* m = ref.Get();
        if (!m || m->IsDie()) continue;
        m->Data().speed = speed;
        m->Data().workSpeed = work;
    }
}

// One active camera that sees the background is enough. A station with no background, or a hidden
// one, counts as unseen and so plays no effects.
bool BaseSummoner::SeenByCamera() const {
    const engine::SpriteRenderer* bg = background.Get();
    if (!bg || !bg->isVisible()) return false;
    const engine::Bounds b = bg->ComputeBounds();
    for (engine::Camera* cam : engine::Camera::allCameras())
        if (cam->isActiveAndEnabled() && cam->Sees(b)) return true;
    return false;
}

void BaseSummoner::Running() {
    // Must come first: both the turbo effect and the miners' Run depend on this frame's value.
    isVisible = SeenByCamera();
    TurboDiaplay(MineTurbo::Current().buffTurbo > 0.001f);
    // Erasing moves the next miner into slot i, so i advances only after a run. If slot 1 of 3 is
    // dead, the miner from slot 2 is handled next at index 1.
    for (std::size_t i = 0; i < miners.size();) {
        Miner* m = miners[i].Get();
        if (!m || m->IsDie()) {
            // An empty ref has no object left to give back, so only its entry goes.
            if (m) ResourcesBuilder::Instance().Recycle(&m->gameObject());
            miners.erase(miners.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        m->Run(isVisible);
        ++i;
    }
}

// Recycles before emptying the list, since the list is what tells which pooled objects belong to
// this station. Begin shows the hidden group again.
void BaseSummoner::Clear() {
    TurboDiaplay(false);
    for (const auto& ref : miners)
        if (Miner* m = ref.Get()) ResourcesBuilder::Instance().Recycle(&m->gameObject());
    miners.clear();
    ShowHideGroup(false);
}

void BaseSummoner::OnAddOre(Miner*) {
    PlayerData::Instance().AddPlayerExp(lineID * 10, false);
    if (trace) Log::Info("矿石入库: 生产线" + std::to_string(lineID) + " 经验 " + std::to_string(lineID * 10));
    MsgCenter::Instance().SendMsg(MsgType::ExpChange);
}

// Uses the station's own effect spot; if that is empty, the gold is still paid.
void BaseSummoner::AddGold(Miner* miner) { AddGold(miner, goldEffect.Get()); }

// Payment comes before the visibility test, so a station off screen earns as much as one in view.
// Without a line there is no rate to compute, and nothing is paid.
void BaseSummoner::AddGold(Miner*, engine::Transform* pos) {
    if (!produceLine) return;
    const double gold = ProduceLine::MinerOutput(produceLine->MinerData(), produceLine->FetterMineTurbo());
    PlayerData::Instance().AddGold(gold);
    MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    if (trace) Log::Info(TextFormat::Format("矿洞交付: 生产线{0} 金币 {1:0}", lineID, gold));
    if (!isVisible || !pos) return;
    engine::Transform* fx = EffectHelp::PlayEffect(goldPath, pos->position(), engine::Vector3::right, 3.0f, nullptr, 1.0f);
    if (!fx) return;
    if (auto* text = fx->gameObject().GetComponentInChildren<engine::TextMesh>())
        text->SetText(NumberConvert::ConvertNumberToUnit(gold));
}

// Decoration only, so an unseen station skips it entirely.
void BaseSummoner::AddTalk(Miner* miner, engine::Transform* pos) {
    if (!isVisible || !pos) return;
    auto& mgr = DezureduzE::ConfigMgr::Instance();
    const int count = mgr.GetConfigSize<DezureduzE::TalkConfig>();
    // With a single record both bounds of the Range call below would be 1, leaving nothing to
    // choose between.
    if (count < 2) return;
    const int id = engine::Random::Global().Range(1, count);
    const DezureduzE::TalkConfig* talk = mgr.GetConfig<DezureduzE::TalkConfig>(id);
    if (!talk) return;
    engine::Transform* parent = miner ? &miner->transform() : nullptr;
    engine::Transform* fx = EffectHelp::PlayEffect("Prefabs/UiPanel/BubblePanel", pos->position(), engine::Vector3::right,
                                                   3.0f, parent, 1.0f);
    if (!fx) return;
    if (auto* text = fx->gameObject().GetComponentInChildren<engine::TextMesh>()) text->SetText(talk->tips());
}

// Takes data by value because the line's current speeds overwrite those passed in; without a line
// the passed speeds stand. Returns null, with nothing listed, when the pool gives no object.
Miner* BaseSummoner::AddMiner(MinerData data, engine::Transform* root) {
    engine::GameObject* go = ResourcesBuilder::Instance().GetGameObject(data.res);
    if (!go) return nullptr;
    // Parent first, then position: the zero is local, so it puts the miner exactly on root.
    go->transform().SetParent(root, false);
    go->transform().SetLocalPosition(engine::Vector3::zero);
    if (root) go->transform().SetRotation(root->rotation());
    // An object from the pool may already carry a Miner from earlier use; adding another would
    // leave two on it.
    Miner* miner = go->GetComponent<Miner>();
    if (!miner) miner = go->AddComponent<Miner>();
    if (produceLine) {
        data.speed = ProduceLine::MinerMoveSpeed(produceLine->MinerData());
        data.workSpeed = ProduceLine::MinerWorkSpeed(produceLine->MinerData());
    }
    miner->Init(this, data);
    miners.emplace_back(miner);
    static constexpr const char* kNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // Counts the miner just listed, so the first is named "1". Names up to "10" come from the
    // table and 11 onwards is formatted. A name can recur after miners have left.
    const std::size_t n = miners.size();
    go->SetName(n < std::size(kNames) ? std::string(kNames[n]) : std::to_string(n));
    go->SetActive(true);
    return miner;
}

// Recycles only a miner found in the list, so a second call for the same one does nothing and
// cannot return it to the pool twice.
void BaseSummoner::RemoveMiner(Miner* miner) {
    auto it = std::find_if(miners.begin(), miners.end(), [miner](const engine::Ref<Miner>& r) { return r.Get() == miner; });
    if (it == miners.end()) return;
    miners.erase(it);
    if (miner) ResourcesBuilder::Instance().Recycle(&miner->gameObject());
}

void BaseSummoner::ShowHideGroup(bool show) {
    for (const auto& ref : hideGroup)
        if (engine::GameObject* go = ref.Get()) go->SetActive(show);
}

// Called on every Running, so it must be repeatable: an effect already playing is left alone.
// Going out of view counts as switching off, and a fresh effect starts on return.
void BaseSummoner::TurboDiaplay(bool show) {
    if (show && isVisible) {
        if (turboEffect) return;
        engine::Transform* anchor = turbo.Get();
        engine::Transform* fx = EffectHelp::PlayEffect("Effect/SkillsEffect/P_Effect_JiaSu_02",
                                                       anchor ? anchor->position() : transform().position(),
                                                       engine::Vector3::right, 0.0f, anchor, 1.0f);
        // When no effect could be played the ref stays empty, so the next call tries again.
        if (fx) turboEffect = &fx->gameObject();
        return;
    }
    if (engine::GameObject* fx = turboEffect.Get()) ResourcesBuilder::Instance().Recycle(fx);
    // Forget the object once it is recycled, as the pool may hand it to another user.
    turboEffect = nullptr;
}

// Swaps the station's art. Child 0 is taken to be the old art and is recycled, so keep other
// objects out of that place.
void BaseSummoner::CreateSummoner(engine::Transform*) {
    if (!cfg) return;
    if (transform().childCount() > 0) ResourcesBuilder::Instance().Recycle(&transform().GetChild(0)->gameObject());
    engine::GameObject* art = ResourcesBuilder::Instance().GetGameObject(cfg->res());
    if (!art) return;
    art->transform().SetParent(&transform(), false);
    art->transform().SetLocalPosition(engine::Vector3::zero);
    art->transform().SetLocalRotation(engine::Quaternion::identity);
    art->SetActive(true);
}

// The copied refs still point into the original, and the map turns each into its counterpart in
// the copy. Script targets are not mapped here, since Init resolves them again from their paths.
void BaseSummoner::OnCloned(const engine::CloneMap& map) {
    background = map.Map(background);
    turbo = map.Map(turbo);
    goldEffect = map.Map(goldEffect);
    for (auto& g : hideGroup) g = map.Map(g);
    // A copy starts idle: what the original ran belongs to the original.
    miners.clear();
    turboEffect = nullptr;
}

// --- CommonSummoner

void CommonSummoner::OnCloned(const engine::CloneMap& map) {
    BaseSummoner::OnCloned(map);
    for (auto& b : bornPos) b = map.Map(b);
}

// Zero lets the first miner appear without waiting for a cooldown.
void CommonSummoner::Begin(const DezureduzE::SummonerCfg* c, int level) {
    BaseSummoner::Begin(c, level);
    nextCreateTime = 0.0f;
}

void CommonSummoner::Running() {
    // The base call removes dead miners first, so the count below covers only those still listed
    // and a freed place can be filled in the same frame.
    BaseSummoner::Running();
    if (!cfg) return;
    // At most one miner per call. With maxNum 3 and cd 2, a start at time 10 spawns at 10, just
    // after 12 and just after 14.
    if (static_cast<int>(miners.size()) < cfg->maxNum() && engine::Time::time() > nextCreateTime) {
        CreateMiner();
        // Advances even if CreateMiner gave up, so a failed attempt waits out the cooldown instead
        // of repeating each frame.
        nextCreateTime = engine::Time::time() + cfg->cd();
    }
}

void CommonSummoner::CreateMiner() {
    if (bornPos.empty()) return;
    // A script that cannot make a miner has been reported once when it was read.
    if (!minreCfg.IsValid()) return;
    // The current count picks both spawn point and skin, each wrapping on its own: with 2 points
    // and 3 skins, k = 2 gives point 0 and skin 2. No skins means the resource from the miner data
    // is kept.
    const int k = static_cast<int>(miners.size());
    MinerData data = GameDataHelp::Instance().GetSummonerMinerData(lineID, summonerlevel);
    if (!skins.empty()) data.res = skins[static_cast<std::size_t>(k) % skins.size()];
    AddMiner(data, bornPos[static_cast<std::size_t>(k) % bornPos.size()].Get());
}
