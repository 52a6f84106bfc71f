#include "levelframework/actions/instant_action.h"

/// A number on a label between two arrow buttons.
class BRYChangeCountText : public Component {
public:
    int currentCount = 0;
    /// The lowest and the highest.
    Vec2 minMaxValue;
    Ref<Label> CountText;

    /// `isRight` raises it.
    void ClickButton(bool isRight) {
        const auto count = static_cast<float>(currentCount);
        if (isRight ? count >= minMaxValue.y : count <= minMaxValue.x) return;
        currentCount += isRight ? 1 : -1;
        pulse_.Complete();  // or quick presses would leave the label swollen
        pulse_ =
            tween::Scale(CountText->Object(), kPulseScale, kPulseSeconds).Loops(2, LoopType::Yoyo).Ease(Ease::OutBack);
        CountText->SetText(std::to_string(currentCount));
    }

private:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.2f;

    Tween pulse_;
};
COMPONENT(BRYChangeCountText, FIELDS(currentCount, minMaxValue, CountText), OPERATIONS(ClickButton));

/// Passes while that number is `targetValue`.
class BRYCheckChangeCountText : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<BRYChangeCountText> cct;
    int targetValue = 0;

    bool Check() override { return cct->currentCount == targetValue; }
};
COMPONENT(BRYCheckChangeCountText, FIELDS(cct, targetValue));

/// Steps the number that a label shows, and keeps stepping while its own object is held down.
class NumberChangeAction : public InstantAction {
public:
    enum class NumChangeType { addition, subtraction };

    Ref<Label> text;
    NumChangeType changeType = NumChangeType::addition;
    int Min = 0;
    int Max = 99;
    /// Goes from one bound round to the other.
    bool isLoop = false;
    /// These two have no effect.
    bool onPressed = false;
    float pressTime = 0;

    void change() {
        const int shown = ParseInt(text->text);
        const bool up = changeType == NumChangeType::addition;
        if (up ? shown < Max : shown > Min) {
            text->SetText(std::to_string(shown + (up ? 1 : -1)));
        } else if (isLoop) {
            text->SetText(std::to_string(up ? Min : Max));
        }
        FinishActing = true;
    }

private:
    static constexpr float kRepeatDelay = 0.7f;
    static constexpr float kRepeatInterval = 0.1f;

    void OnCreate() override {
        OnPointer(Pointer::Down, [this] {
            repeat_.Cancel();
            repeat_ = timers::Repeat(this, kRepeatDelay, kRepeatInterval, [this] { change(); });
        });
        OnPointer(Pointer::Up, [this] { repeat_.Cancel(); });
    }
    void OnStart() override {
        if (!TryParseInt(text->text)) text->SetText("0");
    }
    void OnDisable() override { repeat_.Cancel(); }
    void Act() override { change(); }

    Subscription repeat_;
};
ENUM(NumberChangeAction::NumChangeType, addition, subtraction);
COMPONENT(NumberChangeAction, FIELDS(text, changeType, Min, Max, isLoop, onPressed, pressTime), OPERATIONS(change));
