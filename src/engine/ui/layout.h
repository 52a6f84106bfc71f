#pragma once

#include "engine/scene/component.h"

/// Places its object's active children, when it is enabled and at the end of each frame in which their number,
/// order or sizes have changed. Their sizes are their own.
class Layout : public Component {
public:
    /// The gap between neighbours.
    Vec2 spacing;
    /// Where the block lies in the rectangle: (0, 0) is bottom left, (1, 1) top right.
    Vec2 align{0.5f};
    /// Takes the children last first.
    bool reverse = false;

    void Arrange();

protected:
    /// How many children go into one row.
    virtual int Columns(int count) const = 0;
    virtual Vec2 CellSize(const SceneObject& child) const { return child.Size(); }
    virtual bool AlignsEachRow() const { return true; }

private:
    void OnEnable() override { Arrange(); }
    void OnLateUpdate() override;
    List<std::pair<Ref<SceneObject>, Vec2>> Cells() const;

    List<std::pair<Ref<SceneObject>, Vec2>> arranged_;
};

/// Left to right.
class RowLayout : public Layout {
private:
    int Columns(int count) const override { return count; }
};

/// Top to bottom, or upwards when `reverse`.
class ColumnLayout : public Layout {
private:
    int Columns(int) const override { return 1; }
};

/// Rows of equal cells, from the top left.
class GridLayout : public Layout {
public:
    int columns = 1;
    Vec2 cellSize{100};

private:
    int Columns(int) const override { return std::max(columns, 1); }
    Vec2 CellSize(const SceneObject&) const override { return cellSize; }
    bool AlignsEachRow() const override { return false; }
};

/// Stands upright on the screen however its parents turn, as the labels on a wheel do.
class Upright : public Component {
private:
    void OnLateUpdate() override { Object()->SetEulerAngles({0, 0, 0}); }
};
