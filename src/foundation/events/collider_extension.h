#pragma once

#include "engine/engine.h"

namespace ColliderExtension {

/// Listens to the clicks on a collider's object. Nothing ever arrives from one that is gone.
inline Subscription OnPointerClickAsObservable(Ref<BoxCollider2D> collider, Owner owner,
                                               Callback<const PointerEvent&> listener) {
    return collider ? input::Listen(collider->Object(), Pointer::Click, owner, std::move(listener)) : Subscription();
}

}  // namespace ColliderExtension
