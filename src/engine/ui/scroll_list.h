#pragma once

#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// The position in a vertical list of equal rows, moved by drag, inertia and wheel. Its object needs a graphic
/// that takes touches, and usually a `RectClip`.
class Scroller : public Component {
public:
    /// Local units from one row to the next.
    float rowHeight = 100;
    /// The position: 0 with the first row at the top, 1 with the second.
    Event<float> onValueChanged;
    /// The row that `ScrollTo` has reached.
    Event<int> onSelectionChanged;

    void SetTotalCount(int count);
    float Position() const { return position_; }
    /// Brings the row as near to the middle as the list's ends allow.
    void ScrollTo(int row, float seconds, Ease ease);

private:
    void OnCreate() override;
    void OnUpdate() override;
    float RowsInView() const { return Object()->Size().y / rowHeight; }
    float Bounded(float position) const;
    void MoveTo(float position);

    int count_ = 0;
    float position_ = 0;
    /// Rows a second.
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    int fingers_ = 0;
    Tween glide_;
};

/// Shows a long list with just enough copies of one row, as children of its object, reusing them as they leave.
class ScrollList : public Component {
public:
    Ref<Scroller> scroller;
    Template cellPrefab;

    /// Sets the number of rows, and fills those in view.
    void SetRowCount(int count);
    /// Fills the rows in view again.
    void Refresh();

protected:
    /// `cell` now stands for the row.
    virtual void ShowRow(Ref<SceneObject> cell, int row) = 0;
    /// `position` runs from 0, just above the view, to 1, just below it.
    virtual void PlaceRow(Ref<SceneObject> /*cell*/, float /*position*/) {}

private:
    struct Cell {
        Ref<SceneObject> object;
        int row = -1;
    };

    void Arrange();

    List<Cell> cells_;
    int count_ = 0;
    Subscription following_;
};
