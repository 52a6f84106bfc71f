#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace detail {
inline constexpr std::uint32_t kMaxTracked = 1 << 20;
extern std::atomic<std::uint32_t> generations[kMaxTracked];
[[noreturn]] void ThrowDeadHandle(const std::type_info& pointerType);
}  // namespace detail

/// Names one `Tracked` thing for ever: ids are never reused, not even by a later run.
struct TrackedId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    /// Safe to ask on any thread.
    bool IsAlive() const {
        return generation != 0 && detail::generations[slot].load(std::memory_order_relaxed) == generation;
    }
    bool operator==(const TrackedId&) const = default;
};

/// Base of everything that can be held through a `Ref` or be an `Owner`. Made and destroyed on the main thread.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    TrackedId Id() const { return id_; }

protected:
    /// Makes every handle test false ahead of the destructor.
    void Retire();

private:
    TrackedId id_;
};

/// A handle that cannot dangle: it tests false once its target is gone, and using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), id_(target ? static_cast<const Tracked*>(target)->Id() : TrackedId{}) {}
    /// For interfaces, which live as long as the `Tracked` thing that implements them.
    Ref(T* target, TrackedId id) : target_(target), id_(target ? id : TrackedId{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get(), other.Id()) {}

    explicit operator bool() const { return id_.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id_.IsAlive()) detail::ThrowDeadHandle(typeid(T*));
        return *target_;
    }
    /// Null when the target is gone. Never keep the result beyond the frame.
    T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
    TrackedId Id() const { return id_.IsAlive() ? id_ : TrackedId{}; }

    /// Empty when the target is no `U`.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), id_};
    }

    /// Handles to nothing and to something destroyed are all equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Id() == other.Id();
    }
    bool operator==(const Tracked* other) const { return Id() == (other ? other->Id() : TrackedId{}); }

private:
    T* target_ = nullptr;
    TrackedId id_;
};

/// What a subscription, timer or tween ends with: `this`, a handle, or `Owner::Run()`.
class Owner {
public:
    Owner(const Tracked* owner) : id_(owner ? owner->Id() : TrackedId{}) {}
    template <class T>
    Owner(const Ref<T>& owner) : id_(owner.Id()) {}

    /// Lives until the game quits. Its callbacks hold handles, never `this`.
    static Owner Run();

    bool IsAlive() const { return id_.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    TrackedId id_;
};
