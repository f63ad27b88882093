#pragma once

#include "engine/content/Asset.h"

#include <array>
#include <optional>
#include <vector>

namespace Brindlecove::Engine {

/// `Project.json`: the lists that all other content draws on.
class ProjectSettings : public Asset {
public:
    static const ProjectSettings& Get();

    void Describe(Fields& fields) override;
    void Validate(Validator& validator) const override;

    /// The scenes that have a build index, in its order. The game starts in the first.
    std::vector<std::string> scenes;
    std::vector<std::string> tags;
    std::vector<std::string> layers{"Default"};
    /// From back to front.
    std::vector<std::string> sortingLayers{"Default"};
    /// Layers that neither collide nor notice each other in areas.
    std::vector<std::array<std::string, 2>> ignoredLayerPairs;
    /// The `InputActionAsset` that the game and the interface read.
    Ref<Asset> inputActions;
};

/// The position of a name in one of those lists; a name that is not listed is a fault.
std::optional<int> ReadListedName(const std::vector<std::string>& list, const Json& name, std::string_view kind,
                                  FieldReader& reader);

}
