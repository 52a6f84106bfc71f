#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/event_trigger_listener.h"

namespace {

/// A tile's faces are numbered clockwise from the left.
constexpr int kFaces = 4;
constexpr int kColumnStep[kFaces] = {-1, 0, 1, 0};
constexpr int kRowStep[kFaces] = {0, -1, 0, 1};

int Opposite(int face) { return (face + 2) % kFaces; }

}  // namespace

class Level020_PipeController;

/// A tile that starts at a random quarter-turn and turns clockwise when tapped. Unturned, a straight one joins left
/// and right, a curved one left and down.
class Level020_Pipe : public Component {
public:
    enum class PipeType { straight, curved };

    /// Covers the water.
    Ref<Image> NoWater;
    PipeType type = PipeType::straight;

    /// The faces of its two openings. They change at once, and the picture catches up.
    int In() const { return in_; }
    int Out() const { return type == PipeType::straight ? Opposite(in_) : (in_ + 3) % kFaces; }
    bool OpensTo(int face) const { return In() == face || Out() == face; }
    void ToggleWater(bool flag) { NoWater->SetEnabled(!flag); }

private:
    static constexpr float kQuarterTurn = -90;
    static constexpr float kTurnSeconds = 0.3f;

    void OnCreate() override;
    void OnClick();

    void Init() {
        in_ = rng::Int(0, kFaces);
        Object()->SetLocalAngle(kQuarterTurn * static_cast<float>(in_));
    }

    void Rotate() {
        if (RotateAnim.IsPlaying()) return;
        in_ = (in_ + 1) % kFaces;
        RotateAnim = tween::LocalRotate(Object(), {0, 0, kQuarterTurn}, kTurnSeconds, RotateMode::LocalAxisAdd)
                         .Ease(Ease::InOutCubic);
    }

    int in_ = 0;
    Tween RotateAnim;
    Ref<Level020_PipeController> Controller;
};
ENUM(Level020_Pipe::PipeType, straight, curved);
COMPONENT(Level020_Pipe, FIELDS(NoWater, type));

/// The board: four rows of four tiles, its children from the top left. Once entry and exit are joined, water runs.
class Level020_PipeController : public Component {
public:
    int InFace = 0;
    int OutFace = 0;
    /// The entry pipe and the exit pipe.
    Ref<Level020_Pipe> InPosiVec;
    Ref<Level020_Pipe> OutPosiVec;
    Ref<NodeController_Ex> SuccessNode;
    /// Takes the touches once the puzzle is solved.
    Ref<Image> Mask;

    /// Whether entry and exit are joined now. Leaves the tiles that it reached in `Path`.
    bool Check() {
        Path.clear();
        return InPosiVec->OpensTo(InFace) && OutPosiVec->OpensTo(OutFace) && CheckIsPass(InPosiVec);
    }

    void ShowPath() {
        Mask->SetRaycastTarget(true);
        StartRoutine(ShowWaterPath());
    }

private:
    static constexpr int kSide = 4;
    static constexpr float kSecondsPerTile = 0.5f;

    void OnCreate() override { Pipes = Object()->GetComponentsInChildren<Level020_Pipe>(); }

    bool CheckIsPass(Ref<Level020_Pipe> CurrentPipe) {
        if (Path.Contains(CurrentPipe)) return false;
        Path.push_back(CurrentPipe);
        if (CurrentPipe == OutPosiVec) return true;
        bool reachesExit = false;
        for (const int face : {CurrentPipe->In(), CurrentPipe->Out()}) {
            const Ref<Level020_Pipe> next = Neighbour(CurrentPipe, face);
            if (next && next->OpensTo(Opposite(face)) && CheckIsPass(next)) reachesExit = true;
        }
        return reachesExit;
    }

    /// None beyond the edge.
    Ref<Level020_Pipe> Neighbour(Ref<Level020_Pipe> pipe, int face) const {
        const int index = Pipes.IndexOf(pipe);
        const int column = index % kSide + kColumnStep[face], row = index / kSide + kRowStep[face];
        if (column < 0 || column >= kSide || row < 0 || row >= kSide) return {};
        return Pipes[row * kSide + column];
    }

    Routine ShowWaterPath() {
        const auto route = Path;  // a check during the waits would refill Path
        for (Ref<Level020_Pipe> pipe : route) {
            pipe->ToggleWater(true);
            co_await Seconds(kSecondsPerTile);
        }
        SuccessNode->CheckCompletion();
        Path.clear();
    }

    List<Ref<Level020_Pipe>> Path;
    List<Ref<Level020_Pipe>> Pipes;
};
COMPONENT(Level020_PipeController, FIELDS(InFace, OutFace, InPosiVec, OutPosiVec, SuccessNode, Mask));

void Level020_Pipe::OnCreate() {
    Controller = Object()->GetComponentInParent<Level020_PipeController>();
    NEKToolScripts::EventTriggerListener::Get(Object())->onClick.Subscribe(this, [this] { OnClick(); });
    Init();
}

void Level020_Pipe::OnClick() {
    Rotate();
    if (Controller->Check()) Controller->ShowPath();
}
