#include "foundation/save/save_handler.h"
#include "foundation/save/saved_values.h"
#include "levelframework/activation/activation.h"
#include "levelframework/nodes/node_action.h"

namespace {

using Objects = List<Ref<SceneObject>>;

void SetAllActive(const Objects& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

/// Those whose own flag is `active`.
Objects Having(const Objects& objects, bool active) {
    Objects found = objects;
    std::erase_if(found, [active](Ref<SceneObject> object) { return !object || object->IsActive() != active; });
    return found;
}

}  // namespace

/// An action with objects to show and objects to hide.
class ShowAndHideAction : public NodeCompleteAction {
public:
    Objects ActivateGos;
    Objects DeactivateGos;
};
COMPONENT_BASE(ShowAndHideAction, FIELDS(ActivateGos, DeactivateGos));

/// Shows and hides objects, through their own animations where they have one, and waits for those.
class ActivationAction : public ShowAndHideAction {
public:
    void OnComplete() override {
        List<Task> animations;
        for (const bool active : {true, false}) {
            for (const Ref<SceneObject>& object : active ? ActivateGos : DeactivateGos) {
                if (!object) continue;
                const auto animation = object->GetComponent<ActivationAnimationControllerBase>();
                animation ? animations.push_back(animation->SetActive(active)) : object->SetActive(active);
            }
        }
        const auto finish = [self = Ref(this)] {
            if (self) self->FinishActing = true;
        };
        Task::All(animations).OnComplete(finish).Start();
    }
};
COMPONENT(ActivationAction);

/// Shows and hides objects, fading them itself.
class ActivationAction_Ex : public ShowAndHideAction {
public:
    enum class FadeType { Image, CanvasGroup, Sprite, SpriteGourp };

    /// Has no effect.
    bool IgnoreActivationRecorder = false;
    /// Seconds; 0 for no fade.
    float FadeTime = 0;
    FadeType fadeType = FadeType::Image;
    Ease fadeEase = Ease::Linear;

    void OnComplete() override {
        const Objects coming = Having(ActivateGos, false), going = Having(DeactivateGos, true);
        if (FadeTime == 0 || (coming.empty() && going.empty())) return Settle();
        for (const Ref<SceneObject>& object : coming) {
            object->SetActive(true);
            Fade(object, true);
        }
        for (const Ref<SceneObject>& object : going) Fade(object, false);
        timers::AfterRealTime(this, FadeTime, [this] { Settle(); });
    }

private:
    void OnCreate() override {
        for (Objects* objects : {&ActivateGos, &DeactivateGos}) {
            objects->RemoveMissing();
            objects->RemoveDuplicates();
        }
    }

    void Fade(Ref<SceneObject> object, bool in) const {
        const auto fadePart = [&](auto part) {
            if (!part) return;
            if (in) part->SetAlpha(0);
            tween::Fade(part, in ? 1 : 0, FadeTime).Ease(fadeEase);
        };
        switch (fadeType) {
            case FadeType::Image: return fadePart(object->GetComponent<Image>());
            case FadeType::CanvasGroup: return fadePart(object->GetComponent<CanvasGroup>());
            case FadeType::Sprite: return fadePart(object->GetComponent<SpriteRenderer>());
            case FadeType::SpriteGourp:
                std::ranges::for_each(object->GetComponentsInChildren<SpriteRenderer>(), fadePart);
        }
    }

    void Settle() {
        SetAllActive(ActivateGos, true);
        SetAllActive(DeactivateGos, false);
        FinishActing = true;
    }
};
ENUM(ActivationAction_Ex::FadeType, Image, CanvasGroup, Sprite, SpriteGourp);
COMPONENT(ActivationAction_Ex, FIELDS(IgnoreActivationRecorder, FadeTime, fadeType, fadeEase));

/// Objects that are to be shown and objects that are to be hidden, going by their own flags.
class ExpectedActivation : public Component {
public:
    Objects ActiveGo;
    Objects InactiveGo;

protected:
    /// What has been destroyed counts as hidden.
    bool IsAsExpected() const {
        return Having(ActiveGo, true).size() == ActiveGo.size() && Having(InactiveGo, true).empty();
    }
};
COMPONENT_BASE(ExpectedActivation, FIELDS(ActiveGo, InactiveGo));

/// Passes when all are as expected.
class ActivationCheck : public ExpectedActivation, public INodeCompletionCheck {
public:
    bool Check() override { return IsAsExpected(); }
};
COMPONENT(ActivationCheck);

/// The same, logging those that are not.
class ActivationCheck_Ex : public ExpectedActivation, public INodeCompletionCheck_Ex {
public:
    bool Check() override {
        for (const Ref<SceneObject>& object : Having(ActiveGo, false)) logs::Info("{}", object->Name());
        for (const Ref<SceneObject>& object : Having(InactiveGo, true)) logs::Info("{}", object->Name());
        return IsAsExpected();
    }
};
COMPONENT(ActivationCheck_Ex);

/// Keeps in the save whether its object is shown.
class ActivationRecorder : public MonoBehaviourWithID {
public:
    bool DefaultActivation = false;
    /// Shown when it is, and shown when it is not.
    Objects PairGos;
    Objects AdverseGos;

    virtual void CheckActivation() { Show(SaveHandler::GetSystemData(ID->ID, DefaultActivation)); }

    /// Written with the next commit, such as the end of a node's branch.
    virtual void SetActive(bool active) {
        SaveHandler::SetSystemData(ID->ID, active, false);
        Show(active);
    }

private:
    void Show(bool active) {
        Object()->SetActive(active);
        SetAllActive(PairGos, active);
        SetAllActive(AdverseGos, !active);
    }
};
COMPONENT(ActivationRecorder, FIELDS(DefaultActivation, PairGos, AdverseGos), OPERATIONS(CheckActivation, SetActive));
