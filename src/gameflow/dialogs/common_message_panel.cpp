/*
 * Brings the four kinds of message together in Ask, which opens the dialog, keeps the request for
 * later or drops it. Open fills the panel and stores the request in `unanswered_`; Answer takes it
 * out, starts the closing animation and reports the answer. A request made inside that report,
 * while the panel is still active, waits in `followUp_` until the animation completes. The second
 * class is separate: a published message shows it and its button hides it.
 */
#include "gameflow/dialogs/common_message_panel.h"

#include "foundation/texts/localisation.h"
#include "levelframework/activation/activation.h"

namespace {

// Adapts a plain action to the yes-or-no callback of a request. An empty action is allowed and
// does nothing.
std::function<void(bool)> OnYes(Action action) {
    return [action = std::move(action)](bool yes) {
        if (yes && action) action();
    };
}

}  // namespace

void CommonMessagePanelScript::ShowMessage(const std::string& message) { Ask({message, false, {}}); }

void CommonMessagePanelScript::ShowMessageHasAction(const std::string& message, Action confirmAction) {
    Ask({message, false, OnYes(std::move(confirmAction))});
}

void CommonMessagePanelScript::ShowChoice(const std::string& message, Action confirmAction) {
    Ask({message, true, OnYes(std::move(confirmAction))});
}

void CommonMessagePanelScript::ShowChoiceWithValue(const std::string& message,
                                                   std::function<void(bool)> confirmAction) {
    Ask({message, true, std::move(confirmAction)});
}

void CommonMessagePanelScript::Init() {
    instance = this;
    anim = Object()->Require<ActivationAnimationControllerBase>();
    closeButton->onClick.Subscribe(this, [this] { Answer(false); });
    confirmButton->onClick.Subscribe(this, [this] { Answer(true); });
}

void CommonMessagePanelScript::Ask(Request request) {
    if (!instance) return;
    if (!instance->Object()->IsActive()) return instance->Open(std::move(request));
    // Only the first request made during a callback is kept; a second one is dropped.
    if (instance->inCallback_ && !instance->followUp_) instance->followUp_ = std::move(request);
}

void CommonMessagePanelScript::Open(Request request) {
    messageText->text = LocalLanguage::getLocalTxt(request.message);
    // Without the close button, confirming is the only answer.
    closeButton->Object()->SetActive(request.canDecline);
    unanswered_ = std::move(request);
    anim->SetActive(true).Start();
}

void CommonMessagePanelScript::Answer(bool yes) {
    // Taking the request out first means that another press during the closing animation finds
    // nothing and returns, so each request is answered once.
    const std::optional<Request> request = std::exchange(unanswered_, std::nullopt);
    if (!request) return;
    anim->SetActive(false)
        .OnComplete([self = Ref(this)] {
            if (self && self->followUp_) self->Open(*std::exchange(self->followUp_, std::nullopt));
        })
        .Start();
    if (!request->answered) return;
    // Marks only the time of the callback itself: a request that comes later in the closing
    // animation is not queued.
    inCallback_ = true;
    Guarded([&] { request->answered(yes); });
    inCallback_ = false;
}

void CommonMessagePanelZX::OnCreate() {
    Object()->SetActive(false);
    CloseButton->onClick.Subscribe(this, [this] { Object()->SetActive(false); });
    broker::Subscribe<ShowNoticeMessageZX>(this, [this] { Object()->SetActive(true); });
}

COMPONENT(CommonMessagePanelScript, FIELDS(closeButton, confirmButton, messageText));
COMPONENT(CommonMessagePanelZX, FIELDS(CloseButton), OPTIONAL_FIELDS(ComfirmButton, MessageText));
