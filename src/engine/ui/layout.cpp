/*
 * Lays children out in two passes: the first measures the rows and the block that they make, the
 * second walks a pen through it from the top left. The children and sizes last placed are kept,
 * and a frame that finds them unchanged moves nothing.
 */
#include "engine/ui/layout.h"

#include "engine/content/reflection.h"

List<std::pair<Ref<SceneObject>, Vec2>> Layout::Cells() const {
    List<std::pair<Ref<SceneObject>, Vec2>> cells;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        if (child->IsActive() && !child->IsAwaitingDestruction()) cells.emplace_back(child, CellSize(*child));
    }
    if (reverse) std::ranges::reverse(cells);
    return cells;
}

void Layout::OnLateUpdate() {
    if (Cells() != arranged_) Arrange();
}

void Layout::Arrange() {
    arranged_ = Cells();
    const int count = arranged_.Count(), columns = Columns(count);
    List<Vec2> rows;
    for (int i = 0; i < count; ++i) {
        // Starts one gap short, since every child adds a gap: two of width 50 with spacing 10 give
        // -10 + 60 + 60 = 110.
        if (i % columns == 0) rows.emplace_back(-spacing.x, 0);
        const Vec2 size = arranged_[i].second;
        rows.back() = {rows.back().x + spacing.x + size.x, std::max(rows.back().y, size.y)};
    }
    Vec2 block(0, -spacing.y);
    for (const Vec2& row : rows) block = {std::max(block.x, row.x), block.y + spacing.y + row.y};

    const Vec2 anchor = Object()->LocalRect().At(align);
    // The top of the block and one gap more, which the first row takes off again.
    Vec2 pen(0, anchor.y + block.y * (1 - align.y) + spacing.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 row = rows[i / columns];
        if (i % columns == 0)
            pen = {anchor.x - (AlignsEachRow() ? row.x : block.x) * align.x, pen.y - spacing.y - row.y};
        const auto& [child, size] = arranged_[i];
        child->SetLocalPosition(pen + Vec2(0, (row.y - size.y) * align.y) + size * child->Pivot());
        pen.x += size.x + spacing.x;
    }
}

COMPONENT_BASE(Layout, FIELDS(spacing, align, reverse), OPERATIONS(Arrange));
COMPONENT(RowLayout);
COMPONENT(ColumnLayout);
COMPONENT(GridLayout, FIELDS(columns, cellSize));
COMPONENT(Upright);
