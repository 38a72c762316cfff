// The castle's buff bar: icons by id and by group, the first of two alike wins, a row without a
// duration shows full, only the first shown icon's fill moves, and a removed buff hides its icon.
#include "skills/BuffShow.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "skills/BuffTestSupport.h"

namespace {

using bufftest::MakeFighter;
using bufftest::TestFighter;

class BuffShowTest : public bufftest::BuffWorldTest {
protected:
    SkillBuffIcon* Icon(const char* name, int id, int group) {
        auto* go = engine::GameObject::Create(name, &bar->transform());
        auto* icon = go->AddComponent<SkillBuffIcon>();
        icon->m_buffID = id;
        icon->m_buffType = group;
        icon->m_icon = go->AddComponent<engine::Image>();
        icon->m_mask = engine::GameObject::Create("mask", &go->transform())->AddComponent<engine::Image>();
        bar->m_buffsIcon.emplace_back(icon);
        return icon;
    }
    static bool Add(TestFighter* f, int id) { return f->buffControl()->AddBuff(id, f, nullptr, {}); }

    BuffShow* bar = nullptr;
};

TEST_F(BuffShowTest, ShowsTheCastlesBuffsAndDrainsTheFirstIcon) {
    Buff(1, 6, 1, {{"duration", 10.0}, {"icon", std::string("UI/Buff/atk")}});
    Buff(2, 6, 2, {{"duration", 0.0}, {"persist", 1}});
    Buff(3, 6, 3, {{"duration", 20.0}});
    Start();
    TestFighter* castle = MakeFighter();
    bar = engine::GameObject::Create("Bar")->AddComponent<BuffShow>();
    bar->source = castle->buffControl();
    SkillBuffIcon* first = Icon("a", 1, 0);
    SkillBuffIcon* twin = Icon("b", 1, 0);
    SkillBuffIcon* byGroup = Icon("c", 0, 3);
    SkillBuffIcon* noDuration = Icon("d", 2, 0);
    Step(1);
    EXPECT_TRUE(first->Hide() && twin->Hide() && byGroup->Hide() && noDuration->Hide());

    ASSERT_TRUE(Add(castle, 1));
    ASSERT_TRUE(Add(castle, 2));
    ASSERT_TRUE(Add(castle, 3));
    Step(1);
    EXPECT_FALSE(first->Hide());
    EXPECT_TRUE(twin->Hide());  // two icons of one id: only the first
    EXPECT_FALSE(byGroup->Hide());
    EXPECT_EQ(byGroup->cfg(), GameDataHelp::Instance().GetBuffConfig(3));  // the group's buff row
    EXPECT_EQ(first->m_icon->sprite(), "UI/Buff/atk");
    EXPECT_FLOAT_EQ(noDuration->m_mask->fillAmount(), 1.0f);  // no division by a zero duration

    float groupFill = byGroup->m_mask->fillAmount();
    Step(32);  // 3.2 s: ticks at whole seconds
    EXPECT_LT(first->m_mask->fillAmount(), 0.8f);
    EXPECT_GT(first->m_mask->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(byGroup->m_mask->fillAmount(), groupFill);  // only the first shown icon ticks

    castle->buffControl()->RemoveBuffId(1);
    Step(2);
    EXPECT_TRUE(first->Hide());
    EXPECT_FALSE(first->gameObject().activeSelf());
}

}  // namespace
