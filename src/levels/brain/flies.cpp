#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/event_trigger_listener.h"
#include "levels/brain/homing.h"
#include "levels/brain/ring.h"

/// Flies straight at the cake; a tap swats it, and it drops out of sight.
class Level064_Fly : public Component {
public:
    /// World units a second.
    float flySpeed = 0;
    Ref<Image> ClickImg;
    /// Flying, swatted, and the flash of the swat.
    Ref<Image> aliveImg, deadImg, beHitImg;

    /// On reaching `target`.
    Event<> GameOverAction;
    Ref<SceneObject> target;

    bool IsFree() const { return !aliveImg->IsEnabled() && !deadImg->IsEnabled(); }
    void Show() { SetLook(Look::Flying); }
    void Hide() {
        StopFlyToCake();
        SetLook(Look::None);
    }
    void StartFlyToCake() { flyToCakeCor = StartRoutine(FlyToCake()); }
    void StopFlyToCake() { flyToCakeCor.Cancel(); }
    void StopDrop() { DropSeq.Kill(); }

private:
    enum class Look { None, Flying, Swatted };

    /// World units.
    static constexpr float kLandingReach = 0.5f;
    static constexpr float kFlashSeconds = 0.2f, kStunSeconds = 0.5f;
    /// Local units, and those a second.
    static constexpr float kFloorY = -740, kDropSpeed = 200;

    void OnCreate() override {
        // Hit by the finger that lands on it: a fly is gone from under the finger by the time it lifts.
        NEKToolScripts::EventTriggerListener::Get(Object())->onDown.Subscribe(this, [this] { BeHit(); });
    }

    void SetLook(Look look) {
        ClickImg->SetRaycastTarget(look == Look::Flying);
        aliveImg->SetEnabled(look == Look::Flying);
        deadImg->SetEnabled(look == Look::Swatted);
        beHitImg->SetEnabled(look == Look::Swatted);
    }

    Routine FlyToCake() {
        while (!HomeIn(Object(), target, flySpeed, kLandingReach)) co_await NextFrame();
        GameOverAction.Invoke();
    }

    void BeHit() {
        StopFlyToCake();
        SetLook(Look::Swatted);
        const float dropSeconds = std::abs(Object()->LocalPosition().y - kFloorY) / kDropSpeed;
        DropSeq = tween::NewSequence(this)
                      .InsertCallback(kFlashSeconds, [this] { beHitImg->SetEnabled(false); })
                      .Insert(kStunSeconds, tween::LocalY(Object(), kFloorY, dropSeconds).Ease(Ease::Linear));
        DropSeq.OnComplete(this, [this] { Hide(); });
    }

    Subscription flyToCakeCor;
    Sequence DropSeq;
};
COMPONENT(Level064_Fly, FIELDS(flySpeed, ClickImg, aliveImg, deadImg, beHitImg));

/// Creeps towards the cake. Each tap pushes it back a little, and enough of them win.
class Level064_Finger : public Component {
public:
    int KillCount = 0;
    /// Local units a second.
    float fingerMoveSpeed = 0;
    Ref<NodeController_Ex> SuccessNode, FailedNode;

    /// Creeps on, after flinching unless it has yet to set out.
    void Move() {
        fingerMoveAnim.Kill();
        Vec3 place = Object()->LocalPosition();
        if (place != originPosition) place -= Normalized(endPosition - originPosition) * kFlinch;
        Object()->SetLocalPosition(place);
        fingerMoveAnim = tween::LocalMove(Object(), endPosition, Distance3D(endPosition, place) / fingerMoveSpeed)
                             .Ease(Ease::Linear)
                             .OnComplete(this, [this] { FailedNode->CheckCompletion(); });
    }

private:
    /// Local units.
    static constexpr float kFlinch = 20;

    void OnCreate() override {
        originPosition = Object()->LocalPosition();
        OnPointer(Pointer::Down, [this] { Slap(); });  // it creeps on from under a slow slap
    }

    void Slap() {
        if (count >= KillCount) return;
        Move();
        if (++count < KillCount) return;
        fingerMoveAnim.Kill();
        SuccessNode->CheckCompletion();
    }

    int count = 0;
    Vec3 originPosition;
    Vec3 endPosition{53, 44, 0};
    Tween fingerMoveAnim;
};
COMPONENT(Level064_Finger, FIELDS(KillCount, fingerMoveSpeed, SuccessNode, FailedNode));

/// Sends flies at the cake from all round, and after them the finger.
class Level064_Controller : public Component {
public:
    Ref<SceneObject> fly;
    /// One less than the number of turns. A turn is skipped while the next fly of the ring is still in use.
    int BitFly = 0;
    /// The size of the ring.
    int maxSpownCount = 0;
    /// Seconds.
    int gameStartDelay = 0;
    Ref<Level064_Finger> finger;
    Ref<SceneObject> flyTarget, flyParent;
    /// Local units from the origin of `flyParent`.
    float flySpownRedius = 0;
    Ref<NodeController_Ex> FailedNode;

    void GameOver() { GameOverFlag = true; }
    void FingerShow() { finger->Move(); }

private:
    static constexpr float kSecondsPerTurn = 0.5f;

    void OnCreate() override {
        FlyUsingQueue.Fill(fly, flyParent, maxSpownCount);
        for (const Ref<Level064_Fly>& one : FlyUsingQueue) {
            one->target = flyTarget;
            one->GameOverAction.Subscribe(this, [this] { GameOver(); });
            one->Hide();
            one->Object()->SetActive(true);
        }
        timers::When(
            this, [this] { return GameOverFlag; }, [this] { Lose(); });
    }

    void OnEnable() override { StartRoutine(SendFlies()); }

    Routine SendFlies() {
        co_await Seconds(static_cast<float>(gameStartDelay));
        for (int turn = 0; turn <= BitFly && !GameOverFlag; ++turn) {
            if (FlyUsingQueue.Head()->IsFree()) SpownFly(FlyUsingQueue.Take());
            co_await Seconds(kSecondsPerTurn);
        }
        if (!GameOverFlag) FingerShow();
    }

    void SpownFly(Ref<Level064_Fly> one) const {
        const float side = rng::Int(0, 2) == 1 ? 1 : -1;
        const float y = rng::Float(-1, 1);
        const float x = rng::Float(0, 1);
        one->Object()->SetLocalPosition(Normalized(Vec2(side * x, y)) * flySpownRedius);
        one->Show();
        one->StartFlyToCake();
    }

    void Lose() {
        for (const Ref<Level064_Fly>& one : FlyUsingQueue) {
            one->StopFlyToCake();
            one->StopDrop();
        }
        FailedNode->CheckCompletion();
    }

    bool GameOverFlag = false;
    Ring<Level064_Fly> FlyUsingQueue;
};
COMPONENT(Level064_Controller,
          FIELDS(fly, BitFly, maxSpownCount, gameStartDelay, finger, flyTarget, flyParent, flySpownRedius, FailedNode));
