#pragma once

#include "engine/content/Asset.h"
#include "engine/core/System.h"

#include <functional>
#include <memory>
#include <vector>

namespace Brindlecove::Engine {

/// The fetch of one label.
struct Download {
    float fraction = 0;
    bool isDone = false;
    /// The label holds nothing, or one of its files is beyond reading.
    bool failed = false;
};

/// Downloadable content. A label is a folder below `Downloadable/`, and its assets arrive over several frames.
/// Callbacks run for as long as their `owner` exists.
class Downloads : public System {
public:
    /// Starts the content system, and calls back in the next frame.
    static void Initialize(Object* owner, std::function<void()> onCompleted);

    /// Hands over each `T` of the label as it arrives.
    template <class T>
    static std::shared_ptr<const Download> Fetch(std::string_view label, Object* owner,
                                                 std::function<void(Ref<T>)> onArrived) {
        return FetchAssets(label, owner, [onArrived](const Ref<Asset>& asset) {
            if (const Ref<T> fitting = asset.As<T>())
                onArrived(fitting);
        });
    }

    void OnInput() override;

private:
    struct Job {
        std::vector<std::string> paths;
        std::size_t delivered = 0;
        Ref<Object> owner;
        std::function<void(const Ref<Asset>&)> onArrived;
        std::shared_ptr<Download> download = std::make_shared<Download>();
    };

    static std::shared_ptr<const Download> FetchAssets(std::string_view label, Object* owner,
                                                       std::function<void(const Ref<Asset>&)> onArrived);
    static void Advance(Job& job);

    std::vector<std::pair<Ref<Object>, std::function<void()>>> starting;
    std::vector<Job> jobs;
};

}
