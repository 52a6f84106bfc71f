/*
 * Loads and shows house cards as ads and reports what happens to the ad's listener. Load waits a
 * moment, then FinishLoad takes the template; a banner makes its card at once, a full-screen ad in
 * Show. Reports go through one queue to the event thread, so they arrive in the order sent.
 * Network, shared by the run, remembers the full-screen ad that is open.
 */
#include "host/ads/ad_network.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

#include "host/ads/house_card.h"
#include "host/network/reachability.h"

namespace ad_network {
namespace {

constexpr float kLoadSeconds = 0.1f;

/// Runs the listeners' calls one after another.
class EventThread {
public:
    void Send(Action call) {
        std::packaged_task<void()> task([call = std::move(call)] { Guarded(call); });
        const std::future<void> delivered = task.get_future();
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
        // A call sent from the event thread itself would wait here for ever, so without a window a
        // listener must not send.
        if (!Run::Current().Options().windowed) delivered.wait();
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // After a stop request the wait still returns true while calls are queued, so these are
        // delivered before the thread ends.
        while (wake_.wait(lock, stop, [this] { return !queue_.empty(); })) {
            std::packaged_task<void()> task = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::packaged_task<void()>> queue_;
    // Declared last, so that it starts after the queue exists and is joined before the queue goes.
    std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

struct Network {
    Configuration configuration;
    Ref<FullScreenAd> covering;
    EventThread events;
};

}  // namespace

void Configure(Configuration configuration) { PerRun<Network>().configuration = std::move(configuration); }

void Initialize(std::function<void(const AdapterStates&)> done) {
    PerRun<Network>().events.Send([done = std::move(done)] { done({{"house", true}}); });
}

Ad::Ad(std::string templateKey, std::string unit, AdListener listener)
    : templateKey_(std::move(templateKey)), unit_(std::move(unit)), listener_(std::move(listener)) {}

Ad::~Ad() {
    if (card_) card_->Destroy();
}

void Ad::Load(const AdRequest&) {
    timers::AfterRealTime(this, kLoadSeconds, [this] { FinishLoad(); });
}

void Ad::FinishLoad() {
    if (!reachability::IsOnline()) return Report(AdEvent::FailedToLoad, "no network");
    if (unit_.empty()) return Report(AdEvent::FailedToLoad, "no ad unit");
    loaded_ = Template::Load(templateKey_);
    OnLoaded();
    Report(AdEvent::Loaded);
}

void Ad::Report(AdEvent event, const std::string& message) const {
    // The listener is copied, as the ad may be gone when the call runs.
    PerRun<Network>().events.Send([listener = listener_, event, message] { listener(event, message); });
}

void BannerView::OnLoaded() {
    if (!card_) card_ = Instantiate(loaded_);
    // Applies a Show or Hide that came before the load.
    SetWanted(wanted_);
}

void BannerView::SetWanted(bool wanted) {
    wanted_ = wanted;
    if (card_) card_->SetActive(wanted);
}

FullScreenAd::~FullScreenAd() {
    // Also releases the covering slot and the pause, which would otherwise outlast the ad.
    if (card_) Uncover();
}

void FullScreenAd::Show() {
    Network& network = PerRun<Network>();
    if (!IsLoaded()) return Report(AdEvent::FailedToShow, "not loaded");
    if (network.covering) return Report(AdEvent::FailedToShow, "another ad is open");

    // Takes the template out, so each showing needs a new Load.
    card_ = Instantiate(std::exchange(loaded_, {}));
    card_->Require<HouseCard>()->ended.Subscribe(this, [this](bool watchedToEnd) {
        // A reward is thus reported before Closed, and by the time Closed is sent another ad can
        // open.
        if (watchedToEnd) OnWatchedToEnd();
        Uncover();
        Report(AdEvent::Closed);
    });
    network.covering = this;
    if (network.configuration.pauseWhileCovered) clocks::SetPaused(true);
    Report(AdEvent::Opening);
}

void FullScreenAd::Uncover() {
    std::exchange(card_, nullptr)->Destroy();
    PerRun<Network>().covering = nullptr;
    clocks::SetPaused(false);
}

}  // namespace ad_network
