/*
 * Builds the visible task list from TaskManager's tasks and turns cell presses into claims or
 * rewarded adverts. Each cell comes from a pool and shares ownership of the task it shows. A claim
 * credits diamonds, completes the task and sends TaskComplete, whose delivery makes the panel
 * rebuild its list. TaskEvent takes a lighter path that redraws the present cells in place. The
 * panel observes these messages only while enabled.
 */
#include "meta/TaskPanel.h"

#include <algorithm>

#include "data/ConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/text/TextFormat.h"
#include "meta/AD.h"
#include "meta/Analytics.h"
#include "player/PlayerData.h"
#include "screens/ScreenKit.h"

namespace {

template <class T>
void SetActive(const engine::Ref<T>& r, bool on) {
    if (T* x = r.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) x->SetActive(on);
        else x->gameObject().SetActive(on);
    }
}

// Reads a per-stage config list without going out of range: an index past the end gives the last
// entry, so {5, 6} at 2 yields 6, and an empty list yields 0.
std::int32_t At(const std::vector<std::int32_t>& v, int i) {
    if (v.empty()) return 0;
    return v[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(v.size()) - 1))];
}

}  // namespace

// ---- TaskDailyItem ---------------------------------------------------------------------------

int TaskDailyItem::Stage() const { return data ? data->Index() : 0; }

void TaskDailyItem::Init(TaskPanel* panel, std::shared_ptr<TaskManager::RuntimeTaskData> task) {
    task_panel = panel;
    data = std::move(task);
    // Pooled cells are reused, and Refresh only ever turns this mark on, so one left by an earlier
    // task must be cleared here.
    SetActive(complete_img, false);
    const auto* cfg = data ? data->Cfg() : nullptr;
    if (!cfg) return;
    if (engine::Image* i = task_img.Get()) i->SetSprite(cfg->icon());
    const int i = Stage();
    // Reward and target are read at the same stage index: with num {1, 2} and reward_num {5, 6},
    // stage 1 shows a target of 2 and a reward of 6.
    if (engine::Text* t = diamond.Get()) t->SetText(std::to_string(At(cfg->reward_num(), i)));
    if (engine::Text* t = des.Get()) t->SetText(TextFormat::Format(ScreenKit::Text(cfg->tips()), At(cfg->num(), i)));
    showAD = false;
    Refresh();
}

void TaskDailyItem::Refresh() {
    const auto* cfg = data ? data->Cfg() : nullptr;
    if (!cfg) return;
    const std::int32_t target = At(cfg->num(), Stage());
    // The shown count is capped at the target, so 13 of 10 reads "10 / 10".
    if (engine::Text* t = all.Get())
        t->SetText(std::to_string(std::min(data->TaskCount(), target)) + " / " + std::to_string(target));
    const bool can = data->CanComplate();
    if (engine::Button* b = btn.Get()) b->SetInteractable(can);
    // An advert task that cannot be claimed has just had its button disabled above; Update enables
    // it again once an advert is ready.
    showAD = data->TaskType() == TaskType::DiamodAD && !can;
    if (engine::Text* t = btnText.Get()) t->SetText(ScreenKit::Text(showAD ? 1877 : 121));
    if (data->Complate()) {
        if (data->State() == TaskState::Daily) SetActive(complete_img, true);
        SetActive(can_get_img, true);
    }
    if (can) SetActive(can_get_img, false);
}

void TaskDailyItem::RefreshAchievement() {
    const auto* cfg = data ? data->Cfg() : nullptr;
    if (!cfg) return;
    const std::int32_t target = At(cfg->num(), 0);
    if (engine::Text* t = diamond.Get()) t->SetText(std::to_string(At(cfg->reward_num(), 0)));
    if (engine::Text* t = des.Get()) t->SetText(TextFormat::Format(ScreenKit::Text(cfg->tips()), target));
    if (engine::Text* t = all.Get()) t->SetText(std::to_string(data->TaskCount()) + " / " + std::to_string(target));
    const bool can = data->CanComplate();
    if (engine::Button* b = btn.Get()) b->SetInteractable(can);
    if (data->Complate()) {
        SetActive(complete_img, true);
        SetActive(can_get_img, true);
    } else if (can) {
        SetActive(can_get_img, false);
    }
}

void TaskDailyItem::Update() {
    // showAD ignores Complate, so a claimed advert task is stopped here before its button could be
    // enabled again.
    if (!showAD || !data || data->Complate()) return;
    engine::Button* b = btn.Get();
    if (!b) return;
    const bool ready = AD::Instance().CanVideoAd(TaskPanel::kAdKey);
    // Runs every frame, so the button is touched only when advert readiness has changed.
    if (b->interactable() != ready) b->SetInteractable(ready);
}

void TaskDailyItem::OnTaskComplete() {
    if (showAD) PlayAd();
    else SubmitTask();
}

void TaskDailyItem::PlayAd() {
    if (engine::Button* b = btn.Get()) b->SetEnabled(false);
    // The callback can run after the cell is gone, so it holds a Ref and checks it instead of
    // capturing a raw pointer.
    engine::Ref<TaskDailyItem> self(this);
    AD::Instance().ShowVideo(TaskPanel::kAdKey, [self](bool ok) {
        TaskDailyItem* p = self.Get();
        if (p)
            if (engine::Button* b = p->btn.Get()) b->SetEnabled(true);
        // The button is already enabled again at this point, so a failed advert can be retried.
        // The messages below do not depend on the cell still existing.
        if (!ok) return;
        // Watching only reports progress; the diamonds are paid by a later press that goes through
        // SubmitTask.
        MsgCenter::Instance().SendMsg(MsgType::TaskEvent, {std::any(TaskType::DiamodAD)});
        MsgCenter::Instance().SendMsg(MsgType::FlyGold, {std::any(2)});
    });
}

void TaskDailyItem::SubmitTask() {
    // Checked again at the press, so a second press on a task already claimed pays nothing.
    if (!data || !data->CanComplate()) return;
    if (engine::Button* b = btn.Get()) b->SetInteractable(false);
    const auto* cfg = data->Cfg();
    // Must be read before ComplateTask, which can open the next stage: the first claim of {5, 6}
    // pays 5, not 6.
    const std::int32_t reward = At(cfg->reward_num(), Stage());
    // The task is spent only for diamonds that reached the balance.
    const PlayerData::CurrencyChange change = PlayerData::Instance().ChangeDiamond(reward);
    if (!change.Applied()) {
        Log::Error("任务奖励未能到账:" + std::to_string(data->ID()));
        // Sets the button from CanComplate again, undoing the disable above so the claim can be
        // retried.
        Refresh();
        return;
    }
    Analytics::DiamondsAddEvent(OutPutChannel::TaskReward, reward, change.balance);
    // The id and kind are copied first because TaskComplete rebuilds the list during SendMsg, and
    // this very cell may be recycled and given another task. Code after the messages must use
    // these locals, not data.
    const std::int32_t id = data->ID();
    const bool achievement = data->State() == TaskState::Achievement;
    TaskManager::Instance().ComplateTask(id);
    MsgCenter& bus = MsgCenter::Instance();
    bus.SendMsg(MsgType::TaskComplete);
    bus.SendMsg(MsgType::DiamondChange);
    bus.SendMsg(MsgType::FlyGold, {std::any(2)});
    if (achievement) Analytics::AchievementTaskEvent(id);
    else Analytics::DailyTaskEvent(id);
}

void TaskDailyItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // The copied references still point at the template's children; mapping them makes the clone
    // draw on its own.
    diamond = map.Map(diamond);
    des = map.Map(des);
    all = map.Map(all);
    btn = map.Map(btn);
    btnText = map.Map(btnText);
    complete_img = map.Map(complete_img);
    can_get_img = map.Map(can_get_img);
    task_img = map.Map(task_img);
    if (engine::Button* b = btn.Get()) {
        // Drops listeners that came with the copy, so one press runs OnTaskComplete once, on this
        // cell.
        b->onClick.Clear();
        engine::Ref<TaskDailyItem> self(this);
        b->onClick.Add([self] {
            if (TaskDailyItem* p = self.Get()) p->OnTaskComplete();
        });
    }
}

// ---- TaskPanel -------------------------------------------------------------------------------

void TaskPanel::Awake() {
    BaseUI::Awake();
    pool.Recycled = [](TaskDailyItem* c) { c->gameObject().SetActive(false); };
    if (TaskDailyItem* t = daily.Get()) {
        // The template itself stays hidden, and recycled cells are hidden too, so List has to
        // activate each cell it spawns.
        t->gameObject().SetActive(false);
        pool.CreatePool(t, 0);
    }
}

void TaskPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    tasktag = TaskState::Daily;
    Refresh();
}

void TaskPanel::Init() {
    tasktag = TaskState::Daily;
    Refresh();
}

void TaskPanel::Refresh() {
    List();
    RedDots();
    Tabs();
}

void TaskPanel::List() {
    // Cells go back to the pool before any are spawned, so a rebuild reuses them.
    for (auto& r : items)
        if (TaskDailyItem* c = r.Get()) pool.Recycle(c);
    items.clear();
    temp.clear();
    for (const auto& [id, task] : TaskManager::Instance().Tasks()) {
        if (!task || !task->Cfg()) continue;
        // Claimed daily tasks stay listed, while achievements drop out once complete.
        if (tasktag == TaskState::Daily && task->Cfg()->type() == 1) temp.push_back(task);
        else if (tasktag == TaskState::Achievement && task->Cfg()->type() == 2 && !task->Complate()) temp.push_back(task);
    }
    // Claimable tasks rank 0, open ones 1 and claimed ones 2. If tasks 1 and 5 are claimable and 2
    // is open, 2 comes last; once 1 is claimed it moves behind 2. The stable sort keeps
    // TaskManager's order among equals.
    auto rank = [](const TaskManager::RuntimeTaskData& t) { return t.CanComplate() ? 0 : t.Complate() ? 2 : 1; };
    std::stable_sort(temp.begin(), temp.end(), [&](const auto& a, const auto& b) { return rank(*a) < rank(*b); });
    for (std::size_t i = 0; i < temp.size(); ++i) {
        TaskDailyItem* cell = pool.Spawn();
        if (!cell) break;
        cell->Init(this, temp[i]);
        cell->transform().SetSiblingIndex(static_cast<int>(i) + 1);  // after the template
        cell->gameObject().SetActive(true);
        items.emplace_back(cell);
    }
}

void TaskPanel::RedDots() {
    SetActive(daily_red_point, TaskManager::Instance().HasDailyComplate());
    SetActive(achievement_red_point, TaskManager::Instance().HasAchievementComplate());
}

void TaskPanel::Tabs() {
    auto tab = [](engine::Button* b, bool selected) {
        if (!b) return;
        engine::Transform& t = b->transform();
        // The first child is the selected look and the second the unselected one; a button with
        // fewer children is tolerated.
        if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(selected);
        if (t.childCount() > 1) t.GetChild(1)->gameObject().SetActive(!selected);
    };
    tab(daily_btn.Get(), tasktag == TaskState::Daily);
    tab(achievement_btn.Get(), tasktag == TaskState::Achievement);
}

void TaskPanel::OnDaily() {
    if (tasktag == TaskState::Daily) return;
    tasktag = TaskState::Daily;
    Refresh();
}

void TaskPanel::OnAchievenment() {
    if (tasktag == TaskState::Achievement) return;
    tasktag = TaskState::Achievement;
    Refresh();
}

void TaskPanel::OnEnable() {
    BaseUI::OnEnable();
    MsgCenter::Instance().RegisterObserver(MsgType::TaskEvent, EventListenerDelegate::Bind<&TaskPanel::OnMsg>(this), 1);
    MsgCenter::Instance().RegisterObserver(MsgType::TaskComplete, EventListenerDelegate::Bind<&TaskPanel::OnMsg>(this), 0);
}

void TaskPanel::OnDisable() {
    // Skips the bus if it no longer exists, as can happen at shutdown, instead of asking Instance
    // for it.
    if (MsgCenter::HasInstance()) {
        MsgCenter::Instance().RemoveObserver(MsgType::TaskEvent, EventListenerDelegate::Bind<&TaskPanel::OnMsg>(this));
        MsgCenter::Instance().RemoveObserver(MsgType::TaskComplete, EventListenerDelegate::Bind<&TaskPanel::OnMsg>(this));
    }
    BaseUI::OnDisable();
}

void TaskPanel::OnMsg(MsgType type, const MsgArgs&) {
    if (type == MsgType::TaskEvent) {
        RedDots();
        // Cells are not sorted again here, so a task that becomes claimable keeps its row until
        // the next List.
        for (auto& r : items)
            if (TaskDailyItem* c = r.Get()) c->Refresh();
    } else {
        List();
        RedDots();
    }
}
