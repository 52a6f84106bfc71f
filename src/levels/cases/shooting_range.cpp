// A cannon, its shells, and the figures that ride past it on three trains.

#include "gameflow/progress/brain_level_manager.h"
#include "levelframework/nodes/node_controller.h"
#include "levelframework/results/level_finish_action.h"

/// A figure that wanders along its train until its time is up. Its first child is the person seen at first; a second
/// child is the rogue that this person turns out to be.
class BaZiController : public Component {
public:
    float stayTime = 0;
    /// The least and the most local x.
    Vec2 minMaxXValue;
    /// A figure that is not normal fires its own node when it gets away.
    bool isNormal = true;

    /// Lays the figure down, runs `act` and destroys the figure.
    void HidePeople(Action act) {
        LayDown([this, act] {
            act();
            Object()->Destroy();
        });
    }

    void ShowPeople() {
        StandUp(Person(), [] {});
    }

    void ChangePeople() {
        LayDown([this] {
            const Ref<SceneObject> rogue = Object()->Child(1);
            rogue->SetActive(true);
            StandUp(rogue, [this] { isNormal = false; });
        });
    }

private:
    static constexpr float kWanderSeconds = 1, kFlipSeconds = 0.3f, kUnmaskedSeconds = 2, kLyingAngle = 90;

    void OnCreate() override {
        Wander();
        timers::After(this, std::trunc(stayTime), [this] {
            HidePeople([this] {
                if (!isNormal) Object()->Require<NodeController_Ex>()->CheckCompletion();
            });
        });
        if (Object()->ChildCount() >= 2) timers::After(this, stayTime - kUnmaskedSeconds, [this] { ChangePeople(); });
    }

    void Wander() {
        const float x = rng::Float(minMaxXValue.x, minMaxXValue.y);
        tween::LocalX(Object(), x, kWanderSeconds).OnComplete(this, [this] { Wander(); });
    }

    void LayDown(Action then) {
        Person()->Require<BoxCollider2D>()->SetEnabled(false);
        tween::LocalRotate(Person(), {kLyingAngle, 0, 0}, kFlipSeconds).OnComplete(this, std::move(then));
    }

    void StandUp(Ref<SceneObject> who, Action then) {
        tween::LocalRotate(who, Vec3(0), kFlipSeconds).OnComplete(this, [who, then] {
            then();
            who->Require<BoxCollider2D>()->SetEnabled(true);
        });
    }

    Ref<SceneObject> Person() const { return Object()->Child(0); }
};
COMPONENT(BaZiController, FIELDS(stayTime, minMaxXValue, isNormal), OPERATIONS(ShowPeople, ChangePeople));

/// A shell, whose first child is its burst. It knows what it has hit by name.
class PaoDaoController : public Component {
    static constexpr std::string_view kRogue = "深井冰", kPassenger = "正常人", kUnmaskedRogue = "正常深井冰";
    static constexpr float kRestartSeconds = 0.3f;

    void OnCreate() override {
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> other) { Hit(other->Object()); });
    }

    void Hit(Ref<SceneObject> target) {
        const std::string& name = target->Name();
        if (name != kRogue && name != kPassenger && name != kUnmaskedRogue) return;
        Object()->Child(0)->SetActive(true);
        target->Parent()->Require<BaZiController>()->HidePeople([self = Ref(this), name] {
            if (self) self->Judge(name);
        });
    }

    void Judge(std::string_view hit) {
        if (hit == kUnmaskedRogue) {
            Report(true);
            Object()->SetActive(false);
            return;
        }
        if (hit == kPassenger) {
            Report(false);
            // The shell is gone by then, so its layer keeps the timer.
            timers::After(Object()->Parent(), kRestartSeconds, [] { BrainLevelManager::RestartLevel(false); });
        }
        Object()->Destroy();
    }

    void Report(bool isClear) {
        Object()->Require<LevelFinishAction>()->IsClear = isClear;
        Object()->Require<NodeController_Ex>()->CheckCompletion();
    }
};
COMPONENT(PaoDaoController);

/// Fires a shell at each tap on its area, and sends out the figures.
class DaPaoController : public Component {
public:
    /// The barrel, the shell to copy, and the screen-centred layer that shells fly in.
    Ref<SceneObject> DP, PD, Buttom;
    /// Two ordinary figures, then the final one.
    List<Ref<SceneObject>> PeopleList;
    List<Ref<SceneObject>> TrainList;
    int PeopleCount = 0;

    void CreatePeople() {
        ++currentCount;
        const int train = rng::Int(0, kTrains);
        Board(std::min(rng::Int(0, kOneInForFirstFigure), 1), train);
        timers::After(this, kFigureInterval, [this] {
            if (currentCount < PeopleCount - 1) {
                CreatePeople();
            } else if (currentCount == PeopleCount - 1) {
                Board(kFinalFigure, kFinalTrain);
            }
        });
    }

private:
    static constexpr int kTrains = 3, kOneInForFirstFigure = 4, kFinalFigure = 2, kFinalTrain = 1;
    static constexpr float kFigureInterval = 5, kFlightSeconds = 0.5f, kBurstSeconds = 0.3f, kFadeSeconds = 0.3f;

    void OnCreate() override {
        OnPointer(Pointer::Click, [this](const PointerEvent& event) { Fire(event.position); });
    }

    void Board(int figure, int train) {
        const Ref<SceneObject> rider = Instantiate(PeopleList[figure], TrainList[train]);
        rider->SetLocalPosition(Vec3(0));
        rider->SetActive(true);
    }

    void Fire(Vec2 pointer) {
        const Vec2 aim = Camera::ScreenToWorld(pointer) - DP->Position();
        DP->SetLocalAngle(SignedAngle({0, 1}, aim));
        const Ref<SceneObject> shell = Instantiate(PD, Buttom);
        shell->SetLocalRotation(DP->LocalRotation());
        shell->SetActive(true);
        tween::LocalMove(shell, Vec3(pointer - screen::Center(), PD->Position().z), kFlightSeconds)
            .OnComplete(shell, [shell] { Burst(shell); });
    }

    static void Burst(Ref<SceneObject> shell) {
        shell->Require<BoxCollider2D>()->SetEnabled(false);
        tween::NewSequence(shell)
            .Append(tween::Scale(shell->Child(0), 1, kBurstSeconds).Ease(Ease::OutBack))
            .Append(tween::Fade(shell->Require<CanvasGroup>(), 0, kFadeSeconds))
            .OnComplete(shell, [shell] { shell->Destroy(); });
    }

    int currentCount = 0;
};
COMPONENT(DaPaoController, FIELDS(DP, PD, Buttom, PeopleList, TrainList, PeopleCount), OPERATIONS(CreatePeople));
