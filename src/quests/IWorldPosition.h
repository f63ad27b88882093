#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Brindlecove {

class CharacterDef;
class RegionDef;

/// A quest node that stands for a place in the world, which the objective pointers lead to.
class IWorldPosition {
public:
    virtual Engine::Ref<RegionDef> GetRegionDef() const = 0;
    /// May be empty.
    virtual const std::string& GetPositionMarker() const = 0;
    /// Marks the place when no marker does; may be none.
    virtual Engine::Ref<CharacterDef> GetTargetCharacter() const = 0;
    virtual float GetRadius() const = 0;

protected:
    ~IWorldPosition() = default;
};

}
