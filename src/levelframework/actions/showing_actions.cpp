// Instant actions that change what is shown.

#include "engine/engine.h"
#include "foundation/texts/localisation.h"
#include "levelframework/actions/instant_action.h"

namespace {

/// Writes a text on a label: the translated one of `mlt` when that is set.
class SetTextAction : public InstantAction {
public:
    Ref<Label> text;
    std::string textSet;
    Ref<MLT_Asset> mlt;

private:
    void Act() override { text->SetText(mlt ? mlt->MLT.ToString() : textSet); }
};
COMPONENT(SetTextAction, FIELDS(text, textSet), OPTIONAL_FIELDS(mlt));

/// Writes a text on a label, in the player's script.
class ChangeTextAction : public InstantAction {
public:
    Ref<Label> text;
    std::string tr;

private:
    void Act() override { text->SetText(Localised(tr)); }
};
COMPONENT(ChangeTextAction, FIELDS(text, tr));

/// Swaps the first shown child for the one after it, round and round.
class ShowNextChildAction : public InstantAction {
public:
    Ref<SceneObject> parent;

private:
    void Act() override {
        const List<Ref<SceneObject>> children = parent->Children();
        for (int i = 0; i < children.Count(); ++i) {
            if (!children[i]->IsActive()) continue;
            children[i]->SetActive(false);
            children[(i + 1) % children.Count()]->SetActive(true);
            return;
        }
    }
};
COMPONENT(ShowNextChildAction, FIELDS(parent));

/// Shows one child alone; with `ExcludeLast` another than before, if there is another.
class ShowRandomChildAction : public InstantAction {
public:
    Ref<SceneObject> Parent;
    bool ExcludeLast = false;

private:
    void Act() override {
        List<Ref<SceneObject>> candidates = Parent->Children();
        int last = 0;
        for (int i = 0; i < candidates.Count(); ++i) {
            if (candidates[i]->IsActive()) last = i;
            candidates[i]->SetActive(false);
        }
        if (ExcludeLast && candidates.Count() > 1) candidates.RemoveAt(last);
        rng::Pick(candidates)->SetActive(true);
    }
};
COMPONENT(ShowRandomChildAction, FIELDS(Parent, ExcludeLast));

/// Shows one object of a list alone.
class RandomShowGameObject : public InstantAction {
public:
    List<Ref<SceneObject>> trs;

private:
    void Act() override {
        for (const Ref<SceneObject>& object : trs) object->SetActive(false);
        if (!trs.empty()) rng::Pick(trs)->SetActive(true);
    }
};
COMPONENT(RandomShowGameObject, FIELDS(trs));

/// Flips things between their lit and their dark look.
class SetFanXiangAction : public InstantAction {
public:
    struct ObjPair {
        Ref<SceneObject> Liang, An;
    };

    List<ObjPair> ObjPairList;

private:
    void Act() override {
        for (const auto& [lit, dark] : ObjPairList) {
            lit->SetActive(!lit->IsActive());
            dark->SetActive(!dark->IsActive());
        }
    }
};
STRUCT(SetFanXiangAction::ObjPair, FIELDS(Liang, An));
COMPONENT(SetFanXiangAction, FIELDS(ObjPairList));

/// Only finishes: the title shows the question by itself.
class ShowQuestionAction : public NodeCompleteAction_Ex {
public:
    void OnComplete() override { FinishActing = true; }
};
COMPONENT(ShowQuestionAction);

}  // namespace
