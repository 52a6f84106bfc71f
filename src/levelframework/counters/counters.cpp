#include "levelframework/actions/instant_action.h"

/// The scene's one count, which its actions and check find by themselves.
class ClickCountMgr : public Component {
public:
    /// The one that started last.
    static inline Ref<ClickCountMgr> ins;

    Event<> events;

    int Count() const { return count; }
    void Add(int step) {
        count += step;
        logs::Debug("{}", count);
    }
    /// Invokes `events` if the count stands at `wanted`.
    void ExecuteEvents(int wanted) {
        if (wanted == count) events.Invoke();
    }

private:
    void OnStart() override {
        ins = this;
        logs::Debug("{}", count);
    }

    int count = 0;
};
COMPONENT(ClickCountMgr, FIELDS(events), OPERATIONS(ExecuteEvents));

/// Moves the scene's count by one, and with `isInvokeEvents` has its events invoked on reaching `count`.
template <int kStep>
class StepClickCountAction : public InstantAction {
public:
    bool isInvokeEvents = false;
    int count = 0;

private:
    void Act() override {
        ClickCountMgr::ins->Add(kStep);
        if (isInvokeEvents) ClickCountMgr::ins->ExecuteEvents(count);
    }
};
class AddClickCountAction : public StepClickCountAction<1> {};
class MinusClickCountAction : public StepClickCountAction<-1> {};
COMPONENT(AddClickCountAction, FIELDS(isInvokeEvents, count));
COMPONENT(MinusClickCountAction, FIELDS(isInvokeEvents, count));

/// Passes while the scene's count is below `count`; with `isNotMax`, once it has reached it.
class ClickCountCheck : public Component, public INodeCompletionCheck_Ex {
public:
    int count = 0;
    bool isNotMax = false;

    bool Check() override { return (ClickCountMgr::ins->Count() >= count) == isNotMax; }
};
COMPONENT(ClickCountCheck, FIELDS(count, isNotMax));

/// Passes from its `Count`-th evaluation on.
class CountCheck : public Component, public INodeCompletionCheck_Ex {
public:
    int Count = 0;
    int NowCount = 0;

    bool Check() override { return ++NowCount >= Count; }
};
COMPONENT(CountCheck, FIELDS(Count));

/// Has a `CountCheck` start again.
class ClearCountAction : public InstantAction {
public:
    Ref<CountCheck> countCheck;

private:
    void Act() override { countCheck->NowCount = 0; }
};
COMPONENT(ClearCountAction, FIELDS(countCheck));

/// Passes at its `Count`-th evaluation only; with `IsReStartCount`, at every `Count`-th.
class Level061_ClickCount : public Component, public INodeCompletionCheck_Ex {
public:
    int Count = 0;
    bool IsReStartCount = false;

    bool Check() override {
        if (++ClickCount < Count || IsPass) return false;
        IsPass = !IsReStartCount;
        if (IsReStartCount) ClickCount = 0;
        return true;
    }

private:
    int ClickCount = 0;
    bool IsPass = false;
};
COMPONENT(Level061_ClickCount, FIELDS(Count, IsReStartCount));

/// Counts one more on a label that reads like "3/5".
class AddCountAction : public InstantAction {
public:
    Ref<Label> text;
    int currentCount = 0;
    int maxCount = 0;

private:
    void Act() override { text->SetText(Format("{}/{}", ++currentCount, maxCount)); }
};
COMPONENT(AddCountAction, FIELDS(text, currentCount, maxCount));

/// A count that stays within its limits.
class BRYCounter : public Component {
public:
    int Count = 0;
    /// The lowest and the highest.
    Vec2 Limit;

    void ChangeCount(int value) {
        Count = std::max(static_cast<int>(Limit.x), std::min(Count + value, static_cast<int>(Limit.y)));
    }
};
COMPONENT(BRYCounter, FIELDS(Count, Limit), OPERATIONS(ChangeCount));

/// Adds `Count`, which may be negative, to a counter.
class BRYChangeCounterAction : public InstantAction {
public:
    Ref<BRYCounter> Counter;
    int Count = 0;

private:
    void Act() override { Counter->ChangeCount(Count); }
};
COMPONENT(BRYChangeCounterAction, FIELDS(Counter, Count));

/// Passes while a counter stands at `Count`.
class BRYCheckCount : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<BRYCounter> cct;
    int Count = 0;

    bool Check() override { return cct->Count == Count; }
};
COMPONENT(BRYCheckCount, FIELDS(cct, Count));

/// The same check under its other name.
class NewBehaviourScript : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<BRYCounter> counter;
    int Count = 0;

    bool Check() override { return counter->Count == Count; }
};
COMPONENT(NewBehaviourScript, FIELDS(counter, Count));
