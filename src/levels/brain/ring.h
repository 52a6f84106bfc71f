#pragma once

#include "engine/engine.h"

/// Copies made beforehand and handed out in turn, so the oldest comes round again even while it is still in use.
template <class T>
class Ring {
public:
    /// Adds `count` hidden copies of an object that bears a `T`.
    void Fill(Ref<SceneObject> original, Ref<SceneObject> parent, int count) {
        for (int i = 0; i < count; ++i) {
            const Ref<SceneObject> copy = Instantiate(original, parent);
            copy->SetActive(false);
            items_.push_back(copy->Require<T>());
        }
    }

    /// The one that `Take` gives next.
    Ref<T> Head() const { return items_[head_]; }
    Ref<T> Take() {
        const Ref<T> taken = Head();
        head_ = (head_ + 1) % items_.Count();
        return taken;
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    List<Ref<T>> items_;
    int head_ = 0;
};
