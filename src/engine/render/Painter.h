#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Frame.h"

#include <map>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace Brindlecove::Engine {

/// Hands frames to the graphics card. It throws `std::runtime_error` when the card refuses a texture.
class Painter {
public:
    Painter(SDL_Renderer* renderer, Atlas& atlas);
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
    void FollowAtlas();
    void Upload(Atlas::Page& page);
    void Paint(const Frame& frame, SDL_Texture* target);
    void Paint(const DrawList& list);
    void PaintLightMap(const Frame& frame);
    void ApplyLightMap();
    void Clear(Color color);

    SDL_Renderer* renderer;
    Atlas& atlas;
    std::map<int, Texture> pages;
    Texture lightMap;
    Vec2i lightMapSize{0};
    /// Whether applying the light map doubles the picture's brightness as well, or a second pass does.
    bool doublesInOnePass = false;
};

}
