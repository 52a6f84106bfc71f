/*
 * Shows the detective cases as a grid and enters the one that is clicked. When the screen starts,
 * it reads each case's state and passes it to the cell at the same index, and the cell then hands
 * clicks to DetectiveLevelManager. Locked cells stay clickable, because EnterLevel decides between
 * refusing and offering a video.
 */
#include "foundation/startup/game_setting.h"
#include "foundation/texts/localisation.h"
#include "gameflow/progress/detective_level_manager.h"

/// One case's cell.
class DetectiveLevelGridScript : public Component {
public:
    Ref<SceneObject> goLocked;
    Ref<SceneObject> goUnLocked;
    Ref<SceneObject> goPassed;
    Ref<Label> txtLevelIndex;
    Ref<Button> btnGo;
    /// The badge of a locked case that a video can open.
    Ref<SceneObject> zx_vedio_play;

    /// `nLevelIndex` counts from 0.
    void UpdateData(bool bUnlock, bool bPassed, int nLevelIndex) {
        // A cleared case also counts as unlocked, so exactly one of the three looks is active.
        goLocked->SetActive(!bUnlock);
        goUnLocked->SetActive(bUnlock && !bPassed);
        goPassed->SetActive(bPassed);
        txtLevelIndex->text = std::to_string(nLevelIndex + 1);
        zx_vedio_play->SetActive(!bUnlock && DetectiveLevelManager::isWatchVedioLevel(nLevelIndex));
        zx_vedio_play->GetComponentsInChildren<Label>().front()->text = Localised("提前解锁");
        // Drops the subscription of an earlier update. Otherwise a refreshed cell would enter its
        // case twice on one click.
        entering_.Cancel();
        entering_ = btnGo->onClick.Subscribe(
            this, [nLevelIndex] { DetectiveLevelManager::EnterLevel(DetectiveLevelManager::Levels()[nLevelIndex]); });
    }

private:
    Subscription entering_;
};
COMPONENT(DetectiveLevelGridScript, FIELDS(goLocked, goUnLocked, goPassed, txtLevelIndex, btnGo, zx_vedio_play));

/// The screen that shows the cases on a grid. Cells beyond the last case are hidden.
class DetectiveLevelSelectionScript : public Component {
public:
    Ref<Button> btnBack;
    List<Ref<DetectiveLevelGridScript>> grids;

    // The screen needs at least as many cells as there are cases, since each case takes the cell
    // at its own index.
    void UpdateView() {
        const int count = DetectiveLevelManager::LevelCount();
        for (int i = 0; i < count; ++i) {
            const Ref<DetectiveLevelInfo> level = DetectiveLevelManager::Levels()[i];
            grids[i]->UpdateData(level->IsUnlocked(), level->IsCleared(), i);
        }
        // With 12 cells and 10 cases, the cells at 10 and 11 are hidden.
        for (int i = count; i < grids.Count(); ++i) grids[i]->Object()->SetActive(false);
    }

private:
    void OnCreate() override { btnBack->onClick.Subscribe(this, GameSetting::BackToHome); }
    void OnStart() override { UpdateView(); }
};
COMPONENT(DetectiveLevelSelectionScript, FIELDS(btnBack, grids));
