#pragma once

#include "support/kit_test.h"

/// For components whose whole effect is to fire a node.
class FiringTest : public KitTest {
protected:
    /// How often the nodes whose names begin so have been fired.
    int Fired(std::string_view node = "Node") const { return log.Count(Format("CheckCompletion.name{}", node)); }
};
