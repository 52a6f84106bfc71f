#pragma once

#include "engine/engine.h"
#include "levelframework/nodes/node_controller.h"

/// Passes on the beginning and the end of its contacts with one object.
class ContactRelay : public Component {
public:
    /// The one object that counts.
    Ref<SceneObject> tr;
    Event<> EnterEvent, ExitEvent;
    bool logTrigger = false;
    bool isEnter = false;

protected:
    void Relay(Ref<SceneObject> other, bool entering, Ref<NodeController_Ex> node);
};

/// For overlaps with a trigger; `tr` is the object of the other collider.
class OnTriggerEnterSetup : public ContactRelay {
public:
    Ref<NodeController_Ex> TriggerEnterNc, TriggerExitNc;

private:
    void OnCreate() override;
};

/// For collisions; `tr` is the object of the other body.
class OnCollisionSetup : public ContactRelay {
public:
    Ref<NodeController_Ex> EnterNc, ExitNc;

private:
    void OnCreate() override;
};
