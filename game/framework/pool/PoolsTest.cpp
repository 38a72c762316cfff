/*
 * Checks the pools of scene objects, components and plain objects, then ResourcesBuilder, which
 * puts a pool behind each resource path. The engine pool tests follow copies through spawn,
 * recycle and destroy, and read error lines from the fixture's errors list. Object::Destroy takes
 * effect later, so tests run a frame before they expect a reference to be empty, whereas
 * DestroyImmediate needs no frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "framework/pool/ComponentPool.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/pool/ListPool.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ResourcesBuilder.h"
#include "framework/pool/UObjectPool.h"

namespace {

using engine::GameObject;

// Shared by all Coin instances, so SetUp sets it back to 0 for each test.
int g_awakes = 0;

// Its value shows that a copy carries the template's data, and its Awake counter shows when an
// object first becomes active.
class Coin : public engine::Behaviour {
public:
    int value = 1;

protected:
    void Awake() override { ++g_awakes; }
};

class PoolsTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Templates::Clear();
        g_awakes = 0;
    }
    void TearDown() override {
        // Templates registered by the derived fixture capture its this pointer, so they must be
        // gone before the fixture is.
        engine::Templates::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(PoolsTest, CopiesAreReusedFirstInFirstOut) {
    GameObject* tpl = GameObject::Create("Orc");
    GameObjectPool pool;
    int built = 0, spawned = 0, recycled = 0;
    pool.Builded = [&](GameObject*) { ++built; };
    pool.Spawned = [&](GameObject*) { ++spawned; };
    pool.Recycled = [&](GameObject*) { ++recycled; };
    pool.CreatePool(tpl, 0);
    GameObject* a = pool.Spawn();  // empty pool: builds one
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(a->name(), "Orc(Clone)");
    GameObject* b = pool.Spawn();
    EXPECT_NE(a, b);
    EXPECT_TRUE(pool.Recycle(a));
    EXPECT_TRUE(pool.Recycle(b));
    // a was given back before b, so it leaves the queue first.
    EXPECT_EQ(pool.Spawn(), a);
    EXPECT_EQ(pool.Spawn(), b);
    EXPECT_EQ(built, 2);
    // Four spawns needed just two builds, since the last two took copies from the queue.
    EXPECT_EQ(spawned, 4);
    EXPECT_EQ(recycled, 2);

    // Given back twice, or never handed out: refused with the pool's error line.
    EXPECT_TRUE(pool.Recycle(a));
    // a is still known to the pool, but its used flag is already false, so the second return is
    // refused.
    EXPECT_FALSE(pool.Recycle(a));
    // The template was never entered among the copies, so it is refused as well.
    EXPECT_FALSE(pool.Recycle(tpl));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Orc(Clone) not belong to pool!");
    EXPECT_EQ(errors[1], "Orc not belong to pool!");

    // A second template is refused; the first stays.
    GameObject* other = GameObject::Create("Goblin");
    pool.CreatePool(other, 3);
    EXPECT_EQ(errors.back(), "Goblin has already been created!");
    EXPECT_EQ(pool.Template(), tpl);
    // The one free copy is a; the refused call returned before building any of its three.
    EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST_F(PoolsTest, APoolThatRunsDryWithManyCopiesOutGrowsByHalf) {
    GameObject* tpl = GameObject::Create("Bolt");
    GameObjectPool pool;
    int built = 0;
    std::vector<GameObject*> recycled;
    pool.Builded = [&](GameObject*) { ++built; };
    pool.Recycled = [&](GameObject* g) { recycled.push_back(g); };
    pool.growByHalfFrom = 4;
    pool.CreatePool(tpl, 0);
    std::vector<GameObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool.Spawn());
    EXPECT_EQ(built, 3);  // below the threshold: one copy at a time
    EXPECT_EQ(pool.FreeCount(), 0u);

    out.push_back(pool.Spawn());  // the fourth out: two spares beside it
    // Three built earlier, one for this spawn and 4 / 2 = 2 spares make 6.
    EXPECT_EQ(built, 6);
    EXPECT_EQ(pool.UsedCount(), 4u);
    EXPECT_EQ(pool.FreeCount(), 2u);
    ASSERT_EQ(recycled.size(), 2u);  // spares are treated as given back
    for (GameObject* spare : recycled) EXPECT_FALSE(pool.IsUsed(spare));
    // Spares join the same queue, so they come out in the order they were built and nothing new is
    // made.
    EXPECT_EQ(pool.Spawn(), recycled[0]);
    EXPECT_EQ(pool.Spawn(), recycled[1]);
    EXPECT_EQ(built, 6);
    EXPECT_TRUE(pool.IsUsed(recycled[1]));

    out.push_back(pool.Spawn());  // a seventh out, dry again: three more
    // Seven are out, so 7 / 2 = 3 spares join the copy just built: 6 + 1 + 3 = 10.
    EXPECT_EQ(built, 10);
    EXPECT_EQ(pool.FreeCount(), 3u);

    // Off by default: one copy per dry spawn.
    GameObjectPool plain;
    plain.CreatePool(tpl, 0);
    for (int i = 0; i < 8; ++i) plain.Spawn();
    EXPECT_EQ(plain.FreeCount(), 0u);
    EXPECT_EQ(plain.UsedCount(), 8u);
}

TEST_F(PoolsTest, SpawnSkipsCopiesDestroyedWhileFree) {
    GameObject* tpl = GameObject::Create("Arrow");
    GameObjectPool pool;
    pool.CreatePool(tpl, 2);
    EXPECT_EQ(pool.FreeCount(), 2u);
    GameObject* a = pool.Spawn();
    GameObject* b = pool.Spawn();
    pool.Recycle(a);
    pool.Recycle(b);
    engine::Object::DestroyImmediate(a);
    // a is still queued, but its reference now gives null, so Spawn drops that entry and moves on
    // to b.
    EXPECT_EQ(pool.Spawn(), b);
    const int bId = b->GetInstanceID();  // its memory may go to the next object: compare identities
    engine::Object::DestroyImmediate(b);  // handed out: stays counted until a forced Destroy
    GameObject* c = pool.Spawn();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->GetInstanceID(), bId);
    // The dead b and the live c both count, because destroying a copy outside the pool does not
    // touch its bookkeeping.
    EXPECT_EQ(pool.UsedCount(), 2u);
    engine::Ref<GameObject> cref(c);
    pool.Destroy(true);
    // The forced call walks every entry marked as used, b's included, and so brings the count down
    // to 0.
    EXPECT_EQ(pool.UsedCount(), 0u);
    Frames(1);
    EXPECT_FALSE(cref);
    // The template stays, so the pool builds again.
    EXPECT_NE(pool.Spawn(), nullptr);
}

TEST_F(PoolsTest, ComponentPoolsCopyBesideTheTemplateOrUnderTheirParent) {
    GameObject* root = GameObject::Create("Root");
    GameObject* tplGo = GameObject::Create("Coin", &root->transform());
    Coin* tpl = tplGo->AddComponent<Coin>();
    tpl->value = 7;
    ComponentPool<Coin> beside;
    beside.CreatePool(tpl, 1);
    Coin* c = beside.Spawn();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, tpl);
    // The copy takes the value set on the template component, not the default of 1.
    EXPECT_EQ(c->value, 7);
    // Without a parent of its own, the pool uses the template's current parent.
    EXPECT_EQ(c->transform().parent(), &root->transform());

    GameObject* box = GameObject::Create("Box");
    UObjectPool<Coin> under;
    under.CreatePool(tpl, 0, &box->transform());
    Coin* d = under.Spawn();
    EXPECT_EQ(d->transform().parent(), &box->transform());
    // Removes the entry and lowers the count at once, even though the scene object itself goes
    // later.
    under.Destroy(d);
    EXPECT_EQ(under.UsedCount(), 0u);
    // The parent gone: copies go beside the template again.
    engine::Object::DestroyImmediate(box);
    // The pool's reference to box is now empty, so BuildGameObject falls back to the template's
    // parent.
    EXPECT_EQ(under.Spawn()->transform().parent(), &root->transform());
}

TEST_F(PoolsTest, PlainObjectPoolsCountAndWarnOnADoubleRelease) {
    int gets = 0, releases = 0, news = 0;
    vomu::ObjectPool<std::vector<int>> pool([&](std::vector<int>&) { ++gets; },
                                            [&](std::vector<int>& v) { ++releases; v.clear(); },
                                            [&](std::vector<int>&) { ++news; });
    auto a = pool.Get();
    a->push_back(3);
    auto b = pool.Get();
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);
    pool.Release(a);
    EXPECT_EQ(pool.countInactive(), 1);
    pool.Release(a);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Internal error. Trying to destroy object that is already released to pool.");
    EXPECT_EQ(pool.countInactive(), 2);  // pushed all the same
    // The stack holds a twice, and its top entry is handed out first.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_TRUE(a->empty());
    // The get action ran for a, b and a again, but the new action just for the two objects made.
    EXPECT_EQ(gets, 3);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(news, 2);

    // ListPool keeps one static pool per element type, which lives until the program ends and is
    // shared by all users of that type.
    auto list = vomu::ListPool<int>::Get();
    list->assign({1, 2, 3});
    vomu::ListPool<int>::Release(list);
    auto again = vomu::ListPool<int>::Get();
    // The test still holds its own handle, so it can check that the very same list came back, now
    // cleared.
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
}

// Adds one registered template whose builder counts its runs, which shows how often a path is
// really loaded.
class ResourcesBuilderTest : public PoolsTest {
protected:
    void SetUp() override {
        PoolsTest::SetUp();
        engine::Templates::Register("Effect/UiEffect/Spark", [this](GameObject& root) {
            ++loads;
            root.SetName("Spark");
            root.AddComponent<Coin>();
        });
    }
    int loads = 0;
};

TEST_F(ResourcesBuilderTest, OneTemplatePerPathCopiesComeInactiveAndParkUnderTheHolder) {
    ResourcesBuilder& rb = ResourcesBuilder::Instance();
    GameObject* a = rb.GetGameObject("Effect/UiEffect/Spark");
    GameObject* b = rb.GetGameObject("Effect/UiEffect/Spark");
    ASSERT_TRUE(a && b);
    // The second request finds the pool already made, so the template is built just once.
    EXPECT_EQ(loads, 1);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // The template is built under an inactive parent and kept inactive, and its copies start out
    // inactive too.
    EXPECT_EQ(g_awakes, 0);  // neither the template nor the copies woke
    a->SetActive(true);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(g_awakes, 1);

    rb.Recycle(a);
    GameObject* holder = rb.Holder("Effect/UiEffect/Spark");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "Effect/UiEffect/Spark");
    EXPECT_EQ(holder->transform().parent(), &rb.transform());
    EXPECT_EQ(a->transform().parent(), &holder->transform());
    EXPECT_FALSE(a->activeSelf());
    // a is the only copy waiting in the queue, so it is handed out again.
    EXPECT_EQ(rb.GetGameObject("Effect/UiEffect/Spark"), a);

    // Not one of its copies: destroyed.
    GameObject* stranger = GameObject::Create("Stranger");
    engine::Ref<GameObject> ref(stranger);
    // The builder has no record of this object, so it destroys it and logs nothing.
    rb.Recycle(stranger);
    rb.Recycle(nullptr);
    Frames(1);
    EXPECT_FALSE(ref);
    engine::Ref<GameObject> bref(b);
    rb.Destroy(b);
    Frames(1);
    EXPECT_FALSE(bref);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesBuilderTest, SparesOfABurstParkUnderTheHolderAndComeBackLikeAnyCopy) {
    ResourcesBuilder& rb = ResourcesBuilder::Instance();
    std::vector<GameObject*> out;
    // The last pass brings the number of copies out up to the threshold, which triggers the
    // spares.
    for (std::size_t i = 0; i < ResourcesBuilder::kGrowByHalfFrom; ++i) out.push_back(rb.GetGameObject("Effect/UiEffect/Spark"));
    GameObject* holder = rb.Holder("Effect/UiEffect/Spark");
    ASSERT_NE(holder, nullptr);
    const int spares = holder->transform().childCount();
    EXPECT_EQ(spares, static_cast<int>(ResourcesBuilder::kGrowByHalfFrom / 2));
    GameObject* spare = rb.GetGameObject("Effect/UiEffect/Spark");
    ASSERT_NE(spare, nullptr);
    // Handing out a copy neither moves nor activates it; the caller does both.
    EXPECT_EQ(spare->transform().parent(), &holder->transform());
    EXPECT_FALSE(spare->activeSelf());
    EXPECT_EQ(g_awakes, 0);
    // Handed out, it is one of the builder's copies: it comes back to the pool, not destroyed.
    engine::Ref<GameObject> ref(spare);
    rb.Recycle(spare);
    Frames(1);
    EXPECT_TRUE(ref);
    // The spare never left the holder, so giving it back does not change the child count.
    EXPECT_EQ(holder->transform().childCount(), spares);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesBuilderTest, AMissingPathIsLoggedOnEveryAttempt) {
    ResourcesBuilder& rb = ResourcesBuilder::Instance();
    EXPECT_EQ(rb.GetGameObject("Effect/None"), nullptr);
    EXPECT_EQ(rb.GetGameObject("Effect/None"), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Effect/None 资源不存在!");
    EXPECT_EQ(errors[1], "Effect/None 资源不存在!");
    // Comes after the check on errors because this call logs a third line.
    EXPECT_EQ(rb.CreatePool("Effect/None"), nullptr);
}

TEST_F(ResourcesBuilderTest, QueuedRequestsRunWithinTheBudgetAndCanBeCancelled) {
    ResourcesBuilder& rb = ResourcesBuilder::Instance();
    std::vector<std::string> done;
    // Makes a callback that notes its tag, whether it got an object and its first argument. The
    // tag is captured by value because the callback runs after note has returned.
    auto note = [&](std::string tag) {
        return [&done, tag](GameObject* go, const std::vector<std::any>& args) {
            done.push_back(tag + (go ? " spawned" : " null") + (args.empty() ? "" : " " + std::any_cast<std::string>(args[0])));
        };
    };
    const auto first = rb.GetRequest("Effect/UiEffect/Spark", note("a"), {std::string("x")});
    // Numbers are raised before use, so the first request gets 1.
    EXPECT_EQ(first, 1u);
    const auto cancelled = rb.GetRequest("Effect/UiEffect/Spark", note("never"));
    rb.GetRequest("Effect/Missing", note("b"));
    rb.GetRequest("Effect/UiEffect/Spark", note("c"));
    rb.CanceRequest(cancelled);
    // An unknown number is ignored.
    rb.CanceRequest(999);
    // Requests are just queued here; callbacks wait for the frame.
    EXPECT_TRUE(done.empty());
    Frames(1);
    // The missing path still gets its callback, with null, and the cancelled request leaves no
    // entry.
    EXPECT_EQ(done, (std::vector<std::string>{"a spawned x", "b null", "c spawned"}));

    // A slow callback overruns the budget once; the rest waits for the next frame.
    done.clear();
    rb.GetRequest("Effect/UiEffect/Spark", [&](GameObject*, const std::vector<std::any>&) {
        done.push_back("slow");
        std::this_thread::sleep_for(std::chrono::milliseconds(130));
    });
    rb.GetRequest("Effect/UiEffect/Spark", note("after"));
    Frames(1);
    EXPECT_EQ(done, (std::vector<std::string>{"slow"}));
    // The budget is checked before each request, so the slow one runs to its end and the next
    // stays queued.
    EXPECT_EQ(rb.QueuedRequests(), 1u);
    Frames(1);
    EXPECT_EQ(done, (std::vector<std::string>{"slow", "after spawned"}));
}

}  // namespace
