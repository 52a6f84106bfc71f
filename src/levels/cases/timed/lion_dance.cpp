#include "levelframework/nodes/node_controller.h"

/// A dancer shows a row of poses, and the player's figure has to repeat them before a bar runs out.
class WuShiZiSetOrder : public Component {
public:
    /// The dancer's five poses and the player's, and how each of the two stands between them.
    List<Ref<SceneObject>> POSList, HPOSList;
    Ref<SceneObject> NormalPos, HNormalPos;
    /// The time bar, a filled image whose parent is its frame.
    Ref<SceneObject> JDT;
    Ref<SceneObject> InputGameObject, StartButton;
    Ref<NodeController_Ex> FailNC, WinNC;

    void RandomPOS() {
        PosCountList.clear();
        for (int i = 0; i < POSCount; ++i) PosCountList.push_back(rng::Int(0, kPoses));
        if (!PosCountList.Contains(kSurePose)) PosCountList[kLast] = kSurePose;
        showing.Cancel();
        showing = StartRoutine(ShowPoses());
    }

    void WuShi(int n) {
        Strike(HNormalPos, HPOSList[n], true);
        const bool right = n == PosCountList[currenNum];
        if (!right || currenNum == kLast) {
            dt.Kill();
            (right ? WinNC : FailNC)->CheckCompletion();
            return;
        }
        timers::After(this, kPoseSeconds, [this, n] {
            Strike(HNormalPos, HPOSList[n], false);
            currenNum = std::min(currenNum + 1, kLast);  // several quick presses may each be on their way here
        });
    }

private:
    static constexpr int kPoses = 5;
    /// Every dance has this one in it.
    static constexpr int kSurePose = 4;
    static constexpr int POSCount = 7, kLast = POSCount - 1;
    static constexpr float kPoseSeconds = 0.7f, leaveTime = 30;

    static void Strike(Ref<SceneObject> rest, Ref<SceneObject> pose, bool posing) {
        rest->SetActive(!posing);
        pose->SetActive(posing);
    }

    Routine ShowPoses() {
        for (currentIndex = 0; currentIndex < POSCount; ++currentIndex) {
            if (currentIndex > 0) co_await Seconds(kPoseSeconds);
            const Ref<SceneObject> pose = POSList[PosCountList[currentIndex]];
            Strike(NormalPos, pose, true);
            co_await Seconds(kPoseSeconds);
            Strike(NormalPos, pose, false);
        }
        TakeAnswers();
    }

    void TakeAnswers() {
        InputGameObject->SetActive(true);
        StartButton->SetActive(false);
        JDT->Parent()->SetActive(true);
        dt = tween::Fill(JDT->Require<Image>(), 0, leaveTime).Ease(Ease::Linear).OnComplete(this, [this] {
            FailNC->CheckCompletion();
        });
    }

    List<int> PosCountList;
    /// The pose being shown, and the one being answered.
    int currentIndex = 0, currenNum = 0;
    Subscription showing;
    Tween dt;
};
COMPONENT(WuShiZiSetOrder,
          FIELDS(POSList, HPOSList, NormalPos, HNormalPos, JDT, InputGameObject, StartButton, FailNC, WinNC),
          OPERATIONS(RandomPOS, WuShi));
