/*
 * Runs a race in which all balloons climb at one shared speed and a finger can hold some back.
 * SetTarget notes the chosen balloon, locks the buttons and starts Fly, which moves every balloon
 * each frame and then lets JudgeArrivals decide. The two classes meet in arriveFlag, which Rise
 * sets and nothing here clears.
 */
#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/holding.h"

/// A racing balloon, which stays where it is while a finger holds it.
class Level070_BalloonMoveUp : public Component {
public:
    bool arriveFlag = false;
    Ref<NEKToolScripts::HoldAction> hold;
    Ref<Image> normalImg, boomImg;

    void Rise(float distance) {
        if (!hold->flag) Object()->SetLocalY(Object()->LocalPosition().y + distance);
        // The line itself does not count: a balloon at 332 is still racing, one at 332.5 has
        // arrived.
        if (Object()->LocalPosition().y > kFinishLine) arriveFlag = true;
    }

    Routine Boom() {
        normalImg->Object()->SetActive(false);
        boomImg->Object()->SetActive(true);
        co_await Seconds(kBurstSeconds);
        boomImg->Object()->SetActive(false);
    }

private:
    static constexpr float kFinishLine = 332;
    static constexpr float kBurstSeconds = 0.3f;
};
COMPONENT(Level070_BalloonMoveUp, FIELDS(hold, normalImg, boomImg));

/// The race starts when the player names a balloon, and is won if that one arrives first and alone.
class Level070_LevelControll : public Component {
public:
    /// Pixels a second.
    float moveSpeed = 0;
    Ref<NodeController_Ex> successNode, failedNode;
    List<Ref<Level070_BalloonMoveUp>> balloons;
    List<Ref<Button>> btns;

    void SetTarget(Ref<Level070_BalloonMoveUp> balloon) {
        for (const Ref<Button>& button : btns) button->SetInteractable(false);
        targetBalloon = balloon;
        // A call during a race only changes the target, as a second Fly would move the balloons
        // twice a frame.
        if (!flyCor.IsActive()) flyCor = StartRoutine(Fly());
    }

    void StopFly() { flyCor.Cancel(); }

private:
    Routine Fly() {
        while (!isArrive) {
            for (const auto& balloon : balloons) balloon->Rise(moveSpeed * clocks::Delta());
            // Judged after every balloon has moved, so list order gives no advantage. From 331
            // with a step of 2, two balloons both reach 333, arrivals is 2 and failedNode fires,
            // even if one is the target.
            JudgeArrivals();
            co_await NextFrame();
        }
    }

    void JudgeArrivals() {
        int arrivals = 0;
        for (const auto& balloon : balloons) {
            if (!balloon->arriveFlag) continue;
            balloon->StartRoutine(balloon->Boom());
            ++arrivals;
        }
        if (arrivals == 0) return;
        // Ends the loop in Fly, so the bursts and the verdict come once.
        isArrive = true;
        (arrivals == 1 && targetBalloon->arriveFlag ? successNode : failedNode)->CheckCompletion();
    }

    Ref<Level070_BalloonMoveUp> targetBalloon;
    bool isArrive = false;
    Subscription flyCor;
};
COMPONENT(Level070_LevelControll, FIELDS(moveSpeed, successNode, failedNode, balloons, btns),
          OPERATIONS(SetTarget, StopFly));
