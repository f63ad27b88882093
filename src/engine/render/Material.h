#pragma once

#include "engine/content/Asset.h"
#include "engine/render/DrawList.h"

namespace Brindlecove::Engine {

/// A look that renderers share: fading a material fades everything that is drawn with it.
class Material : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Multiplies the renderer's own colours.
    Color color;
    BlendMode blend = BlendMode::Normal;
    /// Added to the renderer's sorting order, so that a change of material can send something behind its neighbours.
    int sortingOffset = 0;
};

}
