#pragma once

#include "levelframework/nodes/node_action.h"

/// A node action that does its work in one step and is finished at once.
class InstantAction : public NodeCompleteAction {
public:
    void OnComplete() final {
        Act();
        FinishActing = true;
    }

protected:
    virtual void Act() = 0;
};
