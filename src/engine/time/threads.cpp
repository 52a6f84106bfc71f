/*
 * Carries work both ways between threads. `Job::Start` queues it for a shared pool of workers, and
 * the job's future tells when it is done; `Post` leaves an action in a per-run list that
 * `RunHandedOver` empties. Each side has its own mutex, which is not held while the work or the
 * actions run.
 */
#include "engine/time/threads.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/frame_steps.h"
#include "engine/core/logs.h"
#include "engine/core/run.h"

namespace {

struct HandOver {
    std::mutex mutex;
    std::vector<std::pair<Owner, Action>> posted;
};

class WorkerPool {
public:
    void Add(std::packaged_task<void()> work) {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(work));
        // A woken worker counts as idle until it holds the lock again, so the queue's length is
        // compared: two items and one idle worker call for another thread.
        if (queue_.size() > idle_ && workers_.size() < kMaxWorkers) {
            workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
        wake_.notify_one();
    }

private:
    static constexpr std::size_t kMaxWorkers = 4;

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            // After a stop request this still returns true while work is queued, so the queue is
            // drained before the worker leaves.
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
            --idle_;
            std::packaged_task<void()> work = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::packaged_task<void()>> queue_;
    std::size_t idle_ = 0;
    // Declared last and so destroyed first: the threads are stopped and joined while the mutex and
    // queue still exist.
    std::vector<std::jthread> workers_;
};

}  // namespace

void main_thread::Post(Owner owner, Action action) {
    auto& handOver = PerRun<HandOver>();
    const std::scoped_lock lock(handOver.mutex);
    handOver.posted.emplace_back(owner, std::move(action));
}

void frame_steps::RunHandedOver() {
    auto& handOver = PerRun<HandOver>();
    std::unique_lock lock(handOver.mutex);
    // Taken out in one go, so an action may itself call `Post`; what it adds waits for the next
    // call.
    const auto due = std::exchange(handOver.posted, {});
    lock.unlock();
    for (const auto& [owner, action] : due) {
        // Asked just before each action, as an earlier one may have ended the owner.
        if (owner.IsAlive()) Guarded(action);
    }
}

struct Job::State {
    std::shared_future<void> result;
};

Job Job::Start(Action work) {
    static WorkerPool pool;
    // What the work holds is let go before the job counts as done.
    std::packaged_task<void()> task([work = std::move(work)]() mutable { std::exchange(work, nullptr)(); });
    Job job;
    job.state_ = std::make_shared<State>(State{task.get_future().share()});
    pool.Add(std::move(task));
    return job;
}

bool Job::IsDone() const {
    return !state_ || state_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Job::Wait() const {
    // Rethrows what the work threw, on every call, since the future is shared.
    if (state_) state_->result.get();
}
