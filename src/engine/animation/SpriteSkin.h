#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Brindlecove::Engine {

/// Binds the sprite on its object to a bone: while the skin is enabled, the sprite is drawn with its pivot on the bone
/// and turns and stretches with it. So a rig can keep its clothes apart from its skeleton, at no cost in a frame.
class SpriteSkin : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate(Validator& validator) const override;

    /// An object under the nearest animator above, named as a clip's track would name it.
    std::string bone;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    SceneObject* FindBone() const;
    void Bind(SceneObject* target) const;
};

}
