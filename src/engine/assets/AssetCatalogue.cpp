#include "engine/assets/AssetCatalogue.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The catalogue's seat in the frame loop: finished loads are delivered at the completions stage.
class AssetModule final : public EngineModule {
  public:
    explicit AssetModule(Engine&) {}
    void OnCompletions() override { catalogue.Pump(); }
    AssetCatalogue catalogue;
};

}  // namespace

AssetCatalogue& Engine::Assets() {
    return Module<AssetModule>().catalogue;
}

AssetCatalogue::AssetCatalogue() {
    // Templates are served as one more kind, so they share the queue and the delayed delivery.
    // This loader takes mutex_ itself, so Run must not be called with the lock held.
    RegisterKind<NodeTemplate>(
        [this](const std::string& address, const std::filesystem::path&, std::string& error) {
            std::lock_guard lock(mutex_);
            auto it = templates_.find(address);
            if (it == templates_.end()) {
                error = "no template is registered under this address";
                return std::shared_ptr<NodeTemplate>();
            }
            return it->second;
        });
}

AssetCatalogue::~AssetCatalogue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

std::filesystem::path AssetCatalogue::TablePath(const std::string& address) const {
    return contentRoot_ / "tables" / (address + ".json");
}

void AssetCatalogue::RegisterTemplate(const std::string& address,
                                      std::function<std::unique_ptr<Node>()> factory) {
    std::lock_guard lock(mutex_);
    templates_[address] = std::make_shared<NodeTemplate>(NodeTemplate{address, std::move(factory)});
}

bool AssetCatalogue::HasTemplate(const std::string& address) const {
    std::lock_guard lock(mutex_);
    return templates_.count(address) > 0;
}

void AssetCatalogue::Request(std::type_index kind, const std::string& address,
                             std::function<void(std::shared_ptr<void>)> done) {
    auto job = std::make_shared<Job>();
    job->address = address;
    job->done = std::move(done);
    auto it = kinds_.find(kind);
    std::unique_lock lock(mutex_);
    job->requestedAtPump = pumpCount_;
    ++inFlight_;
    // An unknown kind is queued as finished, so its callback also comes from Pump and never from
    // inside Request.
    if (it == kinds_.end()) {
        job->error = "no loader for this kind of asset";
        finished_.push_back(std::move(job));
        return;
    }
    job->loader = it->second;
    if (synchronous_) {
        lock.unlock();
        Run(*job);
        lock.lock();
        finished_.push_back(std::move(job));
        return;
    }
    todo_.push_back(std::move(job));
    // Two workers: loads overlap and may finish in any order, as on a device.
    if (workers_.size() < 2) workers_.emplace_back([this] { Worker(); });
    wake_.notify_one();
}

void AssetCatalogue::Worker() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !todo_.empty(); });
            if (stopping_) return;
            job = std::move(todo_.front());
            todo_.pop_front();
            // Raised under the same lock as the pop, so WaitForWorkers can't see an empty queue
            // and miss the job in progress.
            ++working_;
        }
        Run(*job);
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(job));
        --working_;
        if (todo_.empty() && working_ == 0) idle_.notify_all();
    }
}

void AssetCatalogue::Run(Job& job) {
    // A std::exception that left a worker's thread function would end the program, so it becomes
    // the job's error instead.
    try {
        job.result = job.loader(job.address, contentRoot_, job.error);
    } catch (const std::exception& e) {
        job.result = nullptr;
        job.error = e.what();
    }
    if (!job.result && job.error.empty()) job.error = "not found";
}

void AssetCatalogue::WaitForWorkers() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return todo_.empty() && working_ == 0; });
}

void AssetCatalogue::Pump() {
    std::vector<std::shared_ptr<Job>> ready;
    {
        std::lock_guard lock(mutex_);
        ++pumpCount_;
        // A request never completes in the frame that made it.
        std::vector<std::shared_ptr<Job>> later;
        // For a request made at pump count 5, the next Pump counts 6 and holds it back (5 < 5
        // fails); the one after counts 7 and can deliver it.
        for (auto& j : finished_)
            (j->requestedAtPump < pumpCount_ - 1 ? ready : later).push_back(std::move(j));
        finished_ = std::move(later);
        inFlight_ -= ready.size();
    }
    // Runs outside the lock, so a callback can request further assets without a deadlock.
    for (auto& j : ready) {
        if (!j->result) log::Error("asset \"" + j->address + "\" could not be loaded: " + j->error);
        j->done(std::move(j->result));
    }
}

std::size_t AssetCatalogue::Pending() const {
    std::lock_guard lock(mutex_);
    return inFlight_;
}

}  // namespace engine
