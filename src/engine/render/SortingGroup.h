#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace Brindlecove::Engine {

/// Makes the renderers on and below its object sort as one thing, at the object's position. Their own layers and orders
/// then only arrange them among themselves. Groups may lie inside groups.
class SortingGroup : public Component {
public:
    void Describe(Fields& fields) override;

    SortingLayer sortingLayer;
    int sortingOrder = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}
