#include "levelframework/actions/instant_action.h"
#include "levelframework/activation/activation.h"

/// Drives every tween component of an object, and waits for as long as the longest takes.
class PlayTweenAnimationAction : public NodeCompleteAction {
public:
    enum class Type { Forward, Backword, Reset, Restart, Kill };

    Ref<SceneObject> Go;
    Type PlayType = Type::Forward;

    void OnComplete() override {
        const auto animations = Go->GetComponents<TweenAnimation>();
        for (const Ref<TweenAnimation>& animation : animations) Drive(*animation);
        FinishActing = animations.empty();
        if (!FinishActing) timers::AfterRealTime(this, LongestTweenTime(Go), [this] { FinishActing = true; });
    }

private:
    void Drive(TweenAnimation& animation) const {
        switch (PlayType) {
            case Type::Forward: animation.Rewind(); return animation.PlayForward();
            case Type::Backword: return animation.PlayBackwards();
            case Type::Reset: return animation.Rewind();
            case Type::Restart: return animation.Restart();
            case Type::Kill: return animation.Kill();
        }
    }
};
ENUM(PlayTweenAnimationAction::Type, Forward, Backword, Reset, Restart, Kill);
COMPONENT(PlayTweenAnimationAction, FIELDS(Go, PlayType));

/// Pauses one tween component.
class PauseTweenAction : public InstantAction {
public:
    Ref<TweenAnimation> animation;

private:
    void Act() override { animation->Pause(); }
};
COMPONENT(PauseTweenAction, FIELDS(animation));

/// Starts filling or emptying a picture, and does not wait for it.
class PlayImageFillAction : public InstantAction {
public:
    Ref<Image> img;
    float fEndFillAmount = 0;
    float fDuration = 0;
    Ease ease = Ease::OutQuad;

private:
    void Act() override { tween::Fill(img, fEndFillAmount, fDuration).Ease(ease); }
};
COMPONENT(PlayImageFillAction, FIELDS(img, fEndFillAmount, fDuration, ease));

/// Starts an animation's first clip, and does not wait for it.
class PlayClipAnimationAction : public InstantAction {
public:
    /// Disables the animation after one length of the clip.
    bool bPlayOnce = false;
    Ref<Animation> anim;

private:
    void Act() override {
        anim->PlayDefault();
        if (!bPlayOnce) return;
        timers::After(this, anim->clips.front().Length(), [played = anim] {
            if (played) played->SetEnabled(false);
        });
    }
};
COMPONENT(PlayClipAnimationAction, FIELDS(bPlayOnce, anim));

/// Passes while a tween component plays.
class TweenIsPlayingCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<TweenAnimation> tweenAnimation;

    bool Check() override { return tweenAnimation->IsPlaying(); }
};
COMPONENT(TweenIsPlayingCheck, FIELDS(tweenAnimation));
