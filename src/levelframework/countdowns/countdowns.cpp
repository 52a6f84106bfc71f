#include "levelframework/nodes/node_controller.h"

/// Counts a label down, and fires its node at 0. The label holds the count, and the first tick comes at once.
class CountDown : public Component {
public:
    Ref<Label> text;
    int second = 0;
    Ref<NodeController_Ex> NC;

private:
    void OnStart() override {
        text->text = std::to_string(second);
        ticking_ = timers::Repeat(this, 1, 1, [this] { Tick(); });
        Tick();
    }
    void Tick() {
        const int left = ParseInt(text->text) - 1;
        text->text = std::to_string(left);
        if (left > 0) return;
        ticking_.Cancel();
        if (NC) NC->CheckCompletion();
    }

    Subscription ticking_;
};
COMPONENT(CountDown, FIELDS(text, second), OPTIONAL_FIELDS(NC));

/// Fires its node, once in its life, when it has been shown for `time` seconds without a break.
class countDownOnEnableSetUp : public Component {
public:
    float time = 0;
    Ref<NodeController_Ex> Nc;

private:
    void OnUpdate() override {
        if (hasChecked) return;
        nowTime += clocks::Delta();
        hasChecked = nowTime > time;
        if (hasChecked) Nc->CheckCompletion();
    }
    void OnDisable() override { nowTime = 0; }

    float nowTime = 0;
    bool hasChecked = false;
};
COMPONENT(countDownOnEnableSetUp, FIELDS(time, Nc));

/// Marks the label that shows a level's time; it does nothing itself.
class CountDownSetup : public Component {
public:
    Ref<Label> txtShowTime;
};
COMPONENT(CountDownSetup, OPTIONAL_FIELDS(txtShowTime));

/// Shows its object on coming to life, even if an earlier component has just hidden it.
class TimeReadyActive : public Component {
    void OnCreate() override { Object()->SetActive(true); }
};
COMPONENT(TimeReadyActive);
