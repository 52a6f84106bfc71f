// Two boards on which things that belong together are tapped one after the other. Their nodes decide the win.

#include "gameflow/progress/brain_level_manager.h"
#include "levelframework/nodes/node_action.h"

/// One half of a pair. A tap on it keeps its node busy for as long as the answer to the tap takes.
class PairHalfAction : public NodeCompleteAction {
public:
    /// Equal in the two halves of a pair, whatever their pictures.
    std::string Value;

    void OnComplete() final {
        timers::After(this, Tap(), [this] { FinishActing = true; });
    }

private:
    /// Returns seconds.
    virtual float Tap() = 0;
};
COMPONENT_BASE(PairHalfAction, FIELDS(Value));

/// A card that lies face up until it is matched.
class g100_LLKAction : public PairHalfAction {
public:
    Ref<SceneObject> CardFace, CardBack;
    /// The highlight.
    Ref<SceneObject> Select;

private:
    float Tap() override;
};
COMPONENT(g100_LLKAction, FIELDS(CardFace, CardBack, Select));

/// Pairs cards. After a wrong partner the first card stays selected.
class g100_LianLianKan {
public:
    static inline Ref<g100_LLKAction> nowSele;

    /// Returns the seconds that the tap's animation takes.
    static float onClick(Ref<g100_LLKAction> tr) {
        if (tr->CardBack->IsActive()) return 0;
        if (!nowSele || nowSele == tr) {
            const bool selecting = !nowSele;
            tr->Select->SetActive(selecting);
            nowSele = selecting ? tr : Ref<g100_LLKAction>();
            return 0;
        }
        if (nowSele->Value != tr->Value) {
            BrainLevelManager::LevelWrong(tr->Object()->Position());
            return 0;
        }
        logs::Debug("{}", tr->Name());
        toCardBack(tr);
        toCardBack(std::exchange(nowSele, {}));
        return 2 * kHalfTurnSeconds;
    }

    static void toCardBack(Ref<g100_LLKAction> tr) { Turn(tr, tr->CardFace, tr->CardBack); }
    static void toCardFace(Ref<g100_LLKAction> tr) { Turn(tr, tr->CardBack, tr->CardFace); }

private:
    static constexpr float kHalfTurnSeconds = 0.5f;

    static void Turn(Ref<g100_LLKAction> card, Ref<SceneObject> from, Ref<SceneObject> to) {
        const Vec3 flat(1, 1, 1), edgeOn(0, 1, 1);
        from->SetLocalScale(flat);
        to->SetLocalScale(edgeOn);
        tween::NewSequence(card)
            .Append(tween::Scale(from, edgeOn, kHalfTurnSeconds).Ease(Ease::Linear))
            .AppendCallback([card, from, to] {
                card->Select->SetActive(false);
                from->SetActive(false);
                to->SetActive(true);
            })
            .Append(tween::Scale(to, flat, kHalfTurnSeconds).Ease(Ease::Linear));
    }
};

float g100_LLKAction::Tap() { return g100_LianLianKan::onClick(this); }

/// A tile that lifts when it is selected, and goes up in smoke when it is matched.
class g230_LLKAction : public PairHalfAction {
public:
    Ref<SceneObject> smoke;
    /// The lift that selected it.
    Tween rising;

private:
    float Tap() override;
};
COMPONENT(g230_LLKAction, FIELDS(smoke));

/// Pairs tiles. A wrong pair is marked on both, and both drop back.
class g230_LianLianKan {
public:
    using Tile = Ref<g230_LLKAction>;

    static inline Tile nowSele;

    /// Returns the seconds that the tap's animation takes.
    static float onClick(Tile tr) {
        if (!nowSele) {
            tr->rising = Lift(tr);
            nowSele = tr;
            return 0;
        }
        if (nowSele == tr) {
            tr->rising.Complete();  // a drop from halfway up would end below the tile's place
            Drop(std::exchange(nowSele, {}));
            return kStepSeconds;
        }
        return nowSele->Value == tr->Value ? Match(tr, nowSele) : Refuse(tr, nowSele);
    }

private:
    static constexpr float kLiftHeight = 50;
    static constexpr float kStepSeconds = 0.3f;
    static constexpr float kRefusalSeconds = 0.6f;

    static Tween Lift(Tile tile) {
        return tween::LocalY(tile->Object(), kLiftHeight, kStepSeconds).Relative().Ease(Ease::OutBack);
    }

    static Tween Drop(Tile tile) {
        return tween::LocalY(tile->Object(), -kLiftHeight, kStepSeconds).Relative().Ease(Ease::InBack);
    }

    static Tween Puff(Tile tile) {
        tile->smoke->SetLocalScale(Vec3(0));
        return tween::Scale(tile->smoke, Vec3(1), kStepSeconds).Ease(Ease::Linear);
    }

    static float Match(Tile tapped, Tile selected) {
        tween::NewSequence(tapped)
            .Append(Lift(tapped))
            .AppendCallback([tapped, selected] {
                for (const Tile& tile : {tapped, selected}) tile->smoke->SetActive(true);
            })
            .Append(Puff(tapped))
            .Join(Puff(selected))
            .AppendCallback([tapped, selected] {
                for (const Tile& tile : {tapped, selected}) tile->Object()->SetActive(false);
                nowSele = {};
            });
        return 2 * kStepSeconds;
    }

    static float Refuse(Tile tapped, Tile selected) {
        tween::NewSequence(tapped)
            .Append(Lift(tapped))
            .AppendCallback([tapped, selected] {
                for (const Tile& tile : {tapped, selected}) BrainLevelManager::LevelWrong(tile->Object()->Position());
            })
            .AppendInterval(kRefusalSeconds)
            .AppendCallback([] { nowSele = {}; })
            .Append(Drop(tapped))
            .Join(Drop(selected));
        return 2 * kStepSeconds + kRefusalSeconds;
    }
};

float g230_LLKAction::Tap() { return g230_LianLianKan::onClick(this); }
