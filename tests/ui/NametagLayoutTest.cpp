#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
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

/// Where the character's body is drawn on the screen.
Rect BodyOnScreen(const Character& character) {
    std::optional<Rect> body;
    for (const Ref<Renderer>& renderer : character.Owner().GetComponentsInChildren<Renderer>()) {
        if (!renderer->Owner().ActiveInHierarchy())
            continue;
        const Rect part = renderer->Bounds();
        const Vec2 one = Camera::Main()->WorldToScreenPoint(part.min);
        const Vec2 other = Camera::Main()->WorldToScreenPoint(part.max);
        const Rect onScreen{glm::min(one, other), glm::max(one, other)};
        body = body ? Rect{glm::min(body->min, onScreen.min), glm::max(body->max, onScreen.max)} : onScreen;
    }
    return body.value_or(Rect{});
}

/// What is wrong with the names now: one cut by the screen's edge, under a button or a panel of the HUD, on another
/// name, or brought onto the screen for someone out of sight.
std::vector<std::string> NameFaults() {
    const Rect screen{Vec2(0), Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()))};
    const std::vector<Rect> buttons = UIManager::Instance()->onScreenControlsSystem->ButtonRects();
    const std::vector<Rect> panels = UIManager::Instance()->onScreenControlsSystem->PanelRects();
    std::vector<std::string> faults;
    std::vector<std::pair<std::string, Rect>> shown;
    for (const Ref<Character>& character : EntityManager::Instance()->characters) {
        if (!character || !character->nametag || !character->nametag->Owner().ActiveInHierarchy())
            continue;
        const Rect drawn = character->nametag->ScreenRect();
        if (!BodyOnScreen(*character).Overlaps(screen)) {
            if (character->nametag->ScreenShift() != Vec2(0))
                faults.push_back(character->displayName + " is out of sight but the name is moved");
            continue;
        }
        shown.emplace_back(character->displayName, drawn);
    }
    for (const auto& [name, drawn] : shown) {
        if (drawn.min.x < 0 || drawn.min.y < 0 || drawn.max.x > screen.max.x || drawn.max.y > screen.max.y)
            faults.push_back(name + " is cut by the edge");
        for (const Rect& button : buttons) {
            if (drawn.Overlaps(button))
                faults.push_back(name + " is under a button");
        }
        for (const Rect& panel : panels) {
            if (drawn.Overlaps(panel))
                faults.push_back(name + " is under a panel of the HUD");
        }
        for (const auto& [other, its] : shown) {
            if (name < other && drawn.Overlaps(its))
                faults.push_back(name + " is on " + other);
        }
    }
    return faults;
}

// The player stands on each person of the first quests' regions, and well below, above and to each side of them, so
// that the person comes to the screen's edges and its corners with their buttons and panels, and just out of sight.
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
            for (const Vec2& offset : {Vec2(0), Vec2(0.4f, 0), Vec2(0, -2.6f), Vec2(0, -3), Vec2(0, -3.4f),
                                       Vec2(0, 3.2f), Vec2(8, 0), Vec2(-8, 0), Vec2(-7.5f, -3), Vec2(7.5f, -3),
                                       Vec2(7.5f, 3.2f), Vec2(6, -4.2f), Vec2(0, 5.6f), Vec2(0, 6.2f)}) {
                StartedGame::Player().Owner().SetPosition(person->Owner().Position2D() + offset);
                // Long enough for the camera to settle on the new spot, and the names with it.
                game.Run(3);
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
