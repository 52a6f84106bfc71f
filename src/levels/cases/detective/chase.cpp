#include "levels/cases/detective/chase.h"

namespace {

/// How long the empty street is seen after an escape, before the choice of what next.
constexpr float kEscapeSeconds = 1;

}  // namespace

void ZXZhuijiFanren::OnCreate() {
    fanrenBeginPos = fanrenObj->LocalPosition();
    jingchaBeginPos = jingchaObj->LocalPosition();
    zhongdianPos = zhongdianObj->LocalPosition();
    zhongdianObj->SetActive(false);
    isLeft = zhongdianPos.x < fanrenBeginPos.x;

    // The chase button is a drum: every press is a step, taken as the finger lands. A click would be refused while
    // the button swells from the press before, and the fastest drummer would not move at all.
    input::Listen(zhuiBtn->Object(), Pointer::Down, this, [this] {
        if (!isOver && zhuiBtn->IsInteractable()) Advance(jingchaObj, zhuiSpeed);
    });
    restartBtn->onClick.Subscribe(this, [this] { End(failAction); });
    ShowButtons(false);
    Object()->SetActive(false);
}

void ZXZhuijiFanren::startFight(Action aa, Action a2) {
    finishAction = std::move(aa);
    failAction = std::move(a2);
    fanrenObj->SetLocalPosition(fanrenBeginPos);
    jingchaObj->SetLocalPosition(jingchaBeginPos);
    isOver = false;
    ShowButtons(false);
    Object()->SetActive(true);
}

void ZXZhuijiFanren::OnUpdate() {
    if (isOver) return;
    Advance(fanrenObj, paoSpeed * clocks::Delta());
    const float culprit = fanrenObj->LocalPosition().x;
    if (IsAhead(culprit, zhongdianPos.x)) {
        isOver = true;
        ShowButtons(true);
    } else if (IsAhead(jingchaObj->LocalPosition().x, culprit)) {
        isOver = true;
        End(finishAction);
    }
}

void ZXZhuijiFanren::Advance(Ref<SceneObject> runner, float distance) const {
    runner->SetLocalX(runner->LocalPosition().x + (isLeft ? -distance : distance));
}

void ZXZhuijiFanren::ShowButtons(bool escaped) {
    zhuiBtn->Object()->SetActive(!escaped);
    restartBtn->Object()->SetActive(escaped);
    // The culprit is away into the alley, not left standing where the policeman would be drawn over him.
    fanrenObj->SetActive(!escaped);
    showEscaped.Cancel();
    if (!escapedView) return;
    escapedView->SetActive(false);
    if (escaped) showEscaped = timers::After(this, kEscapeSeconds, [this] { escapedView->SetActive(true); });
}

void ZXZhuijiFanren::End(Action outcome) const {
    Object()->SetActive(false);
    if (outcome) outcome();
}

COMPONENT(ZXZhuijiFanren, FIELDS(fanrenObj, jingchaObj, zhongdianObj, zhuiBtn, restartBtn, zhuiSpeed, paoSpeed),
          OPTIONAL_FIELDS(escapedView));
