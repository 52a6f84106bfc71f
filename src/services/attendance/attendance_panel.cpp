#include "foundation/save/save_handler.h"
#include "foundation/startup/app_dispatcher.h"
#include "gameflow/dialogs/common_message_panel.h"
#include "gameflow/dialogs/panel_requests.h"
#include "gameflow/progress/stats_manager.h"
#include "gameflow/tutorial/tutorial_script.h"
#include "host/network/reachability.h"
#include "levelframework/activation/activation.h"
#include "services/ads/advertise_mgr.h"
#include "services/attendance/network_notice.h"

namespace {

constexpr float kStartDelay = 0.3f;
/// Between a notice that the player has closed and the panel, so that the one is gone before the other comes.
constexpr float kPauseAfterNotice = 1;

struct AttendanceState {
    /// The panel opens by itself at most once in a run.
    bool auto_show = true;
};

std::string ClockText(double seconds) {
    const long whole = std::lrint(std::max(seconds, 0.0));
    return Format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void CheckTutorial() {
    if (TutorialScript::current) TutorialScript::current->checkTutorial();
}

}  // namespace

/// The seven days of attendance. Its start also gives the network notices, and hands over to the tutorial.
class AttendanceController : public Component, public IMonoInitHandler {
public:
    /// A mark for each day, in order.
    List<Ref<SceneObject>> FinishImageList;
    /// For the first day.
    Ref<Button> NoAdSignupButton;
    /// For the later days, beside the video.
    Ref<Button> NoAdSignupButton2;
    Ref<Button> AdSignupButton;
    Ref<Button> closeButton;
    Ref<Label> RemainText;
    Ref<SceneObject> videoObj;

    void Init() override {
        Object()->SetActive(false);
        timers::After(this, kStartDelay, [this] { GiveNetworkNotice(); });
    }

    void Refresh() {
        remainTime = StatsManager::SignUpRemainTime();
        const int signedDays = StatsManager::SignUpCount();
        for (int day = 0; day < FinishImageList.Count(); ++day) FinishImageList[day]->SetActive(day < signedDays);

        const bool due = StatsManager::CanSignUp();
        videoObj->SetActive(due && signedDays != 0);
        NoAdSignupButton->Object()->SetActive(due && signedDays == 0);
        RemainText->Object()->SetActive(!due && signedDays < StatsManager::kSignUpDays);
    }

private:
    void GiveNetworkNotice() {
        // The panel waits for the notice to be read rather than opening under it.
        if (!SaveHandler::GetSystemData(kNetworkNoticeKey, false)) {
            SaveHandler::SetSystemData(kNetworkNoticeKey, true, true);
            AfterNotice("游戏将要使用网络以提供更好的游戏体验");
        } else if (reachability::IsOnline()) {
            initAttent();
        } else {
            AfterNotice("当前无网络连接，可能会导致游戏数据丢失，请连接网络后继续游戏");
        }
    }

    void AfterNotice(const std::string& notice) {
        CommonMessagePanelScript::ShowMessageHasAction(notice, [self = Ref(this)] {
            if (self) timers::After(self, kPauseAfterNotice, [self] { self->initAttent(); });
        });
    }

    void initAttent() {
        anim = Object()->Require<ActivationAnimationControllerBase>();
        if (StatsManager::CanSignUp() && PerRun<AttendanceState>().auto_show) {
            Show();
        } else {
            CheckTutorial();
        }

        panel_requests::Subscribe(this, panel_requests::kAttendance, [this] { Show(); });
        EventMessage::Subscribe(this, EventMessage::EventType::PlayerSignUp, [this] { Refresh(); });
        AppDispatcher::OnAppFocusChange().Subscribe(this, [this](bool focused) {
            if (focused) Refresh();
        });
        timers::EveryFrame(this, [this] { CountDown(); });
        WireButtons();
        Refresh();
    }

    void WireButtons() {
        for (const Ref<Button>& button : {NoAdSignupButton, NoAdSignupButton2}) {
            button->onClick.Subscribe(this, [] { StatsManager::SignUp(false); });
        }
        AdSignupButton->onClick.Subscribe(this, [this] {
            AdvertiseMgr::current->showRewardAd("SignUp", RewardCallType::RewardCallTypeSignUp);
            StatsManager::SignUp(true);
            Refresh();
        });
        closeButton->onClick.Subscribe(this, [this] {
            anim->SetActive(false).Start();
            CheckTutorial();
        });
    }

    void Show() {
        PerRun<AttendanceState>().auto_show = false;
        anim->SetActive(true).Start();
    }

    void CountDown() {
        if (remainTime <= 0) return;
        remainTime -= clocks::RealDelta();
        RemainText->text = ClockText(remainTime);
    }

    Ref<ActivationAnimationControllerBase> anim;
    /// Seconds.
    double remainTime = 0;
};
COMPONENT(AttendanceController,
          FIELDS(FinishImageList, NoAdSignupButton, NoAdSignupButton2, AdSignupButton, closeButton, RemainText,
                 videoObj),
          OPERATIONS(Refresh));

/// Marks an object that opens the attendance panel.
class ShowAttendancePanel : public Component {};
COMPONENT(ShowAttendancePanel);
