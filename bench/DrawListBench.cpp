#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

constexpr int pictureCount = 64;
constexpr int tileLayerCount = 3;
constexpr int mapReach = 64;

std::string PicturePath(int index) {
    return fmt::format("Bench/{}.svg", index % pictureCount);
}

GameSetup WithPictures() {
    GameSetup setup;
    for (int index = 0; index < pictureCount; ++index)
        setup.files[PicturePath(index)] = R"(<svg width="100" height="100"><circle cx="50" cy="50" r="45"/></svg>)";
    return setup;
}

void AddFullTilemap(int order) {
    const Ref<Tilemap> tilemap = CreateObject("Tiles")->AddComponent<Tilemap>();
    tilemap->sortingLayer = SortingLayer::Named("Ground");
    tilemap->sortingOrder = order;
    int painted = 0;
    for (int y = -mapReach; y < mapReach; ++y) {
        for (int x = -mapReach; x < mapReach; ++x)
            tilemap->SetTile({x, y}, Content::Load<Tile>(PicturePath(painted++)));
    }
}

/// Moves the given number of sprites, all in view over three full tile layers, and then sorts and batches the frame.
void BuildDrawList(benchmark::State& state) {
    const auto spriteCount = static_cast<int>(state.range(0));
    const HeadlessGame game(WithPictures());
    const Rect view = CreateObject("Camera")->AddComponent<Camera>()->View();
    for (int order = 0; order < tileLayerCount; ++order)
        AddFullTilemap(order);

    std::vector<std::pair<Ref<SceneObject>, Vec2>> walkers;
    for (int index = 0; index < spriteCount; ++index) {
        const Ref<SceneObject> object = CreateObject("Walker");
        object->AddComponent<SpriteRenderer>()->sprite = Content::Load<Sprite>(PicturePath(index));
        walkers.emplace_back(object,
                             Vec2(Random::Range(view.min.x, view.max.x), Random::Range(view.min.y, view.max.y)));
    }

    auto& render = GetSystem<RenderSystem>();
    state.counters["drawCalls"] = static_cast<double>(render.BuildFrame().DrawCalls());
    float angle = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Neighbours circle in opposite directions, so the order changes in every frame.
        Vec2 offset = DirectionOf(++angle) * 0.4f;
        for (const auto& [object, home] : walkers)
            object->SetLocalPosition(home + (offset = -offset));
        benchmark::DoNotOptimize(render.BuildFrame());
    }
}

// Four times the sprites should cost about four times as much: a crowd costs in proportion to what it draws.
BENCHMARK(BuildDrawList)->Name("DrawList")->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}
}
