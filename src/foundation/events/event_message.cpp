/*
 * Describes a message as text and subscribes listeners to a single kind. `Subscribe` chooses the
 * route by kind: those published on workers are handed over to the main thread, and the others are
 * filtered and delivered inside the publishing call.
 */
#include "foundation/events/event_message.h"

std::string EventMessage::ToString() const { return Format("<color=yellow>{}</color> - {}", NameOf(type), senderName); }

Subscription EventMessage::Subscribe(Owner owner, EventType type, Callback<const EventMessage&> listener) {
    const auto isWanted = [type](const EventMessage& message) { return message.type == type; };
    // A further kind that is published on a worker has to be named here too, or its listener would
    // run on that worker.
    if (type == EventType::SceneReleased || type == EventType::TimerFinish) {
        return broker::SubscribeOnMainThread<EventMessage>(owner, isWanted, std::move(listener));
    }
    return broker::Subscribe<EventMessage>(owner, [=](const EventMessage& message) {
        if (isWanted(message)) listener(message);
    });
}

ENUM(EventMessage::EventType, AssetsLoaded, AssetsReleased, StartEnterScene, SceneLoaded, SceneInstantiated,
     SceneReleased, TimerFinish, NodeControllerFinish, PointerClick, PointerDown, PointerUp, GameObjectInit,
     GameObjectEnable, GameObjectDisable, GameObjectDestroy, PlayerSignUp, GetKey, BrainLevelClear, BrainLevelError,
     ShowLevelTip, DetectiveHealthRestore, DetectiveLevelClear);
