#pragma once

#include "engine/ui/RectTransform.h"

namespace Brindlecove::Engine {

/// Keeps its rectangle as large as its text, picture or layout group would like: `"SizeFitter": {"height": true}`.
class SizeFitter : public Component {
public:
    void Describe(Fields& fields) override;

    void Fit(Axis axis);

    bool width = false;
    bool height = false;
    /// Above 0, the rectangle gets no wider, and a text wraps instead.
    float maxWidth = 0;

protected:
    void OnActivated() override;
};

}
