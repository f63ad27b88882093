#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Color.h"

#include <vector>

namespace Brindlecove {

enum class CharacterMapSlot { Eyes, FaceGear, Hair, HeadGear, Jacket, Outfit, Pants, Shirt, Shoes, Skin, NeckGear };

/// One option of a character's look: a skin, a hair style, a piece of clothing.
class CharacterMapDef : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// The name of the rig's sprite object that this option switches on.
    std::string GetLabel() const;

    CharacterMapSlot slot = CharacterMapSlot::Eyes;
    std::string shape;
    std::string color;
    Engine::Color tint;
    /// Patterns over the names of the rig's categories.
    std::vector<std::string> categoriesToHide;
    std::vector<std::string> categoriesToSet;
};

}
