#include "levelframework/nodes/node_controller.h"

class CreateAriBall;

/// A number to be tapped in its turn.
class ClickAirBall : public Component {
public:
    int BallIndex = 0;
    Ref<CreateAriBall> cab;
    Ref<NodeController_Ex> FialNode;

    void ClickBall();
};

/// Lets numbered balloons rise, to be tapped in order. One number is on none of them, and is hidden in the scene.
class CreateAriBall : public Component {
public:
    /// Its first child is the number's label, and its child "点击区域" has the `ClickAirBall`.
    Ref<SceneObject> AirBallPrefab;
    /// The missing number.
    int currentLevel = 0;
    Ref<NodeController_Ex> LevelWinNode;
    Color colorA, colorB, colorC, colorD, colorE, colorF, colorG;

    void StarCreateBall() { spawning = StartRoutine(ReleaseAll()); }
    void StopAllAnim() { spawning.Cancel(); }

    /// Whether it was that number's turn.
    bool CheckClick(int temp) {
        if (temp != currentClick) return false;
        if (temp == LastNumber()) {
            LevelWinNode->CheckCompletion();
        } else {
            currentClick = temp + 1;
        }
        return true;
    }

private:
    static constexpr int kAfterMissing = 4;
    static constexpr float kTop = 1500;
    static constexpr float kFastestRise = 3, kSlowestRise = 5, kShortestGap = 0.4f, kLongestGap = 0.7f;
    static inline const List<float> kLanes{-220.0f, -100.0f, 0.0f, 100.0f, 220.0f};

    int LastNumber() const { return currentLevel + kAfterMissing; }

    Routine ReleaseAll() {
        while (currentIndex < LastNumber() - 1) {
            ++currentIndex;
            Release(currentIndex < currentLevel ? currentIndex : currentIndex + 1);
            co_await Seconds(rng::Float(kShortestGap, kLongestGap));
        }
    }

    void Release(int number) {
        const Ref<SceneObject> balloon = Instantiate(AirBallPrefab, AirBallPrefab->Parent());
        balloon->Child(0)->Require<Label>()->text = std::to_string(number);
        balloon->Find("点击区域")->Require<ClickAirBall>()->BallIndex = number;
        balloon->Require<Image>()->color = rng::Pick<Color>({colorA, colorB, colorC, colorD, colorE, colorF, colorG});
        balloon->SetLocalPosition(Vec3(rng::Pick(kLanes), 0, 0));
        balloon->SetAsFirstSibling();
        balloon->SetActive(true);
        tween::LocalY(balloon, kTop, rng::Float(kFastestRise, kSlowestRise));
    }

    /// Balloons made, and the number to tap next.
    int currentIndex = 0, currentClick = 1;
    Subscription spawning;
};
COMPONENT(CreateAriBall,
          FIELDS(AirBallPrefab, currentLevel, LevelWinNode, colorA, colorB, colorC, colorD, colorE, colorF, colorG),
          OPERATIONS(StarCreateBall, StopAllAnim));

void ClickAirBall::ClickBall() {
    if (!cab->CheckClick(BallIndex)) FialNode->CheckCompletion();
}
COMPONENT(ClickAirBall, FIELDS(BallIndex, cab, FialNode), OPERATIONS(ClickBall));
