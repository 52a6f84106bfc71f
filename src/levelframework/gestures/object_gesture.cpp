/*
 * Runs a set of gesture recognisers against one held object. In the any-object mode the first
 * gesture to begin picks that object, others may join in on it, and it is let go when the last one
 * ends; otherwise the component's own object is held from the first enabling on. `OnCreate` fills
 * the list of recognisers, which `OnEnable` then registers, so a recogniser added later would wait
 * for the next enabling.
 */
#include "levelframework/gestures/object_gesture.h"

namespace {

constexpr int kFrontOrder = 1000;

}  // namespace

void ObjectGesture::OnCreate() {
    ScaleGesture.thresholdUnits = ScaleThresholdUnits;
    const auto mayPinch = [this] { return AllowsScale() && MinMaxScale.x >= 0 && MinMaxScale.y >= 0; };
    Recognise(ScaleGesture, mayPinch, [this] {
        // `startScale` is empty until an object has been held, and the code that answers a pinch
        // dereferences it.
        if (startScale) ScaleGestureUpdated();
    });
    // The mode is read here once: switching it from `Off` later adds no recogniser.
    if (DoubleTapResetMode == _DoubleTapResetMode::Off) return;
    DoubleTapGesture.tapsRequired = 2;
    DoubleTapGesture.stateUpdated.Subscribe(this, [this] { DoubleTapGestureUpdated(); });
    recognisers_.push_back(&DoubleTapGesture);
}

void ObjectGesture::Recognise(GestureRecognizer& recogniser, std::function<bool()> isAllowed, Action updated) {
    recognisers_.push_back(&recogniser);
    recogniser.stateUpdated.Subscribe(this, [this, gesture = Ref(&recogniser), isAllowed, updated] {
        if (!isAllowed()) return gesture->Reset();
        if (gesture->State() == GestureState::Began) {
            SetStartState(gesture, gesture->Target(), false);
            if (!gesture->IsUnderWay()) return;  // its fingers are on another object than the one held
            if (BringToFront && spriteRenderer) spriteRenderer->sortingOrder = kFrontOrder;
        }
        updated();
        // When a pan and a rotation run together, the first to end changes nothing here; the last
        // one restores the order and lets go.
        if (gesture->State() != GestureState::Ended || IsAnyUnderWay()) return;
        if (BringToFront && spriteRenderer) spriteRenderer->sortingOrder = startSortOrder;
        ClearStartState();
    });
}

void ObjectGesture::OnEnable() {
    if (!TakesAnyObject()) SetStartState({}, Object(), true);
    for (const Ref<GestureRecognizer>& gesture : recognisers_) {
        gesture->view = TakesAnyObject() ? nullptr : Object();
        gesture->runsWithAll = AllowExecutionWithAllGestures;
        gesture->runsWith = recognisers_;
        gesture->Register();
    }
}

void ObjectGesture::OnDisable() {
    for (const Ref<GestureRecognizer>& gesture : recognisers_) gesture->Unregister();
    ClearStartState();
}

bool ObjectGesture::SetStartState(Ref<GestureRecognizer> gesture, Ref<SceneObject> object, bool force) {
    if (!force && !TakesAnyObject()) return false;
    if (!object) {
        ClearStartState();
        return false;
    }
    // A second gesture on the held object must stop here: further down it would store the raised
    // `kFrontOrder` as the start order, and the sprite would stay in front for good.
    if (_transform) {
        if (_transform != object && gesture) gesture->Reset();
        return _transform == object;
    }
    _transform = object;
    spriteRenderer = object->GetComponent<SpriteRenderer>();
    if (spriteRenderer) startSortOrder = spriteRenderer->sortingOrder;
    // One state for each object, from before its first gesture, so a double tap undoes all the
    // gestures since then.
    if (DoubleTapResetMode != _DoubleTapResetMode::Off && !std::ranges::count(savedStates, object, &SavedState::object))
        savedStates.push_back({object, object->LocalScale(), object->Rotation(), object->Position()});
    if (!startScale) startScale = object->LocalScale();
    return true;
}

void ObjectGesture::ClearStartState() {
    if (!TakesAnyObject() || IsAnyUnderWay()) return;
    _transform = nullptr;
    spriteRenderer = nullptr;
}

bool ObjectGesture::IsAnyUnderWay() const { return std::ranges::any_of(recognisers_, &GestureRecognizer::IsUnderWay); }

void ObjectGesture::ScaleWithinBounds(Vec2 scale) {
    if (MinMaxScale.x > 0 || MinMaxScale.y > 0) {
        const auto bounded = [this](float value, float start) {
            // A mirrored object with a start of -1 and bounds of 0.5 and 2 gets -0.5 and -2, which
            // have to be sorted before they can serve as a lower and an upper limit.
            const Vec2 bounds = MinMaxScale * start;
            return Clamp(value, std::min(bounds.x, bounds.y), std::max(bounds.x, bounds.y));
        };
        scale = {bounded(scale.x, startScale->x), bounded(scale.y, startScale->y)};
    }
    _transform->SetLocalScale({scale, _transform->LocalScale().z});
}

void ObjectGesture::DoubleTapGestureUpdated() {
    const Ref<SceneObject> tapped = DoubleTapGesture.Target();
    const auto saved = std::ranges::find(savedStates, tapped, &SavedState::object);
    // An object that was never held, or was already reset in the any-object mode, has no saved
    // state and stays as it is.
    if (!tapped || saved == savedStates.end()) return;
    tapped->SetRotation(saved->Rotation);
    tapped->SetLocalScale(saved->Scale);
    if (DoubleTapResetMode == _DoubleTapResetMode::ResetScaleRotationPosition) tapped->SetPosition(saved->Position);
    // Its own object is held for good and never saved again, so that state must serve every reset.
    if (TakesAnyObject()) savedStates.erase(saved);
}

ENUM(GestureDirection, UpDown, LeftRight, NoLimit);
ENUM(ObjectGesture::_DoubleTapResetMode, Off, ResetScaleRotation, ResetScaleRotationPosition);
COMPONENT_BASE(ObjectGesture, FIELDS(BringToFront, AllowExecutionWithAllGestures, Mode, MinMaxScale,
                                     ScaleThresholdUnits, DoubleTapResetMode));
