/*
 * Checks how scene objects live and die, how copies and parents work, and what a scene change
 * leaves behind. LifeProbe writes a line to the Diary when one of its life calls comes, and
 * TakeDiary hands the lines over and empties it, so their order can be compared step by step.
 * Destruction is carried out in the next frame and not inside Destroy, so the tests run frames
 * before they expect a reference to be dead.
 */
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

// Kept per run and not in a probe, so the lines outlive the probes that wrote them.
struct Diary {
    List<std::string> lines;
};

class LifeProbe : public Component {
public:
    Ref<SceneObject> hides;
    Ref<SceneObject> friendOf;
    Event<> poked;

private:
    void Note(const char* what) const { PerRun<Diary>().lines.push_back(Name() + " " + what); }
    void OnCreate() override {
        Note("create");
        if (hides) hides->SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
COMPONENT(LifeProbe, FIELDS(poked), OPTIONAL_FIELDS(hides, friendOf));

/// Destroys itself in the way it is asked to, and then goes on using itself.
class SelfDestroyer : public Component {
public:
    struct Message {};
    int strikes = 0;

    void Strike() {
        Object()->Destroy();
        Object()->SetLocalX(static_cast<float>(++strikes));
    }
    // The loop has no end of its own; it relies on being dropped together with the component that
    // runs it.
    Routine StrikeEveryFrame() {
        while (true) {
            co_await NextFrame();
            Strike();
        }
    }
};

using SceneTest = EngineTest;

List<std::string> TakeDiary() { return std::exchange(PerRun<Diary>().lines, {}); }

TEST_F(SceneTest, AllThatOneCallActivatesComesToLifeBeforeWhatStaysActiveIsEnabled) {
    Place(R"(
- {name: A, with: [LifeProbe: {hides: B}], children: [{name: B, with: [LifeProbe]}]}
- {name: C, active: false, with: [LifeProbe]})");
    player.Frames(1);
    // A hides B during its own create, yet B is still created, since one call activated both; its
    // enable waits until it is shown. C starts inactive and gets no life call, not even when it is
    // destroyed.
    EXPECT_THAT(TakeDiary(), ElementsAre("A create", "B create", "A enable", "A start"));

    Get("B")->SetActive(true);
    const Ref<SceneObject> a = Get("A");
    a->Destroy();
    Get("C")->Destroy();
    // Destroy takes the objects out of lookup by name at once, but references hold until the next
    // frame has run. B therefore still gets its start before both are disabled.
    EXPECT_TRUE(a);
    EXPECT_FALSE(Scene::Current().Find("B"));
    player.Frames(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("B enable", "B start", "A disable", "B disable", "A destroy", "B destroy"));
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), std::runtime_error);
}

TEST_F(SceneTest, ACopyRemapsReferencesInsideItAndKeepsThoseThatLeadOut) {
    Place(R"(
- {name: Outside}
- name: Original
  with: [LifeProbe: {friendOf: Outside, poked: [Inside.SetActive(false)]}]
  children: [{name: Inside}])");
    const Ref<SceneObject> copy = Instantiate(Get("Original"), canvas);
    EXPECT_EQ(copy->Name(), "Original(Clone)");
    EXPECT_EQ(copy->Require<LifeProbe>()->friendOf, Get("Outside"));
    // The event's target was remapped to the copy's own Inside, so the original's stays active.
    copy->Require<LifeProbe>()->poked.Invoke();
    EXPECT_FALSE(copy->Find("Inside")->IsActive());
    EXPECT_TRUE(Get("Original")->Find("Inside")->IsActive());
}

TEST_F(SceneTest, AnObjectMayBeDestroyedFromInsideAnyOfItsOwnCallbacks) {
    using Arm = std::function<void(SelfDestroyer&)>;
    const std::pair<const char*, Arm> ways[] = {
        {"tween", [](auto& self) { tween::LocalY(self.Object(), 9, 5).OnUpdate(&self, [&] { self.Strike(); }); }},
        {"sequence",
         [](auto& self) {
             tween::NewSequence(&self).AppendCallback([&] { self.Strike(); }).AppendInterval(0.02f).Loops(9);
         }},
        {"timer", [](auto& self) { timers::EveryFrame(&self, [&] { self.Strike(); }); }},
        {"routine", [](auto& self) { self.StartRoutine(self.StrikeEveryFrame()); }},
        {"pointer",
         [](auto& self) {
             for (const Pointer kind : {Pointer::Down, Pointer::Drag, Pointer::Up})
                 self.OnPointer(kind, [&] { self.Strike(); });
         }},
        {"message", [](auto& self) { broker::Subscribe<SelfDestroyer::Message>(&self, [&] { self.Strike(); }); }},
    };
    for (const auto& [way, arm] : ways) {
        const Ref<SceneObject> object = Place("- {size: 200, image: {color: red}}")->Child(0);
        arm(*object->AddComponent<SelfDestroyer>());
        // The drag sends pointer events and lets frames pass; the message follows it. The first
        // round sets off the strike, and the second checks that nothing still calls into the
        // object once it is gone.
        for (int round = 0; round < 2; ++round) {
            player.Drag({0, 0}, {50, 0}, 0.1f);
            broker::Publish(SelfDestroyer::Message());
        }
        EXPECT_FALSE(object) << way;
    }
}

TEST_F(SceneTest, PlacesFollowAnchorsAndSurviveReparenting) {
    Place(R"(
- name: Frame
  at: [100, 0]
  size: [200, 100]
  children: [{name: Corner, anchor: [1, 1], at: [-10, -10]}, {name: Lining, anchor: fill, size: -20}]
- {name: Turned, at: [0, 300], angle: 90, scale: [2, 2, 0]})");
    Get("Frame")->SetSize({400, 100});
    const Ref<SceneObject> corner = Get("Corner");
    EXPECT_EQ(Get("Lining")->Size(), Vec2(380, 80));
    // From Frame's centre, Corner is 200 - 10 = 190 to the right and 50 - 10 = 40 up. Frame itself
    // is at 100, which makes (290, 40), and 100 of these units are one world unit.
    EXPECT_LT(Distance(corner->Position(), {2.9f, 0.4f}), 1e-4f);

    corner->SetParent(Get("Turned"));
    EXPECT_LT(Distance(corner->Position(), {2.9f, 0.4f}), 1e-4f);
    // To look the same under a parent turned by 90 and scaled by 2, the corner takes an angle of
    // -90, read as 270, and a scale of 0.5.
    EXPECT_EQ(corner->LocalAngle(), 270);
    EXPECT_FLOAT_EQ(corner->LocalScale().x, 0.5f);
    EXPECT_LT(Distance(*Get("Turned")->ScreenToLocal({360, 1040}), {50, 0}), 1e-2f);
    EXPECT_THROW(Get("Turned")->SetParent(corner), std::logic_error);
}

TEST_F(SceneTest, LoadingASceneSparesWhatIsKept) {
    const Ref<SceneObject> kept = SceneObject::Create("Kept", canvas);
    kept->KeepAcrossScenes();
    files.Write("next.yaml", "objects: [{name: Newcomer}]");
    Scene::Current().Load(Template::Load("next"));
    player.Frames(1);
    EXPECT_FALSE(canvas);
    // Kept was made under canvas, which went with the old scene, and now stands at the top level.
    EXPECT_THAT(Scene::Current().TopLevelObjects(), ElementsAre(kept, Scene::Current().Find("Newcomer")));
}

}  // namespace
