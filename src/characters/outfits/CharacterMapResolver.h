#pragma once

#include "engine/core/Component.h"
#include "foundation/definitions/CharacterMapDef.h"

#include <map>
#include <string>
#include <vector>

namespace Brindlecove {

/// Dresses a rig. Each child of its object that has sprites for children is a category, such as a sleeve, and those
/// sprites are its alternatives. A character map hides some categories, and in others shows the alternative that is
/// named after its label, in its tint.
class CharacterMapResolver : public Engine::Component {
public:
    using Maps = std::vector<Engine::Ref<CharacterMapDef>>;

    void Describe(Engine::Fields& fields) override;

    /// Finds the categories, and takes numberings such as "_2" out of their alternatives' names.
    void Initialize();
    /// Applies `characterMaps` and then `extraMaps`, slot by slot. Initializes first if that has not been done.
    void ApplyCharacterMaps(const Maps& extraMaps = {});

    /// The maps of the last application, in its order.
    const Maps& SortedMaps() const { return sortedMaps; }

    bool autoHideAllCategories = true;
    /// Dresses the rig as soon as it is created.
    bool forceInitialize = false;
    /// Has no effect in the running game.
    bool autoRefreshInEditor = true;
    Maps characterMaps;
    std::vector<CharacterMapSlot> slotApplicationOrder{
        CharacterMapSlot::Skin,     CharacterMapSlot::Hair,     CharacterMapSlot::Eyes,  CharacterMapSlot::HeadGear,
        CharacterMapSlot::NeckGear, CharacterMapSlot::FaceGear, CharacterMapSlot::Shirt, CharacterMapSlot::Jacket,
        CharacterMapSlot::Pants,    CharacterMapSlot::Shoes,    CharacterMapSlot::Outfit};

protected:
    void OnCreated() override;

private:
    using Categories = std::vector<Engine::Ref<Engine::SceneObject>>;

    const Categories& CategoriesMatching(const std::string& pattern);
    void HideCategories(const CharacterMapDef& map, Categories& alreadyHidden);
    void SetCategories(const CharacterMapDef& map);

    Categories categoryChildren;
    std::map<std::string, Categories> categoriesByPattern;
    bool _isInitialized = false;
    Maps sortedMaps;
};

}
