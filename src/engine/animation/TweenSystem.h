#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/System.h"

#include <memory>
#include <vector>

namespace Brindlecove::Engine {

/// Owns the tweens and advances them once a frame, oldest first, so that the newest wins when two write one value.
class TweenSystem : public System {
public:
    Tween Add(std::shared_ptr<Timeline> timeline);
    const std::vector<std::shared_ptr<Timeline>>& Timelines() const { return timelines; }

    void OnAnimate() override;

private:
    std::vector<std::shared_ptr<Timeline>> timelines;
};

}
