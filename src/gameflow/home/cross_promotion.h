#pragma once

#include "engine/engine.h"
#include "host/links/links.h"
#include "host/publisher/publisher.h"

/// Shows a button that opens another game's page: `address`, or the publisher's when that is empty.
inline void OfferCrossPromotion(Ref<Button> button, const std::string& address) {
    button->Object()->SetActive(true);
    button->onClick.Subscribe(
        button, [address] { links::Open(address.empty() ? Publisher::Current().promotionAddress : address); });
}
