#pragma once

#include <memory>
#include <vector>

#include "engine/events/subscription.h"

struct Operation;

/// A call wired in content: `Win.CheckCompletion`, `Cover.SetActive(false)`.
struct Binding {
    Ref<Tracked> target;
    const Operation* operation = nullptr;
    /// Without one, an operation that wants an argument gets the event's.
    std::shared_ptr<void> argument;
};

/// Listeners of any signature, kept out of the templates so that events are cheap to compile.
class Listeners {
public:
    using Function = std::function<void(const void*)>;

    Subscription Add(Owner owner, Function function);
    /// Reaches those who listened when the call began and still do. One's error is logged and the rest go on.
    void Call(const void* argument) const;
    bool IsEmpty() const;
    void Clear();

private:
    struct Listener {
        Subscription subscription;
        Function function;
    };
    /// Replaced, never changed, so that anything may subscribe from inside a call.
    std::shared_ptr<const std::vector<std::shared_ptr<Listener>>> listeners_;
};

class EventBase {
public:
    std::vector<Binding> bindings;

    bool IsEmpty() const { return bindings.empty() && listeners_.IsEmpty(); }
    /// Drops the listeners that code added; the bindings stay.
    void RemoveListeners() { listeners_.Clear(); }
    void Clear() {
        bindings.clear();
        listeners_.Clear();
    }

protected:
    void Call(const void* argument) const;
    Listeners listeners_;
};

/// Something that happens, with at most one value. As a field it takes bindings from content, which run
/// before the listeners that code has added.
template <class Value = void>
class Event : public EventBase {
public:
    using ValueType = Value;

    Subscription Subscribe(Owner owner, Callback<const Value&> listener) {
        return listeners_.Add(owner, [listener = std::move(listener)](const void* value) {
            listener(*static_cast<const Value*>(value));
        });
    }
    void Invoke(const Value& value) const { Call(&value); }
};

template <>
class Event<void> : public EventBase {
public:
    using ValueType = void;

    Subscription Subscribe(Owner owner, Action listener);
    void Invoke() const { Call(nullptr); }
};
