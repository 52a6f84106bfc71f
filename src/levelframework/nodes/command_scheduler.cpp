/*
 * Keeps numbered lines of tasks going without a central loop. A joined task is wrapped in
 * callbacks that take it out of its line when it ends, and each departure tries to start the next.
 * `CommandLines` finds or makes the lines and swaps in replacement tasks by title.
 */
#include "levelframework/nodes/command_scheduler.h"

void CommandQueueProperty::Join(const Task& task, Place place, const Action& completed) {
    const auto command = std::make_shared<Command>();
    // Holds the command weakly, because the command owns the task that owns this callback; a
    // shared pointer would close a cycle and keep both alive.
    const Action leave = [this, key = std::weak_ptr(command)] { Leave(key.lock().get()); };
    command->task = task.OnComplete(leave).OnCancel(leave).OnError(leave);
    if (completed) command->task = command->task.OnComplete(completed);

    const std::lock_guard lock(changing_);
    // With A running and B waiting, `BehindFirst` puts C at index 1: A, C, B. In an empty line
    // index 1 would lie past the end, so `Count()`, here 0, is used.
    const int ahead = place == Place::Last || IsEmpty() ? ActionQueue.Count() : place == Place::BehindFirst ? 1 : 0;
    ActionQueue.insert(ActionQueue.begin() + ahead, command);
    StartFirst();
}

void CommandQueueProperty::Release() {
    suspend = false;
    StartFirst();
}

void CommandQueueProperty::CancelRunning() {
    if (IsEmpty() || !ActionQueue.front()->started) return;
    const auto command = ActionQueue.front();
    command->cancelled = true;
    command->run.Cancel();
    // Covers a command cancelled from inside its own start, when `run` is not yet assigned.
    // Leaving twice is harmless, as the second call finds nothing to erase.
    Leave(command.get());
}

void CommandQueueProperty::StartFirst() {
    if (suspend || IsEmpty() || ActionQueue.front()->started) return;
    const auto command = ActionQueue.front();
    // Marked before `Start()`, because a task that joins another command to this line while
    // starting leads back here and would be started again.
    command->started = true;
    command->run = command->task.Start();
    if (command->cancelled) command->run.Cancel();  // by something that its own start set off
}

void CommandQueueProperty::Leave(const Command* command) {
    const std::lock_guard lock(changing_);
    std::erase_if(ActionQueue, [command](const auto& queued) { return queued.get() == command; });
    StartFirst();
}

CommandQueueProperty& CommandLines::Line(int number) {
    for (auto& [known, line] : ActionQueueDic) {
        if (known == number) return line;
    }
    // Built in place because the mutex cannot be moved. List elements stay put, so returned
    // references and the `this` held by `Join`'s callbacks survive later additions.
    auto& added = ActionQueueDic.emplace_back();
    added.first = number;
    return added.second;
}

bool CommandLines::AreAllEmpty() const {
    return std::ranges::all_of(ActionQueueDic, [](const auto& entry) { return entry.second.IsEmpty(); });
}

int CommandLines::FreeLine() const {
    int unused = 0;
    for (const auto& [number, line] : ActionQueueDic) {
        if (line.IsEmpty() && !line.IsHeld()) return number;
        unused = std::max(unused, number + 1);
    }
    return unused;
}

Task CommandLines::Replaced(const std::string& title, const Task& task) const {
    const auto found = ReplaceCommandDic.find(title);
    return found == ReplaceCommandDic.end() ? task : found->second;
}

void CommandLines::AddReplacement(const std::string& title, const Task& task) {
    const auto [entry, isNew] = ReplaceCommandDic.try_emplace(title, task);
    if (!isNew) entry->second = Task::All({entry->second, task});
}
