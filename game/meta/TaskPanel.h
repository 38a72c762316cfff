#pragma once
// Daily tasks and achievements in two tabs, one cell per task; a finished task's cell claims its
// diamonds. The advert task's cell plays a rewarded advert while it is not yet claimable.
#include <any>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/pool/ComponentPool.h"
#include "framework/ui/BaseUI.h"
#include "player/TaskManager.h"
#include "player/TaskType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class TaskPanel;

class TaskDailyItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> diamond, des, all;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::GameObject> complete_img, can_get_img;
    engine::Ref<engine::Image> task_img;
    engine::Ref<TaskPanel> task_panel;
    std::shared_ptr<TaskManager::RuntimeTaskData> data;
    bool showAD = false;

    void Init(TaskPanel* panel, std::shared_ptr<TaskManager::RuntimeTaskData> task);
    void Refresh();
    void RefreshAchievement();
    void OnTaskComplete();
    // The claim: diamonds first, the task completes only when they were credited.
    void SubmitTask();

protected:
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    int Stage() const;
    void PlayAd();
};

class TaskPanel : public BaseUI {
public:
    static constexpr const char* kAdKey = "video_Task";

    engine::Ref<TaskDailyItem> daily;
    engine::Ref<engine::Button> daily_btn, achievement_btn;
    engine::Ref<engine::GameObject> daily_red_point, achievement_red_point;
    TaskState tasktag = TaskState::Daily;
    std::vector<engine::Ref<TaskDailyItem>> items;

    void Init();
    void OnDaily();
    void OnAchievenment();

protected:
    void Awake() override;
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void List();
    void RedDots();
    void Tabs();
    void OnMsg(MsgType type, const MsgArgs& args);

    ComponentPool<TaskDailyItem> pool;
    std::vector<std::shared_ptr<TaskManager::RuntimeTaskData>> temp;
};
