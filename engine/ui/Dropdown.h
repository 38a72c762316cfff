#pragma once
// A button showing the chosen option; a click opens a list of the options over everything (with
// a blocker behind it that closes the list), picking one sets the value.
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Image;
class RectTransform;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;
    };

    Event<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> o);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void RefreshShownValue();

    Ref<Text> captionText() const { return caption_; }
    void SetCaptionText(Ref<Text> t) { caption_ = t; RefreshShownValue(); }
    Ref<Image> captionImage() const { return captionImage_; }
    void SetCaptionImage(Ref<Image> i) { captionImage_ = i; RefreshShownValue(); }
    float itemHeight = 0.0f;  // 0: the dropdown's own height
    int itemFontSize = 32;

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The open list's option buttons (for tests and scripts), in option order.
    GameObject* listObject() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnCloned(const CloneMap& map) override {
        Selectable::OnCloned(map);
        caption_ = map.Map(caption_);
        captionImage_ = map.Map(captionImage_);
        list_.Reset();  // an open list belongs to the original
        blocker_.Reset();
    }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int v, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> caption_;
    Ref<Image> captionImage_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
