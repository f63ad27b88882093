#pragma once

#include "engine/render/Bitmap.h"
#include "engine/ui/Graphic.h"

namespace Brindlecove::Engine {

/// Shows a bitmap that its user keeps replacing, such as the frames of a video. It is blank until it has one.
class BitmapImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Bitmap& GetBitmap() const { return bitmap.Current(); }
    void SetBitmap(Bitmap next) { bitmap.Set(std::move(next)); }

    float PreferredLength(Axis) const override { return 0; }
    void Draw(DrawList& list) const override;

    bool preserveAspect = true;

private:
    LiveBitmap bitmap;
};

}
