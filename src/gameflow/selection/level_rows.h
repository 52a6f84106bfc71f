#pragma once

#include "gameflow/progress/level_records.h"

/// The levels of one row of the level selection, up to ten.
struct LevelCellGroup {
    List<Ref<LevelInfoBase>> Cells;
};

/// Shows one level's number and state, and enters it when clicked.
class LevelCellController : public Component {
public:
    Ref<SceneObject> Locking;
    Ref<SceneObject> Unlocked;
    Ref<SceneObject> Cleared;
    Ref<SceneObject> HasElement;
    Ref<Label> LevelText;

    void SetCell(Ref<LevelInfoBase> level);

private:
    void OnCreate() override;

    Ref<LevelInfoBase> cell;
};

/// A row of the level selection, which is reused for other levels as the list scrolls.
class LevelCellGroupController : public Component {
public:
    /// Its state "Scroll" is held at the row's place in the view.
    Ref<Animator> animator;
    Ref<SceneObject> AdIcon;
    /// Opens `adUrl`.
    Ref<Button> cpButton;
    std::string adUrl;
    List<Ref<LevelCellController>> LevelCellControllers;
    /// The rows take turns in showing these.
    List<Ref<SceneObject>> Decorates;
    /// What the end row shows in place of `root` and `Line`.
    Ref<SceneObject> BottomDecorate;
    Ref<SceneObject> Line;
    Ref<SceneObject> root;

    /// None stands for the end of the list.
    void UpdateContent(const std::optional<LevelCellGroup>& row);
    /// 0 just above the view, 1 just below it.
    void UpdatePosition(float position);

private:
    void OnCreate() override;
    void OnEnable() override { UpdatePosition(currentPosition); }

    float currentPosition = 0;
};

struct LevelContext {
    int SelectedIndex = 0;
};

/// The scrolling list of rows.
class LevelScrollView : public ScrollList {
public:
    void UpdateData(List<std::optional<LevelCellGroup>> rows);
    /// Scrolls to the row, in a list that is long enough to be worth it.
    void SelectCell(int index);
    void UpdateSelection(int index);

private:
    void OnCreate() override;
    void ShowRow(Ref<SceneObject> cell, int row) override;
    void PlaceRow(Ref<SceneObject> cell, float position) override;

    List<std::optional<LevelCellGroup>> rows_;
    LevelContext context_;
};

struct LevelSelectionEventsHandler {
    static Event<int>& OnLevelSelected() { return PerRun<LevelSelectionEventsHandler>().levelSelected; }

    Event<int> levelSelected;
};

inline constexpr int kLevelsInRow = 10;
