/*
 * Tests the reward burst, whose items scatter, pause and then home in on an end point, and the
 * popup label that rises, changes colour and switches itself off. Both fixtures build their
 * objects inactive, fill in the fields and only then activate them, since activation starts
 * behaviour that reads those fields. Time advances through Frames at 30 frames a second, and the
 * expected states follow from the elapsed time.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "skills/Fly.h"
#include "skills/PopupTextScript.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Seeds the global random generator so that every run scatters alike, and gives _randomSpeed equal
// ends, which fixes the speed at 3.
class FlyTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Random::Global().InitState(7);
        GameObject* go = GameObject::Create("Rewards");
        go->SetActive(false);
        GameObject* coin = GameObject::Create("Coin", &go->transform());
        coin->SetActive(false);
        fly = go->AddComponent<Fly>();
        fly->template_ = coin;
        fly->_randomSpeed = Vector2(3.0f, 3.0f);
        fly->count = 4.0f;
        go->SetActive(true);
    }
    Fly* fly = nullptr;
};

// Kill at the end of each case empties the list; without it the items of one case would count in
// the next, because bursts add up.
TEST_F(FlyTest, ABurstStartsCountRoundedUpItems) {
    struct Case {
        float count;
        size_t items;
    };
    for (Case c : {Case{2.5f, 3}, Case{0.0f, 0}, Case{-1.0f, 0}, Case{1.0f, 1}}) {
        fly->count = c.count;
        fly->Play(Vector3(0, 0, 0), Vector3(100, 0, 0));
        EXPECT_EQ(fly->flyDatas().size(), c.items) << c.count;
        for (const Fly::FlyData& d : fly->flyDatas()) EXPECT_TRUE(d._flyObj->gameObject().activeSelf());
        fly->Kill();
        EXPECT_TRUE(fly->flyDatas().empty());
    }
}

TEST_F(FlyTest, ItemsBurstPauseThenHomeInAndArriveEvenWithAnEmptyCurve) {
    fly->_randomWait = Vector2(0.4f, 0.4f);
    fly->_curve = engine::AnimationCurve();  // empty: full speed, not standing still forever
    fly->Play(Vector3(0, 0, 5), Vector3(6, 3, 5));
    // The handles are copied out first, because flyDatas drops an item once it arrives and the
    // last checks still need them.
    std::vector<engine::Ref<engine::Transform>> items;
    for (const Fly::FlyData& d : fly->flyDatas()) items.push_back(d._flyObj);
    Frames(6);  // burst (0.2 s) and into the pause
    std::vector<Vector3> held;
    for (auto& t : items) held.push_back(t->position());
    // Eleven frames are about 0.37 s, well before the pause ends at 0.2 + 0.4 = 0.6 s, so the
    // positions must match exactly.
    Frames(5);  // still pausing
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->position(), held[i]);
    Frames(150);
    EXPECT_TRUE(fly->flyDatas().empty());
    for (auto& t : items) {
        EXPECT_FALSE(t->gameObject().activeSelf());  // back in the pool
        EXPECT_EQ(t->position().z, 5.0f);            // depth never changes
    }
}

// The start lies 0.2 from the end, not exactly on it. One frame is far shorter than the 0.2 s
// burst, so arrival has to be noticed while the burst is still running.
TEST_F(FlyTest, AnItemStartingAtItsDestinationArrivesInTheFirstFrame) {
    fly->_randomSpeed = Vector2(0.5f, 0.5f);
    fly->Play(Vector3(1, 1, 0), Vector3(1.2f, 1, 0));
    Frames(1);
    EXPECT_TRUE(fly->flyDatas().empty());
}

// Each item carries its own end point. The second Play replaces the end point on the component,
// but the four older items, at the front of the list, keep theirs.
TEST_F(FlyTest, ASecondBurstKeepsTheFirstInFlight) {
    fly->Play(Vector3(0, 0, 0), Vector3(50, 0, 0));
    fly->Play(Vector3(0, 10, 0), Vector3(-50, 0, 0));
    EXPECT_EQ(fly->flyDatas().size(), 8u);
    EXPECT_EQ(fly->_endPos, Vector3(-50, 0, 0));
    EXPECT_EQ(fly->flyDatas().front()._endPos, Vector3(50, 0, 0));
}

// The label is a child of the object that gets switched off, so its local position shows the rise
// alone; high = 2 is the height it ends at.
class PopupTextScriptTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Word");
        root->SetActive(false);
        GameObject* label = GameObject::Create("Label", &root->transform());
        text = label->AddComponent<engine::TextMesh>();
        popup = root->AddComponent<PopupTextScript>();
        popup->LabelText = text;
        popup->high = 2.0f;
    }
    GameObject* root = nullptr;
    engine::TextMesh* text = nullptr;
    PopupTextScript* popup = nullptr;
};

TEST_F(PopupTextScriptTest, RisesTurnsOrangeAndDeactivatesAfterItsDuration) {
    root->SetActive(true);  // enabling pops it up
    Frames(9);              // 0.3 s: both tweens done
    EXPECT_NEAR(text->transform().localPosition().y, 2.0f, 1e-4f);
    EXPECT_EQ(text->color(), engine::Color(1.0f, 0.5f, 0.25f, 1.0f));
    Frames(16);  // 0.83 s
    EXPECT_FALSE(root->activeSelf());

    // Popup switches the inactive object on again by itself. The flag selects the yellow end
    // colour in place of the orange one.
    popup->Popup("+12", true);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(text->text(), "+12");
    Frames(10);
    EXPECT_EQ(text->color(), engine::Color(1.0f, 1.0f, 0.25f, 1.0f));
}

// The restart puts the height and colour back at once. At 27 frames the first run would be over,
// but the second is only 12 frames old; 13 more make 25, by which time a run has ended.
TEST_F(PopupTextScriptTest, ShownAgainItRestartsAndEndsAfterTheNewerStart) {
    root->SetActive(true);
    Frames(15);  // 0.5 s
    popup->Popup(false);
    EXPECT_EQ(text->transform().localPosition().y, 0.0f);
    EXPECT_EQ(text->color(), engine::Color::white);
    Frames(12);  // 0.9 s after the first start: the first end of life is cancelled
    EXPECT_TRUE(root->activeSelf());
    Frames(13);
    EXPECT_FALSE(root->activeSelf());
}

// During the delay only the label is hidden; the root stays active so that time goes on for the
// script. The rise waits too: at 11 frames, about 0.37 s, the label is shown and has just begun to
// climb.
TEST_F(PopupTextScriptTest, ADelayHidesTheLabelUntilItShows) {
    popup->delay = 0.3f;
    root->SetActive(true);
    EXPECT_FALSE(text->gameObject().activeSelf());
    Frames(5);
    EXPECT_FALSE(text->gameObject().activeSelf());
    EXPECT_EQ(text->transform().localPosition().y, 0.0f);
    Frames(6);
    EXPECT_TRUE(text->gameObject().activeSelf());
    EXPECT_GT(text->transform().localPosition().y, 0.0f);
}

}  // namespace
