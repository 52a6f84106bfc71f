#include "levelframework/nodes/node_controller.h"

/// A word that rubs out: it fades for as long as content keeps calling `ReduceAlpha`, and wins once it is gone.
class Level093_WordFade : public Component {
public:
    Ref<Graphic> wordImg;
    float reduceSpeed = 1;
    /// The seconds of rubbing that it takes at a `reduceSpeed` of 1.
    float mainTime = 1;
    Ref<NodeController_Ex> successNode;

    void ReduceAlpha() {
        remainTime -= reduceSpeed * clocks::Delta();
        wordImg->SetAlpha(Clamp01(remainTime / mainTime));
    }

private:
    void OnCreate() override {
        remainTime = mainTime;
        timers::When(
            this, [this] { return wordImg->color.a == 0; }, [this] { successNode->CheckCompletion(); });
    }

    float remainTime = 0;
};
COMPONENT(Level093_WordFade, FIELDS(wordImg, reduceSpeed, mainTime, successNode), OPERATIONS(ReduceAlpha));
