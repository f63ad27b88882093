#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Frame.h"
#include "engine/render/ListDifference.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace Brindlecove::Engine {

class ChangedArea;

/// Hands frames to the graphics card. It throws `std::runtime_error` when the card refuses a texture.
///
/// The picture is kept in a texture from one frame to the next, and only the part that has changed is painted again:
/// with a software driver, filling pixels is nearly all that drawing costs. The light map, likewise, is painted again
/// only when a light or a caster has moved.
class Painter {
public:
    /// A window that keeps its picture once shown is painted only where the frame changed.
    Painter(SDL_Renderer* renderer, Atlas& atlas, bool windowKeepsPicture);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Shows the frame in the window.
    void Present(const Frame& frame);
    /// Paints the frame off screen and reads it back.
    Bitmap Capture(const Frame& frame);

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

    Texture MakeTexture(Vec2i size, int access);
    /// A target to be copied pixel for pixel, blending nothing.
    Texture MakeCopy(Vec2i size);
    void FollowAtlas();
    void Upload(Atlas::Page& page);
    /// Gives the page's texture as many rows as the page has.
    void FollowRows(Texture& texture, const Atlas::Page& page);
    /// What stretches the page's places down to the rows that its texture holds.
    float UvScaleOf(int page) const;
    /// Brings the kept picture up to date with the frame, and leaves it the target; or, when allowed and the whole
    /// frame has changed, paints it straight into the window and returns true.
    bool Paint(const Frame& frame, bool mayPaintWindow);
    /// What changed in the picture, and in `litChanges` what of it changed beneath the light map.
    ChangedArea FindChanges(const Frame& frame, ChangedArea& litChanges);
    /// Whether the lit picture holds the background and the lit list, brought up to date where they changed.
    bool FollowLitPicture(const Frame& frame, ChangedArea& litChanges, bool hasBackdrop);
    /// Paints the background and the lit list in the area, leaving it the clip.
    void PaintLit(const Frame& frame, const Rect& area, bool hasBackdrop);
    /// Paints the list's batches from `first` on.
    void Paint(const DrawList& list, const ListDifference& shapes, const Rect& area, std::size_t first = 0,
               ListDifference::Shapes which = ListDifference::Shapes::All);
    /// Whether the backdrop holds the background and the frame's first batch, brought up to date if need be.
    bool FollowBackdrop(const Frame& frame);
    void PaintBackdrop(const Frame& frame);
    /// Where the frame's first batch shows its page pixel for pixel over the whole screen, the page's pixel at the
    /// screen's upper-left corner: the page itself then serves as the backdrop.
    std::optional<Vec2i> BackdropOnPage(const Frame& frame) const;
    /// Copies the backdrop into the target, within the clip.
    void CopyBackdrop(const Frame& frame, const SDL_Rect& clip);
    void Draw(SDL_Texture* texture, std::span<const DrawList::ScreenVertex> vertices, std::span<const int> indices,
              float uvScale = 1);
    /// How the batch goes onto the picture: a picture that hides all beneath it costs less to paint when not blended.
    int BlendOf(const DrawList& list, const DrawList::Batch& batch) const;
    /// Paints the light map again in the changed area, where a light reaches `margin` pixels beyond its box.
    void PaintLightMap(const Frame& frame, const ChangedArea& changes, float margin);
    /// Brings the steady light up to date with the lights that stayed since the last frame.
    void FollowSteadyLight(const Frame& frame, float margin);
    /// Paints into a texture of the light map's size in the screen's points.
    void SetLightMapTarget(SDL_Texture* texture, Vec2i screen);
    void ApplyLightMap();
    void Fill(Color color, const Rect& area);

    SDL_Renderer* renderer;
    Atlas& atlas;
    std::map<int, Texture> pages;
    /// The pages on which every pixel uploaded so far was opaque: pictures from them can be painted without blending.
    std::set<int> opaquePages;
    /// What the window shows, as painted for the last frame.
    Texture picture;
    Vec2i pictureSize{0};
    /// Whether a texture's pixels have changed since the picture was painted, so that no part of it can be kept.
    bool pagesChanged = true;
    /// Whether the last frame went straight into the window, past the kept picture.
    bool pictureIsBehind = false;
    bool windowKeepsPicture;
    /// Whether the window misses a frame, or has not yet been painted at its size.
    bool windowIsBehind = true;
    Color lastBackground;
    std::optional<Color> lastAmbientLight;
    ListDifference lit;
    ListDifference lights;
    ListDifference unlit;
    std::vector<int> keptIndices;
    std::vector<Vec2> scaledUvs;
    /// The background with an opaque first batch painted over it, such as a sky that stays while all moves before
    /// it: copied pixel for pixel, it costs far less than painting the batch again wherever something moved.
    Texture backdrop;
    std::vector<DrawList::ScreenVertex> backdropVertices;
    std::vector<int> backdropIndices;
    Color backdropBackground;
    bool backdropIsCurrent = false;
    std::optional<Vec2i> backdropOnPage;
    /// In a scene with lights, the background and the lit list as they were before the light map multiplied them:
    /// where only the light changed, which flickers all the time, a copy of it replaces painting every layer again.
    Texture litPicture;
    bool litPictureIsCurrent = false;
    Texture lightMap;
    Vec2i lightMapSize{0};
    /// The ambient light with the lights that stayed as they were, by key: where a flickering light changed the map,
    /// a copy of it and the lights that changed cost less than all the lights that reach there.
    Texture steadyLight;
    std::map<std::uint64_t, Rect> steadyShapes;
    std::optional<Color> steadyAmbient;
    /// Whether applying the light map doubles the picture's brightness as well, or a second pass does.
    bool doublesInOnePass = false;
};

}
