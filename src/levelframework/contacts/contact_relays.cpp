/*
 * Turns physics contacts into node completions and events. The two setups subscribe on creation
 * and hand each contact to the shared Relay, which filters by target and leaves its result in
 * isEnter. The check and the per-frame setup read that flag later instead of listening themselves.
 * The other components subscribe on their own and act on the contact directly.
 */
#include "levelframework/contacts/contact_relays.h"

#include "levelframework/nodes/node_action.h"

namespace {

/// What has collided: the collider's body, or without one the collider's own object.
Ref<SceneObject> Collided(Ref<Collider2D> collider) {
    // A collider on a child of the body counts as the body, so a collision target has to be the
    // object that holds the body.
    const Ref<Rigidbody2D> body = collider->Body();
    return body ? body->Object() : collider->Object();
}

}  // namespace

void ContactRelay::Relay(Ref<SceneObject> other, bool entering, Ref<NodeController_Ex> node) {
    // Logged ahead of the filter, so contacts with objects other than `tr` show up too.
    if (logTrigger) logs::Debug("{}{}", entering ? "进入碰撞:" : "退出碰撞:", other->Name());
    // With `tr` unset, no existing object matches and nothing is relayed.
    if (other != tr) return;
    if (node) node->CheckCompletion();
    (entering ? EnterEvent : ExitEvent).Invoke();
    // Changed last: a handler of the event above that reads the flag still finds the state from
    // before this contact.
    isEnter = entering;
}
COMPONENT_BASE(ContactRelay, OPTIONAL_FIELDS(tr), FIELDS(EnterEvent, ExitEvent, logTrigger));

void OnTriggerEnterSetup::OnCreate() {
    // Compares the collider's own object, not that of its body as collisions do.
    OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> other) { Relay(other->Object(), true, TriggerEnterNc); });
    OnContact(Contact::TriggerExit, [this](Ref<Collider2D> other) { Relay(other->Object(), false, TriggerExitNc); });
}
COMPONENT(OnTriggerEnterSetup, OPTIONAL_FIELDS(TriggerEnterNc, TriggerExitNc));

void OnCollisionSetup::OnCreate() {
    OnContact(Contact::CollisionEnter, [this](Ref<Collider2D> other) { Relay(Collided(other), true, EnterNc); });
    OnContact(Contact::CollisionExit, [this](Ref<Collider2D> other) { Relay(Collided(other), false, ExitNc); });
}
COMPONENT(OnCollisionSetup, OPTIONAL_FIELDS(EnterNc, ExitNc));

/// Passes while the relay's object is inside.
class OnTriggerEnterCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<OnTriggerEnterSetup> enterSetup;

    bool Check() override { return enterSetup->isEnter; }
};
COMPONENT(OnTriggerEnterCheck, FIELDS(enterSetup));

/// Fires its node in every frame in which the relay's object is inside.
class OnTriggerEnterLastSetup : public Component, public INodeSetup_Ex {
public:
    Ref<OnTriggerEnterSetup> enterSetup;

    void Setup(Ref<NodeController_Ex> nc) override {
        // Entering is reported once, so staying inside has to be polled through the flag.
        timers::EveryFrame(this, [this, nc] {
            if (enterSetup->isEnter) nc->CheckCompletion();
        });
    }
};
COMPONENT(OnTriggerEnterLastSetup, FIELDS(enterSetup));

/// Events for collisions with anything, or with the target alone.
class OnColliderEnter : public Component {
public:
    bool bUseTarget = false;
    Ref<SceneObject> transTarget;
    Event<> onEnterEvent, onExitEvent;

private:
    void OnCreate() override {
        OnContact(Contact::CollisionEnter, [this](Ref<Collider2D> other) { Relay(other, onEnterEvent); });
        OnContact(Contact::CollisionExit, [this](Ref<Collider2D> other) { Relay(other, onExitEvent); });
    }
    void Relay(Ref<Collider2D> other, const Event<>& event) const {
        // The target is read only when the flag is set; set without a target, it lets no collision
        // through.
        if (!bUseTarget || Collided(other) == transTarget) event.Invoke();
    }
};
COMPONENT(OnColliderEnter, FIELDS(bUseTarget, onEnterEvent, onExitEvent), OPTIONAL_FIELDS(transTarget));

/// Destroys whatever collides with it.
class DestroyCollider : public Component {
    void OnCreate() override {
        // Takes the whole body's object, even when only a child's collider touched.
        OnContact(Contact::CollisionEnter, [](Ref<Collider2D> other) { Collided(other)->Destroy(); });
    }
};
COMPONENT(DestroyCollider);

/// Fires the node of whatever it comes to overlap.
class Lv_105OnColliderEnter : public Component {
    void OnCreate() override {
        OnContact(Contact::TriggerEnter, [](Ref<Collider2D> other) {
            // Overlaps with objects that carry no node are ignored.
            if (const auto node = other->GetComponent<NodeController_Ex>()) node->CheckCompletion();
        });
    }
};
COMPONENT(Lv_105OnColliderEnter);

/// Times an item's passes in pairs, and fires its node when a pair took the right number of seconds.
class ShackCheck : public Component {
public:
    Ref<SceneObject> Item;
    float minTime = 0, maxTime = 0;
    Ref<NodeController_Ex> NC;
    bool logTime = false;

private:
    void OnCreate() override {
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> other) {
            if (other->Object() == Item) Pass();
        });
    }
    void OnUpdate() override {
        if (Timing) time += clocks::Delta();
    }
    void Pass() {
        // Odd passes start the clock and even ones stop it. Passes at seconds 1, 3, 10 and 11 give
        // the times 2 and 1; the 7 seconds between the pairs are not measured.
        Timing = count++ % 2 == 0;
        if (Timing) return;
        // Reading also resets the time, so the next pair starts from 0.
        const float took = std::exchange(time, 0);
        if (logTime) logs::Debug("{}", took);
        if (minTime <= took && took <= maxTime) NC->CheckCompletion();
    }

    int count = 0;
    float time = 0;
    bool Timing = false;
};
COMPONENT(ShackCheck, FIELDS(Item, minTime, maxTime, NC, logTime));
