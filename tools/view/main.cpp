// brindlecove-view: runs a scene or a template without a window for a few frames, and writes a picture of it.

#include "app/GameTypes.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/content/Scenes.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tilemap.h"
#include "foundation/scenes/PositionMarker.h"
#include "foundation/scenes/SceneManager.h"
#include "ui/hud/Nametag.h"

#include <cstdio>
#include <sstream>

using namespace Brindlecove;
using namespace Brindlecove::Engine;

namespace {

constexpr int badUsageStatus = 2;

constexpr const char* usage = R"(usage: brindlecove-view SCENE-OR-TEMPLATE PICTURE.png [options]
  --frames N          frames to run first (at least 2, the default)
  --size WxH          in pixels (1280x720)
  --center X,Y        where the camera looks
  --half-height H     how much it sees, in world units
  --fit               frame everything that is drawn; the default where the content has no camera
  --background COLOR  as #rrggbb
  --markers           shows each position marker as a dot under its labels
  --blocking          shows the cells of the collision maps, which block walkers and paths
  --content DIR
Errors in the log are printed and make the status 1; the picture is written all the same.
)";

// An optional left empty means that the camera keeps its own value. The subject and the picture
// must stay the first two members, since ReadOptions fills them by position.
struct Options {
    std::string subject;
    std::filesystem::path picture;
    std::filesystem::path content = DefaultContentFolder();
    int frames = 2;
    Vec2i size{Window::defaultWidth, Window::defaultHeight};
    std::optional<Vec2> center;
    std::optional<float> halfHeight;
    std::optional<Color> background;
    bool fit = false;
    bool markers = false;
    bool blocking = false;
};

/// Reads values that have one character between them, such as "1280x720".
template <class First, class... Rest>
bool Scan(const std::string& text, First& first, Rest&... rest) {
    // For "1280x720" the first read stops at the x, ignore drops it, and the second read runs to
    // the end of the text. "1280" fails for want of a second number, and "1280x720px" because text
    // is left over. The separator itself is not checked, so "1280,720" passes as well.
    std::istringstream stream(text);
    stream >> first;
    ((stream.ignore() >> rest), ...);
    return !stream.fail() && stream.eof();
}

// False stands for an unknown name as well as for a bad value; the caller answers both with the
// usage text.
bool ReadOption(const std::string& name, const std::string& value, Options& options) {
    if (name == "--frames")
        return Scan(value, options.frames);
    if (name == "--size")
        return Scan(value, options.size.x, options.size.y) && options.size.x > 0 && options.size.y > 0;
    if (name == "--center") {
        // The optional is filled first and read into in place, so a failed read leaves it set.
        // That does no harm, as ReadOptions then drops all the options.
        Vec2& center = options.center.emplace();
        return Scan(value, center.x, center.y);
    }
    if (name == "--half-height")
        return Scan(value, options.halfHeight.emplace()) && *options.halfHeight > 0;
    if (name == "--background")
        return (options.background = Color::FromHex(value)).has_value();
    if (name == "--content")
        return !(options.content = value).empty();
    return false;
}

std::optional<Options> ReadOptions(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2)
        return std::nullopt;
    Options options{arguments[0], arguments[1]};
    for (auto next = arguments.begin() + 2; next != arguments.end();) {
        // Steps past the name, so that next stands on the value, if there is one. The three flags
        // take none; for any other name the end is tested before the value is read, so a trailing
        // "--size" gives the usage text.
        const std::string& name = *next++;
        if (name == "--fit")
            options.fit = true;
        else if (name == "--markers")
            options.markers = true;
        else if (name == "--blocking")
            options.blocking = true;
        else if (next == arguments.end() || !ReadOption(name, *next++, options))
            return std::nullopt;
    }
    return options;
}

void FitEverything(Camera& camera) {
    // Empty until the first box is found, so the origin is not drawn into the frame when
    // everything lies far from it.
    std::optional<Rect> all;
    for (const Renderer* renderer : GetSystem<RenderSystem>().renderers) {
        const Rect box = renderer->Bounds();
        if (!renderer->IsOverlay() && box.Width() > 0)
            all = all ? Rect{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
    }
    // With nothing to frame, the camera stays as it was.
    if (!all)
        return;
    constexpr float withMargin = 1.05f;
    camera.Owner().SetPosition(all->Center());
    // The orthographic size is half the visible height, so the width is first turned into the
    // height it needs. For a box of 32 by 10 and an aspect of 1.6, the width needs 20, more than
    // the 10 of the height, and the size becomes 20 / 2 * 1.05 = 10.5.
    camera.orthographicSize = std::max(all->Height(), all->Width() / camera.Aspect()) / 2 * withMargin;
}

// Called after FitEverything, so a given centre or half-height overrides the fitted one, and what
// was not given stays.
void Aim(Camera& camera, const Options& options) {
    if (options.center)
        camera.Owner().SetPosition(*options.center);
    camera.orthographicSize = options.halfHeight.value_or(camera.orthographicSize);
    camera.backgroundColor = options.background.value_or(camera.backgroundColor);
}

/// A coral dot at the marker, over the scene and out of its light.
void AddDot(Vec3 place, float radius) {
    const Ref<LineRenderer> dot = CreateObject("Marker dot")->AddComponent<LineRenderer>();
    // The line is as long as it is wide: a radius of 0.08 gives a length and a width of 0.16.
    dot->SetEnds(place - Vec3(radius, 0, 0), place + Vec3(radius, 0, 0));
    dot->startWidth = dot->endWidth = 2 * radius;
    dot->colorGradient.colorKeys = {{*Color::FromHex("#ef6f5e"), 0}};
    dot->sortingLayer = SortingLayer::Named("WorldUI");
}

/// Each marker of the scene as a dot with its labels above it, as the game's name tags show them, sized for the view.
void ShowMarkers(const Camera& camera) {
    // At the game's usual view, that of a half-height of 5, a label is as large as a name tag.
    constexpr float usualHalfHeight = 5;
    // Dots, gaps and labels all grow by this factor, so they look equally large in any view: a
    // half-height of 10 gives 2, a dot radius of 0.16 and labels 0.6 above their markers. The
    // camera must therefore have its final size before this is called.
    const float size = camera.orthographicSize / usualHalfHeight;
    const Ref<SceneObject> canvas = Instantiate(Content::Load<Template>("Templates/World/NametagCanvas"));
    const Ref<Template> tag = Content::Load<Template>("Templates/Interface/Nametag");
    for (const Ref<PositionMarker>& marker : FindComponents<PositionMarker>()) {
        const Vec3 place = marker->Owner().Position();
        AddDot(place, 0.08f * size);
        std::string labels;
        for (const std::string& label : marker->labels)
            labels += (labels.empty() ? "" : ", ") + label;
        const Ref<SceneObject> label = Instantiate(tag, place + Vec3(0, 0.3f * size, 0), canvas);
        label->SetLocalScale(label->LocalScale() * size);
        label->GetComponent<Nametag>()->SetName(labels);
    }
}

/// The collision maps, which the game keeps hidden, over the scene.
void ShowBlocking() {
    for (const Ref<TilemapCollider2D>& collider : FindComponents<TilemapCollider2D>()) {
        // A collider without a Tilemap beside it has no cells to show and is passed over.
        if (const Ref<Tilemap> cells = collider->GetComponent<Tilemap>()) {
            cells->SetEnabled(true);
            cells->sortingLayer = SortingLayer::Named("WorldUI");
        }
    }
}

/// In play, the scene manager dims a world scene that has lights of its own down to them and its ambient light; the
/// picture shows it so too.
void LightAsInPlay(const std::string& subject) {
    // Only the template's root is read, to reach the light that the manager refers to; no manager
    // is instantiated here. If the template is not found, the scene keeps its lighting.
    const Ref<Template> managers = Content::Load<Template>("Templates/Managers/SceneManager");
    const Ref<SceneManager> scenes = managers ? managers->Root().GetComponent<SceneManager>() : nullptr;
    // The lights are looked for in the running scene, so the content must be loaded by now.
    // Templates and scenes outside Scenes/Worlds/ stay as they are.
    if (scenes && subject.starts_with("Scenes/Worlds/") && FindComponent<Light2D>())
        Instantiate(scenes->objectiveTriggerLightTemplate);
}

/// A camera that gives way to any that the content brings.
Ref<Camera> AddSpareCamera() {
    const Ref<SceneObject> object = CreateObject("Spare camera");
    object->SetPosition(Vec3(0, 0, -10));
    // It is made before the subject is loaded, and has to outlast the loading of a scene to serve
    // one that has no camera.
    object->KeepAcrossScenes();
    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->backgroundColor = {0.55f, 0.6f, 0.62f};
    return camera;
}

int View(const Options& options) {
    bool hadErrors = false;
    ApplicationOptions setup;
    setup.contentFolders = {options.content};
    setup.headless = true;
    setup.registerTypes = RegisterGameTypes;
    // Everything above Info is printed, but only an Error changes the status, so a run with mere
    // warnings still returns 0.
    setup.logListener = [&hadErrors](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info)
            fmt::print(stderr, "{}\n", message);
        hadErrors |= level == LogLevel::Error;
    };
    Application application(setup);
    GetSystem<Window>().Resize(options.size.x, options.size.y);

    const Ref<Camera> spareCamera = AddSpareCamera();
    // Scenes are tried first, so a name that fits both a scene and a template opens the scene.
    if (Scenes::Find(options.subject))
        Scenes::Load(options.subject);
    else if (const Ref<Template> source = Content::Load<Template>(options.subject))
        Instantiate(source);
    else
        throw std::runtime_error("there is no scene or template " + options.subject);

    // The last frame is run with the camera in place, for whatever follows it.
    const double frameTime = 1.0 / Time::TargetFrameRate();
    // One frame is held back for the step below: "--frames 5" runs four here and one there. The
    // lower bound of one makes it two in all even for 1, 0 or a negative number.
    for (int frame = 0; frame < std::max(options.frames - 1, 1); ++frame)
        application.Step(frameTime);
    LightAsInPlay(options.subject);
    // If the spare camera is still the main one, the content brought none, and there is no view of
    // its own to keep.
    if (options.fit || Camera::Main() == spareCamera)
        FitEverything(*Camera::Main());
    // Comes before the markers, which take their size from the camera.
    Aim(*Camera::Main(), options);
    if (options.markers)
        ShowMarkers(*Camera::Main());
    if (options.blocking)
        ShowBlocking();
    // Also gives the dots, labels and light added above a frame before the picture is taken.
    application.Step(frameTime);
    // Content can move its own camera during a step, so the requested view is set once more right
    // before the capture.
    Aim(*Camera::Main(), options);

    GetSystem<RenderSystem>().Capture().SavePng(options.picture);
    return hadErrors ? 1 : 0;
}

}

int main(int argc, char** argv) try {
    // The two pointers in braces are the ends of a range, from which the vector of arguments is
    // built without the program's name.
    if (const std::optional<Options> options = ReadOptions({argv + 1, argv + argc}))
        return View(*options);
    std::fputs(usage, stderr);
    return badUsageStatus;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "brindlecove-view: %s\n", failure.what());
    return 1;
}
