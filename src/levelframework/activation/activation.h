#pragma once

#include "engine/engine.h"
#include "foundation/startup/init_dispatcher.h"

/// Shows and hides its own object with an animation.
class ActivationAnimationControllerBase : public Component {
public:
    /// Nothing happens until the task is started; it ends when the animation has.
    virtual Task SetActive(bool active) = 0;

protected:
    /// Shows the object before `animate`, or hides it after the seconds that `animate` returns.
    Task Animated(bool active, std::function<float()> animate);
};

/// Plays the tweens "open" and "close" of `targetController`.
class ActivationAnimationWithTween : public ActivationAnimationControllerBase, public IMonoInitHandler {
public:
    Ref<SceneObject> targetController;

    void Init() override;
    Task SetActive(bool active) override;

private:
    float closeMaxTime = 0;
    float openMaxTime = 0;
    Ref<TweenAnimation> anim;
};

/// Fades its object's picture or canvas group, from the alpha that it has.
class FadeActivationAnimation : public ActivationAnimationControllerBase, public IMonoInitHandler {
public:
    enum class FadeType { Image, CanvasGroup, Sprite };

    float FadeTime = 0;
    FadeType fadeType = FadeType::Image;
    Ease fadeEase = Ease::Linear;

    void Init() override;
    Task SetActive(bool active) override;

private:
    /// At most one of the two is set.
    Ref<Graphic> graphic_;
    Ref<CanvasGroup> group_;
    Tween fade_;
};

/// The longest delay plus duration among the object's tween components, or among those with `id`. Loops do not count.
float LongestTweenTime(Ref<SceneObject> object, std::optional<std::string_view> id = {});
