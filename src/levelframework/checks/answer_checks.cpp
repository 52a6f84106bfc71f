// Checks of what the player has written, filled, picked or is touching, and of luck.

#include "foundation/texts/localisation.h"
#include "levelframework/nodes/node_action.h"

class ImgFillAmountCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<Image> TargetSlider;
    float minValue = 0, maxValue = 0;

    bool Check() override { return minValue <= TargetSlider->FillAmount() && TargetSlider->FillAmount() <= maxValue; }
};
COMPONENT(ImgFillAmountCheck, FIELDS(TargetSlider, minValue, maxValue));

/// The label reads exactly `mLT` in the player's language, or without it `tr`.
class TextCheck : public Component, public INodeCompletionCheck_Ex {
public:
    std::string tr;
    Ref<Label> text;
    Ref<MLT_Asset> mLT;

    bool Check() override { return text->text == (mLT ? mLT->MLT.ToString() : tr); }
};
COMPONENT(TextCheck, FIELDS(tr, text), OPTIONAL_FIELDS(mLT));

/// The label reads exactly `CompareValue`, zero-width spaces aside: as it is written, which is how `SetTextAction`
/// puts it, or in the player's script, which is how most labels show their texts.
class BRYTextStringCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<Label> targetText;
    std::string CompareValue;

    void SetCompareValue(std::string value) { CompareValue = std::move(value); }
    bool Check() override {
        const std::string shown = ReplaceAll(targetText->text, "\u200b", "");
        return shown == CompareValue || shown == Localised(CompareValue);
    }
};
COMPONENT(BRYTextStringCheck, FIELDS(targetText, CompareValue), OPERATIONS(SetCompareValue));

class TouchCountCheck : public Component, public INodeCompletionCheck_Ex {
public:
    int touchCount = 0;

    bool Check() override { return input::Touches().Count() == touchCount; }
};
COMPONENT(TouchCountCheck, FIELDS(touchCount));

class NoTouchCheck : public Component, public INodeCompletionCheck_Ex {
public:
    bool Check() override {
        const bool untouched = input::Touches().empty();
        logs::Debug("NoTouchCheck.Check.{}", untouched);
        return untouched;
    }
};
COMPONENT(NoTouchCheck);

/// Draws anew at each evaluation.
class randomCheck : public Component, public INodeCompletionCheck_Ex {
public:
    float probability = 0;

    bool Check() override { return rng::Float(0, 1) <= probability; }
};
COMPONENT(randomCheck, FIELDS(probability));

/// Numbers hidden images in the order they are picked, and passes when that order is `Answer`.
class SortCheck : public Component, public INodeCompletionCheck_Ex {
public:
    List<Sprite> Numbers;
    List<Ref<Image>> Answer;

    void AddOrderList(Ref<Image> ordinal) {
        if (ordinal->Object()->IsActive()) return;
        ordinal->Object()->SetActive(true);
        const int place = CurrentOrder.Count();
        CurrentOrder.push_back(ordinal);
        if (place >= Numbers.Count() || !Numbers[place]) return logs::Error("序号图片列表越界！");
        ordinal->sprite = Numbers[place];
    }

    void ClearOrderList() {
        for (const Ref<Image>& picked : std::exchange(CurrentOrder, {})) picked->Object()->SetActive(false);
    }

    bool Check() override { return CurrentOrder == Answer; }

private:
    List<Ref<Image>> CurrentOrder;
};
COMPONENT(SortCheck, FIELDS(Numbers, Answer), OPERATIONS(AddOrderList, ClearOrderList));
