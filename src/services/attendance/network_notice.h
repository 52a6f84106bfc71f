#pragma once

/// The save key that is true once a new player has been told that the game uses the network.
inline constexpr char kNetworkNoticeKey[] = "FirstShowNetworkAlertKey";
