/*
 * Scrolls a list of equal rows, with the position measured in rows rather than units. Drags,
 * wheel, spring and tween all end in one setter, which raises an event when the position changes;
 * the list answers it by moving a small ring of cells. The list follows the scroller only once its
 * row count has been set.
 */
#include "engine/ui/scroll_list.h"

#include "engine/content/reflection.h"
#include "engine/input/pointer.h"
#include "engine/scene/camera.h"
#include "engine/time/clocks.h"
#include "engine/tween/tweens.h"

namespace {

/// The share of its speed that a flung list keeps after a second.
constexpr float kGlideRetention = 0.05f;
/// How quickly a list pulled past its end springs back, and a drag's speed is believed, per second.
constexpr float kSpringRate = 14, kSpeedRate = 20;
constexpr float kResistancePastEnd = 0.35f;
constexpr float kUnitsPerWheelNotch = 120;
/// Local units, and local units a second, below which the list is at rest.
constexpr float kRestingGap = 0.3f, kRestingSpeed = 8;

}  // namespace

void Scroller::OnCreate() {
    OnPointer(Pointer::BeginDrag, [this] {
        glide_.Kill();
        ++fingers_;
    });
    OnPointer(Pointer::Drag, [this](const PointerEvent& event) {
        const float rows = event.delta.y / (rowHeight * Object()->WorldScale().y * screen::kPixelsPerWorldUnit);
        // A row height or scale of 0 makes this infinite or NaN, which would stick in the position
        // for good.
        if (!std::isfinite(rows)) return;
        draggedThisFrame_ += rows;
        MoveTo(position_ + rows * (Bounded(position_) == position_ ? 1 : kResistancePastEnd));
    });
    OnPointer(Pointer::EndDrag, [this] { fingers_ = std::max(fingers_ - 1, 0); });
    OnPointer(Pointer::Scroll, [this](const PointerEvent& event) {
        // ln 0.05 is about -3: with rows of 100 units, a scroll of 1 adds about -3.6 rows a
        // second, which carries the list some 1.2 rows towards its start.
        glide_.Kill();
        // The speed from which the list glides exactly that far.
        velocity_ += event.scroll * kUnitsPerWheelNotch / rowHeight * std::log(kGlideRetention);
    });
}

void Scroller::OnUpdate() {
    const float seconds = clocks::Delta(), dragged = std::exchange(draggedThisFrame_, 0);
    // A count left over with no touch down would keep the list from gliding or springing back.
    if (input::Touches().empty()) fingers_ = 0;
    if (seconds <= 0 || glide_.IsAlive()) return;
    if (fingers_ > 0) {
        // Eases towards the drag's speed, so a finger that rests before it lifts flings little.
        velocity_ = Lerp(velocity_, dragged / seconds, kSpeedRate * seconds);
    } else if (const float bounded = Bounded(position_); bounded != position_) {
        velocity_ = 0;
        MoveTo(std::abs(bounded - position_) * rowHeight < kRestingGap
                   ? bounded
                   : Lerp(position_, bounded, kSpringRate * seconds));
    } else if (std::abs(velocity_) * rowHeight > kRestingSpeed) {
        velocity_ *= std::pow(kGlideRetention, seconds);
        MoveTo(position_ + velocity_ * seconds);
    }
}

float Scroller::Bounded(float position) const {
    // Ten rows with 4 in view allow 0 to 6; a list shorter than the view allows only 0.
    return Clamp(position, 0, std::max(static_cast<float>(count_) - RowsInView(), 0.0f));
}

void Scroller::MoveTo(float position) {
    if (std::exchange(position_, position) != position) onValueChanged.Invoke(position);
}

void Scroller::SetTotalCount(int count) {
    count_ = count;
    MoveTo(Bounded(position_));
}

void Scroller::ScrollTo(int row, float seconds, Ease ease) {
    velocity_ = 0;
    glide_.Kill();
    glide_ = tween::Value(this, position_, Bounded(static_cast<float>(row) - (RowsInView() - 1) / 2), seconds,
                          [this](float position) { MoveTo(position); });
    glide_.Ease(ease).OnComplete(this, [this, row] { onSelectionChanged.Invoke(row); });
}

void ScrollList::SetRowCount(int count) {
    count_ = count;
    if (!following_.IsActive()) following_ = scroller->onValueChanged.Subscribe(this, [this] { Arrange(); });
    // May move the position and so arrange at once, with cells still marked by their old rows; the
    // refresh after it has them filled anew.
    scroller->SetTotalCount(count);
    Refresh();
}

void ScrollList::Refresh() {
    for (Cell& cell : cells_) cell.row = -1;
    Arrange();
}

void ScrollList::Arrange() {
    const Rect view = Object()->LocalRect();
    const float rowHeight = scroller->rowHeight, position = scroller->Position();
    const int needed = static_cast<int>(std::ceil(view.Size().y / rowHeight)) + 1;
    while (cells_.Count() < needed) cells_.push_back({Instantiate(cellPrefab, Object())});

    const int first = std::max(static_cast<int>(position), 0);
    for (int row = first; row < first + cells_.Count(); ++row) {
        // A row keeps its cell while it is in view: with 6 cells, scrolling from row 1 to 2 only
        // hands cell 1 from row 1 to row 7.
        Cell& cell = cells_[row % cells_.Count()];
        cell.object->SetActive(row < count_);
        if (row >= count_) continue;
        const float below = (static_cast<float>(row) - position + 0.5f) * rowHeight;
        cell.object->SetLocalPosition(Vec2(view.Center().x, view.max.y - below));
        if (std::exchange(cell.row, row) != row) ShowRow(cell.object, row);
        PlaceRow(cell.object, Clamp01((below + rowHeight / 2) / (view.Size().y + rowHeight)));
    }
}

COMPONENT(Scroller, FIELDS(rowHeight));
COMPONENT_BASE(ScrollList, FIELDS(scroller, cellPrefab));
