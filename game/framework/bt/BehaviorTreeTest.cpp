/*
 * Runs trees written as JSON on a real GameObject and checks their answers, hook order, variables
 * and error texts. Attach loads the data, gives it to a BehaviorTree component and records each
 * final answer in finished; Frames then advances the engine. Probe tasks write their hooks to one
 * static list, from which the tests read the order of execution. That list and the global
 * variables outlive a single test, so SetUp clears both.
 */
#include "framework/bt/BehaviorTree.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "framework/bt/UtilityTasks.h"
#include "framework/log/LogCapture.h"

using bt::TaskStatus;
using nlohmann::json;

namespace {

// Answers what the test sets, and counts its hooks.
struct Probe : bt::Action {
    // Static because the loader creates the probes: the test holds no pointer to them, and a
    // shared list also shows the order between tasks.
    static inline std::vector<std::string> calls;
    // Filled from the data and put before each entry, as in "a:start".
    std::string tag;
    TaskStatus answer = TaskStatus::Success;

protected:
    void OnStart() override { calls.push_back(tag + ":start"); }
    TaskStatus OnUpdate() override {
        calls.push_back(tag + ":tick");
        return answer;
    }
    void OnEnd() override { calls.push_back(tag + ":end"); }
};

class BehaviorTreeTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bt::TreeLoader::RegisterTypes();
        engine::TypeRegistry::Register<Probe, bt::Task>("ProbeTask").Field("tag", &Probe::tag);
        Probe::calls.clear();
        bt::Globals().Clear();
        root = engine::GameObject::Create("root");
        // Gives root/Visuals/Hand, the path that the FindChild and SetActive nodes look up. The
        // inner call makes Visuals first, as the parent of Hand.
        engine::GameObject::Create("Hand", &engine::GameObject::Create("Visuals", &root->transform())->transform());
    }
    std::unique_ptr<bt::Task> Load(const json& data) { return bt::TreeLoader::Build(data, root->transform(), "test", errors); }
    // Load faults stay in errors for the test to assert on; the tree then has a null root and does
    // not run.
    bt::BehaviorTree* Attach(const json& data) {
        auto* tree = root->AddComponent<bt::BehaviorTree>();
        tree->SetRoot(Load(data));
        // Setting this after SetRoot loses no answer, because starting a tree does not tick it.
        tree->onFinished = [this](bt::BehaviorTree&, TaskStatus s) { finished.push_back(s); };
        return tree;
    }
    engine::GameObject* root = nullptr;
    std::vector<std::string> errors;
    std::vector<TaskStatus> finished;
};

}  // namespace

TEST_F(BehaviorTreeTest, SequenceAndSelectorRunInOrderAndWaitWhileRunning) {
    // Selector[Sequence[a, fail b], Sequence[Wait 0.1, c]] : a b (fails) then waits, then c.
    const json data = {{"type", "Selector"},
                       {"children",
                        {{{"type", "Sequence"}, {"children", {{{"type", "ProbeTask"}, {"tag", "a"}}, {{"type", "Inverter"}, {"children", {{{"type", "Succeed"}}}}}, {{"type", "ProbeTask"}, {"tag", "never"}}}}},
                         {{"type", "Sequence"}, {"children", {{{"type", "Wait"}, {"seconds", 0.1}}, {{"type", "ProbeTask"}, {"tag", "c"}}}}}}}};
    bt::BehaviorTree* tree = Attach(data);
    ASSERT_TRUE(errors.empty()) << errors.front();
    Frames(1);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running);
    // One frame covers the whole first Sequence: a succeeds, the Inverter turns Succeed into
    // Failure, and the Selector moves straight on to the Wait. "never" must not appear.
    EXPECT_EQ(Probe::calls, (std::vector<std::string>{"a:start", "a:tick", "a:end"}));
    Frames(5);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    EXPECT_EQ(Probe::calls.back(), "c:end");
    EXPECT_EQ(finished, (std::vector<TaskStatus>{TaskStatus::Success}));
    Frames(3);
    EXPECT_EQ(finished.size(), 1u) << "a finished tree is not ticked again";

    // Deactivating stops it; activating starts it over from the root.
    Probe::calls.clear();
    // Goes through OnDisable and OnEnable, hence StopTree and Restart. Since calls was just
    // emptied, its first entry shows where the new run began.
    root->SetActive(false);
    root->SetActive(true);
    Frames(1);
    EXPECT_EQ(Probe::calls.front(), "a:start");
}

TEST_F(BehaviorTreeTest, StoppingARunningTreeEndsItsRunningTasks) {
    // Both children stay busy: the Wait needs 10 seconds, and the unset global/go reads as false,
    // so the comparison with true fails and UntilSuccess keeps running.
    bt::BehaviorTree* tree = Attach({{"type", "Parallel"}, {"children", {{{"type", "Wait"}, {"seconds", 10}}, {{"type", "UntilSuccess"}, {"children", {{{"type", "CompareSharedBool"}, {"variable", "global/go"}, {"compareTo", true}}}}}}}});
    ASSERT_TRUE(errors.empty()) << errors.front();
    Frames(2);
    EXPECT_TRUE(tree->root()->IsRunning());
    tree->StopTree();
    EXPECT_FALSE(tree->root()->IsRunning());
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Inactive);
    Frames(2);
    // A stopped tree has given no answer, so onFinished must stay silent, also in later frames.
    EXPECT_TRUE(finished.empty());
}

TEST_F(BehaviorTreeTest, SharedVariablesBindToTreeAndGlobalSlots) {
    // Starts as false so that the true read at the end can only come from the SetSharedBool node.
    bt::SetGlobal("guideRunning", false);
    bt::BehaviorTree* tree = Attach(
        {{"type", "Sequence"},
         {"children",
          {{{"type", "SetSharedBool"}, {"targetVariable", "global/guideRunning"}, {"targetValue", true}},
           {{"type", "FindChild"}, {"parent", "self"}, {"path", "Visuals/Hand"}, {"result", "hand"}},
           {{"type", "SetActive"}, {"target", "Visuals/Hand"}, {"active", false}},
           {{"type", "CompareSharedInt"}, {"variable", "count"}, {"compareTo", 3}}}}});
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Attach has already started the tree, and declared variables are copied in Restart alone, so
    // the second start below is needed for count to be 3.
    tree->initialVariables = {{"count", 3}};
    tree->variables().Set("self", engine::Ref<engine::GameObject>(root));
    tree->Restart();
    // One frame is enough, as all four children answer at once and Sequence carries on within the
    // tick.
    Frames(1);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    EXPECT_TRUE(bt::GlobalBool("guideRunning"));
    // Gives null if hand is missing or holds another type; the next check covers both that and an
    // empty reference.
    const auto* hand = std::any_cast<engine::Ref<engine::Transform>>(tree->variables().Find("hand"));
    ASSERT_TRUE(hand && hand->Get());
    EXPECT_EQ(hand->Get()->name(), "Hand");
    EXPECT_FALSE(hand->Get()->gameObject().activeSelf());
}

TEST_F(BehaviorTreeTest, BadDataIsReportedAndBuildsNothing) {
    struct Case {
        json data;
        std::string error;
    };
    // Each text is a part of the expected first message. The "Nope" case shows that an unknown
    // reference is caught while building, and that one bad child discards the whole tree.
    const Case cases[] = {
        {{{"type", "NoSuchTask"}}, "'NoSuchTask' is no task class"},
        {{{"type", "Wait"}, {"seconds", "long"}}, "Wait.seconds: value does not fit"},
        {{{"type", "Wait"}, {"minutes", 1}}, "Wait.minutes: 'Wait' has no such field"},
        {{{"type", "Wait"}, {"children", json::array()}}, "'Wait' takes no children"},
        {{{"type", "Sequence"}, {"children", {{{"type", "Succeed"}}, {{"type", "SetActive"}, {"target", "Nope"}}}}}, "target: value does not fit"},
        {{{"type", "Selector"}}, "needs children"},
        {json::array(), "a node must be an object"},
    };
    for (const Case& c : cases) {
        // Build appends, so without this front() would still show the previous case's message.
        errors.clear();
        EXPECT_EQ(Load(c.data), nullptr) << c.data.dump();
        // Must stop the test here, as front() on an empty vector is undefined.
        ASSERT_FALSE(errors.empty()) << c.data.dump();
        EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
        // rfind from position 0 matches only at the very start, so this checks the "test" label
        // passed by Load.
        EXPECT_EQ(errors.front().rfind("test: ", 0), 0u) << errors.front();
    }
}

TEST_F(BehaviorTreeTest, AMissingGlobalReadsItsDefaultAndLogsOnce) {
    LogCapture log;
    EXPECT_FALSE(bt::GlobalBool("neverDefined"));
    EXPECT_EQ(bt::GlobalInt("neverDefined"), 0);
    int lines = 0;
    for (const auto& l : log.lines) lines += l.find("neverDefined") != std::string::npos;
    // Two typed reads, one line. The record of reported names lasts for the whole process, so this
    // name must not be read by another test first.
    EXPECT_EQ(lines, 1);
    // The type is spelled out because GlobalInt finds nothing but an exact int32.
    bt::SetGlobal("currentRunning", std::int32_t{4});
    EXPECT_EQ(bt::GlobalInt("currentRunning"), 4);
}
