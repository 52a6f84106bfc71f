#pragma once

#include "engine/engine.h"

/// The chase after a solved case: the culprit runs by himself, and each press of the chase button, as it lands,
/// moves the policeman one step.
class ZXZhuijiFanren : public Component {
public:
    /// The culprit, the policeman, and the mark beyond which the culprit has escaped.
    Ref<SceneObject> fanrenObj, jingchaObj, zhongdianObj;
    Ref<Button> zhuiBtn, restartBtn;
    /// Optional: shown a moment after an escape, holding the restart button, so that what takes the next press is
    /// not under the finger that was drumming.
    Ref<SceneObject> escapedView;
    /// The policeman's step, in local units.
    float zhuiSpeed = 0;
    /// The culprit's local units a second.
    float paoSpeed = 0;

    /// `aa` runs on the catch, `a2` when the restart button is pressed after an escape. Either may be empty.
    void startFight(Action aa, Action a2);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Advance(Ref<SceneObject> runner, float distance) const;
    bool IsAhead(float x, float other) const { return isLeft ? x < other : x > other; }
    void ShowButtons(bool escaped);
    void End(Action outcome) const;

    Action finishAction, failAction;
    Vec3 fanrenBeginPos, jingchaBeginPos, zhongdianPos;
    bool isOver = false;
    bool isLeft = false;
    Subscription showEscaped;
};
