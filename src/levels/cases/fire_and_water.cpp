#include "levelframework/nodes/node_controller.h"
#include "levelframework/touch/swipe_judge.h"

/// A fire to fan: counts the long, straight sweeps across its object within one touch. Lengths are screen pixels.
class GouHuoLevelRemake : public Component {
public:
    SlideDir dir = SlideDir::X;
    float minDistance = 0;
    /// How far a sweep may drift in x while it goes along y, and the other way round.
    float Xlimit = 0, Ylimit = 0;
    Ref<NodeController_Ex> nc;
    int countTarget = 0;
    bool isDebug = false;
    /// Each sweep that counts short of the last, and a lift that loses the sweeps counted so far.
    Event<> onSweep, onLift;

private:
    void OnCreate() override {
        OnPointer(Pointer::Enter, [this](const PointerEvent& event) {
            if (isCheck && std::exchange(isFirst, false)) enterPos = event.position;
        });
        OnPointer(Pointer::Exit, [this](const PointerEvent& event) {
            if (!isCheck) return;
            exitPos = event.position;
            isFirst = true;
            CalDis();
        });
    }

    void OnUpdate() override {
        if (!input::PointerWentUp()) return;
        if (isDebug) logs::Debug("The finger lifted after {} sweeps", count);
        if (std::exchange(count, 0) > 0 && isCheck) onLift.Invoke();
    }

    void CalDis() {
        const Vec2 sweep = exitPos - enterPos;
        const bool straight = dir == SlideDir::Y ? std::abs(sweep.x) <= Xlimit : std::abs(sweep.y) <= Ylimit;
        if (!straight || Length(sweep) < minDistance) return;
        if (++count < countTarget) return onSweep.Invoke();
        count = 0;
        isCheck = false;
        nc->CheckCompletion();
    }

    Vec2 enterPos, exitPos;
    bool isFirst = true;
    int count = 0;
    bool isCheck = true;
};
COMPONENT(GouHuoLevelRemake, FIELDS(dir, minDistance, Xlimit, Ylimit, nc, countTarget, isDebug),
          OPTIONAL_FIELDS(onSweep, onLift));

/// Watering fills a bar, but one watering stops just short of the top.
class WatertheFlowerControler : public Component {
public:
    Ref<SceneObject> WaterPartical;
    Ref<Image> WaterSlider;
    /// Fired in every frame of watering with a full bar.
    Ref<NodeController_Ex> WinNode;
    Event<> stopEvent;

    void WaterFlower() {
        WaterPartical->SetActive(true);
        isWatering = true;
        timers::After(this, kWateringSeconds, [this] { StopWater(); });
    }

    void StopWater() {
        WaterPartical->SetActive(false);
        isWatering = false;
        stopEvent.Invoke();
    }

    /// Waters on, with no effect shown and no end.
    void ContinueWater() { isWatering = true; }

private:
    static constexpr float kWateringSeconds = 3;
    static constexpr float kFillPerSecond = 0.3f;

    void OnUpdate() override {
        if (!isWatering) return;
        if (WaterSlider->FillAmount() < 1)
            WaterSlider->SetFillAmount(WaterSlider->FillAmount() + kFillPerSecond * clocks::Delta());
        else
            WinNode->CheckCompletion();
    }

    bool isWatering = false;
};
COMPONENT(WatertheFlowerControler, FIELDS(WaterPartical, WaterSlider, WinNode, stopEvent),
          OPERATIONS(WaterFlower, StopWater, ContinueWater));
