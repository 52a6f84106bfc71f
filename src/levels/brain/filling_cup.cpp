/*
 * Fills a cup from a tap and judges the level once the tap is closed and the stream has run out.
 * WaterNum is the one running amount: WaterFlow raises it while the tap is open, then
 * StopWaterFlow takes over and adds what was still in the air. Both call ChangeCupState each
 * frame, which picks the visible look, and that look decides the result.
 */
#include "levelframework/nodes/node_controller.h"

/// A cup under a tap. The stream holds one unit of water, which still lands after the tap is closed.
class Level085_WaterController : public Component {
public:
    Ref<Button> StartBtn, StopBtn;
    /// The stream, filled from the top.
    Ref<Image> WaterLine;
    /// The cup's looks: low, middle, just right and overflowing.
    List<Ref<Image>> WaterState;
    /// The amounts at which those looks begin.
    float LowWaterLine = 0, MiddleWaterLine = 0, HeightWaterLine = 0, OverFlowWaterLine = 0;
    /// Units a second.
    float flowSpeed = 0;
    Ref<NodeController_Ex> SuccessNode, FailedNode;

private:
    // The order is that of WaterState, which is indexed with these values. kLooks is their count,
    // which OnLoaded checks against the list.
    enum Look { kLow, kMiddle, kJustRight, kOverflowing, kLooks };

    void OnLoaded() override {
        if (WaterState.Count() != kLooks) throw std::runtime_error("WaterState needs four looks");
    }

    void OnCreate() override {
        StartBtn->onClick.Subscribe(this, [this] { StartWater(); });
        StopBtn->onClick.Subscribe(this, [this] { StopWater(); });
    }

    void OnDestroy() override { stopWaterCor.Cancel(); }

    void StartWater() {
        // Hiding the button keeps a second WaterFlow from starting and doubling the flow.
        StartBtn->Object()->SetActive(false);
        startWaterCor = StartRoutine(WaterFlow());
    }

    void StopWater() {
        StopBtn->SetInteractable(false);
        stopWaterCor = StartRoutine(StopWaterFlow());
    }

    Routine WaterFlow() {
        while (true) {
            WaterNum += flowSpeed * clocks::Delta();
            WaterLine->SetFillAmount(WaterNum);
            ChangeCupState();
            co_await NextFrame();
        }
    }

    Routine StopWaterFlow() {
        // With the fill now held at the bottom, the shrinking stream empties from the top, as if
        // its tail were falling.
        WaterLine->fillOrigin = Image::FillOrigin::Bottom;
        WaterLine->SetFillAmount(1);
        // Ends the open flow before the first wait below, so the two loops never both add water.
        startWaterCor.Cancel();
        while (WaterLine->FillAmount() > 0) {
            // What leaves the stream enters the cup, one unit in all, give or take the last
            // frame's step. Closing at 1.2 therefore ends near 2.2. The loop needs a flowSpeed
            // above zero to finish.
            const float landed = flowSpeed * clocks::Delta();
            WaterLine->SetFillAmount(WaterLine->FillAmount() - landed);
            WaterNum += landed;
            ChangeCupState();
            co_await NextFrame();
        }
        (WaterState[kJustRight]->Object()->IsActive() ? SuccessNode : FailedNode)->CheckCompletion();
    }

    void ChangeCupState() {
        // Comes before the early return, so that below LowWaterLine no look is shown.
        HideAll();
        if (WaterNum < LowWaterLine) return;
        // Expects the four lines in rising order, each amount belonging to the look it begins.
        // With lines at 1, 2, 3 and 4, 2.9 is kMiddle, 3 is kJustRight and 4 is kOverflowing.
        const Look look = WaterNum < MiddleWaterLine     ? kLow
                          : WaterNum < HeightWaterLine   ? kMiddle
                          : WaterNum < OverFlowWaterLine ? kJustRight
                                                         : kOverflowing;
        WaterState[look]->Object()->SetActive(true);
        // Reported at once, whether the tap is open or closed.
        if (look == kOverflowing) FailedNode->CheckCompletion();
    }

    void HideAll() {
        for (const Ref<Image>& look : WaterState) look->Object()->SetActive(false);
    }

    float WaterNum = 0;
    Subscription startWaterCor, stopWaterCor;
};
COMPONENT(Level085_WaterController, FIELDS(StartBtn, StopBtn, WaterLine, WaterState, LowWaterLine, MiddleWaterLine,
                                           HeightWaterLine, OverFlowWaterLine, flowSpeed, SuccessNode, FailedNode));
