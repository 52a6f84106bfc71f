/*
 * Hands each log line to every live capture that wants its level, and prints it when the log is
 * verbose, or when it is a warning or worse that no capture took. One mutex guards the list of
 * captures, the error count and the lines kept in each capture. A capture joins the list when made
 * and leaves it when destroyed, so `Write` reaches it only in between.
 */
#include "engine/core/logs.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/ansicolor_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace logs {
namespace {

std::mutex mutex;
List<Capture*> captures;
int errorCount = 0;

spdlog::level::level_enum ToPrinterLevel(Level level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    // Indexed by the level's number, so the entries must keep the order of `Level`.
    return kLevels[static_cast<int>(level)];
}

bool IsVerbose() {
    // Read once; changing the variable later has no effect.
    static const char* const setting = std::getenv("WANWANRAO_LOG");
    return setting && std::string_view(setting) == "debug";
}

/// Prints to its own copy of standard error, so that the lines still show while the window hushes the system's
/// libraries by pointing standard error elsewhere.
spdlog::logger& Printer() {
    static spdlog::logger printer = [] {
        FILE* const own = fdopen(dup(STDERR_FILENO), "w");
        // This sink takes no lock of its own; `Write` holds `mutex` whenever it prints.
        auto sink = own ? std::make_shared<spdlog::sinks::ansicolor_sink<spdlog::details::console_nullmutex>>(
                              own, spdlog::color_mode::automatic)
                        : std::make_shared<spdlog::sinks::stderr_color_sink_st>();
        spdlog::logger made("", std::move(sink));
        made.set_pattern("%^%l%$: %v");
        // A new spdlog logger drops debug lines by default.
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return printer;
}

/// Before anything can hush standard error.
[[maybe_unused]] const spdlog::logger& madeAtStart = Printer();

}  // namespace

bool IsWanted(Level level) {
    const std::scoped_lock lock(mutex);
    return level >= Level::Warning || IsVerbose() ||
           std::ranges::any_of(captures, [&](const Capture* capture) { return level >= capture->least_; });
}

void Write(Level level, const std::string& line) {
    const std::scoped_lock lock(mutex);
    if (level == Level::Error) ++errorCount;
    bool captured = false;
    for (Capture* capture : captures) {
        if (level < capture->least_) continue;
        captured = true;
        capture->lines_.push_back(line);
        if (level == Level::Error) capture->errors_.push_back(line);
    }
    // With only a capture from Error up, a warning counts as uncaptured and is still printed; an
    // uncaptured Info line is dropped unless verbose.
    if (IsVerbose() || (level >= Level::Warning && !captured)) Printer().log(ToPrinterLevel(level), line);
}

int ErrorCount() {
    const std::scoped_lock lock(mutex);
    return errorCount;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return Format("{}: {}", TypeName(typeid(known)), known.what());
    } catch (...) {
        return "unknown error";
    }
}

Capture::Capture(Level least) : least_(least) {
    const std::scoped_lock lock(mutex);
    captures.push_back(this);
}

Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    captures.Remove(this);
}

List<std::string> Capture::Lines() const {
    const std::scoped_lock lock(mutex);
    return lines_;
}

// Takes no lock here: `Lines` locks and returns a copy, and locking `mutex` twice on one thread
// would deadlock.
int Capture::Count(std::string_view piece) const {
    return static_cast<int>(
        std::ranges::count_if(Lines(), [&](const std::string& line) { return Contains(line, piece); }));
}

List<std::string> Capture::TakeErrors() {
    const std::scoped_lock lock(mutex);
    // Empties `errors_` only; the same errors stay in `lines_`.
    return std::exchange(errors_, {});
}

}  // namespace logs
