#pragma once

#include "engine/ui/RectTransform.h"

namespace Brindlecove::Engine {

/// Cuts its object's descendants off at the edges of its rectangle, for the eye and for the pointer.
class Mask : public Component {
public:
    void Describe(Fields& fields) override;

    /// What stays visible, in the object's own space.
    Rect Window() const;

    Margins padding;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}
