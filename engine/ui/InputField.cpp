/*
 * Turns each frame's typed text and key presses into an edited string and mirrors it in a text
 * label, with a placeholder while it is empty and unfocused. SetText, typing and a changed
 * character limit all pass through Set, which filters the string, refreshes the label and then
 * raises onValueChanged if asked. Focus starts by activation or selection; deselecting or
 * disabling the field ends the edit through DeactivateInputField, which raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The characters of a text, each as its own UTF-8 string (an ill-formed byte becomes U+FFFD).
std::vector<std::string> Chars(const std::string& s, std::vector<uint32_t>* cps = nullptr) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const utf8::Decoded d = utf8::Decode(s, i);
        if (cps) cps->push_back(d.codePoint);
        if (d.valid) {
            out.push_back(s.substr(i, d.length));
        } else {
            out.emplace_back();
            utf8::Append(out.back(), d.codePoint);
        }
        i += d.length;
    }
    return out;
}

}  // namespace

void InputField::SetTextComponent(Ref<Text> t) {
    textComponent_ = t;
    if (Text* tc = t.Get()) tc->SetSupportRichText(false);  // typed text is shown as typed
    UpdateLabel();
}

void InputField::SetPlaceholder(Ref<Graphic> g) {
    placeholder_ = g;
    UpdateLabel();
}

// Judges one character against the text accepted before it. For DecimalNumber, "1-2.5.6" becomes
// "12.56": the minus is not first and the second dot is a repeat. Control characters fail for
// every content type, so typed newlines never enter the text.
bool InputField::Accepts(uint32_t cp, const std::string& current) const {
    if (cp < 0x20 || cp == 0x7F) return false;
    switch (contentType_) {
        case ContentType::IntegerNumber:
            return (cp >= '0' && cp <= '9') || (cp == '-' && current.empty());
        case ContentType::DecimalNumber:
            return (cp >= '0' && cp <= '9') || (cp == '-' && current.empty()) ||
                   (cp == '.' && current.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
        default:
            return true;
    }
}

void InputField::Set(std::string t, bool notify) {
    // Keep only what could have been typed, within the limit.
    std::vector<uint32_t> cps;
    std::vector<std::string> chars = Chars(t, &cps);
    std::string clean;
    int n = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        // The limit counts accepted characters, not bytes or refused input: with a limit of 3,
        // "a\nbcd" gives "abc".
        if (characterLimit_ > 0 && n >= characterLimit_) break;
        if (!Accepts(cps[i], clean)) continue;
        clean += chars[i];
        ++n;
    }
    // Compared after filtering, so a keystroke that was refused raises no event.
    if (clean == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(clean);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* tc = textComponent_.Get()) {
        if (contentType_ == ContentType::Password) tc->SetText(std::string(Chars(text_).size(), '*'));
        else tc->SetText(text_ + (focused_ ? "|" : ""));
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // A field can lose focus while still selected; it then regains focus below without being
    // selected again.
    if (EventSystem::currentSelectedGameObject() != &gameObject()) EventSystem::SetSelectedGameObject(&gameObject());
    focused_ = true;
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    // Makes onEndEdit fire once per edit, even when a deselection is followed by OnDisable.
    if (!focused_) return;
    focused_ = false;
    UpdateLabel();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() {
    if (IsInteractable()) {
        focused_ = true;
        UpdateLabel();
    }
}
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnUpdateSelected() {
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Return)) {
        EventSystem::SetSelectedGameObject(nullptr);  // ends the edit
        return;
    }
    std::string t = text_;
    // Backspace removes a whole character, however many bytes it has, before this frame's typed
    // text is appended.
    if (Input::GetKeyDown(KeyCode::Backspace) && !t.empty()) {
        std::vector<std::string> chars = Chars(t);
        chars.pop_back();
        t.clear();
        for (auto& c : chars) t += c;
    }
    t += Input::inputString();
    if (t != text_) Set(std::move(t), true);
}

void InputField::OnEnable() { UpdateLabel(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace engine
