#include <gtest/gtest.h>

#include "platform/runtime/SceneHarness.h"

namespace {

// Which stepped calls a type is seen to override decides which lists the scene steps it in.
struct OnlyLate : Component {
    int late = 0;
    void LateUpdate() override { ++late; }
};
struct HiddenUpdate : Component {
    int updates = 0;

private:
    void Update() override { ++updates; }
};
struct Derived : OnlyLate {
    int updates = 0;
    void Update() override { ++updates; }
};
struct Nothing : Component {};

TEST(SceneStep, EachTypeIsSteppedInThePhasesItOverridesEvenWhenTheOverrideIsPrivate) {
    using P = Component;
    EXPECT_EQ(P::PhasesOf<Nothing>(), 0);
    EXPECT_EQ(P::PhasesOf<OnlyLate>(), P::LATE_UPDATE);
    EXPECT_EQ(P::PhasesOf<Derived>(), P::LATE_UPDATE | P::UPDATE);
    EXPECT_EQ(P::PhasesOf<HiddenUpdate>() & P::UPDATE, P::UPDATE) << "unseen overrides are stepped";
    EXPECT_EQ(P::PhasesOf<Probe>(), P::UPDATE | P::FIXED_UPDATE);

    Scene scene;
    GameObject& o = scene.CreateObject("O");
    auto* late = o.AddComponent<OnlyLate>();
    auto* hidden = o.AddComponent<HiddenUpdate>();
    auto* derived = o.AddComponent<Derived>();
    RunFrames(scene, 3);
    EXPECT_EQ(late->late, 3);
    EXPECT_EQ(hidden->updates, 3);
    EXPECT_EQ(derived->updates, 3);
    EXPECT_EQ(derived->late, 3);
}

// The activity kept between changes must follow every change: switching any parent, re-parenting
// under an inactive parent and back, and destroying a parent.
TEST(SceneStep, ActivityFollowsSwitchesReparentingAndDestructionAnywhereUp) {
    Scene scene;
    GameObject& root = scene.CreateObject("Root");
    GameObject& mid = scene.CreateObject("Mid", &root.transform);
    GameObject& leaf = scene.CreateObject("Leaf", &mid.transform);
    GameObject& off = scene.CreateObject("Off");
    off.SetActive(false);
    Probe* p = leaf.AddComponent<Probe>(nullptr, "leaf");
    RunFrames(scene, 1);
    ASSERT_TRUE(p->isActiveAndEnabled());

    root.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    RunFrames(scene, 2);
    EXPECT_EQ(p->updates, 1) << "not stepped under an inactive root";
    root.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());

    mid.transform.SetParent(&off.transform);
    EXPECT_FALSE(leaf.activeInHierarchy()) << "moved under an inactive object";
    mid.transform.SetParent(&root.transform);
    EXPECT_TRUE(leaf.activeInHierarchy());
    RunFrames(scene, 1);
    EXPECT_EQ(p->updates, 2);

    scene.Destroy(mid);
    EXPECT_FALSE(leaf.activeInHierarchy()) << "a destroyed parent takes its children out at once";
    EXPECT_FALSE(p->isActiveAndEnabled());
    EXPECT_TRUE(root.activeInHierarchy());
}

// A component that switches its object's parent off and another on in one Update: later components
// of the same pass see the new activity in the same frame.
TEST(SceneStep, ASwitchDuringAPassIsSeenByTheRestOfThatPass) {
    struct Switcher : Component {
        GameObject* off = nullptr;
        GameObject* on = nullptr;
        void Update() override {
            if (off != nullptr) off->SetActive(false);
            if (on != nullptr) on->SetActive(true);
            off = on = nullptr;
        }
    };
    Scene scene;
    auto* s = scene.CreateObject("Switcher").AddComponent<Switcher>();
    GameObject& a = scene.CreateObject("A");
    GameObject& b = scene.CreateObject("B");
    Probe* pa = scene.CreateObject("PA", &a.transform).AddComponent<Probe>(nullptr, "pa");
    Probe* pb = scene.CreateObject("PB", &b.transform).AddComponent<Probe>(nullptr, "pb");
    RunFrames(scene, 1);
    b.SetActive(false);
    s->off = &a;
    s->on = &b;
    RunFrames(scene, 1);
    EXPECT_EQ(pa->updates, 1);
    EXPECT_EQ(pb->updates, 2);
}

// The answer kept between frames follows every change that can change it.
TEST(SceneStep, FindComponentFollowsAddedAndDestroyedComponents) {
    struct Marker : Component {};
    Scene scene;
    EXPECT_EQ(scene.FindComponent<Marker>(), nullptr);
    GameObject& first = scene.CreateObject("First");
    Marker* a = first.AddComponent<Marker>();
    EXPECT_EQ(scene.FindComponent<Marker>(), a) << "added after a miss";
    Marker* b = scene.CreateObject("Second").AddComponent<Marker>();
    RunFrames(scene, 1);
    EXPECT_EQ(scene.FindComponent<Marker>(), a) << "the first in creation order";
    scene.Destroy(first);
    EXPECT_EQ(scene.FindComponent<Marker>(), b) << "gone at once, before the frame ends";
    RunFrames(scene, 1);
    EXPECT_EQ(scene.FindComponent<Marker>(), b);
    EXPECT_EQ(scene.FindComponent<OnlyLate>(), nullptr);

    // Found whether or not its object is active, before and after a switch.
    scene.objects().back()->SetActive(false);
    EXPECT_EQ(scene.FindComponent<Marker>(), b);
    scene.objects().back()->SetActive(true);
    EXPECT_EQ(scene.FindComponent<Marker>(), b);

    // A component that another adds in its Awake is found by the adder's next question.
    struct Adder : Component {
        Nothing* before = nullptr;
        Nothing* added = nullptr;
        Nothing* after = nullptr;
        void Awake() override {
            before = scene().FindComponent<Nothing>();
            added = gameObject().AddComponent<Nothing>();
            after = scene().FindComponent<Nothing>();
        }
    };
    Adder* adder = scene.CreateObject("Adder").AddComponent<Adder>();
    EXPECT_EQ(adder->before, nullptr);
    EXPECT_NE(adder->added, nullptr);
    EXPECT_EQ(adder->after, adder->added);

    // Each scene answers for its own components.
    Scene other;
    EXPECT_EQ(other.FindComponent<Marker>(), nullptr);
    Marker* c = other.CreateObject("Third").AddComponent<Marker>();
    EXPECT_EQ(other.FindComponent<Marker>(), c);
    EXPECT_EQ(scene.FindComponent<Marker>(), b);
}

}  // namespace

// A child moved among its siblings keeps the others' order; an index past the end puts it last.
TEST(SceneStep, ASiblingIndexMovesAChildAmongItsSiblings) {
    Scene scene;
    GameObject& root = scene.CreateObject("root");
    GameObject& a = scene.CreateObject("a", &root.transform);
    GameObject& b = scene.CreateObject("b", &root.transform);
    GameObject& c = scene.CreateObject("c", &root.transform);
    auto names = [&root] {
        std::string out;
        for (const Transform* t : root.transform.children()) out += t->gameObject().name;
        return out;
    };
    c.transform.SetSiblingIndex(0);
    EXPECT_EQ(names(), "cab");
    c.transform.SetSiblingIndex(99);
    EXPECT_EQ(names(), "abc");
    a.transform.SetSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    const uint64_t version = scene.hierarchyVersion();
    b.transform.SetSiblingIndex(2);
    EXPECT_EQ(names(), "acb");
    EXPECT_GT(scene.hierarchyVersion(), version) << "lists kept in hierarchy order are made again";
}
