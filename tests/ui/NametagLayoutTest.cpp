#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "support/StartedGame.h"
#include "ui/UIManager.h"
#include "ui/hud/Nametag.h"
#include "ui/hud/OnScreenControlsSystem.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// What is wrong with the names on the screen now: one cut by the screen's edge, under a button, or on another name.
std::vector<std::string> NameFaults() {
    const Rect screen{Vec2(0), Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()))};
    const std::vector<Rect> buttons = UIManager::Instance()->onScreenControlsSystem->ButtonRects();
    std::vector<std::pair<std::string, Rect>> shown;
    for (const Ref<Character>& character : EntityManager::Instance()->characters) {
        if (!character || !character->nametag || !character->nametag->Owner().ActiveInHierarchy())
            continue;
        const Rect drawn = character->nametag->ScreenRect();
        // Someone out of sight.
        const Vec2 feet = Camera::Main()->WorldToScreenPoint(character->Owner().Position2D());
        if (!character->nametag->NaturalScreenRect().Overlaps(screen) && !screen.Contains(feet))
            continue;
        shown.emplace_back(character->displayName, drawn);
    }
    std::vector<std::string> faults;
    for (const auto& [name, drawn] : shown) {
        if (drawn.min.x < 0 || drawn.min.y < 0 || drawn.max.x > screen.max.x || drawn.max.y > screen.max.y)
            faults.push_back(name + " is cut by the edge");
        for (const Rect& button : buttons) {
            if (drawn.Overlaps(button))
                faults.push_back(name + " is under a button");
        }
        for (const auto& [other, its] : shown) {
            if (name < other && drawn.Overlaps(its))
                faults.push_back(name + " is on " + other);
        }
    }
    return faults;
}

// The player stands on each person of the first quests' regions, and well below, above and to each side of them, so
// that the person comes to the screen's edges and its corners with their buttons.
TEST(NametagLayout, NamesStayClearOfTheEdgesTheButtonsAndEachOther) {
    StartedGame game;
    SceneManager& scenes = *SceneManager::Instance();
    int looks = 0;
    for (const char* region : {"Workshop", "Yard", "Quay", "Market", "Dunes"}) {
        scenes.GoToRegion(Content::Load<RegionDef>(std::string("Assets/Regions/") + region), "default");
        game.AwaitArrival();
        std::vector<Ref<Character>> people;
        for (const Ref<Character>& character : EntityManager::Instance()->characters) {
            if (character && character.Get() != &StartedGame::Player() && character->nametag)
                people.push_back(character);
        }
        for (const Ref<Character>& person : people) {
            for (const Vec2& offset :
                 {Vec2(0), Vec2(0.4f, 0), Vec2(0, -2.6f), Vec2(0, -3), Vec2(0, -3.4f), Vec2(0, 3.2f), Vec2(8, 0),
                  Vec2(-8, 0), Vec2(-7.5f, -3), Vec2(7.5f, -3), Vec2(7.5f, 3.2f)}) {
                StartedGame::Player().Owner().SetPosition(person->Owner().Position2D() + offset);
                game.Run(1.5f);
                ++looks;
                for (const std::string& fault : NameFaults())
                    ADD_FAILURE() << fault << " in the " << region << " with the player by " << person->displayName
                                  << fmt::format(" at ({}, {})", offset.x, offset.y);
            }
        }
    }
    EXPECT_GE(looks, 50);
}

}
}
