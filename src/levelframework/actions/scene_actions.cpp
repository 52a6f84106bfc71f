#include "foundation/events/event_message.h"
#include "foundation/streaming/scene_management.h"
#include "host/links/links.h"
#include "host/publisher/publisher.h"
#include "levelframework/actions/instant_action.h"
#include "levelframework/nodes/node_attribute.h"

/// Enters a scene by its name, and finishes when that is on the screen or the entry was refused.
class EnterSceneAction : public NodeCompleteAction {
public:
    std::string targetName;

    void OnComplete() override {
        FinishActing = SceneManagementSystem::SceneInstantiateLock() || !SceneManagementSystem::EnterScene(targetName);
        if (FinishActing) return;
        arrival_.Cancel();
        arrival_ = EventMessage::Subscribe(this, EventMessage::EventType::SceneInstantiated,
                                           [this](const EventMessage& message) {
                                               if (message.senderName != targetName) return;
                                               arrival_.Cancel();
                                               FinishActing = true;
                                           });
    }

private:
    Subscription arrival_;
};
COMPONENT(EnterSceneAction, FIELDS(targetName));

/// Holds or releases every change of scene.
class SetSceneLockAction : public InstantAction {
public:
    bool isLock = false;

private:
    void Act() override { SceneManagementSystem::SceneInstantiateLock() = isLock; }
};
COMPONENT(SetSceneLockAction, FIELDS(isLock));

/// Does nothing but wait out its delay.
class HangupSceneSwitchAction : public NodeCompleteAction_Ex {
public:
    static constexpr NodeAttribute_Ex kTag{NodeAttribute_Ex::NodeType::Action, "Wait"};

    /// Has no effect.
    bool Enter = false;

    void OnComplete() override { FinishActing = true; }
};
COMPONENT(HangupSceneSwitchAction, FIELDS(Enter));

/// Sets an object's local position, scale and angles.
class SetTransformAction : public InstantAction {
public:
    Ref<SceneObject> TargetTransform;
    Vec3 Postition;
    Vec3 Rotation;
    Vec3 Scale{1};

private:
    void Act() override {
        TargetTransform->SetLocalPosition(Postition);
        TargetTransform->SetLocalScale(Scale);
        TargetTransform->SetLocalEulerAngles(Rotation);
    }
};
COMPONENT(SetTransformAction, FIELDS(TargetTransform, Postition, Rotation, Scale));

/// Makes the calls wired in content, as either kind of action.
template <class Kind>
class CallingAction : public Kind {
public:
    Event<> sceneEvent;

    void OnComplete() override {
        sceneEvent.Invoke();
        this->FinishActing = true;
    }
};
class SceneEventAction : public CallingAction<NodeCompleteAction_Ex> {};
class SceneEventAction_Ex : public CallingAction<NodeCompleteAction> {};
COMPONENT(SceneEventAction, FIELDS(sceneEvent));
COMPONENT(SceneEventAction_Ex, FIELDS(sceneEvent));

/// Opens `URL` in the system's browser. `storeAddress` and `promotionAddress` stand for those pages of
/// content/publisher.yaml.
class OpenUrlAction : public InstantAction {
public:
    std::string URL;

private:
    void Act() override {
        const Publisher& publisher = Publisher::Current();
        links::Open(URL == "storeAddress"       ? publisher.storeAddress
                    : URL == "promotionAddress" ? publisher.promotionAddress
                                                : URL);
    }
};
COMPONENT(OpenUrlAction, FIELDS(URL));
