#pragma once

#include <exception>
#include <string>

#include "engine/core/text.h"

/// The log, usable from any thread. Warnings and errors are printed; `WANWANRAO_LOG=debug` prints everything.
namespace logs {

enum class Level { Debug, Info, Warning, Error };

bool IsWanted(Level level);
void Write(Level level, const std::string& line);

template <class... Args>
void Debug(fmt::format_string<Args...> pattern, Args&&... args) {
    if (IsWanted(Level::Debug)) Write(Level::Debug, Format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, Format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, Format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, Format(pattern, std::forward<Args>(args)...));
}

/// How many errors have been written, printed or captured, since the program began.
int ErrorCount();

/// An error's type and message.
std::string Describe(const std::exception_ptr& error);

/// Collects the lines from level `least` up for as long as it lives; they are then not printed.
class Capture {
public:
    explicit Capture(Level least = Level::Debug);
    Capture(const Capture&) = delete;
    ~Capture();

    List<std::string> Lines() const;
    /// How many lines hold `piece`.
    int Count(std::string_view piece) const;
    /// Hands over the errors so far, so that each is seen once.
    List<std::string> TakeErrors();

private:
    friend bool IsWanted(Level);
    friend void Write(Level, const std::string&);

    Level least_;
    List<std::string> lines_;
    List<std::string> errors_;
};

}  // namespace logs

/// Runs `step`; an error is logged instead of travelling on. Returns whether it went well.
template <class Step>
bool Guarded(Step&& step) {
    try {
        step();
        return true;
    } catch (...) {
        logs::Write(logs::Level::Error, logs::Describe(std::current_exception()));
        return false;
    }
}
