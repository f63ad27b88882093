#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// The spoon in the cauldron, which answers the "Mix" bars.
class AlchemyItem_Spoon : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// The handler of its button: stirs once, if it is highlighted.
    void UseSpoon();
    void SetHighlight(bool highlighted);
    bool IsReady() const { return isReady; }
    /// Hops for attention until it is stopped.
    void UseEffect();
    void StopEffect();

    /// During the present bar's pass.
    bool used = false;
    /// The place of its latest bar in the sequence.
    int currentIndex = 0;
    /// The stirs that have counted towards the star.
    int totalUsedSpoon = 0;

protected:
    void OnCreated() override { startPosition = Owner().LocalPosition(); }

private:
    bool isReady = false;
    Engine::Vec3 startPosition{0};
};

}
