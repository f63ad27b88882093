#pragma once

#include "characters/animation/Tween2D.h"

#include <vector>

namespace Brindlecove {

/// Starts the tweens of its object's direct children together, and reports when all of them have ended.
class Tween2DGroup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void StartGroupTween(Tween2D::TweenDirection direction, Tween2D::TweenFrom startingPoint, float startingProgress);
    void UpdateChildrenReferences();

    const std::vector<Engine::Ref<Engine::SceneObject>>& Childs() const { return _childs; }
    /// Children without a tween are left out.
    const std::vector<Engine::Ref<Tween2D>>& Tween2DChilds() const { return _tween2DChilds; }

    Engine::Event<> OnGroupTweenStart;
    Engine::Event<> OnGroupTweenEnd;
    Engine::Event<> OnGroupTweenReversedStart;
    Engine::Event<> OnGroupTweenReversedEnd;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    bool HaveAllEnded() const;

    bool _isTweening = false;
    bool _isReverseTweening = false;
    std::vector<Engine::Ref<Engine::SceneObject>> _childs;
    std::vector<Engine::Ref<Tween2D>> _tween2DChilds;
};

}
