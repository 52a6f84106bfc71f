/*
 * Moves objects with the finger in three ways, all fed by the EventTriggerListener relays that are
 * subscribed to at creation or start. The single item keeps its grip and is tested against a
 * target when dropped; the item list sends the dropped item back to a stored place; the limited
 * drag leaves the movement to a routine that reads the latest finger point in each frame. Glides
 * home switch off the picture's raycasts until they end, so every such glide has to reach its
 * completion callback.
 */
#include "levelframework/tools/drag_and_return.h"

#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/event_trigger_listener.h"

namespace NEKToolScripts {
namespace {

constexpr float kGlideSeconds = 0.3f;
constexpr Ease kHomewardEase = Ease::InOutCirc;
/// World units.
constexpr float kCaughtUp = 0.1f;

void FireNodeOf(Ref<SceneObject> object) {
    if (const auto node = object->GetComponent<NodeController_Ex>()) node->CheckCompletion();
}

}  // namespace

void SingleDragAndAutoBack::OnCreate() {
    dragImage = dragRectTrans->GetComponent<Image>();
    rootPosi = dragRectTrans->Position();
    const auto relay = EventTriggerListener::Get(dragRectTrans);
    relay->onBeginDrag.Subscribe(this, [this](const PointerEvent& event) { Grab(event); });
    relay->onDrag.Subscribe(this, [this](const PointerEvent& event) { Carry(event); });
    relay->onEndDrag.Subscribe(this, [this] { Drop(); });
}

void SingleDragAndAutoBack::Grab(const PointerEvent& event) {
    startEvent.Invoke();
    // Gripped where the finger landed: a quick flick is already far off when the drag begins.
    if (const auto finger = dragRectTrans->ScreenToWorld(event.pressPosition)) {
        // The grip is kept as a distance, so the item does not jump to the finger. Pressed at x 5
        // with the item at 3, it is 2; a finger at 9 then puts the item at 7.
        dragOffset = *finger - dragRectTrans->Position();
    }
}

void SingleDragAndAutoBack::Carry(const PointerEvent& event) {
    const auto finger = dragRectTrans->ScreenToWorld(event.position);
    if (!finger) return;
    dragRectTrans->SetPosition(*finger + Vec3(0, itemOffset, 0) - dragOffset);
    if (isOverlaptarget()) dragingEvent.Invoke();
}

void SingleDragAndAutoBack::Drop() {
    endDragEvent.Invoke();
    if (isOverlaptarget()) {
        // Comes before any glide starts, so listeners find the item where it was let go.
        arriveEvent.Invoke();
        if (autoMoveToArriveTarget) AutoMoveToTarget();
        // After an arrival the item goes home only if this flag and `isAutoBack` are both set; a
        // miss needs `isAutoBack` alone.
        if (!isAutoBackWhenArriveCurrectTarget) return;
    }
    if (isAutoBack) Autoback();
}

bool SingleDragAndAutoBack::isOverlaptarget() const {
    if (!targetRectTrans) return false;
    if (isOverlaps) return Overlaps(targetRectTrans, dragRectTrans);
    return Distance3D(targetRectTrans->Position(), dragRectTrans->Position()) <= targetCheckRedius;
}

Rect SingleDragAndAutoBack::WorldRect(Ref<SceneObject> object) {
    const Vec2 size = object->Size() * Vec2(object->WorldScale());
    // The pivot is the share of the size that lies before the position: a width of 4 with pivot
    // 0.5 at x 10 spans 8 to 12. Mirrored, the width is -4 and the corner starts at 12, and
    // including the opposite corner gives 8 to 12 again.
    const Vec2 corner = Vec2(object->Position()) - size * object->Pivot();
    return Rect{corner, corner}.Including(corner + size);  // a mirrored object's size is negative
}

void SingleDragAndAutoBack::AutoMoveToTarget(Ref<SceneObject> target, float offsetX, float offsetY) {
    // The component's own target wins over the argument; with neither, nothing moves.
    if (targetRectTrans) target = targetRectTrans;
    if (target) tween::Move(dragRectTrans, target->Position() + Vec3(offsetX, offsetY, 0), kGlideSeconds);
}

void SingleDragAndAutoBack::Autoback() {
    dragImage->SetRaycastTarget(false);
    tween::Move(dragRectTrans, rootPosi, kGlideSeconds).Ease(kHomewardEase).OnComplete(this, [this] {
        // Restored before the event, so that listeners to `backEvent` find an item that can be
        // grabbed again.
        dragImage->SetRaycastTarget(true);
        backEvent.Invoke();
    });
}

void ItemDragAndAutoBack::OnStart() {
    for (int index = 0; index < Items.Count(); ++index) {
        // Homes are stored by index, and the end of a drag looks up both lists with that index, so
        // `Items` must keep its order and length from here on.
        BackPoints.push_back(Items[index]->LocalPosition());
        const auto relay = EventTriggerListener::Get(Items[index]);
        relay->onDown.Subscribe(this, [this](const PointerEvent& event) {
            CurrentObj = event.entered;
            if (OnBeginDragAction) OnBeginDragAction();
        });
        relay->onDrag.Subscribe(this, [this](const PointerEvent& event) { Carry(event); });
        relay->onEndDrag.Subscribe(this, [this, index] { Drop(index); });
    }
}

void ItemDragAndAutoBack::Carry(const PointerEvent& event) {
    // The pressed object need not be one of the items; anything else stays where it is.
    if (!CurrentObj || !Items.Contains(CurrentObj)) return;
    if (const auto finger = DragArea->ScreenToLocal(event.position)) {
        CurrentObj->SetLocalPosition(Vec3(finger->x, finger->y + DragPosiOffset, 0));
    }
}

void ItemDragAndAutoBack::Drop(int index) {
    const Ref<SceneObject> item = Items[index];
    // Fired before the glide, while the item is still at the spot where it was dropped.
    FireNodeOf(item);
    const Ref<Image> image = item->Require<Image>();
    image->SetRaycastTarget(false);
    tween::LocalMove(item, BackPoints[index], kGlideSeconds).Ease(kHomewardEase).OnComplete(image, [image] {
        image->SetRaycastTarget(true);
    });
    if (OnEndDragAction) OnEndDragAction();
    CurrentObj = nullptr;
}

void DragLimited::OnCreate() {
    const auto relay = EventTriggerListener::Get(Object());
    relay->onBeginDrag.Subscribe(this, [this](const PointerEvent& event) { Grab(event); });
    relay->onDrag.Subscribe(this, [this](const PointerEvent& event) { Lead(event); });
    relay->onEndDrag.Subscribe(this, [this] { Drop(); });
}

void DragLimited::Grab(const PointerEvent& event) {
    if (event.rawPressed != Object()) return;
    BeginDragPoint = LimitedRectArea->ScreenToWorld(event.pressPosition).value_or(Vec3());
    ItemDragCor.Cancel();
    ItemDragCor = StartRoutine(Chase());
}

void DragLimited::Lead(const PointerEvent& event) {
    if (event.rawPressed != Object()) return;
    DragPoint = LimitedRectArea->ScreenToWorld(event.position).value_or(Vec3());
    const auto inArea = LimitedRectArea->ScreenToLocal(event.position);
    // The rectangle is centred on the area's local origin: a size of 6 by 4 reaches from -3 to 3
    // and from -2 to 2. Leaving it ends the chase for this drag, and coming back does not resume
    // it, since only a new grab starts the routine.
    if (inArea && !Rect::Around({}, LimitedRectArea->Size()).Contains(*inArea)) ItemDragCor.Cancel();
}

void DragLimited::Drop() {
    BeginDragPoint = DragPoint = {};
    LerpNum = 0;
    ItemDragCor.Cancel();
    if (ActiveNodeControllerCheck) FireNodeOf(Object());
}

Routine DragLimited::Chase() {
    // The grip's depth is minus the object's own, so the goal's depth comes out as the object's
    // and the chase stays in its plane.
    const Vec3 grip = Vec3(BeginDragPoint, 0) - Object()->Position();
    while (true) {
        const Vec3 goal = Vec3(DragPoint, 0) - grip;
        if (Distance3D(Object()->Position(), goal) >= kCaughtUp) {
            // `LerpNum` is the share of the remaining gap covered in this frame. It is 0 when a
            // drag begins, so the first pass moves nothing; at speed 2 and frames of 0.02 seconds
            // it then grows to 0.04, 0.08 and so on.
            Object()->SetPosition(Lerp(Object()->Position(), goal, LerpNum));
            LerpNum += ItemMoveSpeed * clocks::Delta();
        } else {
            // Once caught up, the next chase within the same drag starts gently again.
            LerpNum = 0;
        }
        co_await NextFrame();
    }
}

}  // namespace NEKToolScripts

COMPONENT(NEKToolScripts::SingleDragAndAutoBack,
          FIELDS(dragRectTrans, itemOffset, targetCheckRedius, isAutoBack, isAutoBackWhenArriveCurrectTarget,
                 autoMoveToArriveTarget, isOverlaps, startEvent, dragingEvent, arriveEvent, endDragEvent, backEvent),
          OPTIONAL_FIELDS(targetRectTrans), OPERATIONS(Autoback));
COMPONENT(NEKToolScripts::ItemDragAndAutoBack, FIELDS(DragArea, DragPosiOffset, Items));
COMPONENT(NEKToolScripts::DragLimited, FIELDS(ActiveNodeControllerCheck, ItemMoveSpeed, LimitedRectArea));
