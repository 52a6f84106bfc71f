#pragma once

#include "engine/events/subscription.h"

/// Opens the panel that asks for a rating.
struct ShowEvaluatePanelMsg {
    /// Runs when the player closes the panel; may be empty.
    Action OnClose;
};

/// The same for the panel that has no store page to open.
struct ShowAndroidEvaluatePanelMsg {
    Action OnClose;
};
