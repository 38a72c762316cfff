#pragma once
// The hub of the side modes, three tabs: the two mini-games (tab 0, "Spec"), the limited-time
// dungeons (tab 1, "Daily") and the plot dungeons (tab 2, "Plot"). Every entry may be played a
// limited number of times a day: a mini-game bonus + 3, a dungeon bonus + its record's times
// (bonus: the day's extra dungeon entries). The hub counts mini-game entries; dungeon cells open
// the hero line-up, which counts them. A locked cell's cover takes its taps (with the lock text).
//
// Argument: "story" opens on tab 2, "daily" on tab 1, anything else on tab 0.
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/pool/ComponentPool.h"
#include "framework/ui/BaseUI.h"
#include "screens/ScreenKit.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
class GameObject;
}  // namespace engine
namespace DezureduzE {
class LimitedDungeonConfig;
class PlotdungeonConfig;
}  // namespace DezureduzE

// What the two kinds of dungeon cell share: count text, lock cover, reward icons, the tap.
class DungeonMenuCell : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> nameText, tipsText, countText;
    engine::Ref<engine::GameObject> reward_template;
    engine::Ref<engine::GameObject> lockTrans;
    engine::Ref<engine::Text> lockText;
    engine::Ref<engine::Button> tapBtn, lockBtn;

    // Today's count and the day's limit of this cell's dungeon.
    virtual int Count() const = 0;
    virtual int Limit() const = 0;
    virtual bool Locked() const = 0;
    virtual void Refresh() = 0;
    // Returns the reward icons.
    void Clear();
    void OnTap();
    // The cover's tap: the lock text as a toast, nothing else.
    void OnLockedTap() const;

protected:
    DungeonMenuCell() = default;
    DungeonMenuCell(const DungeonMenuCell& o);
    void OnCloned(const engine::CloneMap& map) override;
    void ShowRewards(const std::vector<std::int32_t>& ids);
    void RefreshCommon();
    virtual void RunCallback() = 0;

    RewardIconPool rewardItemPool;
    bool poolMade_ = false;
};

class DungeonMenuDailyItem : public DungeonMenuCell {
public:
    DungeonMenuDailyItem() = default;
    DungeonMenuDailyItem(const DungeonMenuDailyItem&) = default;

    const DezureduzE::LimitedDungeonConfig* config = nullptr;
    std::function<void(const DezureduzE::LimitedDungeonConfig&)> onTapCallback;

    void Init(const DezureduzE::LimitedDungeonConfig& cfg, std::function<void(const DezureduzE::LimitedDungeonConfig&)> cb);
    int Count() const override;
    int Limit() const override;
    bool Locked() const override;
    void Refresh() override;

protected:
    void RunCallback() override;
};

class DungeonMenuPlotItem : public DungeonMenuCell {
public:
    DungeonMenuPlotItem() = default;
    DungeonMenuPlotItem(const DungeonMenuPlotItem&) = default;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> flagTrans;
    const DezureduzE::PlotdungeonConfig* config = nullptr;
    std::function<void(const DezureduzE::PlotdungeonConfig&)> onTapCallback;

    void Init(const DezureduzE::PlotdungeonConfig& cfg, std::function<void(const DezureduzE::PlotdungeonConfig&)> cb);
    int Count() const override;
    int Limit() const override;
    bool Locked() const override;
    void Refresh() override;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void RunCallback() override;
};

class DungeonMenuPanel : public BaseUI {
public:
    static constexpr int kHookLevel = 20;
    static constexpr int kDigLevel = 200;
    static constexpr int kSpecTimes = 3;

    std::vector<engine::Ref<engine::GameObject>> scrollViews;
    std::vector<engine::Ref<engine::GameObject>> headerBtns;
    struct Spec {
        engine::Ref<engine::Text> count;
        engine::Ref<engine::GameObject> lock;
        engine::Ref<engine::Text> lockedText;
        std::vector<std::int32_t> rewardItemIds;
        engine::Ref<engine::GameObject> reward_template;
        RewardIconPool rewards;
    };
    Spec spec[2];
    engine::Ref<DungeonMenuDailyItem> cellTemplate_Daily;
    engine::Ref<DungeonMenuPlotItem> cellTemplate_Plot;

    int selected() const { return selected_; }
    const std::vector<engine::Ref<DungeonMenuDailyItem>>& dailyCells() const { return mCells_Daily; }
    const std::vector<engine::Ref<DungeonMenuPlotItem>>& plotCells() const { return mCells_Plot; }

    void Selected(int index);
    void OnHeaderTap(engine::GameObject* button);
    void OnSpec(int index);
    void OnDaily(const DezureduzE::LimitedDungeonConfig& cfg);
    void OnPlot(const DezureduzE::PlotdungeonConfig& cfg);
    void OnClose() { DestroySelf(); }
    void Refresh();
    void Clear();

    static bool CheckRedDot(int tab);
    static bool Check();

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void Update() override;

private:
    ComponentPool<DungeonMenuDailyItem> mCellPool_Daily;
    std::vector<engine::Ref<DungeonMenuDailyItem>> mCells_Daily;
    ComponentPool<DungeonMenuPlotItem> mCellPool_Plot;
    std::vector<engine::Ref<DungeonMenuPlotItem>> mCells_Plot;
    int selected_ = 0;
    bool specRewardsBuilt_ = false;
};
