/*
 * Builds the scene's lines and bonds from configuration, stacks them by position and decides from
 * the player's progress which of them run. Init must come before Begin, which hands over to
 * CheckLineBegin; unlock and revive messages lead there as well. curUnlockLevel counts the running
 * lines from the top of this scene, so it is also the index of the line that waits next. Dead
 * resets that count and the stored revive limit, and Revive raises the lines again through the
 * same check. The remaining methods measure the stack or sum up what it yields.
 */
#include "mine/LineManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "data/GameDataHelp.h"
#include "data/SceneValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/log/Log.h"
#include "framework/pool/ResourcesBuilder.h"
#include "mine/FetterLine.h"
#include "mine/ProduceLine.h"
#include "player/PlayerData.h"

void LineManager::ReadValues() {
    // Without the section the defaults from the header stay in force.
    const nlohmann::json* section = SceneValue::Section(gameObject().scene().values(), "LineManager");
    if (!section) return;
    SceneValue::Read(*section, "m_lineBeginID", m_lineBeginID);
    SceneValue::Read(*section, "m_lineEndID", m_lineEndID);
    SceneValue::Read(*section, "m_fetterBeginID", m_fetterBeginID);
    SceneValue::Read(*section, "m_fetterEndID", m_fetterEndID);
    engine::Vector2 top;
    if (SceneValue::Read(*section, "lineTop", top)) {
        hasTop_ = true;
        topX_ = top.x;
        topY_ = top.y;
    }
}

void LineManager::OnEnable() {
    auto d = EventListenerDelegate::Bind<&LineManager::OnLineMessage>(this);
    MsgCenter::Instance().RegisterObserver(MsgType::UnlockLine, d);
    MsgCenter::Instance().RegisterObserver(MsgType::ReviveLine, d);
}

void LineManager::OnDisable() {
    // At shutdown the message bus may already be gone, and then there is nothing to unregister
    // from.
    if (!MsgCenter::HasInstance()) return;
    auto d = EventListenerDelegate::Bind<&LineManager::OnLineMessage>(this);
    MsgCenter::Instance().RemoveObserver(MsgType::UnlockLine, d);
    MsgCenter::Instance().RemoveObserver(MsgType::ReviveLine, d);
}

// The arguments are ignored because the check reads PlayerData itself; a message that arrives
// twice therefore begins no line twice.
void LineManager::OnLineMessage(MsgType, const MsgArgs&) { CheckLineBegin(); }

void LineManager::Init(MainScene* s) {
    scene_ = s;
    ReadValues();
    curUnlockLevel = 0;
    CreateLines();
    for (const auto& ref : lines) {
        BaseLine* l = ref.Get();
        if (!l) continue;
        // Each line gets its scene and manager before it is activated, so both are known once its
        // frame callbacks start.
        l->Init(s, this);
        l->gameObject().SetActive(true);
    }
}

// Creates all lines first, since bonds point to them, then the bonds, and finally sorts and places
// both together.
void LineManager::CreateLines() {
    GameDataHelp& data = GameDataHelp::Instance();
    if (!lineNodes) {
        engine::GameObject* node = engine::GameObject::Create("lineNodes", &transform());
        if (hasTop_) node->transform().SetLocalPosition({topX_, topY_, 0.0f});
        lineNodes = &node->transform();
    }
    engine::Transform* parent = lineNodes.Get();
    const int n = std::min(m_lineEndID, data.LineCount());
    for (int id = m_lineBeginID; id <= n; ++id) {
        const DezureduzE::ProduceLineCfg* cfg = data.GetLineConfig(id);
        if (!cfg) continue;
        engine::GameObject* go = ResourcesBuilder::Instance().GetGameObject(cfg->res());
        ProduceLine* line = go ? go->GetComponent<ProduceLine>() : nullptr;
        if (!line) {
            Log::Error("生产线" + std::to_string(id) + "的模板不可用: " + cfg->res());
            if (go) ResourcesBuilder::Instance().Recycle(go);
            break;  // positions must follow ids without a gap
        }
        go->transform().SetParent(parent, false);
        go->SetName("ProduceLine_" + std::to_string(id));
        line->SetLineID(id);
        produceLines.emplace_back(line);
        lines.emplace_back(line);
    }
    const int m = std::min(m_fetterEndID, data.GetFetterLineMaxNum());
    for (int id = m_fetterBeginID; id <= m; ++id) {
        const DezureduzE::FetterLineConfig* cfg = data.GetFetterLineConfig(id);
        if (!cfg) continue;
        const int first = cfg->initialLine(), last = cfg->topLine();
        const int created = static_cast<int>(produceLines.size());
        if (last < first || first < m_lineBeginID || last - m_lineBeginID >= created) {
            Log::Waring("羁绊" + std::to_string(id) + "的生产线" + std::to_string(first) + "-" + std::to_string(last) +
                        "不在本场景中, 跳过");
            continue;
        }
        engine::GameObject* go = ResourcesBuilder::Instance().GetGameObject(cfg->res());
        FetterLine* fetter = go ? go->GetComponent<FetterLine>() : nullptr;
        if (!fetter) {
            Log::Error("羁绊" + std::to_string(id) + "的模板不可用: " + cfg->res());
            if (go) ResourcesBuilder::Instance().Recycle(go);
            continue;
        }
        go->transform().SetParent(parent, false);
        go->SetName("ProduceFetter_" + std::to_string(id));
        std::vector<ProduceLine*> group(static_cast<std::size_t>(last - first + 1));
        for (int k = first; k <= last; ++k) {
            ProduceLine* line = GetLine(k);
            group[static_cast<std::size_t>(k - first)] = line;
            // The link goes both ways: the line learns its bond here, and the bond gets its lines
            // through SetProduceLineData.
            line->SetFetterLine(fetter);
        }
        fetter->SetProduceLineData(std::move(group), id);
        lines.emplace_back(fetter);
        fetters.emplace_back(fetter);
    }
    // Bonds were appended after the lines, and the stable sort keeps that order for equal Index
    // values, so a bond sharing a line's Index lands below it.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const engine::Ref<BaseLine>& a, const engine::Ref<BaseLine>& b) { return a->Index < b->Index; });
    const engine::Vector3 origin = parent->position();
    float top = origin.y;
    for (const auto& ref : lines) {
        BaseLine* l = ref.Get();
        const float h = l->Hight();
        // Positions are centres, hence the half height. Heights 3, 3 and 1.2 put the centres 1.5,
        // 4.5 and 6.6 below the top.
        l->transform().SetPosition({origin.x, top - h / 2.0f, origin.z});
        top -= h;
    }
}

void LineManager::Begin() { CheckLineBegin(); }

// Begins each line that progress now allows, then sets the next one waiting. It only ever adds
// running lines; taking them down is left to Dead.
void LineManager::CheckLineBegin() {
    PlayerData& pd = PlayerData::Instance();
    const int count = static_cast<int>(produceLines.size());
    int end = std::min({pd.GetHighestUnlockLevel(), pd.GetReviveLine(), m_lineEndID}) + 1 - m_lineBeginID;
    end = std::min(end, count);
    if (curUnlockLevel > end) return;
    while (curUnlockLevel < end) {
        const int i = curUnlockLevel;
        // Raised before the line begins and before onUnlock, so a check triggered from within
        // either goes on with the next line instead of repeating this one.
        curUnlockLevel = i + 1;
        if (ProduceLine* line = produceLines[static_cast<std::size_t>(i)].Get()) line->Begin();
        if (onUnlock) onUnlock(curUnlockLevel);
    }
    // The line just past the running ones waits for its unlock or revival; when all lines run
    // there is none.
    if (curUnlockLevel == end && end >= 0 && end < count)
        if (ProduceLine* line = produceLines[static_cast<std::size_t>(end)].Get()) line->WaitLock();
}

void LineManager::Dead() {
    // One more than the running lines, to take down the waiting one too.
    const int n = std::min(curUnlockLevel + 1, static_cast<int>(produceLines.size()));
    for (int i = 0; i < n; ++i)
        if (ProduceLine* line = produceLines[static_cast<std::size_t>(i)].Get()) line->Dead();
    curUnlockLevel = 0;
    // A limit just below the first line makes CheckLineBegin arrive at 0 running lines, so each
    // has to be revived.
    PlayerData::Instance().SetReviveLine(m_lineBeginID - 1);
}

void LineManager::Revive(bool ad) {
    // 1000 is far above the default last line, 30, so the revive limit no longer holds anything
    // back and all unlocked lines return at once. Without the advert the limit stays where Dead
    // put it, and the first line waits to be revived.
    if (ad) PlayerData::Instance().SetReviveLine(1000);
    CheckLineBegin();
    // Bonds follow once the lines have been handled, because a bond depends on whether its last
    // line runs.
    for (const auto& ref : fetters)
        if (FetterLine* f = ref.Get()) f->OnRevive();
}

void LineManager::ForbidClick(bool forbid) {
    for (const auto& ref : lines)
        if (BaseLine* l = ref.Get()) l->ForbidClick(forbid);
}

void LineManager::FetterLinesSave() {
    for (const auto& ref : fetters)
        if (FetterLine* f = ref.Get()) f->SaveTime();
}

ProduceLine* LineManager::GetLine(int id) const {
    const int i = id - m_lineBeginID;
    if (i < 0 || i >= static_cast<int>(produceLines.size())) {
        Log::Error("生产线" + std::to_string(id) + "不在本场景中");
        return nullptr;
    }
    return produceLines[static_cast<std::size_t>(i)].Get();
}

float LineManager::TopEdge(const BaseLine& l) const { return l.transform().position().y + l.Hight() / 2.0f; }
float LineManager::BottomEdge(const BaseLine& l) const { return l.transform().position().y - l.Hight() / 2.0f; }

float LineManager::GetLineLength() const {
    if (produceLines.empty() || lines.empty()) return 0.0f;
    // The lowest entry may be a bond, so the bottom is taken from lines and the top from
    // produceLines.
    return std::fabs(BottomEdge(*lines.back()) - TopEdge(*produceLines.front()));
}

float LineManager::GetUnlockLineLength() const {
    const int count = static_cast<int>(produceLines.size());
    if (count == 0 || lines.empty()) return 0.0f;
    // Position of the first locked line, counted from this scene's first line.
    const int k = std::clamp(PlayerData::Instance().GetHighestUnlockLevel() - m_lineBeginID + 1, 0, count - 1);
    const BaseLine& bottom = k + 1 != count ? static_cast<const BaseLine&>(*produceLines[static_cast<std::size_t>(k)])
                                            : *lines.back();
    return std::fabs(BottomEdge(bottom) - TopEdge(*produceLines.front()));
}

void LineManager::OnUpdate() {
    for (const auto& ref : produceLines) {
        ProduceLine* line = ref.Get();
        if (line && line->currentState() == ProduceLine::State::Run) line->OnUpdate();
    }
}

double LineManager::GetLinesGoldOutput() const {
    double sum = 0.0;
    for (const auto& ref : produceLines) {
        const ProduceLine* line = ref.Get();
        // Waiting and stopped lines add nothing, matching OnUpdate, which advances only running
        // ones.
        if (line && line->currentState() == ProduceLine::State::Run) sum += line->GetLineOutput();
    }
    return sum;
}

void LineManager::GetLinesDiamodOutput(int& output, int& collect) const {
    // Both results are overwritten, not added to, so the caller need not clear them.
    output = 0;
    collect = 0;
    for (const auto& ref : fetters) {
        if (const FetterLine* f = ref.Get()) {
            output += f->GetDiamodoOutPut();
            collect += f->GetCollectDiamod();
        }
    }
}
