/*
 * Shows and hides objects with an animation, handing the caller a task that spans it. Both
 * controllers pass their animation to `Animated`, which keeps the order: the object is switched on
 * before the animation starts, and off only once the seconds that the animation returned have
 * passed.
 */
#include "levelframework/activation/activation.h"

namespace {
constexpr const char* kOpen = "open";
constexpr const char* kClose = "close";
}  // namespace

// Delays count: tweens of 0.2 + 0.5 and 0 + 0.6 seconds give 0.7. Without `id` every tween is
// measured; when none matches, the result is 0.
float LongestTweenTime(Ref<SceneObject> object, std::optional<std::string_view> id) {
    float longest = 0;
    for (const Ref<TweenAnimation>& animation : object->GetComponents<TweenAnimation>()) {
        if (!id || animation->id == *id) longest = std::max(longest, animation->delay + animation->duration);
    }
    return longest;
}

// `animate` may capture a bare `this`, as both callers do, because it runs only after `self` is
// found alive. `self` is tested again after the delay, during which the object may have gone.
Task ActivationAnimationControllerBase::Animated(bool active, std::function<float()> animate) {
    return Task::Defer([self = Ref(this), active, animate] {
        if (!self) return Task();
        if (active) self->Object()->SetActive(true);
        return Task::Delay(animate()).OnComplete([self, active] {
            if (self && !active) self->Object()->SetActive(false);
        });
    });
}

void ActivationAnimationWithTween::Init() {
    anim = targetController->GetComponent<TweenAnimation>();
    closeMaxTime = LongestTweenTime(targetController, kClose);
    openMaxTime = LongestTweenTime(targetController, kOpen);
}

Task ActivationAnimationWithTween::SetActive(bool active) {
    return Animated(active, [this, active] {
        if (!anim) Init();  // asked in the very frame in which it was placed
        // With no tween component both times are 0, so there is nothing to wait for.
        if (anim) anim->PlayById(active ? kOpen : kClose);
        return active ? openMaxTime : closeMaxTime;
    });
}

void FadeActivationAnimation::Init() {
    switch (fadeType) {
        case FadeType::Image: graphic_ = GetComponent<Image>(); return;
        case FadeType::CanvasGroup: group_ = GetComponent<CanvasGroup>(); return;
        case FadeType::Sprite: graphic_ = GetComponent<SpriteRenderer>(); return;
    }
    throw std::out_of_range("fadeType");
}

Task FadeActivationAnimation::SetActive(bool active) {
    return Animated(active, [this, alpha = active ? 1.0f : 0.0f] {
        if (!graphic_ && !group_) Init();  // asked in the very frame in which it was placed
        // Stops the previous fade, or two tweens would pull the alpha towards different ends.
        fade_.Kill();
        if (graphic_) fade_ = tween::Fade(graphic_, alpha, FadeTime).Ease(fadeEase);
        if (group_) fade_ = tween::Fade(group_, alpha, FadeTime).Ease(fadeEase);
        return FadeTime;
    });
}

COMPONENT(ActivationAnimationWithTween, FIELDS(targetController));
ENUM(FadeActivationAnimation::FadeType, Image, CanvasGroup, Sprite);
COMPONENT(FadeActivationAnimation, FIELDS(FadeTime, fadeType, fadeEase));
