#pragma once

#include <map>

#include "foundation/save/save_handler.h"
#include "host/storage/storage.h"
#include "support/engine_test.h"

/// For trying the level kit on a bench: a 200 px square "Thing", a point "Goal", and two nodes that count firings.
class KitTest : public EngineTest {
protected:
    /// A node commits the save at the end of each branch.
    KitTest() {
        storage::Open(files.Path());
        SaveHandler::Initialize();
    }

    /// Replaces the bench with a new one, with these components on "Thing" and these further objects.
    void Bench(const std::string& components, const std::string& others = "") {
        if (bench_) bench_->Destroy();
        player.Frames(1);
        bench_ = Place("- {name: Thing, size: [200, 200], image: {color: red}, with: [" + components + "]}\n" +
                       "- {name: Goal, at: [300, 100]}\n- {name: Yes, with: [NodeController_Ex]}\n" +
                       "- {name: No, with: [NodeController_Ex]}\n" + others);
        player.Frames(1);
        Firings("Yes");
        Firings("No");
    }

    /// Since it was last asked.
    int Firings(const std::string& node) {
        const int total = log.Count("CheckCompletion.name" + node);
        return total - std::exchange(counted_[node], total);
    }

    /// Whether an object is within `slack` pixels of a place in its parent.
    testing::AssertionResult IsAt(std::string_view name, Vec2 place, float slack = 0.01f) const {
        const Vec2 found = Get(name)->LocalPosition();
        if (Distance(found, place) <= slack) return testing::AssertionSuccess();
        return testing::AssertionFailure() << name << " is at " << found.x << ", " << found.y;
    }

private:
    Ref<SceneObject> bench_;
    std::map<std::string, int> counted_;
};
