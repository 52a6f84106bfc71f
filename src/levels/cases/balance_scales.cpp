#include "levelframework/nodes/node_controller.h"

namespace {

constexpr float kLeftDown = 10;
constexpr float kRightDown = -10;

/// Equal weights tip it to the right.
float TiltFor(int leftWeight, int rightWeight) { return rightWeight < leftWeight ? kLeftDown : kRightDown; }

/// The pans turn against their beam, so that they stay level.
void Tilt(Ref<SceneObject> beam, Ref<SceneObject> leftPan, Ref<SceneObject> rightPan, float degrees) {
    beam->SetLocalAngle(degrees);
    leftPan->SetLocalAngle(-degrees);
    rightPan->SetLocalAngle(-degrees);
}

}  // namespace

/// An animal on one of two scales. Dragged against another, it changes places with it.
class BRYAnimalController : public Component {
public:
    /// Its place in the controller's `animalList`.
    int AnimalIndex = 0;
    int Weight = 0;

    /// Makes a point of the world its home.
    void StandAt(Vec3 point) {
        tween::KillAll(Object());
        Object()->SetPosition(point);
        startPos = Object()->LocalPosition();
    }

private:
    static constexpr float kGlideSeconds = 0.5f;

    void OnCreate() override {
        startPos = Object()->LocalPosition();
        OnPointer(Pointer::BeginDrag, [this](const PointerEvent& event) {
            tween::KillAll(Object());
            vecOffset = Object()->Position() - Camera::ScreenToWorld(event.pressPosition);
            isDraging = true;
        });
        OnPointer(Pointer::Drag,
                  [this](const PointerEvent& event) { Object()->SetPosition(event.WorldPosition() + vecOffset); });
        OnPointer(Pointer::EndDrag, [this] {
            if (!Ontrigger) tween::LocalMove(Object(), startPos, kGlideSeconds);
            isDraging = false;
        });
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> touched) {
            const auto other = touched->GetComponent<BRYAnimalController>();
            if (isDraging && !Ontrigger && other && !other->Ontrigger) BeginSwap(other);
        });
    }

    void BeginSwap(Ref<BRYAnimalController> other) {
        SetSwapping(true);
        other->SetSwapping(true);
        tween::KillAll(other->Object());
        tween::LocalMove(other->Object(), startPos, kGlideSeconds);
        timers::After(this, kGlideSeconds, [this, other] { FinishSwap(other); });
    }

    void FinishSwap(Ref<BRYAnimalController> other);

    void SetSwapping(bool swapping) {
        Ontrigger = swapping;
        Object()->Require<BoxCollider2D>()->SetEnabled(!swapping);
    }

    bool isDraging = false;
    /// Whether it is in a swap.
    bool Ontrigger = false;
    Vec3 startPos;
    Vec3 vecOffset;
};
COMPONENT(BRYAnimalController, FIELDS(AnimalIndex, Weight));

/// Two scales with an animal on every pan. The answer can be given once the two heaviest have met on one scale.
class TianPingController : public Component {
public:
    static inline Ref<TianPingController> Instance;

    /// The beams, each with the pans "左" and "右".
    Ref<SceneObject> TianPing1, TianPing2;
    /// Both go by place: the first scale's left and right pan, then the second's.
    List<Ref<SceneObject>> PointList;
    List<Ref<BRYAnimalController>> animalList;
    Ref<SceneObject> RightClick;

    void CheckTianPing() {
        Weigh(TianPing1, animalList[0]->Weight, animalList[1]->Weight);
        Weigh(TianPing2, animalList[2]->Weight, animalList[3]->Weight);
        for (int place = 0; place < animalList.Count(); ++place)
            animalList[place]->StandAt(PointList[place]->Position());
    }

private:
    static constexpr int kHeaviest = 4;
    static constexpr int kSecondHeaviest = 3;

    void OnCreate() override { Instance = this; }
    void OnStart() override { CheckTianPing(); }

    void Weigh(Ref<SceneObject> beam, int left, int right) {
        Tilt(beam, beam->Find("左"), beam->Find("右"), TiltFor(left, right));
        if (std::max(left, right) == kHeaviest && std::min(left, right) == kSecondHeaviest) RightClick->SetActive(true);
    }
};
COMPONENT(TianPingController, FIELDS(TianPing1, TianPing2, PointList, animalList, RightClick),
          OPERATIONS(CheckTianPing));

void BRYAnimalController::FinishSwap(Ref<BRYAnimalController> other) {
    SetSwapping(false);
    other->SetSwapping(false);
    std::swap(AnimalIndex, other->AnimalIndex);
    const Ref<TianPingController> scales = TianPingController::Instance;
    scales->animalList[AnimalIndex] = this;
    scales->animalList[other->AnimalIndex] = other;
    scales->CheckTianPing();
}

/// An animal for the single scale, which leaves its seat when it is picked up. List it after its drag trigger, which
/// must take its grip first.
class AnimalControl56 : public Component {
public:
    int AnimalWeight = 0;
    Ref<SceneObject> ViewParent;
    /// Where its last drag began, in the world.
    Vec3 StartPos;

private:
    void OnCreate() override {
        OnPointer(Pointer::BeginDrag, [this] {
            StartPos = Object()->Position();
            Object()->SetParent(ViewParent, false);
        });
    }
};
COMPONENT(AnimalControl56, FIELDS(AnimalWeight, ViewParent));

/// A scale that is level only when it is empty. Each pan's first child is the seat for one animal; one that is let go
/// anywhere else stands on the free place of `LawnPlaces` nearest to it, so that none hovers or stands on another.
class TianPingController56 : public Component {
public:
    Ref<SceneObject> LeftParent, RightParent;
    /// Holds the animals that are off the scale.
    Ref<SceneObject> ViewParent;
    /// One place for every animal.
    List<Ref<SceneObject>> LawnPlaces;
    /// The beam.
    Ref<SceneObject> HengGan;
    Ref<NodeController_Ex> WinNode;

    /// The animal `tt` has been dropped.
    void CheckPos(Ref<SceneObject> tt) {
        if (const Ref<SceneObject> seat = SeatNear(tt)) {
            if (const auto sitter = SitterOf(seat))
                Displace(sitter->Object(), tt->Require<AnimalControl56>()->StartPos, seat);
            Sit(tt, seat);
        } else {
            StandNear(tt, tt->Position());
        }
        CheckTianPing();
    }

    void CheckTianPing() {
        const auto left = SitterOf(LeftPos), right = SitterOf(RightPos);
        float degrees = 0;
        if (left && right) {
            degrees = TiltFor(left->AnimalWeight, right->AnimalWeight);
        } else if (left || right) {
            degrees = left ? kLeftDown : kRightDown;
        }
        Tilt(HengGan, LeftParent, RightParent, degrees);
        if (!left && !right) WinNode->CheckCompletion();
    }

private:
    static constexpr float kReach = 1.5f;
    /// Closer than this to a place, an animal stands on it.
    static constexpr float kOnPlace = 0.05f;

    void OnCreate() override {
        LeftPos = LeftParent->Child(0);
        RightPos = RightParent->Child(0);
    }

    Ref<SceneObject> SeatNear(Ref<SceneObject> animal) const {
        for (const Ref<SceneObject>& seat : {LeftPos, RightPos}) {
            if (Distance(animal->Position(), seat->Position()) <= kReach) return seat;
        }
        return {};
    }

    static Ref<AnimalControl56> SitterOf(Ref<SceneObject> seat) {
        if (seat->ChildCount() == 0) return {};
        return seat->Child(0)->GetComponent<AnimalControl56>();
    }

    static void Sit(Ref<SceneObject> animal, Ref<SceneObject> seat) {
        animal->SetParent(seat, false);
        animal->SetLocalPosition(Vec3(0));
    }

    /// Sends it from `oldSeat` to `place`: onto the other pan if that is where `place` is, else onto the lawn.
    void Displace(Ref<SceneObject> animal, Vec3 place, Ref<SceneObject> oldSeat) {
        animal->SetParent(ViewParent, false);
        animal->SetPosition(place);
        if (const Ref<SceneObject> seat = SeatNear(animal); seat && seat != oldSeat && !SitterOf(seat)) {
            Sit(animal, seat);
        } else {
            StandNear(animal, place);
        }
    }

    void StandNear(Ref<SceneObject> animal, Vec3 point) {
        Ref<SceneObject> nearest;
        for (const Ref<SceneObject>& place : LawnPlaces) {
            if (IsTaken(place, animal)) continue;
            if (!nearest || Distance(place->Position(), point) < Distance(nearest->Position(), point)) nearest = place;
        }
        if (nearest) animal->SetPosition(nearest->Position());
    }

    bool IsTaken(Ref<SceneObject> place, Ref<SceneObject> by) const {
        for (int i = 0; i < ViewParent->ChildCount(); ++i) {
            const Ref<SceneObject> other = ViewParent->Child(i);
            if (other != by && Distance(other->Position(), place->Position()) < kOnPlace) return true;
        }
        return false;
    }

    Ref<SceneObject> LeftPos, RightPos;
};
COMPONENT(TianPingController56, FIELDS(LeftParent, RightParent, ViewParent, LawnPlaces, HengGan, WinNode),
          OPERATIONS(CheckPos, CheckTianPing));
