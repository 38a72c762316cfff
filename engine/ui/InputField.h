#pragma once
// A one-line text entry: a click focuses it, typed text (Input::inputString) is added within the
// character limit and content type, Backspace deletes, Return or a click elsewhere ends the edit.
// The placeholder shows while the text is empty.
#include <string>

#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string t) { Set(std::move(t), true); }
    void SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }
    Ref<Text> textComponent() const { return textComponent_; }
    void SetTextComponent(Ref<Text> t);
    Ref<Graphic> placeholder() const { return placeholder_; }
    void SetPlaceholder(Ref<Graphic> g);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n) { characterLimit_ = n < 0 ? 0 : n; Set(text_, false); }
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t) { contentType_ = t; UpdateLabel(); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void OnCloned(const CloneMap& map) override {
        Selectable::OnCloned(map);
        textComponent_ = map.Map(textComponent_);
        placeholder_ = map.Map(placeholder_);
        focused_ = false;
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string t, bool notify);
    bool Accepts(uint32_t cp, const std::string& current) const;
    void UpdateLabel();

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;  // 0: none (counted in characters)
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
};

}  // namespace engine
