/*
 * Looks the record up anew on each call and throws when the result is no Publisher, so a caller
 * never gets a null.
 */
#include "host/publisher/publisher.h"

#include "engine/content/reflection.h"

const Publisher& Publisher::Current() {
    const Ref<Publisher> publisher = records::Find("publisher").As<Publisher>();
    if (!publisher) throw ContentError("publisher.yaml: expected a record of type Publisher");
    return *publisher;
}

RECORD(Publisher, FIELDS(bannerUnit, interstitialUnit, rewardedUnit, testDevice, analyticsAppKey, storeAddress,
                         promotionAddress, savePassword));
