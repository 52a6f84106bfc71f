/*
 * Fires a node from its start, its enabling, a press, a click or a setup, all through
 * `CheckCompletion`, which picks a branch and hands it to the scheduler. A parent node calls
 * `GetObservable` directly instead, so its children run inside the parent's command and join no
 * line themselves. The branch's callbacks keep `IsActing` up to date and publish the node's
 * signals.
 */
#include "levelframework/nodes/node_controller.h"

#include "foundation/save/save_handler.h"
#include "foundation/save/saved_values.h"
#include "foundation/sound/sound_manager.h"

namespace {

// Compared with a squared length, which spares a root: moves shorter than 0.00001 count as
// standing still. A shift of 0.001 gives 0.000001, far above the limit, and voids the click.
constexpr float kMovedSquaredDistance = 1e-10f;

void PlayClick() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonSound();
}

}  // namespace

void NodeController_Ex::OnCreate() {
    TidyNodeLists();
    GatherChecks<INodeCompletionCheck_Ex>();
    GatherChecks<INodeCompletionCheck>();
    // These go into `CompleteActions` first, which is what puts their kind ahead in the stage.
    GatherActions<NodeCompleteAction_Ex>();
    GatherActions<NodeCompleteAction>();
    OnPointer(Pointer::Down, [this] { OnPointerDown(); });
    OnPointer(Pointer::Click, [this] { OnPointerClick(); });
    // Setups come last, so that one which fires the node straight away finds its checks and
    // actions gathered.
    for (const Ref<INodeSetup_Ex>& setup : GetComponents<INodeSetup_Ex>()) setup->Setup(this);

    const auto isActing = [this] { return IsActing; };
    timers::WatchChanges(
        this, isActing, [this](bool acting) { logs::Debug("{}{}", Name(), acting ? "节点开始运行" : "节点结束运行"); });
}

void NodeController_Ex::OnEnable() {
    if (CheckOnEnable) CheckCompletion();
}

void NodeController_Ex::OnStart() {
    if (CheckOnStart) CheckCompletion();
}

void NodeController_Ex::CheckCompletion() {
    logs::Debug("CheckCompletion.name{}", Name());
    // Saving is attached here and not in `GetObservable`, so a node run as another's child does
    // not save by itself. A cancelled or failed branch does not save either.
    const Task branch = GetObservable().OnComplete([] { SaveHandler::ApplyChangesToDatabase(); });
    CommandHandler_Ex::ExecuteCommand(branch, ExecuteType, ID ? ID->ID : "NA-" + Name(), ExecuteQueueIndex);
}

Task NodeController_Ex::GetObservable() {
    using Type = NodeSignal::Type;
    const bool complete = IsComplete();
    const auto signal = [&](Type type) {
        // The task may outlive the node, so this holds references and tests them before use.
        // `complete` is copied, so the closing signal names the same branch as `Start`, even if
        // the checks have changed since.
        return [node = Ref(this), id = ID, complete, type] {
            if (node) node->IsActing = type == Type::Start;
            if (id) broker::Publish(NodeSignal{id->ID, complete, type});
        };
    };
    return Stages(complete)
        .OnStart(signal(Type::Start))
        .OnComplete(signal(Type::Complete))
        .OnCancel(signal(Type::Cancel))
        .OnError(signal(Type::Error));
}

void NodeController_Ex::OnPointerDown() {
    // Recorded before any test, since `OnPointerClick` measures the movement from here.
    ClickDownPos = Object()->Position();
    if (!NodeHasClickEvent || !IsPointerDownSetup) return;
    // The sound comes before the button test, so a press on a disabled button is still heard.
    PlayClick();
    if (!IsButtonOff()) CheckCompletion();
}

void NodeController_Ex::OnPointerClick() {
    if (!NodeHasClickEvent || IsPointerDownSetup) return;
    PlayClick();
    const Vec3 moved = Object()->Position() - ClickDownPos;
    if (IsButtonOff() || (DontTriggerWhenPosChanged && glm::dot(moved, moved) >= kMovedSquaredDistance)) return;
    CheckCompletion();
}

bool NodeController_Ex::IsButtonOff() const {
    const Ref<Button> button = GetComponent<Button>();
    // An object without a button counts as switched on.
    return button && !button->IsInteractable();
}

ENUM(NodeController_Ex::NodeSignal::Type, Start, Complete, Cancel, Error);
STRUCT(NodeController_Ex::ParallelNode, FIELDS(ActingOnComplete, ActingOnIncomplete), OPTIONAL_FIELDS(Controller));
COMPONENT(NodeController_Ex,
          FIELDS(ExecuteQueueIndex, ExecuteType, NodeHasClickEvent, DontTriggerWhenPosChanged, IsPointerDownSetup,
                 ParallelActingNodes, CompleteChildNodes, IncompleteChildNodes, NeedAllComplete, CheckOnStart,
                 CheckOnEnable),
          OPTIONAL_FIELDS(ID), OPERATIONS(CheckCompletion));
