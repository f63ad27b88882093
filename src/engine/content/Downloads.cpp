/*
 * Queues start-up callbacks and label fetches, and works them off in OnInput, where a fetch hands
 * over a slice of its assets at a time and updates the Download that its caller holds.
 */
#include "engine/content/Downloads.h"

#include "engine/content/Content.h"
#include "engine/content/ContentLibrary.h"

namespace Brindlecove::Engine {

void Downloads::Initialize(Object* owner, std::function<void()> onCompleted) {
    GetSystem<Downloads>().starting.emplace_back(owner, std::move(onCompleted));
}

std::shared_ptr<const Download> Downloads::FetchAssets(std::string_view label, Object* owner,
                                                       std::function<void(const Ref<Asset>&)> onArrived) {
    Job& job = GetSystem<Downloads>().jobs.emplace_back();
    job.paths = GetSystem<ContentLibrary>().PathsIn("Downloadable/" + std::string(label));
    job.owner = owner;
    job.onArrived = std::move(onArrived);
    job.download->failed = job.paths.empty();
    return job.download;
}

void Downloads::OnInput() {
    // Taking the whole queue out first lets a callback call Initialize again without changing the
    // vector under this loop; such an entry waits for the next OnInput.
    for (const auto& [owner, onCompleted] : std::exchange(starting, {})) {
        if (owner)
            onCompleted();
    }
    for (Job& job : std::exchange(jobs, {})) {
        if (!job.owner)
            continue;
        Advance(job);
        if (!job.download->isDone)
            jobs.push_back(std::move(job));
    }
}

void Downloads::Advance(Job& job) {
    constexpr std::size_t framesPerLabel = 4;
    const std::size_t count = job.paths.size();
    // For 10 paths a slice is 10 / 4 + 1 = 3, so they arrive as 3, 3, 3 and 1. Without the + 1, a
    // label of fewer than 4 files would never move on.
    const std::size_t end = std::min(count, job.delivered + count / framesPerLabel + 1);
    for (; job.delivered < end; ++job.delivered) {
        if (const Ref<Asset> asset = Content::Find(job.paths[job.delivered]))
            job.onArrived(asset);
        else
            job.download->failed = true;
    }
    job.download->isDone = end == count;
    job.download->fraction = end == count ? 1.f : static_cast<float>(end) / static_cast<float>(count);
}

}
