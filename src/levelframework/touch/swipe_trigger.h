#pragma once

#include "levelframework/nodes/node_controller.h"
#include "levelframework/touch/swipe_judge.h"

/// Fires a node when the way between two kinds of pointer event is a swipe.
class SwipeTrigger : public SwipeJudge {
public:
    Ref<NodeController_Ex> nc;
    bool isDebug = false;

protected:
    void JudgeBetween(Pointer begin, Pointer end);

private:
    virtual bool MayEndAt(Vec2) const { return true; }
    void LogStroke() const;

    Vec2 enterPos, exitPos;
    bool isFirst = true;
};
