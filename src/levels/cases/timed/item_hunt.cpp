/*
 * Runs a timed search in which clicked items are checked against a fixed order of kinds. An item
 * passes its object to the controller through a static reference, and the controller compares its
 * kind with that of the current step. A right pick hides the item and moves step and title on
 * together; a wrong one fires the error node and costs time. The frame update counts the clock
 * down and ends the hunt when it runs out.
 */
#include <array>

#include "foundation/texts/localisation.h"
#include "levelframework/nodes/node_controller.h"

/// Something to be found in the hunt.
class XunWuClick : public Component {
public:
    // No step asks for 其他, so an item of that kind is a wrong pick throughout.
    enum class WuPinType { 海洋生物, 甜品, 字母, 数字, 其他 };

    WuPinType wpt = WuPinType::海洋生物;

private:
    void OnCreate() override;
};
ENUM(XunWuClick::WuPinType, 海洋生物, 甜品, 字母, 数字, 其他);
COMPONENT(XunWuClick, FIELDS(wpt));

/// A hunt against the clock for three things each of four kinds. A find earns time and a wrong pick costs it.
class XunWuController : public Component {
public:
    static inline Ref<XunWuController> Instance;

    Ref<Label> TitleText, TimeText;
    Ref<NodeController_Ex> WinNode, ErrorNode, FailedNode;

    void CheckXunWu(Ref<SceneObject> go) {
        // Covers the gap between a penalty that used up the time and the update that fires
        // `FailedNode`: picks no longer count.
        if (timeCount <= 0) return;
        if (go->Require<XunWuClick>()->wpt != wuPinTypes.at(currentIndex)) {
            ErrorNode->CheckCompletion();
            return AddTime(-kPenaltySeconds);
        }
        Collect(go);
        if (currentIndex + 1 == titleList.size()) {
            isGameOver = true;
            WinNode->CheckCompletion();
            return;
        }
        AddTime(kBonusSeconds);
        TitleText->text = Localised(titleList.at(++currentIndex));
    }

private:
    using Kind = XunWuClick::WuPinType;

    static constexpr float kFullSeconds = 60, kBonusSeconds = 3, kPenaltySeconds = 5, kFadeSeconds = 0.3f;
    // Parallel to `titleList`, one entry for each step: index 4 wants a 字母, and its title says
    // that 2 are left. Change both together.
    static constexpr std::array wuPinTypes{Kind::甜品, Kind::甜品,     Kind::甜品,     Kind::字母,
                                           Kind::字母, Kind::字母,     Kind::数字,     Kind::数字,
                                           Kind::数字, Kind::海洋生物, Kind::海洋生物, Kind::海洋生物};
    static constexpr std::array titleList{"请找到3个甜品",     "请找到2个甜品",     "请找到1个甜品",
                                          "请找到3个字母",     "请找到2个字母",     "请找到1个字母",
                                          "请找到3个数字",     "请找到2个数字",     "请找到1个数字",
                                          "请找到3个海洋生物", "请找到2个海洋生物", "请找到1个海洋生物"};

    void OnCreate() override { Instance = this; }

    void OnUpdate() override {
        if (isGameOver) return;
        if (timeCount > 0) {
            timeCount -= clocks::Delta();
            TimeText->text = Format("{}", static_cast<int>(timeCount));
            return;
        }
        TimeText->SetText("0");
        isGameOver = true;
        FailedNode->CheckCompletion();
    }

    // The clamp holds the clock between zero and the full time: 58 + 3 gives 60, and 4 - 5 gives
    // 0.
    void AddTime(float seconds) { timeCount = Clamp(timeCount + seconds, 0, kFullSeconds); }

    static void Collect(Ref<SceneObject> item) {
        const Ref<Graphic> image = item->Require<Image>();
        // The item stays active while it fades, so clicks are cut off first, or a second one could
        // count it again.
        image->SetRaycastTarget(false);
        tween::Fade(image, 0, kFadeSeconds).OnComplete(item, [item] { item->SetActive(false); });
    }

    std::size_t currentIndex = 0;
    float timeCount = kFullSeconds;
    bool isGameOver = false;
};
COMPONENT(XunWuController, FIELDS(TitleText, TimeText, WinNode, ErrorNode, FailedNode));

// Defined down here because it needs the complete controller. `Instance` is read at the click, so
// items may be created before the controller.
void XunWuClick::OnCreate() {
    OnPointer(Pointer::Click, [this] { XunWuController::Instance->CheckXunWu(Object()); });
}
