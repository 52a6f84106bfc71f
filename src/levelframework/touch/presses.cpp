// Triggers that fire on a finger that stays down.

#include "engine/engine.h"
#include "levelframework/nodes/node_action.h"
#include "levelframework/nodes/node_controller.h"

namespace {

/// Fires once when a finger has rested on its picture for `holdTime` seconds.
class PressAndHoldImage : public Component {
public:
    float holdTime = 0;
    Ref<NodeController_Ex> nc;

private:
    static constexpr float kSlipPixels = 30;

    void OnStart() override {
        Reset();
        input::Listen(Object(), Pointer::Down, this, [this](const PointerEvent& event) {
            downPos = event.position;
            isPress = true;
        });
        input::Listen(Object(), Pointer::Drag, this, [this](const PointerEvent& event) {
            if (Distance(event.position, downPos) >= kSlipPixels) Reset();
        });
        for (const Pointer end : {Pointer::Exit, Pointer::Up}) input::Listen(Object(), end, this, [this] { Reset(); });
    }

    void OnUpdate() override {
        if (!isPress) return;
        tempTime -= clocks::Delta();
        if (tempTime > 0) return;
        Reset();
        if (nc) nc->CheckCompletion();
    }

    void Reset() {
        isPress = false;
        tempTime = holdTime;
    }

    float tempTime = 0;
    bool isPress = false;
    Vec2 downPos;
};
COMPONENT(PressAndHoldImage, FIELDS(holdTime), OPTIONAL_FIELDS(nc));

/// Comes loose, and follows the finger, after a hold that fills `progress`.
class PressToMove : public Component {
public:
    /// The fill takes `PressTime` seconds, and begins `awaitTime` after the press.
    float PressTime = 0, awaitTime = 0;
    Ref<NodeController_Ex> pressNC, pointUpNc;
    Ref<Image> progress;

private:
    void OnCreate() override {
        OnPointer(Pointer::Down, [this] { pointDown = true; });
        OnPointer(Pointer::Up, [this] {
            nowTime = 0;
            progress->SetFillAmount(0);
            if (pointUpNc) pointUpNc->CheckCompletion();
            pointDown = pressCheck = false;
        });
    }

    void OnUpdate() override {
        if (!pointDown) return;
        nowTime += clocks::Delta();
        const float filling = nowTime - awaitTime;
        if (filling < 0) return;
        progress->SetFillAmount(filling < PressTime ? filling / PressTime : 1);
        if (filling >= PressTime) Follow();
    }

    void Follow() {
        const Vec3 finger(Object()->Parent()->ScreenToLocal(input::PointerPosition()).value_or(Vec2()), 0);
        if (!std::exchange(pressCheck, true)) {
            startPos = Object()->LocalPosition() - finger;
            if (pressNC) pressNC->CheckCompletion();
        }
        Object()->SetLocalPosition(finger + startPos);
    }

    float nowTime = 0;
    bool pointDown = false, pressCheck = false;
    /// From the finger to the object.
    Vec3 startPos;
};
COMPONENT(PressToMove, FIELDS(PressTime, awaitTime, progress), OPTIONAL_FIELDS(pressNC, pointUpNc));

/// Counts as pressed for as long as a finger is over its object, however it got there.
class OnButtonPressed : public Component {
public:
    bool OnPressed = false;
    Ref<NodeController_Ex> PointerDownNC, PointerUpNC;
    Event<> PointerDownEvent, PointerUpEvent;

    void OnPointerDown() { SetPressed(true, "OnPointerDown"); }
    void OnPointerUp() { SetPressed(false, "OnPointerUp"); }

private:
    void OnCreate() override {
        OnPointer(Pointer::Enter, [this] { SetPressed(true, "OnPointerEnter"); });
        OnPointer(Pointer::Exit, [this] { SetPressed(false, "OnPointerExit"); });
    }

    void SetPressed(bool pressed, std::string_view cause) {
        logs::Debug("OnButtonPressed.{}.name{}", cause, Name());
        OnPressed = pressed;
        if (const Ref<NodeController_Ex> node = pressed ? PointerDownNC : PointerUpNC) node->CheckCompletion();
        (pressed ? PointerDownEvent : PointerUpEvent).Invoke();
    }
};
COMPONENT(OnButtonPressed, FIELDS(PointerDownEvent, PointerUpEvent), OPTIONAL_FIELDS(PointerDownNC, PointerUpNC),
          OPERATIONS(OnPointerDown, OnPointerUp));

/// Passes while a finger is over `Btn`.
class OnButtonPressedCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<OnButtonPressed> Btn;

    bool Check() override { return Btn->OnPressed; }
};
COMPONENT(OnButtonPressedCheck, FIELDS(Btn));

/// Reports where in the world the finger is `PressTime` seconds after a press, and where it lifts.
class BRYCheckLongPressed : public Component {
public:
    using LongPressedEvent = Event<Vec3>;

    float PressTime = 0;
    LongPressedEvent LongPressEvent;
    /// At every release, also after a long press.
    LongPressedEvent LongPressFailEvent;

private:
    void OnStart() override {
        input::Listen(Object(), Pointer::Down, this, [this] {
            isUp = false;
            // A timer left by an earlier, shorter press would cut this one short.
            pressing_.Cancel();
            pressing_ = timers::After(this, PressTime, [this] {
                if (!isUp) LongPressEvent.Invoke(PressedPos());
            });
        });
        input::Listen(Object(), Pointer::Up, this, [this] {
            isUp = true;
            LongPressFailEvent.Invoke(PressedPos());
        });
    }

    Vec3 PressedPos() const { return Camera::ScreenToWorld(input::PointerPosition(), Object()->Position().z); }

    Subscription pressing_;
    bool isUp = false;
};
COMPONENT(BRYCheckLongPressed, FIELDS(PressTime, LongPressEvent, LongPressFailEvent));

}  // namespace
