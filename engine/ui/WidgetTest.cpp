// Behaviour of the widgets: buttons, toggles, sliders, drop-downs, input fields.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

// Each test gets a new fixture, and so a canvas of its own. The tests rely on one mapping: the
// canvas centre is the screen point (540, 960) and y grows upwards, so a widget at {0, 0} is hit
// by a tap there and one at {0, 400} by a tap at (540, 1360).
class WidgetTest : public mktest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = UiFactory::CreateCanvas("Canvas");
    }
    // Builds a 100 by 100 toggle with a 60 by 60 checkmark as its graphic. The start state is set
    // silently and before the group is joined; a null group makes a toggle that stands alone.
    Toggle* MakeToggle(const char* name, Vector2 pos, ToggleGroup* group, bool on) {
        Image* bg = Box(name, &canvas->transform(), pos, {100, 100});
        Image* mark = Box("Checkmark", &bg->transform(), {0, 0}, {60, 60}, Color::green);
        auto* t = bg->gameObject().AddComponent<Toggle>();
        t->SetIsOnWithoutNotify(on);
        t->SetGraphic(mark);
        t->SetGroup(group);
        return t;
    }
    Canvas* canvas = nullptr;
};

TEST_F(WidgetTest, ButtonReportsPressReleaseAndClickOnlyWhenInteractable) {
    Button* b = UiFactory::CreateButton("Btn", &canvas->transform(), "OK", {300, 120});
    std::vector<std::string> seen;
    b->onPointerDown.Add([&](PointerEventData&) { seen.push_back("down"); });
    b->onPointerUp.Add([&](PointerEventData&) { seen.push_back("up"); });
    b->onClick.Add([&] { seen.push_back("click"); });
    Frames(1);
    // A long press: down now, up two seconds later, then the click.
    Input::QueueMouseMove({540, 960});
    Input::QueueMouseButton(0, true);
    // Sixty frames stand for the two seconds, so a frame is 1/30 s here.
    Frames(60);
    // However long the hold, the click must wait for the release.
    EXPECT_EQ(seen, std::vector<std::string>{"down"});
    EXPECT_LT(b->GetComponent<Image>()->tint().r, 1.0f);  // pressed tint
    Input::QueueMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
    // The tint is checked one frame after the release events, not in the same frame.
    Frames(1);
    EXPECT_EQ(b->GetComponent<Image>()->tint(), Color::white);

    seen.clear();
    b->SetInteractable(false);
    Tap({540, 960});
    // Press() is the way in from code, without a pointer; both ways must stay silent on a disabled
    // button.
    b->Press();
    EXPECT_TRUE(seen.empty());
    Frames(1);
    EXPECT_EQ(b->GetComponent<Image>()->tint(), b->colors.disabledColor);
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOnAndSetWithoutNotifyIsSilent) {
    auto* group = canvas->gameObject().AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {-200, 0}, group, true);
    Toggle* b = MakeToggle("B", {0, 0}, group, false);
    Toggle* c = MakeToggle("C", {200, 0}, group, false);
    std::vector<std::string> changes;
    // The name is copied by an init-capture because the callbacks run after the loop, when the
    // list of pairs is gone. The string literal that the copied pointer refers to lives on.
    for (const auto& [t, name] : {std::pair{a, "a"}, std::pair{b, "b"}, std::pair{c, "c"}})
        t->onValueChanged.Add([&changes, n = name](bool on) { changes.push_back(std::string(n) + (on ? "+" : "-")); });
    Frames(1);

    Tap({540, 960});  // B
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    // The order matters: the toggle that loses its place reports "off" before the tapped one
    // reports "on".
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
    EXPECT_FLOAT_EQ(a->graphic()->fadeAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(b->graphic()->fadeAlpha(), 1.0f);

    changes.clear();
    Tap({540, 960});  // B again: the only one on stays on
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(changes.empty());

    // The silent setter still obeys the group: C on forces B off, and neither change reaches a
    // listener.
    c->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{c});

    group->SetAllowSwitchOff(true);
    // With switching off allowed, the last toggle may go off and leave the group with none on. The
    // same step was refused for B above, when it was tapped while on.
    c->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, std::vector<std::string>{"c-"});

    // Without a group a click just flips.
    Toggle* solo = MakeToggle("Solo", {0, 400}, nullptr, false);
    Frames(1);
    Tap({540, 1360});
    EXPECT_TRUE(solo->isOn());
}

TEST_F(WidgetTest, SliderClampsRoundsNotifiesAndFollowsThePointer) {
    Image* bg = Box("Slider", &canvas->transform(), {0, 0}, {500, 40});
    // The fill area stretches over the whole bar, so the anchors of the fill inside it are
    // fractions of the bar's width.
    GameObject* fillArea = UiFactory::CreateObject("Fill Area", &bg->transform());
    Rt(fillArea).Stretch();
    Image* fill = Box("Fill", &fillArea->transform(), {0, 0}, {0, 0}, Color::red);
    fill->rectTransform().Stretch();
    auto* s = bg->gameObject().AddComponent<Slider>();
    s->SetFillRect(&fill->rectTransform());
    // Only the maximum is set; the cases below show that the range starts at 0, which makes it 0
    // to 10.
    s->SetMaxValue(10);
    std::vector<float> values;
    s->onValueChanged.Add([&](float v) { values.push_back(v); });

    // Each row is a value to set, the whole-number switch and the value expected back: -4 and 42
    // land on the ends of the range, 3.6 rounds to 4, and NaN becomes 0. NaN needs its own row
    // because it fails every ordered comparison, so a clamp built on comparisons alone can let it
    // through.
    struct Case {
        float set;
        bool whole;
        float expect;
    } cases[] = {{3.25f, false, 3.25f}, {-4, false, 0}, {42, false, 10}, {3.6f, true, 4}, {std::nanf(""), false, 0}};
    for (const Case& c : cases) {
        s->SetWholeNumbers(c.whole);
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expect) << c.set;
    }
    // Drops what the cases reported, so the count at the end covers the pointer alone.
    values.clear();
    s->SetWholeNumbers(false);
    s->SetValueWithoutNotify(5);
    EXPECT_TRUE(values.empty());
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);
    // 5 in a range of 0 to 10 is 0.5, and the fill's right anchor must follow even when the value
    // is set silently.
    EXPECT_FLOAT_EQ(fill->rectTransform().anchorMax().x, 0.5f);

    Frames(1);
    // Pressing at 80 % of the bar and dragging to 20 %.
    Input::QueueMouseMove({540 - 250 + 400, 960});
    Input::QueueMouseButton(0, true);
    Frames(1);
    // The bar is 500 wide around x = 540, so its left edge is at 290. The press at 690 is 400 /
    // 500 = 0.8 of the way, which gives 8; the drag to 390 is 0.2, which gives 2.
    EXPECT_NEAR(s->value(), 8, 1e-3);
    Input::QueueMouseMove({540 - 250 + 100, 960});
    Frames(1);
    EXPECT_NEAR(s->value(), 2, 1e-3);
    Input::QueueMouseButton(0, false);
    Frames(1);
    // One report for the press and one for the drag; the release adds none.
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(WidgetTest, DropdownOpensAListAndPicksAnOption) {
    Image* box = Box("Dropdown", &canvas->transform(), {0, 0}, {400, 80});
    auto* d = box->gameObject().AddComponent<Dropdown>();
    Text* caption = UiFactory::CreateText("Label", &box->transform(), "", 30, Color::black);
    d->SetCaptionText(caption);
    d->AddOptions({"Low", "Medium", "High"});
    EXPECT_EQ(caption->text(), "Low");
    // -1 is no option's index, so it shows whether the callback ran at all.
    int changed = -1;
    d->onValueChanged.Add([&](int v) { changed = v; });
    d->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "Medium");
    EXPECT_EQ(changed, -1);
    Frames(1);

    Tap({540, 960});
    ASSERT_TRUE(d->isExpanded());
    Frames(1);
    // The third item sits two item heights below the list's top (the dropdown's bottom edge).
    Tap({540, 960 - 40 - 80 * 2 - 40});
    // The box is 80 high around y = 960, so its bottom edge is at 920. Items of 80 put the third
    // one between 760 and 680, and the tap lands on its middle, 720. Indices count from 0, hence 2
    // for "High".
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(caption->text(), "High");
    Frames(1);
    EXPECT_FALSE(d->isExpanded());

    // Tapping outside an open list closes it without a change.
    Tap({540, 960});
    ASSERT_TRUE(d->isExpanded());
    changed = -1;
    // This point misses both the box, which spans x 340 to 740 and y 920 to 1000, and the list
    // below it.
    Tap({100, 1800});
    Frames(1);
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(changed, -1);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextWithinItsRules) {
    Image* box = Box("Input", &canvas->transform(), {0, 0}, {400, 80});
    auto* field = box->gameObject().AddComponent<InputField>();
    Text* text = UiFactory::CreateText("Text", &box->transform(), "", 30, Color::black);
    Text* placeholder = UiFactory::CreateText("Placeholder", &box->transform(), "Enter a name", 30, Color::grey);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(5);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    std::string ended;
    int changes = 0;
    field->onValueChanged.Add([&](const std::string&) { ++changes; });
    field->onEndEdit.Add([&](const std::string& s) { ended = s; });
    EXPECT_TRUE(placeholder->enabled());
    Frames(1);

    Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    EXPECT_FALSE(placeholder->enabled());
    Input::QueueText("12a3-4567");
    Frames(1);
    EXPECT_EQ(field->text(), "12345");  // digits only, '-' only first, five at most
    Input::QueueKey(KeyCode::Backspace, true);
    Frames(1);
    // The key is released after one frame, so the press removes one character.
    Input::QueueKey(KeyCode::Backspace, false);
    Frames(1);
    EXPECT_EQ(field->text(), "1234");
    Input::QueueKey(KeyCode::Return, true);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "1234");
    // The text queued above arrives in one frame and counts as one change, and Backspace is the
    // second. Return ends the edit without a change of its own.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(text->text(), "1234");

    field->SetTextWithoutNotify("");
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(placeholder->enabled());
}

TEST_F(WidgetTest, CopiesOfWidgetsPointIntoTheCopy) {
    // The group sits on the canvas object, outside the toggle that gets copied, while the
    // checkmark, the slider and its fill lie inside. The test needs both kinds of reference.
    auto* group = canvas->gameObject().AddComponent<ToggleGroup>();
    Toggle* original = MakeToggle("T", {0, 0}, group, true);
    Slider* slider = Box("S", &original->transform(), {0, 0}, {100, 10})->gameObject().AddComponent<Slider>();
    Image* fill = Box("Fill", &slider->transform(), {0, 0}, {0, 0});
    slider->SetFillRect(&fill->rectTransform());
    GameObject* copyGo = Object::Instantiate(original->gameObject(), &canvas->transform());
    auto* copy = copyGo->GetComponent<Toggle>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->targetGraphic().Get(), copyGo->GetComponent<Image>());
    EXPECT_TRUE(copy->graphic()->transform().IsChildOf(copyGo->transform()));
    EXPECT_EQ(copy->group(), group);  // outside the copied tree: shared
    auto* copySlider = copyGo->GetComponentInChildren<Slider>();
    // The slider is nested below the copied root, so references held deeper in the tree must be
    // redirected as well.
    EXPECT_TRUE(copySlider->fillRect()->IsChildOf(copySlider->transform()));
    Frames(1);
    // The copy joined the group and, being on, turned the original off.
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{copy});
    EXPECT_FALSE(original->isOn());
}

}  // namespace
