#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/NodeTemplate.h"

namespace engine {

class Node;

// Loads assets by address in the background and completes each request on the main thread, in a
// later frame (at Pump). A kind is registered once with the function that loads it off the main
// thread; that function must touch nothing but its inputs. An engine's catalogue is
// engine.Assets(): it joins the frame loop as a module, so the scene never depends on it.
class AssetCatalogue {
  public:
    AssetCatalogue();
    ~AssetCatalogue();
    AssetCatalogue(const AssetCatalogue&) = delete;
    AssetCatalogue& operator=(const AssetCatalogue&) = delete;

    void SetContentRoot(std::filesystem::path root) { contentRoot_ = std::move(root); }
    const std::filesystem::path& ContentRoot() const { return contentRoot_; }
    // content/tables/<address>.json
    std::filesystem::path TablePath(const std::string& address) const;

    // Background loader of a kind: gets the address and the content root, returns the asset or
    // nullptr with a reason in error.
    template <class T>
    using KindLoader = std::function<std::shared_ptr<T>(
        const std::string& address, const std::filesystem::path& contentRoot, std::string& error)>;
    template <class T>
    void RegisterKind(KindLoader<T> loader) {
        kinds_[typeid(T)] = [loader](const std::string& a, const std::filesystem::path& r, std::string& err) {
            return std::static_pointer_cast<void>(loader(a, r, err));
        };
    }

    void RegisterTemplate(const std::string& address, std::function<std::unique_ptr<Node>()> factory);
    bool HasTemplate(const std::string& address) const;

    // Calls done on the main thread in a later frame; with nullptr (after an error line naming the
    // address) when the asset could not be loaded.
    template <class T>
    void Load(const std::string& address, std::function<void(std::shared_ptr<T>)> done) {
        Request(typeid(T), address, [done = std::move(done)](std::shared_ptr<void> p) {
            done(std::static_pointer_cast<T>(std::move(p)));
        });
    }

    // Delivers finished loads. Called once per frame by the engine.
    void Pump();
    // Loads on the calling thread at request time (completion still waits for a later Pump), for
    // reproducible headless runs and tests.
    void SetSynchronous(bool on) { synchronous_ = on; }
    // Blocks until the workers have finished every requested load (not delivered yet).
    void WaitForWorkers();
    std::size_t Pending() const;

  private:
    using ErasedLoader =
        std::function<std::shared_ptr<void>(const std::string&, const std::filesystem::path&, std::string&)>;
    struct Job {
        std::uint64_t requestedAtPump;
        std::string address;
        ErasedLoader loader;
        std::function<void(std::shared_ptr<void>)> done;
        std::shared_ptr<void> result;
        std::string error;
    };
    void Request(std::type_index kind, const std::string& address,
                 std::function<void(std::shared_ptr<void>)> done);
    void Worker();
    void Run(Job& job);

    std::filesystem::path contentRoot_;
    std::unordered_map<std::type_index, ErasedLoader> kinds_;
    std::unordered_map<std::string, std::shared_ptr<NodeTemplate>> templates_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::size_t working_ = 0;
    bool synchronous_ = false;
    std::deque<std::shared_ptr<Job>> todo_;
    std::vector<std::shared_ptr<Job>> finished_;
    std::size_t inFlight_ = 0;
    std::uint64_t pumpCount_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
