#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// A labelled point of a world scene, by which regions, quests, cameras and spawns find their places.
class PositionMarker : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool HasLabel(std::string_view label) const;
    /// An authoring tool: labels every marker in the scene with its object's name alone.
    static void UpdateAll();

    std::vector<std::string> labels;

protected:
    void OnBegin() override;
};

}
