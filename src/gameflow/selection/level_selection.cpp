#include "foundation/startup/game_setting.h"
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
    }
};
COMPONENT(LevelPanelController, FIELDS(ScrollView, LevelCounterText, homeButton));
