/*
 * Sends events through a running game and reads the files in which each analytics service keeps
 * what it received. One test compares the forms the services get; the others make writing fail or
 * fill a file up. They check that play goes on, that a loss is logged, and that later events still
 * arrive in whole lines.
 */
#include "services/analytics/analytics.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "gameflow/progress/brain_level_manager.h"
#include "host/analytics/analytics_services.h"
#include "host/bridge/native_bridge.h"
#include "host/storage/storage.h"
#include "support/progress_test.h"

using namespace analytics_services;
using testing::HasSubstr;

class AnalyticsTest : public ProgressTest {
protected:
    static std::string PathOf(const char* file) { return Format("{}/{}", storage::StateFolder(), file); }
    static std::string Read(const char* file) {
        std::ifstream stream(PathOf(file));
        return {std::istreambuf_iterator<char>(stream), {}};
    }
};

TEST_F(AnalyticsTest, EachServiceHearsInItsOwnForm) {
    Play(Level(7));
    BrainLevelManager::LevelClear({});
    // The game service keeps both pairs, while the cloud service receives only the last one, b.
    Tongji::startTongjiDual("pair", {{"a", "1"}, {"b", "2"}});
    QOVSDKHelper::SendMapAndIntMsg("gift", "kind", "key", 3);

    EXPECT_THAT(Read(kGameServiceFile), HasSubstr(R"("event":"level_brain_start","label":"level_007")"));
    EXPECT_THAT(Read(kGameServiceFile), HasSubstr(R"("event":"pair","parameters":{"a":"1","b":"2"})"));
    EXPECT_THAT(Read(kCloudServiceFile), HasSubstr(R"("event":"level_brain_exitlevel_7_")"));
    EXPECT_THAT(Read(kCloudServiceFile), HasSubstr(R"("event":"pair","parameters":{"b":"2"})"));
    EXPECT_THAT(Read(kActivityFile), HasSubstr(R"("gt_start_play","parameters":{"kind":"brain","level":"007"})"));
    EXPECT_THAT(Read(kPartnerFile), HasSubstr(R"("gift","parameters":{"kind":"key","num":"3"})"));
}

TEST_F(AnalyticsTest, FailingServicesDoNotStopALevel) {
    native_bridge::Define(kActivityClass, {});
    std::filesystem::remove(PathOf(kGameServiceFile));
    // A folder in place of the file makes every attempt to open it for writing fail, even for a
    // user whom file permissions would not stop.
    std::filesystem::create_directory(PathOf(kGameServiceFile));

    Play(Level(1));
    BrainLevelManager::LevelClear({});
    EXPECT_THAT(Heard(EventMessage::EventType::BrainLevelClear), testing::SizeIs(1));
    // The log gets one line for the whole outage and not one for each lost event. The cloud
    // service, whose file is intact, still hears of the level.
    EXPECT_EQ(log.Count("an analytics event is lost"), 1);
    EXPECT_THAT(Read(kCloudServiceFile), HasSubstr("level_brain_exit"));

    std::filesystem::remove(PathOf(kGameServiceFile));
    Play(Level(2));
    BrainLevelManager::LevelClear({});
    EXPECT_EQ(log.Count("analytics events reach the game service again"), 1);
    // The first outage ended with an event that got through, so a second one must be logged anew,
    // which brings the count to 2.
    std::filesystem::remove(PathOf(kGameServiceFile));
    std::filesystem::create_directory(PathOf(kGameServiceFile));
    Play(Level(3));
    EXPECT_EQ(log.Count("an analytics event is lost"), 2);
}

TEST_F(AnalyticsTest, AFullFileStartsAfresh) {
    // The name alone is as long as the file may grow, so the next event has to empty the file
    // before it is written.
    Tongji::startTongji(std::string(kMaxFileBytes, 'x'));
    Tongji::startTongji("next");
    EXPECT_THAT(Split(Read(kCloudServiceFile), '\n'), testing::ElementsAre(HasSubstr("next"), ""));
}

TEST_F(AnalyticsTest, ALineThatDoesNotFitIsLeftOutWhole) {
    Tongji::startTongji("before");
    // Room for part of a line, as on a disk that is filling up.
    rlimit limit{}, usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    limit = usual;
    // Ten bytes are fewer than the event needs, so its line can only be written in part. Only the
    // soft limit is lowered, which lets the process raise it again afterwards.
    limit.rlim_cur = std::filesystem::file_size(PathOf(kCloudServiceFile)) + 10;
    // Has to come before the limit: writing past it sends SIGXFSZ, which ends the process by
    // default. When it is ignored, the write fails with an error instead.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    Tongji::startTongji("cut short");
    // Restored before anything is checked, because the limit applies to every file this process
    // writes.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, signal);
    Tongji::startTongji("after");

    const List<std::string> lines = Split(Read(kCloudServiceFile), '\n');
    EXPECT_THAT(lines, testing::Contains(HasSubstr("\"before\"")));
    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("cut short"))));
    EXPECT_THAT(lines.back(), testing::IsEmpty());
    // Leaves out the empty piece after the last newline. A remnant of the event that was cut short
    // would show here as a malformed line, alone or run together with the next.
    for (int line = 0; line + 1 < lines.Count(); ++line) EXPECT_TRUE(json::IsWellFormed(lines[line])) << lines[line];
    EXPECT_THAT(lines[lines.Count() - 2], HasSubstr("\"after\""));
    EXPECT_EQ(log.Count("an analytics event is lost"), 1);
}
