#pragma once

#include <string>

#include "host/json/json.h"

/// The desktop's stand-ins for the services that a phone reports to. Each appends JSON lines to a file of its own in
/// the state folder; nothing leaves the machine. A failed write throws.
namespace analytics_services {

/// A file that has reached this size becomes "<name>.old", in place of the one before.
inline constexpr int kMaxFileBytes = 256 * 1024;

inline constexpr char kGameServiceFile[] = "game_analytics.jsonl";
inline constexpr char kCloudServiceFile[] = "cloud_analytics.jsonl";
inline constexpr char kActivityFile[] = "host_activity.jsonl";
inline constexpr char kPartnerFile[] = "partner.jsonl";

/// Its field "Instance" has "appLog", which takes a name and a map or nothing.
inline constexpr char kActivityClass[] = "com.velkori.tarqe.MyMainActivity";
inline constexpr char kPartnerClass[] = "com.qov.helper.QOVSDKHelper";

/// Gives the native bridge those two classes.
void DefineHostClasses();

void StartGameService(const std::string& appKey, const std::string& channel);
void SendToGameService(const std::string& event, const json::TextMap& parameters = {});
void SendLabelToGameService(const std::string& event, const std::string& label);

void StartCloudService(std::chrono::minutes sessionTimeout);
void SendToCloudService(const std::string& event, const json::TextMap& parameters = {});

}  // namespace analytics_services
