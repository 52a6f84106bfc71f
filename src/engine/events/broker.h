#pragma once

#include <typeinfo>

#include "engine/events/event.h"
#include "engine/time/threads.h"

/// The run's publish/subscribe hub, keyed by the type of the message. Any thread may publish.
namespace broker {

Subscription SubscribeTo(const std::type_info& type, Owner owner, Listeners::Function listener);
void PublishAs(const std::type_info& type, const void* message);

/// The listener runs inside the publishing call, on the publisher's thread.
template <class Message>
Subscription Subscribe(Owner owner, Callback<const Message&> listener) {
    return SubscribeTo(typeid(Message), owner, [listener = std::move(listener)](const void* message) {
        listener(*static_cast<const Message*>(message));
    });
}

/// Messages that `filter` accepts (on the publisher's thread) reach `listener` at the main thread's next hand-over.
template <class Message>
Subscription SubscribeOnMainThread(Owner owner, std::function<bool(const Message&)> filter,
                                   Callback<const Message&> listener) {
    return Subscribe<Message>(owner, [=](const Message& message) {
        if (filter(message)) main_thread::Post(owner, [listener, message] { listener(message); });
    });
}

template <class Message>
void Publish(const Message& message) {
    PublishAs(typeid(Message), &message);
}

}  // namespace broker
