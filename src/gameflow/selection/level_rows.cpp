/*
 * Fills and places the rows of the level selection. LevelScrollView keeps the row data and hands
 * one entry to a LevelCellGroupController when a row has to be shown; that passes each level to a
 * LevelCellController, whose click enters the level. Filling the row that holds level 1 also asks
 * the tutorial to move on.
 */
#include "gameflow/selection/level_rows.h"

#include "gameflow/home/cross_promotion.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/tutorial/position_linker.h"
#include "gameflow/tutorial/tutorial_script.h"

namespace {

/// A list with no more rows than this, the end row counted, opens at its top.
constexpr int kShortList = 10;
constexpr float kScrollSeconds = 0.35f;
/// The name by which a tutorial step follows the first level's cell.
constexpr const char* kTutorialTarget = "guide5_选关点击";

// The stored level is what the tutorial's gotoGuideLevel enters later. DoStep ignores the call
// unless the tutorial is guiding and not paused.
void PointTutorialAt(Ref<LevelCellController> cell, Ref<LevelInfoBase> level) {
    TutorialScript::levelInfoBase = level;
    cell->Object()->SetName(kTutorialTarget);
    if (TutorialScript::current) TutorialScript::current->DoStep();
}

}  // namespace

void LevelCellController::OnCreate() {
    OnPointer(Pointer::Click, [this] {
        // A cast to the wrong kind gives null, so the level's own kind decides which manager
        // enters it.
        if (const auto level = cell.As<BrainLevelInfo>()) BrainLevelManager::EnterLevel(level);
        if (const auto level = cell.As<DetectiveLevelInfo>()) DetectiveLevelManager::EnterLevel(level);
    });
}

void LevelCellController::SetCell(Ref<LevelInfoBase> level) {
    cell = level;
    LevelText->text = std::to_string(level->LevelIndex);
    Locking->SetActive(!level->IsUnlocked());
    Unlocked->SetActive(level->IsUnlocked() && !level->IsCleared());
    Cleared->SetActive(level->IsCleared());
    if (HasElement) HasElement->SetActive(false);
}

void LevelCellGroupController::OnCreate() { OfferCrossPromotion(cpButton, adUrl); }

void LevelCellGroupController::UpdateContent(const std::optional<LevelCellGroup>& row) {
    logs::Debug("LevelCellGroupController.UpdateContent..");
    BottomDecorate->SetActive(!row);
    Line->SetActive(row.has_value());
    root->SetActive(row.has_value());
    if (!row) return;

    // With 23 levels the third row has 3 cells: the controllers at 0 to 2 are filled and the
    // others are hidden.
    for (int i = 0; i < LevelCellControllers.Count(); ++i) {
        const Ref<LevelCellController> cell = LevelCellControllers[i];
        cell->Object()->SetActive(i < row->Cells.Count());
        if (i >= row->Cells.Count()) continue;
        cell->SetCell(row->Cells[i]);
        if (row->Cells[i]->LevelIndex == 1) {
            PointTutorialAt(cell, row->Cells[i]);
        } else if (const auto linker = cell->GetComponent<TransformWorldPositionLinker>()) {
            linker->SetEnabled(false);
        }
    }
    // Rows begin at levels 1, 11 and 21, which give turns 0, 1 and 2; with three decorations the
    // row of level 31 starts over at the first. The row must hold at least one level, as front()
    // reads it.
    const int turn = row->Cells.front()->LevelIndex / kLevelsInRow;
    for (int i = 0; i < Decorates.Count(); ++i) Decorates[i]->SetActive(i == turn % Decorates.Count());
    if (AdIcon) AdIcon->SetActive(false);
}

void LevelCellGroupController::UpdatePosition(float position) {
    // Kept even while the row is inactive, because OnEnable replays it. Speed 0 then holds the
    // pose.
    currentPosition = position;
    if (animator->Object()->IsActiveInHierarchy()) animator->PlayAt("Scroll", position);
    animator->SetSpeed(0);
}

void LevelScrollView::OnCreate() {
    scroller->onSelectionChanged.Subscribe(this, [this](int row) { UpdateSelection(row); });
}

void LevelScrollView::UpdateData(List<std::optional<LevelCellGroup>> rows) {
    rows_ = std::move(rows);
    SetRowCount(rows_.Count());
}

void LevelScrollView::SelectCell(int index) {
    // Nine full rows and the end row make 10 and stay put; 91 levels make 11 rows and scroll.
    if (index < 0 || index >= rows_.Count() || index == context_.SelectedIndex || rows_.Count() <= kShortList) return;
    UpdateSelection(index);
    scroller->ScrollTo(index, kScrollSeconds, Ease::OutCubic);
}

void LevelScrollView::UpdateSelection(int index) {
    // Refreshes only on a change, so a repeated report of the same row costs nothing.
    if (std::exchange(context_.SelectedIndex, index) != index) Refresh();
}

void LevelScrollView::ShowRow(Ref<SceneObject> cell, int row) {
    cell->Require<LevelCellGroupController>()->UpdateContent(rows_[row]);
}

void LevelScrollView::PlaceRow(Ref<SceneObject> cell, float position) {
    cell->Require<LevelCellGroupController>()->UpdatePosition(position);
}

COMPONENT(LevelCellController, FIELDS(Locking, Unlocked, Cleared, LevelText), OPTIONAL_FIELDS(HasElement));
COMPONENT(LevelCellGroupController,
          FIELDS(animator, cpButton, adUrl, LevelCellControllers, Decorates, BottomDecorate, Line, root),
          OPTIONAL_FIELDS(AdIcon));
COMPONENT(LevelScrollView);
