#include "quests/pointers/ObjectivePointer.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestGraph.h"
#include "quests/QuestManager.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "ui/UIManager.h"
#include "ui/hud/Nametag.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// In canvas units.
constexpr float liftAbovePlayer = 50;
constexpr float fadeDistance = 300;

/// An exit that was not found is reported at the origin.
constexpr float originTolerance = 1e-5f;

/// A face lies under the name that floats over it; in world units.
constexpr float faceHeight = 1;

/// The name over a person's head and the face beneath it, on the screen.
std::optional<Rect> HeadOf(const Character& character, float pixelsPerUnit) {
    if (!character.nametag || !character.nametag->Owner().ActiveInHierarchy())
        return std::nullopt;
    Rect head = character.nametag->ScreenRect();
    head.min.y -= faceHeight * pixelsPerUnit;
    return head;
}

/// The whole figure on the screen, from the name over the head to the feet; the shadow on the ground is left out.
std::optional<Rect> FigureOf(const Character& character, const Camera& camera, float pixelsPerUnit) {
    std::optional<Rect> figure = HeadOf(character, pixelsPerUnit);
    const Ref<SortingGroup> rig = character.Owner().GetComponentInChildren<SortingGroup>();
    if (!rig)
        return figure;
    for (const Ref<SpriteRenderer>& part : rig->Owner().GetComponentsInChildren<SpriteRenderer>()) {
        if (!part->IsActiveAndEnabled() || part->color.a <= 0 || part->Owner().Name() == "shadow")
            continue;
        const Rect bounds = part->Bounds();
        const Rect drawn{camera.WorldToScreenPoint(bounds.min), camera.WorldToScreenPoint(bounds.max)};
        figure = figure ? Rect{glm::min(figure->min, drawn.min), glm::max(figure->max, drawn.max)} : drawn;
    }
    return figure;
}

bool IsSideQuestStart(const Ref<QuestEventNode>& node) {
    return node.As<QuestStart>() && node->Quest()->isSideQuest;
}

}

void ObjectivePointer::Describe(Fields& fields) {
    fields("primaryArrow", primaryArrow);
    fields("secondaryArrow", secondaryArrow);
}

void ObjectivePointer::Initialize() {
    arrowRenderer = GetComponentInChildren<Image>();
    arrowReach = arrowRenderer->Owner().LocalPosition().x;
    arrowRenderer->SetColor(Color::White().WithAlpha(0));
    if (!nodeReference || !nodeReference->IsActive() || !nodeReference.As<IWorldPosition>())
        return Destroy(Owner());

    const SceneManager& scenes = *SceneManager::Instance();
    nodeWorldPosition = nodeReference.As<IWorldPosition>();
    isThroughTheChart = UIManager::Instance()->IsLedThroughTheChart(nodeReference);
    isInTargetRegion = scenes.currentRegion == PlaceRegion();
    if (!Contains(scenes.currentLevel->regions, PlaceRegion()))
        return Destroy(Owner());

    arrowRenderer->SetSprite(IsPrimary() ? primaryArrow : secondaryArrow);
    arrowRenderer->SetNativeSize();
    arrowRenderer->SetColor(Color::White());
    if (isInTargetRegion)
        AimAtPlace();
    else if (!AimAtExit())
        Destroy(Owner());
}

bool ObjectivePointer::IsDrawnAt(Vec2 screenPoint) const {
    return arrowRenderer && arrowRenderer->IsActiveAndEnabled() && arrowRenderer->GetColor().a > 0 &&
           arrowRenderer->GetRectTransform().ContainsScreenPoint(screenPoint);
}

bool ObjectivePointer::IsPrimary() const {
    if (nodeReference.As<QuestStart>())
        return !IsSideQuestStart(nodeReference);
    return UIManager::Instance()->questPointersCount == 1;
}

Ref<RegionDef> ObjectivePointer::PlaceRegion() const {
    return isThroughTheChart ? UIManager::Instance()->chartRegion : nodeWorldPosition->GetRegionDef();
}

Ref<CharacterDef> ObjectivePointer::TargetCharacter() const {
    return isThroughTheChart ? nullptr : nodeWorldPosition->GetTargetCharacter();
}

void ObjectivePointer::AimAtPlace() {
    const SceneManager& scenes = *SceneManager::Instance();
    const std::string& label =
        isThroughTheChart ? UIManager::Instance()->chartMarker : nodeWorldPosition->GetPositionMarker();
    const Ref<CharacterDef> character = TargetCharacter();
    Vec2 place = scenes.GetMarkerPositionByLabel(label);
    if (character)
        scenes.TryGetPositionInScene(place, label, character);
    pointTowardsPosition = Vec3(place, 0);
}

bool ObjectivePointer::AimAtExit() {
    SceneManager& scenes = *SceneManager::Instance();
    const Ref<RegionDef> next = scenes.regionProcessor.GetNextRegionBetween(scenes.currentRegion, PlaceRegion());
    pointTowardsPosition = scenes.GetTransitionTriggerPositionByTargetRegion(next);
    return glm::length(pointTowardsPosition) >= originTolerance;
}

void ObjectivePointer::OnLateFrame() {
    const Ref<EntityManager> entities = EntityManager::Instance();
    const Ref<Camera> camera = Camera::Main();
    if (!nodeWorldPosition || !entities || !entities->playerCharacter || !camera)
        return;
    const bool isSideQuestStart = IsSideQuestStart(nodeReference);
    if (isSideQuestStart && !isInTargetRegion)
        return DestroyNow(Owner());
    // Characters walk about.
    if (isInTargetRegion && TargetCharacter())
        AimAtPlace();

    const float pixelsPerUnit = Canvas::ScaleFactor();
    const Vec3 player = camera->WorldToScreenPoint(Physics::DrawnPosition(entities->playerCharacter->Owner()));
    const float worldPixels = camera->PixelsPerUnit();
    const Vec3 origin = player + Vec3(0, liftAbovePlayer * pixelsPerUnit, 0);
    const float strength = PlaceAt(origin, *camera, isSideQuestStart);
    // Close to the person it leads to, the arrow comes in towards the player until it is off them; where that will not
    // do, they are in plain view and it is not seen.
    constexpr float stride = 10;
    constexpr float shortestShare = 0.3f;
    SceneObject& arrow = arrowRenderer->Owner();
    const float shortest = arrowReach * shortestShare;
    const Vec3 clearOfFaces = arrow.LocalPosition();
    if (IsOnTarget(*camera, worldPixels)) {
        // Coming in, it keeps off the faces that it went out round: the player's own, and a friend's beside them.
        const std::vector<Rect> faces = FacesInTheWay(*entities->playerCharacter, worldPixels);
        const auto isClear = [&] { return !IsOnTarget(*camera, worldPixels) && !IsOnAnyOf(faces); };
        while (!isClear() && arrow.LocalPosition().x - stride >= shortest)
            arrow.SetLocalPosition(arrow.LocalPosition() - Vec3(stride, 0, 0));
        if (!isClear())
            arrow.SetLocalPosition(clearOfFaces);
    }
    arrowRenderer->SetAlpha(IsOnTarget(*camera, worldPixels) ? 0 : strength);
}

bool ObjectivePointer::IsOnAnyOf(const std::vector<Rect>& rects) const {
    const Rect drawn = arrowRenderer->GetRectTransform().ScreenRect();
    return std::ranges::any_of(rects, [&drawn](const Rect& rect) { return drawn.Overlaps(rect); });
}

float ObjectivePointer::PlaceAt(Vec3 origin, const Camera& camera, bool isSideQuestStart) {
    const float pixelsPerUnit = Canvas::ScaleFactor();
    const Vec3 toTarget = camera.WorldToScreenPoint(pointTowardsPosition) - origin;
    Owner().SetPosition(Vec2(origin));
    Owner().SetAngle(AngleOf(toTarget));
    // The arrow of a side quest is only a hint, so it fades with distance as well.
    const float reach = glm::length(toTarget) / pixelsPerUnit / fadeDistance;
    const float strength = isSideQuestStart && reach > 1 ? 1 / reach : std::min(reach, 1.f);
    Owner().SetLocalScale(Vec2(strength));
    KeepOffFaces(*EntityManager::Instance()->playerCharacter, camera.PixelsPerUnit());
    return strength;
}

std::vector<Rect> ObjectivePointer::FacesInTheWay(const Character& player, float pixelsPerUnit) const {
    // In canvas units.
    constexpr float clearance = 8;
    const float margin = clearance * Canvas::ScaleFactor();
    std::vector<Rect> inTheWay;
    // The player's own face too, which an arrow that points up from their middle would cover.
    if (const std::optional<Rect> head = HeadOf(player, pixelsPerUnit))
        inTheWay.push_back({head->min - margin, head->max + margin});
    const Ref<CharacterDef> target = TargetCharacter();
    for (const Ref<Character>& other : EntityManager::Instance()->characters) {
        // The arrow on the face of the person it points at fades instead: it has found them.
        if (!other || other.Get() == &player || (target && other->characterDef == target))
            continue;
        if (const std::optional<Rect> head = HeadOf(*other, pixelsPerUnit))
            inTheWay.push_back({head->min - margin, head->max + margin});
    }
    return inTheWay;
}

void ObjectivePointer::KeepOffFaces(const Character& player, float pixelsPerUnit) {
    // The name floats over the head, just where an arrow that points up would be, and a friend or the person asked
    // for often stands beside the player: the arrow goes out round them.
    constexpr float stride = 10;
    constexpr int mostStrides = 40;
    SceneObject& arrow = arrowRenderer->Owner();
    arrow.SetLocalPosition(Vec3(arrowReach, 0, 0));
    const std::vector<Rect> inTheWay = FacesInTheWay(player, pixelsPerUnit);
    for (int step = 1; step <= mostStrides && IsOnAnyOf(inTheWay); ++step)
        arrow.SetLocalPosition(Vec3(arrowReach + stride * static_cast<float>(step), 0, 0));
}

bool ObjectivePointer::IsOnTarget(const Camera& camera, float pixelsPerUnit) const {
    const Ref<CharacterDef> target = TargetCharacter();
    if (!target)
        return false;
    const Rect arrow = arrowRenderer->GetRectTransform().ScreenRect();
    for (const Ref<Character>& other : EntityManager::Instance()->characters) {
        if (!other || other->characterDef != target)
            continue;
        if (const std::optional<Rect> figure = FigureOf(*other, camera, pixelsPerUnit);
            figure && figure->Overlaps(arrow))
            return true;
    }
    return false;
}

}
