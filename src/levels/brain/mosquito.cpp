#include "levelframework/tools/event_trigger_listener.h"
#include "levelframework/tools/random_move.h"

/// The touch area. A finger that keeps still on it lures the mosquito, which can be touched once it has settled;
/// moving or lifting the finger scares it off a moment later.
class Level053_MosquitoToTouch : public Component {
public:
    Ref<SceneObject> mosquito;
    /// World units above the finger.
    float yOffset = 0;
    Ref<NEKToolScripts::RandomMove> rm;
    /// While this is active, lifting the finger leaves the mosquito where it is.
    Ref<SceneObject> gameOver;

    void StopMoveToTouch() {
        if (moveSeq) moveSeq->Kill();
        moveSeq.reset();
    }

private:
    static constexpr float kWarySeconds = 1.5f, kApproachSeconds = 2, kTakeOffSeconds = 0.3f;
    /// Screen pixels.
    static constexpr float kStillWithin = 0.2f;

    void OnCreate() override {
        mosquitoRaycast = mosquito->Require<Image>();
        const auto relay = NEKToolScripts::EventTriggerListener::Get(Object());
        relay->onDown.Subscribe(this, [this](const PointerEvent& event) { Press(event); });
        relay->onDrag.Subscribe(this, [this](const PointerEvent& event) { Drag(event); });
        relay->onUp.Subscribe(this, [this] { Release(); });
    }

    void Press(const PointerEvent& event) {
        clickPosi = event.position;
        isMove = false;
        if (moveSeq || waitCor.IsActive()) return;
        const Vec2 perch = Vec2(event.WorldPosition()) + Vec2(0, yOffset);
        moveSeq = tween::NewSequence(this)
                      .AppendInterval(kWarySeconds)
                      .AppendCallback([this] { rm->StopMove(); })
                      .Append(tween::Move(mosquito, perch, kApproachSeconds).Ease(Ease::Linear))
                      .OnComplete(this, [this] { mosquitoRaycast->SetRaycastTarget(true); });
    }

    void Drag(const PointerEvent& event) {
        if (isMove || Distance(event.position, clickPosi) <= kStillWithin) return;
        isMove = true;
        mosquitoRaycast->SetRaycastTarget(false);
        Scare([this] { rm->StartMove(); });
    }

    void Release() {
        Scare([this] {
            if (isMove || gameOver->IsActive()) return;
            mosquitoRaycast->SetRaycastTarget(false);
            rm->StartMove();
        });
    }

    void Scare(Action takeOff) {
        if (!waitCor.IsActive()) waitCor = StartRoutine(WaitToFly(std::move(takeOff)));
    }

    Routine WaitToFly(Action takeOff) {
        StopMoveToTouch();
        co_await Seconds(kTakeOffSeconds);
        takeOff();
    }

    Vec2 clickPosi;
    Ref<Image> mosquitoRaycast;
    bool isMove = false;
    /// The approach. It stays set after the landing, until the mosquito is scared.
    std::optional<Tween> moveSeq;
    Subscription waitCor;
};
COMPONENT(Level053_MosquitoToTouch, FIELDS(mosquito, yOffset, rm, gameOver), OPERATIONS(StopMoveToTouch));
