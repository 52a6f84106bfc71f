/*
 * Decides from the handset's switch, then the run's options, then the system's network interfaces.
 * Nothing is sent, so a running link counts even if no server can be reached.
 */
#include "host/network/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "engine/core/run.h"
#include "engine/input/handset.h"

namespace {

bool LeadsOutside(const ifaddrs& link) {
    // An interface may be listed without an address, so the pointer is checked before its family.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

bool SystemIsConnected() {
    ifaddrs* first = nullptr;
    // A list that cannot be had counts as offline.
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        if (LeadsOutside(*link)) return true;
    }
    return false;
}

}  // namespace

bool reachability::IsOnline() {
    if (Handset::Current().networkCut) return false;
    return !Run::Current().Options().windowed || SystemIsConnected();
}
