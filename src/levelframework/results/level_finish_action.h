#pragma once

#include "levelframework/nodes/node_action.h"

/// Tells the manager of the running level that it is cleared, or of a wrong move.
class LevelFinishAction : public NodeCompleteAction {
public:
    bool IsClear = false;
    /// Where the mark goes.
    Ref<SceneObject> PosTr;
    /// It has reported its clear, and reports nothing more.
    bool isFinishGame = false;

    void OnComplete() override;

private:
    void Report();
};
