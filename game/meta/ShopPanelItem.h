#pragma once
// A general row of the shop: a diamond-priced box, or an offer bought with a number of watched
// adverts (`ShopButton` counts them, a few purchases a day). The diamond page lists the advert
// offers with it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"

namespace DezureduzE {
class StoreConfig;
}  // namespace DezureduzE
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ShopPrice {
// Takes a diamond price; false (with the floating tip) when it was not taken in full.
bool Pay(std::int32_t price);
}  // namespace ShopPrice

class ShopButton : public engine::Behaviour {
public:
    static constexpr const char* kAdPosition = "video_shoop";

    int id = 1;
    std::string adID = kAdPosition;
    int buyCount = 3;  // purchases a day
    int adPrice = 3;   // adverts per purchase
    engine::Ref<engine::Text> timesInfo;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::GameObject> no;  // the sold-out mark
    engine::Event<> onBuy;               // each completed purchase
    int curAdTimes = 0;
    int curBuyTimes = 0;
    static inline int lastFrame = -1;

    void Init(int rowId, int price);
    void OnInit();
    void Refresh();
    void OnAdBtn();
    // The advert's result.
    void OnAdResult(bool ret);

protected:
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
};

class ShopPanelItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> nameText, tipsText, adBuyText, buyCount;
    engine::Ref<ShopButton> adBuyBtn;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::GameObject> reward2xTrans;  // optional
    const DezureduzE::StoreConfig* config = nullptr;
    std::function<void(int)> onBuyCallback;

    void Init(const DezureduzE::StoreConfig* cfg, std::function<void(int)> callback);
    void RefreshBuyBtn();
    // A diamond row is granted only once its price was taken; an advert row when its adverts
    // are watched (the ShopButton calls this on each purchase).
    void OnBuy();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void OnDiamond(MsgType, const MsgArgs&) { RefreshBuyBtn(); }
};
