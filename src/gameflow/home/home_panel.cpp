/*
 * Builds the home screen from saved progress: the rank, whether the themes are open, and the
 * buttons into the three modes. Once started, it either places the mask of a running tutorial or
 * begins an idle wait that each click restarts; five quiet seconds play one hint, chosen by
 * progress. If there is no tutorial object yet, that decision waits for the first
 * TutorialCheckMes. A second, independent component shows its panel once per run.
 */
#include "foundation/save/save_handler.h"
#include "foundation/texts/localisation.h"
#include "gameflow/dialogs/common_message_panel.h"
#include "gameflow/home/cross_promotion.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/theme_level_manager.h"
#include "gameflow/tutorial/tutorial_script.h"
#include "services/shop/shop_messages.h"

/// The home screen: the player's rank, the three modes, and a hint at the one to try next when left alone.
class HomePanelScript : public Component {
public:
    /// By rank, the first one first.
    List<Sprite> levelSprites;
    Ref<Label> lvlTxt;
    Ref<Label> desTxt;
    Ref<Image> iconImage;
    /// The theme button's locked face, and the open one that covers it.
    Ref<SceneObject> ztLockObj;
    Ref<SceneObject> zhutiLockObj;
    /// Each mode's idle hint, and the motion of its button that goes with it.
    Ref<TweenAnimation> detectiveAni, normalAni, zhutiAni;
    Ref<TweenAnimation> detectiveAnniuAni, normalAnniuAni, zhutiAnniuAni;
    /// These two are hidden.
    Ref<SceneObject> shopObj, logoPNObj;
    /// Where the tutorial's mask sits.
    Ref<SceneObject> rootMaskObj;
    Ref<SceneObject> logoObj;
    Ref<Button> cpButton;
    std::string adUrl;
    Ref<Button> detectiveButton, brainLevelButton, themeLevelButton, shopBtn;

    void rfreshIQ() {
        const IQLevelDes& rank = BrainLevelManager::currentIQDes();
        lvlTxt->text = Format("Lv.{}{}", rank.level, Localised(Trimmed(rank.name)));
        // Ranks count from 1 and the list from 0, so rank 3 takes `levelSprites[2]`; the list
        // needs a sprite for every rank.
        iconImage->sprite = levelSprites[rank.level - 1];
        if (const auto next = BrainLevelManager::getNextIQLevel()) {
            // Shows how many levels are missing: with 27 passed and a next rank that begins at 30,
            // the red number is 3.
            desTxt->text =
                Format("{}<color=red>{}</color>{}", Localised("还差"),
                       next->passedLevelFrom - BrainLevelManager::currentPassedLevels(), Localised("关就升级啦！"));
        } else {
            desTxt->text = Localised("已满级啦");
        }
    }

    void showTint() {
        const Ref<TutorialScript> tutorial = TutorialScript::current;
        // While the tutorial guides the player, only its mask is placed; no idle wait begins and
        // clicks are not watched.
        if (tutorial->isGuide()) return tutorial->rootMask->SetPosition(rootMaskObj->Position());
        WaitForIdleness();
        EventMessage::Subscribe(this, EventMessage::EventType::PointerClick, [this] { WaitForIdleness(); });
    }

private:
    static constexpr int kCaseThatOpensThemes = 5;
    static constexpr int kLevelThatSuggestsCases = 10;
    static constexpr float kIdleSeconds = 5;

    // A player without a saved value counts as having reached 1.
    static int HighestEntered(const char* saveKey) { return SaveHandler::GetSystemData(saveKey, 1); }
    static bool AreThemesOpen() {
        return HighestEntered(DetectiveLevelManager::kMaxUnlockLevelKey) >= kCaseThatOpensThemes;
    }

    void OnCreate() override {
        for (const Ref<SceneObject>& unused : {shopObj, logoPNObj}) {
            if (unused) unused->SetActive(false);
        }
        logoObj->SetActive(true);
        OfferCrossPromotion(cpButton, adUrl);
        LocalLanguage::refreshTxt();
        // One reading serves both the face of the theme button and its click, so the two agree for
        // as long as this screen lives. The idle hint reads the save again.
        const bool themesOpen = AreThemesOpen();
        ztLockObj->SetActive(true);
        zhutiLockObj->SetActive(themesOpen);
        rfreshIQ();

        detectiveButton->onClick.Subscribe(this, DetectiveLevelManager::BackToHome);
        brainLevelButton->onClick.Subscribe(this, [] { BrainLevelManager::EnterLevelSelectionScene(); });
        themeLevelButton->onClick.Subscribe(this, [themesOpen] {
            if (themesOpen) return ThemeLevelManager::EnterThemeSelectionScene();
            CommonMessagePanelScript::ShowMessage("主题关卡在侦探关卡第5关后解锁");
        });
        shopBtn->onClick.Subscribe(this, [] { broker::Publish(ShowShopMes{}); });
    }

    void OnStart() override {
        rfreshIQ();
        if (TutorialScript::current) return showTint();
        // The subscription cancels itself on the first message; otherwise each further one would
        // run showTint again and add another click handler.
        firstCheck_ = broker::Subscribe<TutorialCheckMes>(this, [this] {
            firstCheck_.Cancel();
            showTint();
        });
    }

    void WaitForIdleness() {
        // Without this the timers of earlier clicks would keep running, and a hint could play less
        // than five seconds after the latest click.
        idleness_.Cancel();
        idleness_ = timers::After(this, kIdleSeconds, [this] {
            // The most advanced mode comes first: themes once case 5 is reached, otherwise the
            // detective cases from brain level 10, otherwise the brain levels. With case 4 and
            // brain level 12 the hint is for the cases. It plays once, and only another click
            // starts a new wait.
            if (AreThemesOpen()) return PlayHint(zhutiAni, zhutiAnniuAni);
            if (HighestEntered(BrainLevelManager::kMaxUnlockLevelKey) >= kLevelThatSuggestsCases) {
                return PlayHint(detectiveAni, detectiveAnniuAni);
            }
            PlayHint(normalAni, normalAnniuAni);
        });
    }

    static void PlayHint(Ref<TweenAnimation> hint, Ref<TweenAnimation> button) {
        // Both are restarted together so that the hint and its button move in step.
        hint->Restart();
        button->Restart();
    }

    Subscription firstCheck_;
    Subscription idleness_;
};
COMPONENT(HomePanelScript,
          FIELDS(levelSprites, lvlTxt, desTxt, iconImage, ztLockObj, zhutiLockObj, detectiveAni, normalAni, zhutiAni,
                 detectiveAnniuAni, normalAnniuAni, zhutiAnniuAni, rootMaskObj, logoObj, cpButton, adUrl,
                 detectiveButton, brainLevelButton, themeLevelButton, shopBtn),
          OPTIONAL_FIELDS(shopObj, logoPNObj));

/// Shown only on the first visit of its scene in a run.
class StartGamePanelScript : public Component {
public:
    Ref<Button> ContinueButton;

private:
    struct Visits {
        bool FirstOpen = true;
    };

    // The exchange returns the old flag and leaves false behind: the first start in a run gets
    // true and shows the panel, and each later one gets false and hides it. The flag is kept per
    // run, not in the component, so it outlasts the scene.
    void OnStart() override { Object()->SetActive(std::exchange(PerRun<Visits>().FirstOpen, false)); }
};
COMPONENT(StartGamePanelScript, FIELDS(ContinueButton));
