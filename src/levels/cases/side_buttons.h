#pragma once

#include "engine/engine.h"

/// Hides a start button and slides a left and a right button out in its stead. The tween ends when they have arrived.
inline Tween OpenSideButtons(Ref<SceneObject> start, Ref<SceneObject> left, Ref<SceneObject> right) {
    constexpr float kButtonX = 150, kSlideSeconds = 0.3f;
    start->SetActive(false);
    left->SetActive(true);
    right->SetActive(true);
    tween::LocalX(left, -kButtonX, kSlideSeconds);
    return tween::LocalX(right, kButtonX, kSlideSeconds);
}
