/*
 * Lays a screen-wide touch area over a running level and checks what its nodes ask of the rest of
 * the game: error marks, paid tips, the shop, the rating panel, scene locks and scene changes.
 * Each test gives the area its components through PlayWith, taps it or completes a node, and reads
 * the messages, the wallet or what is visible. Because the area covers everything, it has to be
 * out of the way before a dialog's buttons can be tapped.
 */
#include "foundation/startup/game_setting.h"
#include "foundation/streaming/scene_management.h"
#include "gameflow/dialogs/panel_requests.h"
#include "gameflow/progress/stats_manager.h"
#include "levelframework/nodes/node_controller.h"
#include "support/progress_test.h"

namespace {

class LevelRequests : public ProgressTest {
protected:
    /// Enters a level and lays a touch area with these components over the whole screen, beside `others`.
    void PlayWith(const std::string& components, const std::string& others = "") {
        Play(Level(1));
        // `others` is pasted in as further list entries, so it must be valid YAML in flow style.
        // When it is empty the list ends in a comma, which YAML allows.
        const std::string yaml = "objects: [{name: Area, size: [720, 1280], image: {color: clear}, with: [" +
                                 components + "]}, {name: Marker}, " + others + "]";
        const Ref<Canvas> canvas = SceneObject::Create("Overlay")->AddComponent<Canvas>();
        // The high order puts the area above the level, so taps land on it and not on the puzzle.
        canvas->sortingOrder = 1000;
        Instantiate(Template::Build(ContentNode::Parse(yaml, "test/level.yaml"), "Test"), canvas->Object());
    }
};

TEST_F(LevelRequests, AWrongPressIsMarkedWhereItLands) {
    PlayWith(
        "LevelFinishAction: {PosTr: .}, Level066_ClickError: {failAction: ., ErrorPoint: Marker},"
        "EventTrigger: {onDown: .ShowError}");
    player.Tap({150, -200});
    const List<EventMessage> marks = Heard(EventMessage::EventType::BrainLevelError);
    ASSERT_EQ(marks.Count(), 1);
    // The tap at (150, -200) in layout units is (1.5, -2) in world units, at a hundred to one.
    EXPECT_LT(Distance(marks[0].passingPosition, {1.5f, -2}), 0.001f);
}

/// Answers the question that the screen-wide test area would otherwise cover.
void Answer(Player& player, const char* button) {
    const Ref<SceneObject> area = player.Find("Area");
    area->SetActive(false);
    player.Tap(button);
    // The dialog gets time to react and close before the area covers the screen again for the next
    // tap.
    player.Wait(0.5f);
    area->SetActive(true);
}

TEST_F(LevelRequests, ANodeAsksBeforeItBuysTheTip) {
    PlayWith("NodeController_Ex: {NodeHasClickEvent: true}, Lv55_ShowTipPanelAction");
    const int keys = StatsManager::KeyCount();
    ASSERT_GT(keys, 0);
    player.Tap("Area");
    player.Wait(0.5f);
    EXPECT_TRUE(player.Sees("MessageConfirm"));
    // Asking alone costs nothing. The key is taken only after the confirmation further down, when
    // the count falls by one.
    EXPECT_EQ(StatsManager::KeyCount(), keys);
    Answer(player, "MessageCancel");
    EXPECT_EQ(Heard(EventMessage::EventType::ShowLevelTip).Count(), 0);
    EXPECT_EQ(StatsManager::KeyCount(), keys);

    player.Tap("Area");
    player.Wait(0.5f);
    Answer(player, "MessageConfirm");
    EXPECT_EQ(Heard(EventMessage::EventType::ShowLevelTip).Count(), 1);
    EXPECT_EQ(StatsManager::KeyCount(), keys - 1);
}

TEST_F(LevelRequests, ANodeWithoutAKeyToPayOpensTheShopAndAPaidTipStaysFree) {
    PlayWith("NodeController_Ex: {NodeHasClickEvent: true}, Lv55_ShowTipPanelAction");
    int shopRequests = 0;
    // A request for the shop travels as a PointerClick message with a fixed sender name, so other
    // clicks have to be filtered out.
    EventMessage::Subscribe(Owner::Run(), EventMessage::EventType::PointerClick, [&](const EventMessage& click) {
        if (click.senderName == panel_requests::kShop) ++shopRequests;
    });
    // Spends the whole balance, so the tap below finds nothing to pay with.
    StatsManager::UseKey("test", {}, StatsManager::KeyCount());
    player.Tap("Area");
    player.Wait(0.5f);
    EXPECT_EQ(Heard(EventMessage::EventType::ShowLevelTip).Count(), 0);
    EXPECT_EQ(shopRequests, 1);

    StatsManager::AddKey(1, "test");
    player.Find("Area")->Require<NodeController_Ex>()->CheckCompletion();
    player.Wait(0.5f);
    Answer(player, "MessageConfirm");
    StatsManager::UseKey("test", {});
    player.Find("Area")->Require<NodeController_Ex>()->CheckCompletion();
    player.Frames(3);
    // Heard counts over the whole test: none while the wallet was empty, one after the
    // confirmation, and one for the last firing, which shows the tip without any answer being
    // given.
    EXPECT_EQ(Heard(EventMessage::EventType::ShowLevelTip).Count(), 2);
}

TEST_F(LevelRequests, ANodeOpensTheRatingPanelAndHearsOfItsClosing) {
    // The scene event hides the area as part of the node's run, so the later tap on CloseButton
    // reaches the panel. Marker is hidden by OnClose alone and thus tells when the panel was
    // closed.
    PlayWith(
        "NodeController_Ex: {NodeHasClickEvent: true}, ShowEvaluatePanelAction: {OnClose: Marker.SetActive(false)},"
        "SceneEventAction: {sceneEvent: Area.SetActive(false)}");
    player.Tap("Area");
    player.Wait(0.5f);
    EXPECT_TRUE(player.Sees("GoRate"));
    EXPECT_TRUE(player.Sees("Marker"));
    player.Tap("CloseButton");
    EXPECT_FALSE(player.Sees("Marker"));
}

TEST_F(LevelRequests, ANodeLocksTheSceneAndAnotherUnlocksItAndWaitsForTheNextOne) {
    PlayWith("NodeController_Ex: {NodeHasClickEvent: true}, SetSceneLockAction: {isLock: true}", R"(
{name: Unlock, with: [NodeController_Ex: {CompleteChildNodes: [Leave]}, SetSceneLockAction: {isLock: false}]},
{name: Leave, with: [NodeController_Ex: {CompleteChildNodes: [Arrived]}, EnterSceneAction: {targetName: scenes/brain_selection}]},
{name: Arrived, with: [NodeController_Ex, SceneEventAction: {sceneEvent: Marker.SetActive(false)}]})");
    player.Tap("Area");
    // The lock is on by now, so this request must leave the level in place even after half a
    // second.
    SceneManagementSystem::EnterScene(GameSetting::Main->HomeScene);
    player.Wait(0.5f);
    ASSERT_TRUE(Level(1)->IsPlaced());

    // Completion passes from Unlock to Leave and on to Arrived, the node that hides Marker. Marker
    // therefore vanishes only if the entry action lets its node finish after the scene change.
    player.Find("Unlock")->Require<NodeController_Ex>()->CheckCompletion();
    player.WaitUntil([this] { return !player.Sees("Marker"); }, "the node after the entry");
    EXPECT_TRUE(player.Sees("LevelList"));
}

}  // namespace
