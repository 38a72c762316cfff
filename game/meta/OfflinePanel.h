#pragma once
// What the mine earned while the game was closed: the time away, capped, turned into gold from
// the mine's current output, experience and rolled drops. Taken once, or three times over after
// a rewarded advert; the back key takes it once, so it is never lost.
#include <any>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ADButton;

class OfflinePanel : public BaseUI {
public:
    int limitMinute = 180;
    engine::Ref<engine::Text> info, goldInfo, expInfo;
    engine::Ref<engine::GameObject> itemInfo;
    engine::Ref<ADButton> adBtn;
    engine::Ref<engine::GameObject> btn;
    double gold = 0.0;
    std::int32_t exp = 0;
    // Item id and count, in the order first rolled.
    std::vector<std::pair<std::int32_t, std::int32_t>> items;
    std::int32_t offlineTime = 0;
    float wait_time = 3.0f;

    // The counted seconds for a time away: capped by the base and the Offline modifier.
    static std::int32_t CountedSeconds(std::int32_t away, int limitMinute, float offlineModifier);
    void GetItems();
    // Pays k times the earnings; only the first call of a showing pays.
    bool Give(int k);
    void OnGetBtn();
    void OnADComplate(bool ret);
    bool Taken() const { return taken_; }

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;

private:
    std::vector<engine::Ref<engine::GameObject>> cells_;
    bool taken_ = false;
};
