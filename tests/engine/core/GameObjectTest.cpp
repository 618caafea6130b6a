/*
 * Runs objects, scenes, application events, the clock and the random generator through small
 * scripted situations, frame by frame. Tests of the engine build a TestWorld first, and free calls
 * such as GameObject::Create then act on it without being handed a world. Destroy and scene loads
 * are requests whose effect shows after world.Frames(n), so the tests look at the state on both
 * sides of that call. For the life cycle, Recorder components append to the fixture's list through
 * a shared pointer, and the whole list is compared, so a surplus call fails as surely as a lacking
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Set only while a Journal test runs. It is a global because AddComponent<Recorder>() gives the
// test no place to pass the list in.
std::vector<std::string>* journal = nullptr;

// Writes every life-cycle call to the journal as "<object>.<call>".
struct Recorder : Component {
    // The object's name is read at the time of the call, so on object "a" Note("Awake") records
    // "a.Awake".
    void Note(const char* what) {
        if (journal) journal->push_back(gameObject().name + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Carries a plain value and a reference to another object, the two kinds of state a clone has to
// treat differently.
struct Marker : Component {
    int value = 0;
    Ref<GameObject> target;
    // The copied reference still names the original's object; the map swaps it for the counterpart
    // made in the same cloning.
    void OnCloned(const CloneMap& map) override { target = map.Map(target); }
};

// A TestWorld local to a test body is destroyed before TearDown, so calls made while it goes still
// find a live list. Each test gets a fresh fixture and so starts with an empty one.
class Journal : public ::testing::Test {
protected:
    void SetUp() override { journal = &lines; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(Journal, LifeCycleOrderOverAFrame) {
    TestWorld world;
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // Two frames tell Start, which comes once before the first Update, from Update and LateUpdate,
    // which come in each.
    world.Frames(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                               "a.Update", "a.LateUpdate"}));
    lines.clear();
    Destroy(go);
    EXPECT_TRUE(lines.empty());
    world.Frames(1);  // still updated in the frame of its destruction, freed at its end
    // The exact list leaves no room for an Update or LateUpdate after Destroy: this frame adds
    // just the two closing calls.
    EXPECT_EQ(lines, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Journal, InactiveObjectWakesWhenFirstActivated) {
    TestWorld world;
    auto* parent = GameObject::Create("p");
    // Must come before the child gets its Recorder: on an active object AddComponent would call
    // Awake at once.
    parent->SetActive(false);
    auto* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Recorder>();
    world.Frames(1);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays true; only the parent's state holds it inactive.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(lines.back(), "c.OnDisable");
}

TEST_F(Journal, DisabledComponentIsNotUpdatedButStillAwake) {
    TestWorld world;
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    r->SetEnabled(false);
    world.Frames(1);
    // Disabling before the first frame also holds back Start, not just Update.
    EXPECT_EQ(lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
}

TEST_F(Journal, TemplateTreeWakesOnlyOnceWholeAndCopiesKeepSettings) {
    TestWorld world;
    world->objects.RegisterTemplate("Egg", [](Transform* parent) {
        auto* root = GameObject::Create("Egg", parent);
        root->AddComponent<Recorder>();
        auto* yolk = GameObject::Create("Yolk", &root->transform());
        yolk->AddComponent<Recorder>();
        auto* m = root->AddComponent<Marker>();
        m->value = 7;
        // Points inside the tree, so that the cloning below has a reference to redirect.
        m->target = yolk;
        return root;
    });
    GameObject* egg = InstantiateTemplate("Egg");
    ASSERT_NE(egg, nullptr);
    // Parent before child, and each object's OnEnable right after its own Awake rather than after
    // all the Awakes.
    EXPECT_EQ(lines, (std::vector<std::string>{"Egg.Awake", "Egg.OnEnable", "Yolk.Awake", "Yolk.OnEnable"}));

    // Moved after it was instantiated, so the copy has to take the object's present state and not
    // the template's.
    egg->transform().SetLocalPosition({1, 2, 3});
    GameObject* copy = Instantiate(*egg);
    EXPECT_EQ(copy->name, "Egg(Clone)");
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 2, 3));
    auto* marker = copy->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->value, 7);
    // The reference into the original tree now points at the copy's own yolk.
    EXPECT_EQ(marker->target.get(), &copy->transform().GetChild(0)->gameObject());
}

TEST(GameObjectTest, RefsReadEmptyOnceTheObjectIsFreed) {
    TestWorld world;
    auto* go = GameObject::Create("food");
    Ref<GameObject> ref(go);
    // A reference to a component must empty as well when its object is freed, though only the
    // object is passed to Destroy.
    Ref<Marker> marker(go->AddComponent<Marker>());
    Destroy(go);
    EXPECT_TRUE(ref);  // usable until the end of the frame
    EXPECT_TRUE(ref->IsDestroyed());
    world.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(marker);
}

TEST(GameObjectTest, FindsComponentsInSceneOrderActiveOrNot) {
    TestWorld world;
    auto* a = GameObject::Create("a");
    auto* a1 = GameObject::Create("a1", &a->transform());
    auto* b = GameObject::Create("b");
    // Markers are added in the order 3, 2, 1, the reverse of the scene order a, a1, b, so results
    // sorted by creation would fail.
    b->AddComponent<Marker>()->value = 3;
    a1->AddComponent<Marker>()->value = 2;
    a->AddComponent<Marker>()->value = 1;
    a1->SetActive(false);

    auto values = [](std::vector<Marker*> list) {
        std::vector<int> v;
        for (auto* m : list) v.push_back(m->value);
        return v;
    };
    // By default the inactive a1 is left out, giving 1 and 3; passing true brings its 2 back
    // between them.
    EXPECT_EQ(values(FindObjectsOfType<Marker>()), (std::vector<int>{1, 3}));
    EXPECT_EQ(values(FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(FindObjectOfType<Marker>()->value, 1);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(true), a->GetComponent<Marker>());
    // The search begins at the object itself, even an inactive one: it finds a1's own 2 and not
    // the parent's 1.
    EXPECT_EQ(a1->GetComponentInParent<Marker>()->value, 2);
}

TEST(SceneManagerTest, SingleLoadReplacesScenesButKeepsKeptObjects) {
    TestWorld world;
    world->scenes.Register("Game", [](Scene&) { GameObject::Create("logo"); });
    world->scenes.Register("Main", [](Scene&) { GameObject::Create("pan"); });
    auto* kept = GameObject::Create("music");
    DontDestroyOnLoad(kept);
    world->scenes.LoadScene("Game");
    world.Frames(1);
    EXPECT_NE(world->objects.Find("logo"), nullptr);
    world->scenes.LoadScene("Main", LoadSceneMode::Additive);
    world.Frames(1);
    EXPECT_NE(world->objects.Find("pan"), nullptr);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(world->scenes.GetActiveScene().name, "Game");
    // With no mode given the load is a single one: "logo" goes with its scene, while "music"
    // survives through DontDestroyOnLoad.
    world->scenes.LoadScene("Main");
    world.Frames(1);
    EXPECT_EQ(world->objects.Find("logo"), nullptr);
    EXPECT_NE(world->objects.Find("music"), nullptr);
    EXPECT_EQ(world->scenes.GetActiveScene().name, "Main");
}

TEST(SceneManagerTest, AsyncLoadWaitsForActivation) {
    TestWorld world;
    world->scenes.Register("Main", [](Scene&) { GameObject::Create("pan"); });
    auto op = world->scenes.LoadSceneAsync("Main", LoadSceneMode::Additive);
    op->allowSceneActivation = false;
    world.Frames(5);
    // Progress stops at 0.9 while activation is withheld, however many frames pass, and the
    // scene's builder has not run.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world->objects.Find("pan"), nullptr);
    op->allowSceneActivation = true;
    world.Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(world->objects.Find("pan"), nullptr);
}

TEST(SceneManagerTest, APreloaderRunsOnceInTheFrameAfterAnAsyncRequestBeforeTheBuild) {
    TestWorld world;
    std::vector<std::string> order;
    world->scenes.Register("Main", [&](Scene&) { order.push_back("build"); });
    world->scenes.SetPreloader("Main", [&] { order.push_back("preload"); });
    auto op = world->scenes.LoadSceneAsync("Main", LoadSceneMode::Additive);
    op->allowSceneActivation = false;
    EXPECT_TRUE(order.empty());  // nothing in the frame of the request
    // Three frames with activation held back: the preloader must run in that time, but once and
    // not in each frame.
    world.Frames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"preload"}));
    op->allowSceneActivation = true;
    world.Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"preload", "build"}));
    // A plain load builds without preloading.
    world->scenes.LoadScene("Main");
    world.Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"preload", "build", "build"}));
}

TEST(WorldTest, ApplicationEventsReachActiveComponents) {
    TestWorld world;
    struct Listener : Component {
        int pauses = 0, focus = 0, quits = 0;
        void OnApplicationPause(bool p) override { pauses += p ? 1 : 0; }
        void OnApplicationFocus(bool f) override { focus += f ? 1 : 0; }
        void OnApplicationQuit() override { ++quits; }
    };
    auto* on = GameObject::Create("on")->AddComponent<Listener>();
    auto* offObject = GameObject::Create("off");
    auto* off = offObject->AddComponent<Listener>();
    offObject->SetActive(false);
    world->SendApplicationPause(true);
    world->SendApplicationFocus(true);
    world->SendApplicationQuit();
    // Each of the three events adds one on the active listener, as both flags sent are true.
    EXPECT_EQ(on->pauses + on->focus + on->quits, 3);
    EXPECT_EQ(off->pauses + off->focus + off->quits, 0);
}

TEST(WorldTest, TimeIsScaledAndClamped) {
    TestWorld world;
    world->time.timeScale = 0.2f;
    world.Frames(1, 0.1);
    // 0.1 s at a scale of 0.2 gives 0.02 s; the unscaled time keeps the full 0.1.
    EXPECT_FLOAT_EQ(world->time.deltaTime, 0.02f);
    EXPECT_FLOAT_EQ(world->time.unscaledDeltaTime, 0.1f);
    world.Frames(1, 5.0);  // a debugger pause
    // A 5 s frame is cut to a third of a second, so one long stall cannot make a huge step.
    EXPECT_FLOAT_EQ(world->time.unscaledDeltaTime, 1.0f / 3.0f);
    EXPECT_EQ(world->time.frameCount, 2);
}

TEST(RandomTest, SeededAndInRange) {
    Random a(42), b(42);
    // Equal seeds must give equal sequences; both generators advance in step here, and a alone
    // goes on below.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
    for (int i = 0; i < 10000; ++i) {
        float v = a.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        int r = a.Range(3, 7);
        ASSERT_GE(r, 3);
        // The integer range leaves out its upper end, so Range(3, 7) gives 3 to 6, whereas value()
        // may reach 1.
        ASSERT_LT(r, 7);
    }
}
