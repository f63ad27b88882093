#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/animation/SpriteSkin.h"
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

/// Where the renderers of the character that pass are drawn on the screen together.
template <typename Passes>
Rect DrawnOnScreen(const Character& character, Passes passes) {
    std::optional<Rect> drawn;
    for (const Ref<Renderer>& renderer : character.Owner().GetComponentsInChildren<Renderer>()) {
        if (!renderer->Owner().ActiveInHierarchy() || !passes(*renderer))
            continue;
        const Rect part = renderer->Bounds();
        const Vec2 one = Camera::Main()->WorldToScreenPoint(part.min);
        const Vec2 other = Camera::Main()->WorldToScreenPoint(part.max);
        const Rect onScreen{glm::min(one, other), glm::max(one, other)};
        drawn = drawn ? Rect{glm::min(drawn->min, onScreen.min), glm::max(drawn->max, onScreen.max)} : onScreen;
    }
    return drawn.value_or(Rect{});
}

Rect BodyOnScreen(const Character& character) {
    return DrawnOnScreen(character, [](const Renderer&) { return true; });
}

/// The face with the hair and the hat: what the rig draws on its head bone.
Rect HeadOnScreen(const Character& character) {
    return DrawnOnScreen(character, [](const Renderer& renderer) {
        if (const Ref<SpriteSkin> skin = renderer.GetComponent<SpriteSkin>();
            skin && (skin->bone == "head" || skin->bone == "eyes"))
            return true;
        for (Ref<SceneObject> object = renderer.Owner().Parent(); object; object = object->Parent()) {
            if (object->Name() == "head")
                return true;
        }
        return renderer.Owner().Name() == "head";
    });
}

float ShareOnScreen(const Rect& rect, const Rect& screen) {
    const Vec2 size = glm::max(glm::min(rect.max, screen.max) - glm::max(rect.min, screen.min), Vec2(0));
    return rect.Width() * rect.Height() > 0 ? size.x * size.y / (rect.Width() * rect.Height()) : 0.f;
}

/// What is wrong with the names now: one cut by the screen's edge, under a button or a panel of the HUD, on another
/// name or on a face, away from its person, shown for someone of whom too little is in sight to tell who it is, or
/// left out for someone whose face is in sight.
std::vector<std::string> NameFaults() {
    const Rect screen{Vec2(0), Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()))};
    const std::vector<Rect> buttons = UIManager::Instance()->onScreenControlsSystem->ButtonRects();
    const std::vector<Rect> panels = UIManager::Instance()->onScreenControlsSystem->PanelRects();
    std::vector<std::string> faults;
    std::vector<std::pair<std::string, Rect>> shown;
    std::vector<std::pair<std::string, Rect>> heads;
    for (const Ref<Character>& character : EntityManager::Instance()->characters) {
        if (!character || !character->nametag || !character->nametag->Owner().ActiveInHierarchy())
            continue;
        const Rect drawn = character->nametag->ScreenRect();
        const Rect body = BodyOnScreen(*character);
        const Rect head = HeadOnScreen(*character);
        if (body.Overlaps(screen))
            heads.emplace_back(character->displayName, head);
        if (!character->nametag->InView() || !drawn.Overlaps(screen)) {
            if (ShareOnScreen(head, screen) >= 1)
                faults.push_back(character->displayName + "'s face is in sight but not the name");
            continue;
        }
        if (ShareOnScreen(head, screen) < 0.25f)
            faults.push_back(character->displayName + "'s name shows with too little of them in sight");
        const float reach = drawn.Height();
        if (!drawn.Overlaps(Rect{body.min - reach, body.max + reach}))
            faults.push_back(character->displayName + "'s name is away from them");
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
        for (const auto& [whose, head] : heads) {
            if (drawn.Overlaps(head))
                faults.push_back(name + " is on " + whose + "'s face or hat");
        }
    }
    return faults;
}

// The player stands on each person of the first quests' regions, in front of them as to talk, and well below, above
// and to each side of them, so that the person comes to the screen's edges and its corners with their buttons and
// panels, under the objective's banner, half out of sight by the feet or the hair, and just out of sight.
TEST(NametagLayout, NamesStayClearOfTheEdgesTheButtonsAndEachOther) {
    StartedGame game;
    SceneManager& scenes = *SceneManager::Instance();
    const auto people = [] {
        std::vector<Ref<Character>> found;
        for (const Ref<Character>& character : EntityManager::Instance()->characters) {
            if (character && character.Get() != &StartedGame::Player() && character->nametag)
                found.push_back(character);
        }
        return found;
    };
    int looks = 0;
    for (const char* region : {"Workshop", "Yard", "Quay", "Market", "Dunes"}) {
        const auto enter = [&] {
            scenes.GoToRegion(Content::Load<RegionDef>(std::string("Assets/Regions/") + region), "default");
            game.AwaitArrival();
        };
        enter();
        std::vector<std::string> names;
        for (const Ref<Character>& person : people())
            names.push_back(person->displayName);
        for (const std::string& name : names) {
            for (const Vec2& offset :
                 {Vec2(0),       Vec2(0.4f, 0), Vec2(0, -2.6f),   Vec2(0, -3),       Vec2(0, -3.4f),   Vec2(0, 3.2f),
                  Vec2(8, 0),    Vec2(-8, 0),   Vec2(-7.5f, -3),  Vec2(7.5f, -3),    Vec2(7.5f, 3.2f), Vec2(6, -4.2f),
                  Vec2(0, 5.6f), Vec2(0, 6.2f), Vec2(0, -0.6f),   Vec2(0.5f, -0.8f), Vec2(0, -4.4f),   Vec2(0, -4.9f),
                  Vec2(0, 4.4f), Vec2(0, 5),    Vec2(6.5f, -1.2f)}) {
                // A spot in an exit takes the player out of the region: such a look is void, and the next begins
                // back in it.
                const auto here = [&] {
                    const std::vector<Ref<Character>> present = people();
                    const auto found =
                        std::ranges::find(present, name, [](const Ref<Character>& one) { return one->displayName; });
                    return found == present.end() ? Ref<Character>() : *found;
                };
                if (!here())
                    enter();
                const Ref<Character> person = here();
                ASSERT_TRUE(person) << name << " is not in the " << region;
                StartedGame::Player().Owner().SetPosition(person->Owner().Position2D() + offset);
                // Long enough for the camera to settle on the new spot, and the names with it.
                game.Run(3);
                if (!person)
                    continue;
                ++looks;
                for (const std::string& fault : NameFaults())
                    ADD_FAILURE() << fault << " in the " << region << " with the player by " << name
                                  << fmt::format(" at ({}, {})", offset.x, offset.y);
            }
        }
    }
    EXPECT_GE(looks, 50);
}

}
}
