/*
 * Draws whichever bitmap is current, stretched over the rectangle or centred in it at its own
 * proportions, and draws nothing while that bitmap is empty.
 */
#include "engine/ui/BitmapImage.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"

namespace Brindlecove::Engine {

void BitmapImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("preserveAspect", preserveAspect);
}

void BitmapImage::Draw(DrawList& list) const {
    const Bitmap& current = bitmap.Current();
    if (current.IsEmpty())
        return;
    const Rect area = GetRectTransform().LocalRect();
    list.AddPicture(list.PictureOf(bitmap),
                    preserveAspect ? FitInside(area, Vec2(current.width, current.height)) : area, color);
}

}
