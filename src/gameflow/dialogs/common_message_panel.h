#pragma once

#include "engine/engine.h"
#include "foundation/startup/init_dispatcher.h"

class ActivationAnimationControllerBase;

/// The game's one modal dialog. Messages are given in simplified Chinese. A request is dropped while the dialog is
/// open, closing or not there, except that one made from the dialog's own callback is shown once it has closed.
class CommonMessagePanelScript : public Component, public IMonoInitHandler {
public:
    static inline Ref<CommonMessagePanelScript> instance;

    Ref<Button> closeButton;
    Ref<Button> confirmButton;
    Ref<Label> messageText;

    static void ShowMessage(const std::string& message);
    static void ShowMessageHasAction(const std::string& message, Action confirmAction);
    /// A question whose action runs on yes.
    static void ShowChoice(const std::string& message, Action confirmAction);
    /// A question whose answer is reported either way.
    static void ShowChoiceWithValue(const std::string& message, std::function<void(bool)> confirmAction);

    void Init() override;

private:
    struct Request {
        std::string message;
        bool canDecline = false;
        std::function<void(bool)> answered;
    };

    static void Ask(Request request);
    void Open(Request request);
    void Answer(bool yes);

    Ref<ActivationAnimationControllerBase> anim;
    std::optional<Request> unanswered_;
    std::optional<Request> followUp_;
    bool inCallback_ = false;
};

/// Opens the `CommonMessagePanelZX`.
struct ShowNoticeMessageZX {
    std::string Message;
    Action ComfirmAction;
};

/// A plain notice for the detective screens, whose text is set in content.
class CommonMessagePanelZX : public Component {
public:
    Ref<Button> ComfirmButton;
    Ref<Button> CloseButton;
    Ref<Label> MessageText;

private:
    void OnCreate() override;
};
