/*
 * Runs a 320 by 200 headless game on files held in memory, so a render test can place sprites and
 * check the screen as a short string. The test pictures join the caller's files before the base
 * class is built. After that a test adds objects or moves the camera, and reads letters back from
 * a fresh capture.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {

/// A small headless screen with a camera at the origin, a few plain pictures, and a way to read colours back.
class Studio : public HeadlessGame {
public:
    using Files = std::map<std::string, std::string>;

    explicit Studio(Files files = {}) : HeadlessGame({.files = WithPictures(std::move(files))}) {
        Resize(320, 200);
        camera = Engine::CreateObject("Camera")->AddComponent<Engine::Camera>();
    }

    // The picture name is also the object's name and picks the file: "quarters" loads
    // Test/quarters.svg.
    Engine::Ref<Engine::SpriteRenderer> Add(const std::string& picture, Engine::Vec2 position = {},
                                            Engine::Color color = {},
                                            const Engine::Ref<Engine::SceneObject>& parent = {}) {
        const auto renderer = Engine::CreateObject(picture, parent)->AddComponent<Engine::SpriteRenderer>();
        renderer->Owner().SetPosition(position);
        renderer->sprite = Engine::Content::Load<Engine::Sprite>("Test/" + picture + ".svg");
        renderer->color = color;
        return renderer;
    }

    /// A letter for the colour at each world point: Red, Green, Blue, Yellow, White, blacK, or ? for anything between.
    std::string ColorsAt(std::initializer_list<Engine::Vec2> points) {
        const Engine::Bitmap picture = Capture();
        std::string letters;
        for (const Engine::Vec2& point : points) {
            const Engine::Vec2i screen(camera->WorldToScreenPoint(point));
            // Screen points count up from the bottom, bitmap rows down from the top: in a picture
            // 200 high, screen y 0 reads row 199.
            letters += LetterOf(picture.At(screen.x, picture.height - 1 - screen.y));
        }
        return letters;
    }

    // Takes the channels as binary digits, red first, to index the letters: yellow is 1, 1, 0,
    // which is 6, or Y. A channel from 7 to 248 gives ?, and so do full cyan and magenta.
    static char LetterOf(Engine::Pixel pixel) {
        constexpr int tolerance = 6;
        int index = 0;
        for (const int channel : {pixel.r, pixel.g, pixel.b}) {
            if (channel > tolerance && channel < 255 - tolerance)
                return '?';
            index = index * 2 + (channel > tolerance);
        }
        return "KBG?R?YW"[index];
    }

    static constexpr Engine::Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

    Engine::Ref<Engine::Camera> camera;

private:
    static Files WithPictures(Files files) {
        files["Test/white.svg"] = R"(<svg width="200" height="200"><rect width="200" height="200" fill="#fff"/></svg>)";
        // Red and green above blue and yellow.
        files["Test/quarters.svg"] = R"(<svg width="200" height="200" viewBox="0 0 200 200" data-border="60 60 60 60">
            <path d="M0 0h100v100H0z" fill="#f00"/><path d="M100 0h100v100H100z" fill="#0f0"/>
            <path d="M0 100h100v100H0z" fill="#00f"/><path d="M100 100h100v100H100z" fill="#ff0"/></svg>)";
        return files;
    }
};

}
