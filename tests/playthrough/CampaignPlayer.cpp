#include "playthrough/CampaignPlayer.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "characters/movement/MobileObject.h"
#include "engine/Engine.h"
#include "engine/content/Scenes.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/inventory/ItemContainer.h"
#include "foundation/scenes/SceneManager.h"
#include "playthrough/Situation.h"
#include "quests/QuestManager.h"
#include "quests/pointers/ObjectivePointer.h"
#include "support/players/HubPlayer.h"
#include "support/players/HudPlayer.h"
#include "support/players/MenuPlayer.h"
#include "ui/UIManager.h"
#include "ui/popups/ItemPopupPages.h"
#include "ui/popups/ItemPopupsController.h"
#include "world/hub/TimeLabPropTrigger.h"
#include "world/loot/ItemDropEntity.h"
#include "world/loot/TreasureChestEntity.h"
#include "world/props/BreakableProp.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// The first quest that waits in this level, or else the first that waits anywhere.
Ref<QuestGraph> NextQuest() {
    std::vector<Ref<QuestGraph>> waiting = DataManager::Instance()->quests;
    std::erase_if(waiting, [](const auto& quest) { return !QuestManager::Instance()->IsQuestUnlocked(quest); });
    std::ranges::stable_partition(
        waiting, [](const auto& quest) { return quest->level == SceneManager::Instance()->currentLevel; });
    return waiting.empty() ? nullptr : waiting.front();
}

/// Something to go and get: a closed chest's lid, or a prize on the ground.
struct Treasure {
    std::string name;
    Vec2 place;
};

/// The closed chests of this region and the prizes that the opened ones have thrown out, nearest first.
std::vector<Treasure> TreasureHere() {
    std::vector<Treasure> treasure;
    std::set<std::string> chestsHere;
    for (const Ref<TreasureChestEntity>& chest : FindComponents<TreasureChestEntity>()) {
        chestsHere.insert(chest->ID());
        if (!chest->Opened()) {
            const Ref<TimeLabPropTrigger> lid = chest->Owner().GetComponentInChildren<TimeLabPropTrigger>();
            treasure.push_back({"chest " + chest->ID(), (lid ? lid->Owner() : chest->Owner()).Position2D()});
        }
    }
    for (const ChestDropInfo& drop : DataManager::Instance()->playerData.chestDropsOnGround) {
        if (chestsHere.contains(drop.chestId)) {
            treasure.push_back({fmt::format("{} from {} at ({:.2f}, {:.2f})", drop.itemDropName, drop.chestId,
                                            drop.position[0], drop.position[1]),
                                drop.GetPosition()});
        }
    }
    const Vec2 player = EntityManager::Instance()->PlayerPosition();
    std::ranges::sort(treasure, {}, [player](const Treasure& each) { return Distance(each.place, player); });
    return treasure;
}

/// Where the player stands to touch a treasure, and how near to that spot it has to come.
struct Touch {
    Vec2 spot;
    float within;
};

/// The spot nearest the player from which the player's body, which fits there, touches what lies at the place; the
/// place itself for a closed chest, or when there is no such spot. A prize may come down between a chest and a wall,
/// where only a player beside it can reach. The spots well inside the prize's area come first: from one at its rim,
/// a player who stops a little short does not touch it.
Touch SpotToTouch(Vec2 place, float touching) {
    constexpr int directions = 16;
    constexpr float lying = 0.1f;
    const Character& player = StartedGame::Player();
    const Ref<CircleCollider2D> body = player.GetComponent<CircleCollider2D>();
    const auto away = [place](const Ref<ItemDropEntity>& drop) { return Distance(drop->Owner().Position2D(), place); };
    const std::vector<Ref<ItemDropEntity>> drops = FindComponents<ItemDropEntity>();
    const Ref<ItemDropEntity> drop = drops.empty() ? nullptr : std::ranges::min(drops, {}, away);
    const Ref<CircleCollider2D> area = drop && away(drop) < lying ? drop->GetComponent<CircleCollider2D>() : nullptr;
    if (!body || !area)
        return {place, touching};
    const auto blocks = [&player](const Ref<Collider2D>& collider) {
        return !collider->IsTrigger() && &collider->Owner() != &player.Owner();
    };
    const Vec2 here = player.Owner().Position2D();
    const Vec2 target = place + area->Offset();
    const float reach = body->Radius() + area->Radius();
    for (const float share : {0.4f, 0.7f}) {
        std::optional<Vec2> best;
        for (int turn = 0; turn < directions; ++turn) {
            const float angle = glm::two_pi<float>() * static_cast<float>(turn) / directions;
            const Vec2 center = target + Vec2(std::cos(angle), std::sin(angle)) * reach * share;
            const Vec2 stand = center - body->Offset();
            if (std::ranges::none_of(Physics::OverlapCircle(center, body->Radius()), blocks) &&
                (!best || Distance(stand, here) < Distance(*best, here)))
                best = stand;
        }
        // Half of what is left of the reach, so that a player anywhere that near still touches it.
        if (best)
            return {*best, std::min(touching, reach * (1 - share) / 2)};
    }
    return {place, touching};
}

bool IsLineClear(Vec2 from, Vec2 to) {
    const Ref<SceneObject> player = StartedGame::Player().Owner();
    const RayFilter filter{.hitsAreas = false};
    return std::ranges::none_of(Physics::RaycastAll(from, to - from, Distance(from, to), filter),
                                [&player](const RayHit& hit) { return &hit.collider->Owner() != &*player; });
}

/// A free cell of the grid near the spot, from which the player can walk straight there: the nearest to the player.
/// The grid takes a cell that a chest stands in only in part as solid, and finds no way round the chest to the far
/// side of it.
std::optional<Vec2> CellBeside(Vec2 spot) {
    constexpr float near = 1.6f;
    const AStarGrid& grid = *SceneManager::Instance()->worldGrid;
    const Vec2 player = EntityManager::Instance()->PlayerPosition();
    std::optional<Vec2> best;
    for (const Brindlecove::Node& cell : grid.Nodes()) {
        const Vec2 center = grid.WorldPointFromNode(cell);
        if (!cell.isSolid && Distance(center, spot) < near && IsLineClear(center, spot) &&
            (!best || Distance(center, player) < Distance(*best, player)))
            best = center;
    }
    return best;
}

}

bool CampaignPlayer::GatherTreasure() {
    // Anything that asks for longer is left where it is, and the end of the campaign tells of it.
    constexpr float patienceSeconds = 30;
    constexpr float touching = 0.3f;
    constexpr float stepSeconds = 0.25f;
    const SceneManager& scenes = *SceneManager::Instance();
    if (!Situation::HasControl() || scenes.isInCombat || !scenes.IsWorldReady())
        return false;
    for (const Treasure& treasure : TreasureHere()) {
        float& tried = triedFor[treasure.name];
        if (tried > patienceSeconds || !wayfinder.KnowsWayTo(treasure.place))
            continue;
        const float start = Time::UnscaledNow();
        const Vec2 player = EntityManager::Instance()->PlayerPosition();
        if (const Ref<BreakableProp> prop = wayfinder.PropInTheWay(treasure.place)) {
            Break(*prop);
        } else if (const auto [spot, within] = SpotToTouch(treasure.place, touching); Distance(player, spot) > within) {
            const std::optional<Vec2> beside = spot == treasure.place ? std::nullopt : CellBeside(spot);
            if (!beside)
                wayfinder.Approach(spot, within);
            else if (IsLineClear(player, spot) || Distance(player, *beside) <= touching)
                std::ignore = walker.WalkTo(spot, within, stepSeconds);
            else
                wayfinder.Approach(*beside, touching);
        } else {
            // A lid does not notice a player who stood at it already: step back, and come again.
            constexpr float backingSeconds = 0.6f;
            walker.Steer(Vec2(0, -1));
            seat.game.Run(backingSeconds);
            walker.Steer(Vec2(0));
        }
        tried += Time::UnscaledNow() - start;
        return true;
    }
    return false;
}

std::vector<std::pair<std::string, Ref<RegionDef>>> ChestsOfTheGame() {
    std::vector<std::pair<std::string, Ref<RegionDef>>> chests;
    for (const Ref<LevelDef>& level : DataManager::Instance()->levelDefs) {
        for (const Ref<RegionDef>& region : level->regions) {
            const Ref<Scene> world = region ? Scenes::Find(region->scene.sceneName) : nullptr;
            for (const Ref<TreasureChestEntity>& chest :
                 world ? world->Root().GetComponentsInChildren<TreasureChestEntity>()
                       : std::vector<Ref<TreasureChestEntity>>())
                chests.emplace_back(chest->ID(), region);
        }
    }
    return chests;
}

bool CampaignPlayer::GatherLeftTreasure() {
    const auto frame = Time::FrameCount();
    const bool isGoingOn = GoForLeftTreasure();
    if (isGoingOn && Time::FrameCount() == frame)
        seat.game.Step();
    return isGoingOn;
}

bool CampaignPlayer::GoForLeftTreasure() {
    // Skills that came since may get at what was out of reach before.
    if (!std::exchange(isTouring, true))
        triedFor.clear();
    if (AttendToPrize())
        return true;
    if (!Situation::HasControl() || SceneManager::Instance()->isInCombat) {
        quests.MakeMove();
        return true;
    }
    if (GatherTreasure())
        return true;
    // What can be got at from here now has been got.
    SceneManager& scenes = *SceneManager::Instance();
    const SerializablePlayerData& data = DataManager::Instance()->playerData;
    std::vector<Ref<RegionDef>> regionsLeft;
    for (const auto& [id, region] : ChestsOfTheGame()) {
        const bool isLeft = !Contains(data.openedChests, id) ||
                            std::ranges::any_of(data.chestDropsOnGround,
                                                [&id](const ChestDropInfo& drop) { return drop.chestId == id; });
        if (isLeft)
            regionsLeft.push_back(region);
    }
    // The way to the rest may start elsewhere in the region, as from a ledge that a swing leads to.
    constexpr float atTheStart = 1.5f;
    const Vec2 start = scenes.GetMarkerPositionByLabel("default");
    if (Contains(regionsLeft, scenes.currentRegion) && !regionsRestarted.contains(scenes.currentRegion->Name())) {
        if (Distance(EntityManager::Instance()->PlayerPosition(), start) > atTheStart && wayfinder.KnowsWayTo(start)) {
            wayfinder.Approach(start, atTheStart);
        } else {
            regionsRestarted.insert(scenes.currentRegion->Name());
            triedFor.clear();
        }
        return true;
    }
    regionsGivenUp.insert(scenes.currentRegion->Name());
    const auto target = std::ranges::find_if(
        regionsLeft, [this](const Ref<RegionDef>& region) { return !regionsGivenUp.contains(region->Name()); });
    if (target == regionsLeft.end())
        return ClaimLeftReward();
    if (std::exchange(tourTarget, *target) != *target)
        triedFor.clear();
    if ((*target)->level != scenes.currentLevel) {
        TravelTowards(*(*target)->level);
    } else {
        const Ref<RegionDef> next = scenes.regionProcessor.GetNextRegionBetween(scenes.currentRegion, *target);
        const Vec2 exit = scenes.GetTransitionTriggerPositionByTargetRegion(next);
        if (const Ref<BreakableProp> prop = wayfinder.PropInTheWay(exit))
            Break(*prop);
        else
            wayfinder.Approach(exit, 0.3f);
    }
    return true;
}

void CampaignPlayer::Break(const BreakableProp& prop) {
    constexpr float reach = 1.4f;
    constexpr float aimTolerance = 35;
    const Character& player = StartedGame::Player();
    const Vec2 towards = prop.Owner().Position2D() - player.Owner().Position2D();
    if (glm::length(towards) > reach)
        return wayfinder.Approach(prop.Owner().Position2D(), reach);
    if (std::abs(DeltaAngle(AngleOf(player.characterMovement->facingDirection), AngleOf(towards))) > aimTolerance) {
        walker.Steer(Normalized(towards));
        walker.Steer(Vec2(0));
    }
    seat.Work(Key::Z, "buttonSouth", "Controls/Action");
}

bool CampaignPlayer::AttendToPrize() {
    using namespace UI::Menus;
    const Ref<ItemPopupsController> popups = UIManager::Instance() ? UIManager::Instance()->ItemDetails() : nullptr;
    if (!popups || !popups->IsOpen())
        return false;
    constexpr float glance = 0.5f;
    seat.game.Run(glance);
    // The page on top holds the selection.
    const Ref<SceneObject> selected = EventSystem::Current().Selected();
    for (const Ref<UIElement>& page : popups->Pages()) {
        if (!selected || !selected->IsInside(page->Owner()))
            continue;
        MenuPlayer menus(seat);
        const Ref<ItemDetailsPage> details = page.As<ItemDetailsPage>();
        if (page.As<AllCollectablesFoundPage>())
            menus.Choose("Claim reward");
        else if (details && details->ClaimButton()->Owner().ActiveInHierarchy())
            menus.Choose(page->Owner().Name() + "/Panel/Claim");
        else
            menus.Choose(page->Owner().Name() + "/Panel/Exit");
        break;
    }
    return true;
}

bool CampaignPlayer::ClaimLeftReward() {
    const auto claimed = DataManager::Instance()->GetClaimedRewards();
    for (const ItemSlot& slot : InventoryManager::Instance()->collectablesInventory->slots) {
        const Ref<CollectableItemDef> set = slot.itemDef.As<CollectableItemDef>();
        if (!set || !set->Reward() || slot.stackSize < set->maxStackSize || Contains(claimed, set->Reward()))
            continue;
        if (setsOpenedToClaim.insert(set->Name()).second) {
            // The details page, the reward page over it and the details again; then the hotbar that the use left open.
            HudPlayer hud(seat);
            hud.UseItem(*set);
            for (int pages = 0; pages < 4 && AttendToPrize(); ++pages) {
            }
            hud.CloseHotbar();
            return true;
        }
    }
    return false;
}

bool CampaignPlayer::BreakOut() {
    if (!Situation::HasControl() || SceneManager::Instance()->isInCombat)
        return false;
    // A game resumed beside a chest behind crates finds them back, and the player shut in with the chest.
    const auto pointer = UIManager::Instance()->questPointersRoot->GetComponentInChildren<ObjectivePointer>();
    const Ref<BreakableProp> prop = pointer ? wayfinder.PropInTheWay(pointer->pointTowardsPosition) : nullptr;
    if (prop)
        Break(*prop);
    return static_cast<bool>(prop);
}

void CampaignPlayer::MakeMove() {
    const auto frame = Time::FrameCount();
    if (AttendToPrize() || GatherTreasure() || BreakOut()) {
        // A step that found itself done already has to let the game go on.
        if (Time::FrameCount() == frame)
            seat.game.Step();
        return;
    }
    const bool isBetweenQuests = Situation::HasControl() && !QuestManager::Instance()->currentQuest;
    const Ref<QuestGraph> next = isBetweenQuests ? NextQuest() : nullptr;
    if (!next)
        quests.MakeMove();
    else if (next->level == SceneManager::Instance()->currentLevel)
        quests.Pursue(*next);
    else
        TravelTowards(*next->level);
}

void CampaignPlayer::TravelTowards(const LevelDef& level) {
    if (SceneManager::Instance()->currentLevel->Name() == "Level 0") {
        HubPlayer hub(seat);
        hub.Use("ChartTable");
        hub.ConfirmLevel(level.Name());
    } else {
        MenuPlayer menus(seat);
        menus.Pause();
        menus.Choose("To the lighthouse");
    }
}

}
