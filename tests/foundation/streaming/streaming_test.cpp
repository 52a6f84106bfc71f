/*
 * Walks the scene streaming through its life: start, change of scene, preloading, locking, failed
 * loads and bad tables. The fixture writes asset records and small templates to disk, Start writes
 * the game settings and launches the game, and Enter asks for a scene and gives it frames to
 * finish. Results are read in three ways: Shown lists what is on the canvas, InMemory lists which
 * templates are loaded, and Listen collects events with the frame they came in. Loading spreads
 * over several frames, so a check made too early sees a state in between.
 */
#include "foundation/startup/entity_systems.h"
#include "foundation/startup/game_setting.h"
#include "foundation/streaming/scene_management.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using EventType = EventMessage::EventType;
using Scenes = SceneManagementSystem;

namespace {

class FaultyManager : public ScriptableObject_Init {
    void Init() override { throw std::runtime_error("bad table"); }
};
RECORD(FaultyManager);

// Scenes A and B share a group of two templates, and A names B as related. In that group bar is
// marked forceReset and dialog is not, and dialog is listed first although its sorting order is
// higher.
constexpr const char* kRecords = R"(
t/a: {type: AddressableAsset_Prefab}
t/b: {type: AddressableAsset_Prefab}
t/c: {type: AddressableAsset_Prefab}
t/bar: {type: AddressableAsset_Prefab, sortingOrder: 2, forceReset: true}
t/dialog: {type: AddressableAsset_Prefab, sortingOrder: 3}
t/late: {type: AddressableAsset_Prefab}
t/shared: {type: AddressableAssetGroup, childAssets: [t/dialog, t/bar]}
t/A: {type: SceneInfo, childAssets: [t/a, t/dialog], childGroups: [t/shared], relatedScenes: [t/B]}
t/B: {type: SceneInfo, childAssets: [t/b], childGroups: [t/shared]}
t/C: {type: SceneInfo, childAssets: [t/c, t/b]}
t/Empty: {type: SceneInfo}
t/Late: {type: SceneInfo, childAssets: [t/late]}
faulty: {type: AddressableAsset_ScriptableObject_Init, persistent: true}
)";

class StreamingTest : public EngineTest {
protected:
    StreamingTest() {
        files.Write("records/fixture.yaml", kRecords);
        files.Write("faulty.yaml", "type: FaultyManager");
        // No template is written for t/late, so the tests that need it can supply a broken or a
        // working one.
        for (const char* name : {"a", "b", "c", "bar", "dialog"}) {
            files.Write(Format("t/{}.yaml", name), Format("name: {}", name));
        }
        // Templates are placed under the canvas, which is where Shown looks for them.
        AddressableAsset_Prefab::UiRoot = canvas;
        StartEntitySystems();
    }

    void Start(std::string_view assets = R"(["t/*"])") {
        files.Write("GameSetting.yaml", Format(R"(
type: GameSetting
FirstScene: t/A
HomeScene: t/A
BrainLevelHomeScene: t/A
DetectiveLevelHomeScene: t/A
ThemeSelectionHomeScene: t/A
Assets: {})",
                                               assets));
        GameSetting::OnGameStart([] {});
        player.Frames(kSettled);
    }

    void Enter(std::string_view scene, int frames = kSettled) {
        Scenes::EnterScene(scene);
        player.Frames(frames);
    }

    /// From now on, as "frame kind sender".
    void Listen(std::initializer_list<EventType> kinds) {
        for (const EventType kind : kinds) {
            // The frame count at this moment is kept as zero, so the numbers in the tests are
            // frames since Listen was called.
            EventMessage::Subscribe(canvas, kind, [this, start = clocks::FrameCount()](const EventMessage& message) {
                heard.push_back(Format("{} {} {}{}", clocks::FrameCount() - start, NameOf(message.type),
                                       message.senderName, message.passingBool ? " ready" : ""));
            });
        }
    }

    std::string Shown() const {
        List<std::string> names;
        for (const Ref<SceneObject>& child : canvas->Children()) {
            names.push_back(ReplaceAll(child->Name(), "(Clone)", ""));
        }
        return Join(names, " ");
    }

    static std::string InMemory() {
        List<std::string> names;
        // Follows the order of the records, not that of loading, and cuts the "t/" from each name.
        for (const Ref<Record>& record : records::All()) {
            const auto prefab = record.As<AddressableAsset_Prefab>();
            if (prefab && prefab->Asset) names.push_back(prefab->Name().substr(2));
        }
        return Join(names, " ");
    }

    static constexpr int kSettled = 15;
    List<std::string> heard;
};

TEST_F(StreamingTest, TheFirstSceneIsPlacedInOrderAndItsRelatedSceneOnlyLoaded) {
    Listen({EventType::StartEnterScene});
    Start();
    EXPECT_THAT(heard, ElementsAre("2 StartEnterScene t/A"));
    // The sorting order decides: bar with 2 comes before dialog with 3, against their order in the
    // group.
    EXPECT_EQ(Shown(), "a bar dialog");
    // b belongs to the related scene t/B: loaded ahead, but not placed.
    EXPECT_EQ(InMemory(), "a b bar dialog");
}

TEST_F(StreamingTest, APreloadedSceneTakesOverAtOnceAndKeepsWhatIsShared) {
    Start();
    const Ref<SceneObject> bar = Get("bar(Clone)"), dialog = Get("dialog(Clone)");
    Listen({EventType::StartEnterScene, EventType::AssetsLoaded, EventType::SceneLoaded, EventType::SceneReleased,
            EventType::SceneInstantiated, EventType::AssetsReleased});
    Enter("t/B", 2);
    EXPECT_EQ(Shown(), "b bar dialog");
    // The old dialog object is carried over into the new scene. bar is shown again as well, but
    // through a new object, because forceReset had the old one destroyed.
    EXPECT_TRUE(dialog);
    EXPECT_FALSE(bar);
    player.Frames(kSettled);
    // Entering the scene that is already current is refused.
    EXPECT_FALSE(Scenes::EnterScene("t/B"));
    // "ready" marks a scene whose assets are in memory already, which is also why no AssetsLoaded
    // appears. Of the old scene's assets only t/a is released, since t/B uses the others.
    EXPECT_THAT(heard, ElementsAre("0 StartEnterScene t/B ready", "1 SceneLoaded t/B", "2 SceneReleased t/A",
                                   "3 AssetsReleased t/a", "3 SceneInstantiated t/B"));

    Enter("t/C");
    EXPECT_EQ(Shown(), "c b");
    EXPECT_EQ(InMemory(), "b c");
    Enter("t/Empty");
    EXPECT_EQ(Shown() + InMemory(), "");
}

TEST_F(StreamingTest, TheLockRefusesEnteringAndHoldsALoadedSceneBack) {
    Start();
    Listen({EventType::SceneInstantiated});
    // Requested before the lock is set, so this scene may load; the lock then holds back its
    // placing and turns down the way home.
    Scenes::EnterScene("t/C");
    Scenes::SceneInstantiateLock() = true;
    GameSetting::BackToHome();
    player.Frames(kSettled);
    // The old scene has gone by now, so nothing at all is on the canvas until the lock opens.
    EXPECT_EQ(Shown(), "");
    Scenes::SceneInstantiateLock() = false;
    player.Frames(2);
    EXPECT_EQ(Shown(), "c b");
    // 15 frames passed under the lock and the scene appears in the second one after it, so 15 + 2
    // = 17.
    EXPECT_THAT(heard, ElementsAre("17 SceneInstantiated t/C"));
}

TEST_F(StreamingTest, HoweverQuicklyScenesAreChangedTheLastOneIsWhatShows) {
    struct Outcome {
        const char *scene, *shown, *inMemory;
    };
    const List<Outcome> outcomes = {
        {"t/A", "a bar dialog", "a b bar dialog"}, {"t/B", "b bar dialog", "b bar dialog"}, {"t/C", "c b", "b c"}};
    Start();
    for (int round = 0; round < 300; ++round) {
        // The short random gaps cut changes off at different stages. Whatever was interrupted,
        // what shows and what is loaded must depend on the last scene alone.
        for (int change = 0; change < 3; ++change) Enter(rng::Pick(outcomes).scene, rng::Int(0, 8));
        const Outcome last = rng::Pick(outcomes);
        Enter(last.scene);
        ASSERT_EQ(Shown(), last.shown) << round;
        ASSERT_EQ(InMemory(), last.inMemory) << round;
    }
}

TEST_F(StreamingTest, AFailedLoadIsReportedOnceAndTriedAgainWhileTheOldSceneStays) {
    files.Write("t/late.yaml", "with: [NoSuchThing]");
    Start();
    Enter("t/Late");
    // The load is tried again in the frames of this wait, but the error is logged a single time.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("NoSuchThing")));
    EXPECT_EQ(Shown(), "a bar dialog");
    files.Write("t/late.yaml", "name: late");
    // No new request is made: mending the template is enough for the pending scene to appear.
    player.Frames(kSettled);
    EXPECT_EQ(Shown(), "late");
}

TEST_F(StreamingTest, AFaultyManagerOrAnUnknownSceneIsLoggedAndTheGameGoesOn) {
    Start(R"([faulty, "t/*"])");
    EXPECT_FALSE(Scenes::EnterScene("nowhere"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("bad table"), HasSubstr("未找到场景：nowhere")));
    EXPECT_EQ(Shown(), "a bar dialog");
}

TEST_F(StreamingTest, ASceneListedTwiceStopsTheStart) {
    // t/A is named outright and also matched by the pattern, so it would be registered twice.
    Start(R"([t/A, "t/*"])");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("t/A")));
    EXPECT_FALSE(Scenes::CurrentScene());
}

TEST_F(StreamingTest, ATemplateWithoutAnEntityIsReportedAndTheRestIsPlaced) {
    // t/bar is missing from the list although the shared group refers to it. It is reported and
    // skipped, and a and dialog still appear.
    Start("[t/A, t/a, t/dialog]");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("t/bar", testing::_));
    EXPECT_EQ(Shown(), "a dialog");
}

}  // namespace
