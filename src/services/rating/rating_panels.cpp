#include "engine/engine.h"
#include "foundation/texts/localisation.h"
#include "gameflow/dialogs/panel_animation.h"
#include "gameflow/dialogs/rating_messages.h"
#include "host/links/links.h"
#include "host/publisher/publisher.h"

/// Asks for a rating, and tells whoever opened it when the player has closed it.
class RatingPanel : public Component {
public:
    Ref<Button> CloseButton;
    Ref<Button> GoEvaluete;

protected:
    template <class Message>
    void OpenOn() {
        Object()->SetActive(false);
        broker::Subscribe<Message>(this, [this](const Message& message) {
            Object()->SetActive(true);
            OnClose = message.OnClose;
        });
        CloseButton->onClick.Subscribe(this, timers::Throttled(kCloseInterval, [this] { Close(); }));
    }

private:
    static constexpr float kCloseInterval = 1;

    void Close() {
        if (const Action closed = OnClose) closed();
        Object()->Require<PanelAnimationController>()->closeAlert();
    }

    Action OnClose;
};
COMPONENT_BASE(RatingPanel, FIELDS(CloseButton, GoEvaluete));

/// Leads to the game's store page.
class InGameEvaluatePanel : public RatingPanel {
public:
    /// The publisher's store address when empty.
    std::string uri;

private:
    void OnCreate() override {
        OpenOn<ShowEvaluatePanelMsg>();
        GoEvaluete->onClick.Subscribe(this,
                                      [this] { links::Open(uri.empty() ? Publisher::Current().storeAddress : uri); });
    }
};
COMPONENT(InGameEvaluatePanel, FIELDS(uri));

/// For a build that has no store page: its rate button does nothing.
class InAndroidGameEvaluatePanel : public RatingPanel {
private:
    void OnCreate() override { OpenOn<ShowAndroidEvaluatePanelMsg>(); }
};
COMPONENT(InAndroidGameEvaluatePanel);

/// Holds the texts of reminders.
class LocalNotificationScript : public Component {
public:
    struct NotifyMessage {
        MultiLanguageText Body;
    };

    List<NotifyMessage> MessageList;
};
STRUCT(LocalNotificationScript::NotifyMessage, FIELDS(Body));
COMPONENT(LocalNotificationScript, FIELDS(MessageList));
