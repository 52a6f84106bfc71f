/*
 * Turns queued finger reports into touches and the touches into pointer events on scene objects.
 * Once a frame Dispatch ages the touch list, takes reports until one has to wait, and then lets
 * the Finger record of each touch land, move or lift. A Finger hit-tests its position, climbs to
 * the nearest object whose PointerHandlers take the kind of event, and sends itself there as the
 * event. The queue, the touches and the records are kept per run.
 */
#include "engine/input/pointer.h"

#include <deque>

#include "engine/core/frame_steps.h"
#include "engine/core/logs.h"
#include "engine/core/run.h"
#include "engine/drawing/composition.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphic.h"

namespace {

constexpr float kDragThreshold = 10;

/// The pointer handlers of one object.
class PointerHandlers : public Component {
public:
    Subscription Add(Pointer kind, Owner owner, Ref<Component> gate, Callback<const PointerEvent&> function) {
        // Ended subscriptions are swept out only when another is added, so Handles and Send still
        // have to test for them.
        std::erase_if(handlers_, [](const Handler& handler) { return !handler.subscription.IsActive(); });
        return handlers_.emplace_back(Handler{kind, Subscription(owner), gate, std::move(function)}).subscription;
    }

    bool Handles(Pointer kind) const {
        return Object()->IsActiveInHierarchy() &&
               std::ranges::any_of(handlers_, [&](const Handler& handler) { return handler.Takes(kind); });
    }

    void Send(Pointer kind, const PointerEvent& event) const {
        if (!Handles(kind)) return;
        // Works on a copy, because a handler may add another to the same object and so move the
        // list during the walk.
        List<Handler> takers;
        std::ranges::copy_if(handlers_, std::back_inserter(takers),
                             [&](const Handler& handler) { return handler.kind == kind; });
        for (const Handler& handler : takers) {
            // Asked again just before the call, since an earlier handler may have ended this
            // subscription or disabled its gate.
            if (handler.Takes(kind)) Guarded([&] { handler.function(event); });
        }
    }

private:
    struct Handler {
        Pointer kind;
        Subscription subscription;
        Ref<Component> gate;
        Callback<const PointerEvent&> function;

        bool Takes(Pointer wanted) const {
            // Handlers from OnPointer have their component as the gate and fall silent while it is
            // disabled. Those from Listen have none.
            return kind == wanted && subscription.IsActive() && (!gate || gate->IsActiveAndEnabled());
        }
    };
    List<Handler> handlers_;
};

// Climbs from the object itself through its parents. An inactive object handles nothing and is
// passed over; a null start, or nobody willing, gives null.
Ref<SceneObject> NearestHandling(Ref<SceneObject> object, std::initializer_list<Pointer> kinds) {
    for (; object; object = object->Parent()) {
        const Ref<PointerHandlers> handlers = object->GetComponent<PointerHandlers>();
        if (handlers && std::ranges::any_of(kinds, [&](Pointer kind) { return handlers->Handles(kind); }))
            return object;
    }
    return {};
}

// One press from landing to lift. Land chooses the objects for click, up and drag once, and Move
// and Lift keep to that choice wherever the finger goes; only the hovered object is looked up
// anew.
class Finger : public PointerEvent {
public:
    void Land(Vec2 at) {
        position = pressPosition = at;
        pressFrame = clocks::FrameCount();
        delta = {};
        dragging = false;
        // Hovering comes first, so an object gets Enter before Down.
        Hover(rawPressed = input::HitTest(at));
        clickable_ = NearestHandling(rawPressed, {Pointer::Click});
        lifted_ = NearestHandling(rawPressed, {Pointer::Up});
        dragged = NearestHandling(rawPressed, {Pointer::BeginDrag, Pointer::Drag, Pointer::EndDrag});
        const Ref<SceneObject> down = NearestHandling(rawPressed, {Pointer::Down});
        // With a Click handler but no Down handler under the finger, pressed is the click's object
        // and no Down is sent.
        pressed = down ? down : clickable_ ? clickable_ : lifted_;
        Send(down, Pointer::Down);
    }

    void Move(Vec2 to) {
        delta = to - std::exchange(position, to);
        Hover(input::HitTest(to));
        // Hover above runs even for a finger that has not moved, as the scene may have moved under
        // it. A drag needs movement.
        if (delta == Vec2(0) || !dragged) return;
        // Measured from the landing point, so slow movement adds up: three moves of 4 px one way
        // begin the drag at 12. That same move sends BeginDrag and then Drag.
        if (!dragging && Distance(position, pressPosition) >= kDragThreshold) {
            dragging = true;
            // Once a drag begins, the click is given up unless the same object takes both.
            if (clickable_ != dragged) clickable_ = nullptr;
            Send(dragged, Pointer::BeginDrag);
        }
        if (dragging) Send(dragged, Pointer::Drag);
    }

    void Lift(bool mayClick) {
        // Settled before Up is sent, because that handler may change what the click depends on.
        // The finger must still be over something whose nearest Click handler is the one it
        // pressed.
        const bool clicks = mayClick && clickable_ && NearestHandling(entered, {Pointer::Click}) == clickable_;
        Send(lifted_, Pointer::Up);
        if (clicks) Send(clickable_, Pointer::Click);
        if (dragging) Send(dragged, Pointer::EndDrag);
        dragging = false;
        // Sends the last Exit and clears entered; pressed and dragged keep their values.
        Hover(nullptr);
    }

    void Scroll(Vec2 at, float notches) {
        position = at;
        scroll = notches;
        Send(NearestHandling(input::HitTest(at), {Pointer::Scroll}), Pointer::Scroll);
    }

    /// The finger that it stands for, while that is down.
    std::optional<int> id;
    bool landedInPause = false;

private:
    void Hover(Ref<SceneObject> hit) {
        entered = hit;
        const Ref<SceneObject> inside = NearestHandling(hit, {Pointer::Enter, Pointer::Exit});
        // Compares the handling objects and not the hits, so sliding between two children of one
        // handling object sends neither Exit nor Enter.
        if (inside == inside_) return;
        Send(std::exchange(inside_, inside), Pointer::Exit);
        Send(inside, Pointer::Enter);
    }

    void Send(Ref<SceneObject> object, Pointer kind) const {
        if (object) object->Require<PointerHandlers>()->Send(kind, *this);
    }

    Ref<SceneObject> clickable_, lifted_, inside_;
};

struct Fingers {
    struct Report {
        int fingerId;
        TouchPhase phase;
        Vec2 position;
    };

    std::deque<Report> reports;
    List<std::pair<Vec2, float>> scrolls;
    List<Touch> touches;
    /// Reused, so that a handle to one stays good for the run.
    std::deque<Finger> records;
    Finger wheel;
    Vec2 pointer;

    // Asked for no id, it finds a record whose finger has lifted, and makes one only when none is
    // free. Growing a deque at its end leaves references to the others valid.
    Finger& RecordOf(std::optional<int> fingerId) {
        const auto found = std::ranges::find(records, fingerId, &Finger::id);
        return found != records.end() ? *found : records.emplace_back();
    }

    /// Whether the report could be taken in this frame.
    bool Take(const Report& report) {
        const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            // A move or lift of a finger that is not down is dropped, yet counts as taken so that
            // it does not block the queue.
            if (report.phase == TouchPhase::Began)
                touches.push_back({report.fingerId, TouchPhase::Began, report.position, {}, {}});
            return true;
        }
        // Refusing leaves this report at the head of the queue, where it also holds back those
        // behind it and so keeps their order. A down and an up that arrive together become Began
        // in this frame and Ended in the next, so a quick tap is not lost.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
        if (report.phase == TouchPhase::Ended) {
            touch->phase = TouchPhase::Ended;
        } else if (report.position != touch->position) {
            touch->phase = TouchPhase::Moved;
            // Moves within one frame add up: from x = 10 to 13 and then 18 gives a delta of 8.
            touch->delta += report.position - std::exchange(touch->position, report.position);
        }
        return true;
    }

    void Dispatch() {
        // Goes before new reports are taken, so that a finger id which has just lifted can land
        // again.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        while (!reports.empty() && Take(reports.front())) reports.pop_front();
        if (!touches.empty()) pointer = touches[0].position;

        // Handlers run inside this loop. What they report goes into the queue and not into
        // touches, so the list does not change under it.
        for (Touch& touch : touches) {
            if (touch.phase == TouchPhase::Began) {
                Finger& finger = RecordOf(std::nullopt);
                finger.id = touch.fingerId;
                finger.landedInPause = clocks::IsPaused();
                finger.Land(touch.position);
                touch.landedOn = finger.rawPressed;
                continue;
            }
            Finger& finger = RecordOf(touch.fingerId);
            // A finger that was down when the game paused does nothing more until it lifts or the game goes on.
            const bool frozen = clocks::IsPaused() && !finger.landedInPause;
            if (!frozen) finger.Move(touch.position);
            if (touch.phase != TouchPhase::Ended) continue;
            // A frozen finger still sends Up, and EndDrag if it was dragging, but never a click.
            finger.Lift(!frozen);
            finger.id.reset();
        }
        // The list is emptied before any handler runs, so a scroll reported by one waits for the
        // next frame.
        for (const auto& [at, notches] : std::exchange(scrolls, {})) wheel.Scroll(at, notches);
    }
};

bool FirstFingerIs(TouchPhase phase) { return !input::Touches().empty() && input::Touches()[0].phase == phase; }

}  // namespace

void frame_steps::DispatchTouches() {
    Guarded([] { PerRun<Fingers>().Dispatch(); });
}

Vec3 PointerEvent::WorldPosition() const { return Camera::ScreenToWorld(position); }

void Component::OnPointer(Pointer kind, Callback<const PointerEvent&> handler) {
    object_->GetOrAddComponent<PointerHandlers>()->Add(kind, this, this, std::move(handler));
}

namespace input {

const List<Touch>& Touches() { return PerRun<Fingers>().touches; }
Vec2 PointerPosition() { return PerRun<Fingers>().pointer; }
bool PointerWentDown() { return FirstFingerIs(TouchPhase::Began); }
bool PointerWentUp() { return FirstFingerIs(TouchPhase::Ended); }
bool IsPointerDown() { return !Touches().empty() && !PointerWentUp(); }

Ref<SceneObject> HitTest(Vec2 screenPoint) {
    const Composition composition;
    for (auto item = composition.Items().rbegin(); item != composition.Items().rend(); ++item) {
        const bool reachable =
            item->graphic->raycastTarget && item->layer.takesTouches && item->layer.clip.Contains(screenPoint);
        // The first graphic that covers the point ends the search, whether or not anybody listens
        // on it.
        if (reachable && item->graphic->Covers(screenPoint)) return item->graphic->Object();
    }
    const List<Ref<Collider2D>> colliders = physics::OverlapPoint(Camera::ScreenToWorld(screenPoint));
    // A collider that nobody listens on must not shield one that somebody does.
    for (auto collider = colliders.rbegin(); collider != colliders.rend(); ++collider) {
        if (NearestHandling((*collider)->Object(), {Pointer::Down, Pointer::Up, Pointer::Click, Pointer::Drag}))
            return (*collider)->Object();
    }
    // Without a listener the last collider found is still the hit, so entered and rawPressed can
    // show it.
    return colliders.empty() ? nullptr : colliders.back()->Object();
}

Subscription Listen(Ref<SceneObject> object, Pointer kind, Owner owner, Callback<const PointerEvent&> handler) {
    return object->GetOrAddComponent<PointerHandlers>()->Add(kind, owner, nullptr, std::move(handler));
}

void ReportFingerDown(int fingerId, Vec2 position) {
    PerRun<Fingers>().reports.push_back({fingerId, TouchPhase::Began, position});
}
void ReportFingerMove(int fingerId, Vec2 position) {
    PerRun<Fingers>().reports.push_back({fingerId, TouchPhase::Moved, position});
}
// Take does not read the position of a lift; the touch keeps its last one.
void ReportFingerUp(int fingerId) { PerRun<Fingers>().reports.push_back({fingerId, TouchPhase::Ended, {}}); }
void ReportScroll(Vec2 position, float notches) { PerRun<Fingers>().scrolls.emplace_back(position, notches); }

}  // namespace input
