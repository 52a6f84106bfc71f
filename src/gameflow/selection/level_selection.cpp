#include "foundation/startup/game_setting.h"
#include "gameflow/dialogs/common_message_panel.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/selection/level_rows.h"
#include "gameflow/tutorial/tutorial_script.h"

/// The screen that lists the brain levels, or those of one chapter, and opens at the player's row.
class LevelPanelController : public Component {
public:
    Ref<LevelScrollView> ScrollView;
    Ref<Label> LevelCounterText;
    Ref<Button> homeButton;

private:
    void OnStart() override {
        homeButton->onClick.Subscribe(this, GameSetting::BackToHome);

        List<std::optional<LevelCellGroup>> rows;
        int currentRow = 0, cleared = 0;
        for (const Ref<BrainLevelInfo>& level : BrainLevelManager::Levels()) {
            if (rows.empty() || rows.back()->Cells.Count() == kLevelsInRow) rows.push_back(LevelCellGroup());
            rows.back()->Cells.push_back(level);
            if (level->IsUnlocked()) currentRow = rows.Count() - 1;
            if (level->IsCleared()) ++cleared;
        }
        rows.push_back(std::nullopt);

        ScrollView->UpdateData(std::move(rows));
        // The tutorial points at the first level, which has to stay in view.
        if (!TutorialScript::current || !TutorialScript::current->isGuide()) ScrollView->SelectCell(currentRow);
        LevelCounterText->text = Format("{}/{}", cleared, BrainLevelManager::LevelCount());
        if (BrainLevelManager::TakeRoadEnded()) {
            const bool all = cleared == BrainLevelManager::LevelCount();
            timers::After(this, kRoadEndDelay, [all] {
                CommonMessagePanelScript::ShowMessage(all ? "恭喜你，脑洞关卡全部闯过啦！"
                                                          : "这已经是最后一关啦！还没过的关卡，再去试试吧。");
            });
        }
    }

    /// The page settles before it says that the road ends here.
    static constexpr float kRoadEndDelay = 0.5f;
};
COMPONENT(LevelPanelController, FIELDS(ScrollView, LevelCounterText, homeButton));
