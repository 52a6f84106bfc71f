#include "gameflow/progress/stats_manager.h"
#include "support/progress_test.h"

namespace {

class LevelRequests : public ProgressTest {
protected:
    /// Enters a level and lays a touch area with these components over the whole screen.
    void PlayWith(const std::string& components) {
        Play(Level(1));
        const std::string yaml = "objects: [{name: Area, size: [720, 1280], image: {color: clear}, with: [" +
                                 components + "]}, {name: Marker}]";
        const Ref<Canvas> canvas = SceneObject::Create("Overlay")->AddComponent<Canvas>();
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
    EXPECT_LT(Distance(marks[0].passingPosition, {1.5f, -2}), 0.001f);
}

TEST_F(LevelRequests, ANodeBuysTheTip) {
    PlayWith("NodeController_Ex: {NodeHasClickEvent: true}, Lv55_ShowTipPanelAction");
    const int keys = StatsManager::KeyCount();
    player.Tap("Area");
    EXPECT_EQ(Heard(EventMessage::EventType::ShowLevelTip).Count(), 1);
    EXPECT_EQ(StatsManager::KeyCount(), keys - 1);
}

}  // namespace
