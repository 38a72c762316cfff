// Components, look-ups and copies.
#include <gtest/gtest.h>

#include <string>

#include "EngineTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// Keeps its Awake count in a plain field, which Instantiate copies along with hp, so a copy goes
// on counting from the original's number.
class Health : public Behaviour {
public:
    int hp = 10;
    int awakes = 0;
    Ref<Transform> target;

protected:
    void Awake() override { ++awakes; }
    // Called on the copy: the map turns a transform inside the cloned tree into its counterpart
    // there and hands back one from outside unchanged.
    void OnCloned(const CloneMap& map) override { target = map.Map(target); }
};

// Adds nothing to Health; it gives the look-ups a derived type that must also be found by its
// base.
class Armor : public Health {};

class Boxy : public Transform {
public:
    int changes = 0;

protected:
    void OnTransformChanged() override { ++changes; }
};

class GameObjectTest : public mktest::EngineTest {};

TEST_F(GameObjectTest, ComponentLookups) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", &root->transform());
    GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
    auto* h = root->AddComponent<Health>();
    auto* a = leaf->AddComponent<Armor>();
    EXPECT_EQ(root->GetComponent<Health>(), h);
    EXPECT_EQ(leaf->GetComponent<Health>(), a);  // by base type
    EXPECT_EQ(root->GetComponents<Health>().size(), 1u);
    EXPECT_EQ(root->GetComponentInChildren<Armor>(), a);
    // Two, because the search starts at root itself: h there, and the Armor on leaf, which counts
    // as a Health.
    EXPECT_EQ(root->GetComponentsInChildren<Health>().size(), 2u);
    // The upward search also starts at the object itself, so leaf finds its own Armor before
    // root's Health, while mid has none and gets root's.
    EXPECT_EQ(leaf->GetComponentInParent<Health>(), a);
    EXPECT_EQ(mid->GetComponentInParent<Health>(), h);
    EXPECT_EQ(a->GetComponent<Transform>(), &leaf->transform());
    Health* out = nullptr;
    // The type to look for comes from the pointer passed in. Only mid's own components count, not
    // those of root above or leaf below.
    EXPECT_FALSE(mid->TryGetComponent(out));

    // Leaf's own flag stays set, but with its parent off it is inactive in the hierarchy, so
    // searches skip its Armor unless told to include inactive objects.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Armor>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Armor>(true), a);
    EXPECT_EQ(Object::FindObjectOfType<Armor>(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Armor>(true), a);
    EXPECT_EQ(Object::FindObjectOfType<Health>(), h);
    mid->SetActive(true);
    EXPECT_EQ(Object::FindObjectsOfType<Health>().size(), 2u);
    // Disabling the component alone is enough to hide it from this search, though its object is
    // active again: the count drops from 2 to 1.
    a->SetEnabled(false);
    EXPECT_EQ(Object::FindObjectsOfType<Health>().size(), 1u);

    EXPECT_EQ(GameObject::Find("Leaf"), leaf);
    EXPECT_EQ(GameObject::Find("Nope"), nullptr);
    leaf->SetTag("Enemy");
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), leaf);
    EXPECT_TRUE(a->CompareTag("Enemy"));
}

TEST_F(GameObjectTest, LayersAreZeroToThirtyOne) {
    GameObject* g = GameObject::Create("G");
    g->SetLayer(31);
    EXPECT_EQ(g->layer(), 31);
    // Each refused call logs one error and leaves the layer as it was, so two calls give two
    // errors and 31 stays.
    g->SetLayer(32);
    g->SetLayer(-1);
    EXPECT_EQ(g->layer(), 31);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(GameObjectTest, InstantiateCopiesTheTreeAndWakesTheCopy) {
    GameObject* orig = GameObject::Create("Orc");
    GameObject* child = GameObject::Create("Weapon", &orig->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    child->SetLayer(5);
    auto* h = orig->AddComponent<Health>();
    h->hp = 42;
    // A disabled component is still woken when copied: with h at one Awake, the copy reaches two
    // and stays disabled.
    h->SetEnabled(false);
    h->target = &child->transform();
    GameObject* outside = GameObject::Create("Outside");
    auto* oh = child->AddComponent<Health>();
    oh->target = &outside->transform();
    GameObject* hidden = GameObject::Create("Hidden", &orig->transform());
    hidden->SetActive(false);
    hidden->AddComponent<Health>();

    GameObject* copy = Object::Instantiate(*orig, Vector3{5, 0, 0}, Quaternion::identity);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Orc(Clone)");
    auto* ch = copy->GetComponent<Health>();
    ASSERT_NE(ch, nullptr);
    EXPECT_NE(ch, h);
    EXPECT_EQ(ch->hp, 42);
    EXPECT_FALSE(ch->enabled());
    EXPECT_EQ(ch->awakes, h->awakes + 1);  // fields are copied, then the copy wakes
    Transform* w = copy->transform().Find("Weapon");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gameObject().layer(), 5);
    // The copy's root is placed at x = 5 with no rotation, and Weapon keeps its local offset of 1,
    // so its world x is 5 + 1 = 6.
    EXPECT_EQ(w->position(), Vector3(6, 0, 0));
    EXPECT_EQ(ch->target.Get(), w);  // inside the copy: remapped
    EXPECT_EQ(w->gameObject().GetComponent<Health>()->target.Get(), &outside->transform());  // outside: kept
    Transform* hc = copy->transform().Find("Hidden");
    ASSERT_NE(hc, nullptr);
    EXPECT_FALSE(hc->gameObject().activeSelf());
    EXPECT_EQ(hc->gameObject().GetComponent<Health>()->awakes, 0);  // inactive: not awake yet
    // Instantiating a component clones its whole object and returns the matching component of the
    // clone, as the name below shows.
    Health* again = Object::Instantiate(*h);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, h);
    EXPECT_EQ(again->hp, 42);
    EXPECT_EQ(again->gameObject().name(), "Orc(Clone)");
    // A copy of the copy keeps every component (pooled cells holding pools of their own).
    GameObject* second = Object::Instantiate(*copy);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->GetComponent<Health>(), nullptr);
    EXPECT_EQ(second->GetComponent<Health>()->hp, 42);
    // The target must lead to the second copy's own Weapon, not to the one in the copy it was made
    // from.
    EXPECT_EQ(second->GetComponent<Health>()->target.Get(), second->transform().Find("Weapon"));
    // The copy is independent of the original.
    Object::DestroyImmediate(orig);
    // Weapon and Hidden are both still there after the original tree is gone.
    EXPECT_EQ(copy->transform().childCount(), 2);
}

TEST_F(GameObjectTest, DerivedTransformReplacesThePlainOne) {
    GameObject* p = GameObject::Create("P");
    GameObject* g = GameObject::Create("G", &p->transform());
    GameObject* kid = GameObject::Create("Kid", &g->transform());
    g->transform().SetLocalPosition({1, 2, 3});
    Ref<Transform> old = &g->transform();
    // Adding a Transform subclass swaps out the object's Transform. Local position, parent, place
    // among the siblings and children carry over, but handles to the old one go null, so pointers
    // to it must be fetched again.
    Boxy* b = g->AddComponent<Boxy>();
    EXPECT_EQ(&g->transform(), b);
    EXPECT_FALSE(old);
    EXPECT_EQ(b->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(b->parent(), &p->transform());
    EXPECT_EQ(p->transform().GetChild(0), b);
    EXPECT_EQ(kid->transform().parent(), b);
    EXPECT_EQ(g->GetComponent<Transform>(), b);
    b->SetLocalPosition({0, 0, 0});
    // Exactly one: taking over the old position during the swap is not reported as a change, only
    // the call above is.
    EXPECT_EQ(b->changes, 1);
    GameObject* copy = Object::Instantiate(*g);
    EXPECT_NE(dynamic_cast<Boxy*>(&copy->transform()), nullptr);
}

TEST_F(GameObjectTest, ObjectsGoToTheSceneBeingBuiltOrTheActiveOne) {
    SceneManager::Register("S", [](Scene) { GameObject::Create("InS"); });
    GameObject* loose = GameObject::Create("Loose");  // before any scene: an untitled one
    EXPECT_TRUE(loose->scene().isLoaded());
    // Additive, so that the untitled scene and the loose object in it stay loaded and can be
    // compared and moved.
    SceneManager::LoadScene("S", LoadSceneMode::Additive);
    Scene s = SceneManager::GetSceneByName("S");
    EXPECT_EQ(GameObject::Find("InS")->scene(), s);
    EXPECT_NE(loose->scene(), s);
    SceneManager::MoveGameObjectToScene(loose, s);
    EXPECT_EQ(loose->scene(), s);
    // InS, made by the scene's builder, and the object just moved in.
    EXPECT_EQ(s.rootCount(), 2);
}

} // namespace
