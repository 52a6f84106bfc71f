#include "foundation/entities/entity_holder.h"
#include "foundation/events/event_message.h"
#include "levelframework/nodes/node_attribute.h"
#include "levelframework/oldergraph/older_node.h"

/// Fires its older node on a bus message, after the publisher's call has returned. A node is never fired by its own
/// finish, which would have it fire itself again after every branch.
class EventMessageSetup : public NodeSetup {
public:
    static constexpr NodeAttribute kTag{NodeAttribute::NodeType::Setup, "On a message"};

    EventMessage::EventType targetType = EventMessage::EventType::AssetsLoaded;
    /// The one that last fired the node.
    EventMessage lastEvent;

    void Init(Ref<NodeController> nc) override {
        EventMessage::Subscribe(this, targetType, [this, nc](const EventMessage& message) {
            if (!IsFromTarget(message) || IsOwnFinish(message, nc)) return;
            main_thread::Post(this, [this, nc, message] {
                lastEvent = message;
                nc->CheckCompletion();
            });
        });
    }

private:
    virtual bool IsFromTarget(const EventMessage& message) const = 0;

    static bool IsOwnFinish(const EventMessage& message, Ref<NodeController> nc) {
        return message.type == EventMessage::EventType::NodeControllerFinish && message.sender == nc->Object();
    }
};
COMPONENT_BASE(EventMessageSetup, FIELDS(targetType));

/// Whoever sends it.
class EventMessageSetupByActionType : public EventMessageSetup {
    bool IsFromTarget(const EventMessage&) const override { return true; }
};
COMPONENT(EventMessageSetupByActionType);

/// From a sender of that name, or whose name begins with it.
class EventMessageSetupByName : public EventMessageSetup {
public:
    std::string targetName;
    bool startWith = false;

private:
    bool IsFromTarget(const EventMessage& message) const override {
        const std::string& name = message.senderName;
        return !name.empty() && (startWith ? name.starts_with(targetName) : name == targetName);
    }
};
COMPONENT(EventMessageSetupByName, FIELDS(targetName, startWith));

/// From one object, or from its entity.
class EventMessageSetupByReference : public EventMessageSetup {
public:
    Ref<SceneObject> target;

private:
    bool IsFromTarget(const EventMessage& message) const override {
        if (!target) return false;
        const Entity entity = GameObjectEntityHolder::EntityOf(target);
        return message.sender == target || (entity != Entity() && message.senderEntity == entity);
    }
};
COMPONENT(EventMessageSetupByReference, FIELDS(target));

/// Judges the message that last fired the setup on its object, or an empty one.
class LastEventMessageCheck : public Component, public INodeCompletionCheck, public IMonoInitHandler {
public:
    void Init() override { messageHolder = GetComponent<EventMessageSetup>(); }
    bool Check() override { return check(messageHolder ? messageHolder->lastEvent : EventMessage()); }

private:
    virtual bool check(const EventMessage& messageData) const = 0;

    Ref<EventMessageSetup> messageHolder;
};

/// Passes on the message's flag, which after an older node's finish tells whether that node was complete.
class LastEventBoolCheck : public LastEventMessageCheck {
    bool check(const EventMessage& messageData) const override { return messageData.passingBool; }
};
COMPONENT(LastEventBoolCheck);

/// Finishes when another older node next finishes either of its branches.
class WaitingOtherNCCompleteAction : public NodeCompleteAction {
public:
    Ref<NodeController> otherNC;

    void OnComplete() override {
        waiting_.Cancel();
        waiting_ = EventMessage::Subscribe(this, EventMessage::EventType::NodeControllerFinish,
                                           [this, other = otherNC->Object()](const EventMessage& message) {
                                               if (message.sender != other) return;
                                               waiting_.Cancel();
                                               FinishActing = true;
                                           });
    }

private:
    Subscription waiting_;
};
COMPONENT(WaitingOtherNCCompleteAction, FIELDS(otherNC));
