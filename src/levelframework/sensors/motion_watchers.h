#pragma once

#include "engine/engine.h"
#include "levelframework/nodes/node_controller.h"

/// Fires its node in each frame in which the acceleration along x (or y) leaps up, while it is enabled.
class ShackMobilCheck : public Component {
public:
    bool shackY = false;
    Ref<NodeController_Ex> NC;

private:
    void OnUpdate() override;

    float previousAcc = 0;
};

/// Slides an object towards the phone's lower side.
class TiltMobileMove : public Component {
public:
    /// Its own object when unset.
    Ref<SceneObject> target;
    /// World units a second, with the phone on its side.
    float speed = 0;
    /// Local. The last step may carry it a little beyond.
    float minX = 0, MaxX = 0;
    /// The share of gravity up to which it stays put.
    float minAngle = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Fires its node whenever an object that was moving has stood still for `seconds`.
class StillnessWatch : public Component {
public:
    Ref<SceneObject> item;
    float seconds = 1;
    Ref<NodeController_Ex> NC;

private:
    void OnEnable() override { last_ = item->Position(); }
    void OnUpdate() override;

    Vec3 last_;
    float still_ = 0;
    bool moved_ = false;
};
