#pragma once

#include <list>
#include <map>
#include <mutex>

#include "engine/engine.h"

/// A queue line: it runs its commands one at a time, each the moment the one before it has ended.
class CommandQueueProperty {
public:
    enum class Place { Last, BehindFirst, First };

    bool IsEmpty() const { return ActionQueue.empty(); }
    bool IsHeld() const { return suspend; }

    /// `completed` runs when the command has completed and left the line, and the next one has started.
    void Join(const Task& task, Place place, const Action& completed = {});
    /// What runs goes on, but nothing new starts.
    void Hold() { suspend = true; }
    void Release();
    void CancelRunning();

private:
    struct Command {
        Task task;
        TaskRun run;
        bool started = false;
        bool cancelled = false;
    };

    void StartFirst();
    void Leave(const Command* command);

    List<std::shared_ptr<Command>> ActionQueue;
    bool suspend = false;
    /// Taken again by a command that ends as it starts.
    std::recursive_mutex changing_;
};

/// One scheduler's lines, made on first use, and its replacements.
class CommandLines {
public:
    CommandQueueProperty& Line(int number);
    bool AreAllEmpty() const;
    /// The oldest that is empty and not held, or else a new number.
    int FreeLine() const;

    /// The task registered for `title`, if there is one, or else `task`.
    Task Replaced(const std::string& title, const Task& task) const;
    void AddReplacement(const std::string& title, const Task& task);
    void DropReplacement(const std::string& title) { ReplaceCommandDic.erase(title); }

private:
    /// In the order of their making.
    std::list<std::pair<int, CommandQueueProperty>> ActionQueueDic;
    std::map<std::string, Task> ReplaceCommandDic;
};

/// The operations that both schedulers offer. Each `Handler` has lines of its own, which last for the run.
template <class Handler>
class CommandScheduler {
public:
    static void ExecuteCommandInFreeQueue(const Task& task, auto executeType, const std::string& CommandTitle) {
        Handler::ExecuteCommand(task, executeType, CommandTitle, Lines().FreeLine());
    }
    /// From now on `task` runs in place of every command titled `ID`, together with earlier replacements.
    static void AddReplacementCommand(const std::string& ID, const Task& task) { Lines().AddReplacement(ID, task); }
    /// Drops them all, whatever the task.
    static void DropReplacementCommand(const std::string& ID, const Task&) { Lines().DropReplacement(ID); }
    static void Resume(int QueueLine) { Lines().Line(QueueLine).Release(); }

protected:
    static CommandLines& Lines() {
        struct OwnLines : CommandLines {};
        return PerRun<OwnLines>();
    }
};
