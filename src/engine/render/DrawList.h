#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/CoveredArea.h"
#include "engine/render/Picture.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Brindlecove::Engine {

class Atlas;
class Sprite;

enum class BlendMode { Normal, Additive };

/// The nearest pixel to a colour.
Pixel ToPixel(Color color);

/// A corner of a triangle, in the draw list's current local space.
struct Vertex {
    Vec2 position{0};
    Color color;
    Vec2 uv{0}; ///< A point of the picture: (0, 0) is its lower-left corner and (1, 1) its upper-right.
};

/// Collects the triangles of a frame in the order in which they are painted, and merges neighbours into batches.
///
/// Shapes are given in a local space with y up, which `SetTransform` or `SetScreenTransform` places. Before each
/// `Renderer::Draw` the list has that renderer's object transform, and its material's tint and blend mode.
class DrawList {
public:
    /// A vertex as the graphics card takes it: pixels from the upper-left corner, and page coordinates.
    struct ScreenVertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;

        bool operator==(const ScreenVertex&) const = default;
    };

    /// What one call added: its indices and corners, and boxes around them in the card's pixels.
    struct Piece {
        int batch;
        int firstIndex;
        int indexCount;
        int firstVertex;
        Rect box;
        /// What of the box is seen: the whole box, or once `LeaveOutHidden` has run, the box around what opaque
        /// pictures added later leave uncovered on the screen. Only there can a change to the piece be seen.
        Rect seen;
        bool isHidden = false;
    };

    /// One draw call. Its indices count from `firstVertex`.
    struct Batch {
        int page = Picture::noPage;
        BlendMode blend = BlendMode::Normal;
        std::optional<Rect> clip; ///< In screen pixels.
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    explicit DrawList(Atlas& atlas);

    /// Empties the list for a new frame.
    void Reset(Vec2 screenSize, const Mat4& worldToScreen);

    /// From now on local space is the world, seen through the camera, after `localToWorld`.
    void SetTransform(const Mat4& localToWorld = Mat4(1));
    /// From now on local space is screen pixels, from the lower-left corner, after `localToScreen`.
    void SetScreenTransform(const Mat4& localToScreen = Mat4(1));
    /// A colour that multiplies all that follows.
    void SetTint(Color color) { tint = color; }
    void SetBlendMode(BlendMode mode) { blend = mode; }

    /// Limits what follows to the screen box around a local rectangle, within the clip already in force.
    void PushClip(const Rect& local);
    void PopClip();
    void ClearClips();

    Vec2 ScreenSize() const { return screenSize; }
    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    /// Screen pixels to one local unit, along the axis that is stretched more: the scale to rasterise text for.
    float PixelsPerUnit() const;
    /// Whether any of a local rectangle can be seen.
    bool IsVisible(const Rect& local) const;
    /// The local box around the screen; none when local space is seen edge-on.
    std::optional<Rect> VisibleArea() const;

    /// The sprite, rasterised finely enough to be shown at `size` in local units.
    Picture PictureOf(const Sprite& sprite, Vec2 size);
    /// A bitmap of the caller's, such as a glyph. `make` runs only when the atlas does not hold the key.
    Picture PictureOf(PictureKey key, const std::function<Bitmap()>& make);
    Picture PictureOf(const LiveBitmap& bitmap);

    /// Stretches the sprite over `area`. A negative width or height mirrors it.
    void AddSprite(const Sprite& sprite, const Rect& area, Color color);
    /// Stretches only what lies inside the sprite's border. A pixel of the border is `unitsPerPixel` local units,
    /// or less when `area` is too small for that.
    void AddSlicedSprite(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel = 1);
    /// Repeats the sprite from the lower-left corner of `area`, cutting the last row and column short.
    void AddTiledSprite(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel = 1);
    /// Stretches a picture, or the part of it between two `Vertex::uv` points, over `area`.
    void AddPicture(const Picture& picture, const Rect& area, Color color, Vec2 uvMin = Vec2(0), Vec2 uvMax = Vec2(1));
    void AddRect(const Rect& area, Color color);
    /// Triangles of three indices each, in either winding, showing a picture or plain colour.
    void AddTriangles(const Picture& picture, std::span<const Vertex> corners, std::span<const int> triangles);
    void AddTriangles(std::span<const Vertex> corners, std::span<const int> triangles);

    /// Leaves out what opaque rectangles added after it hide wholly, such as most of a tile layer beneath another: a
    /// software renderer pays for every pixel that it paints, also those painted over. Call it once the list is whole.
    void LeaveOutHidden();

    std::span<const Batch> Batches() const { return batches; }
    std::span<const ScreenVertex> Vertices() const { return vertices; }
    std::span<const int> Indices() const { return indices; }
    /// In the order of their indices.
    std::span<const Piece> Pieces() const { return pieces; }

private:
    Rect ScreenBox(const Rect& local) const;
    /// Adds only the part of a large upright sprite that lies on the screen, when the atlas has it pixel for pixel;
    /// `box` is the sprite's on the screen.
    bool AddOnScreenPart(const Sprite& sprite, const Rect& area, const Rect& box, Color color);
    /// Whether any of a screen box can be seen.
    bool IsOnScreen(const Rect& box) const;
    Picture PlainColor() const;
    Batch& BatchFor(int page);
    void Append(const Picture& picture, std::span<const Vertex> corners, std::span<const int> triangles);
    /// `box` is the one around the corners, which are already placed on the screen.
    void AddPiece(const Picture& picture, std::span<const Vertex> corners, const Rect& box, int firstIndex,
                  int firstVertex);
    /// What tells where a piece paints over all beneath it: the picture's opaque part, and where the piece's first,
    /// second and fourth corners lie on the picture. Worked out only while the covered area can take more.
    struct CoverSource {
        Rect opaquePart;
        std::array<Vec2, 3> uvs;
    };
    /// The screen box where a piece paints its picture's opaque part, if anywhere.
    std::optional<Rect> CoverOf(const Piece& piece, const CoverSource& source) const;
    /// Rebuilds the batches from the pieces that can be seen, joining neighbours that have come to be alike.
    void KeepSeenPieces();
    void AppendKept(const Batch& from, const Piece& piece, int vertexCount);

    Atlas& atlas;
    Vec2 screenSize{0};
    Mat4 worldToScreen{1};
    Vec2 origin{0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Color tint;
    BlendMode blend = BlendMode::Normal;
    std::vector<Rect> clips;
    bool clipChanged = false;
    std::vector<Batch> batches;
    std::vector<ScreenVertex> vertices;
    std::vector<int> indices;
    std::vector<Piece> pieces;
    /// For each piece, none where it can cover nothing.
    std::vector<std::optional<CoverSource>> coverSources;
    CoveredArea covered;
    std::vector<Batch> keptBatches;
    std::vector<ScreenVertex> keptVertices;
    std::vector<int> keptIndices;
    std::vector<Piece> keptPieces;
};

}
