/*
 * Fills one ground tile with obstacles when play begins. It first spreads copies of the segment
 * along the tile, then blocks one or two lanes in each, taking obstacles from that lane's list.
 * The two steps share the segments list, so GenerateSegments must run before SpawnObstacles. Lane
 * 0 is the top one here, whereas the board counts from the lowest.
 */
#include "minigames/hoverboard/HoverboardObstacleGenerate.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "minigames/hoverboard/HoverboardManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

bool TossCoin() {
    // The upper bound is left out, so 0 to 4 out of 0 to 9 win: an even chance.
    return Random::Range(0, 10) <= 4;
}

}

void HoverboardObstacleGenerate::Describe(Fields& fields) {
    fields("segmentPrefab", segmentPrefab);
    fields("verticalOffset", verticalOffset);
    fields("horizontalOffset", horizontalOffset);
    fields("numberOfSegments", numberOfSegments);
}

void HoverboardObstacleGenerate::Validate(Validator& validator) const {
    validator.Require(segmentPrefab && segmentPrefab->Root().ChildCount() == HoverboardConfig::laneCount,
                      "segmentPrefab needs a child for each of the three lanes");
}

void HoverboardObstacleGenerate::OnBegin() {
    const HoverboardConfig& config = *HoverboardManager::Instance()->config;
    ground = Owner().Parent()->GetComponent<SpriteRenderer>();
    // The configuration overrides whatever number was authored on the component.
    numberOfSegments = config.totalSegmentsPerSection;
    laneObstacles = {config.laneTopObstacles, config.laneMiddleObstacles, config.laneBottomObstacles};
    GenerateSegments();
    SpawnObstacles();
}

void HoverboardObstacleGenerate::GenerateSegments() {
    constexpr float shift = -0.5f;
    const float width = ground->LocalBounds().Width();
    for (int index = 0; index < numberOfSegments; ++index) {
        segments.push_back(Instantiate(segmentPrefab, Owner()));
        const float share = static_cast<float>(index) / static_cast<float>(numberOfSegments);
        // On a tile 12 wide, three segments land at -0.5, 3.5 and 7.5. With a count of 0 the loop
        // is skipped, and so is the division.
        segments.back()->SetLocalPosition(Vec3(width * share + shift, 0, 0));
    }
}

void HoverboardObstacleGenerate::SpawnObstacles() {
    for (int segment = 0; segment < Count(segments); ++segment) {
        const int count = Random::Range(1, 3);
        // The blocked lanes are neighbours: each toss decides whether they begin here or further down.
        int first = 0;
        // The bound keeps the last blocked lane on the board. Two lanes start at 0 or 1 with equal
        // chance; a single one falls on lane 0 in half the cases and on 1 or 2 in a quarter each.
        while (first + count < HoverboardConfig::laneCount && !TossCoin())
            ++first;
        for (int index = 0; index < count; ++index)
            CreateObstacleOnLocal(index, segment, first + index);
    }
}

void HoverboardObstacleGenerate::CreateObstacleOnLocal(int /*obstacleIndex*/, int segmentIndex, int laneIndex) {
    if (laneIndex < 0 || laneIndex >= Count(laneObstacles) || laneObstacles[laneIndex].empty())
        return;
    const Ref<SceneObject> obstacle =
        Instantiate(Random::Pick(laneObstacles[laneIndex]), segments.at(segmentIndex)->Child(laneIndex));
    const float x = Random::Range(-horizontalOffset, horizontalOffset);
    const float y = Random::Range(-verticalOffset, verticalOffset);
    obstacle->SetLocalPosition(Vec3(x, y, 0));
    // Makes up for the scale of the tile above it: with a generator of scale 1 on a tile of scale
    // 2, the obstacle gets 0.5.
    obstacle->SetLocalScale(Vec3(Vec2(Owner().LocalScale()) / Vec2(ground->Owner().LocalScale()), 1));
}

}
