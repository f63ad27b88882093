#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace Brindlecove::Engine {
class CircleCollider2D;
class CursorTarget;
class Sprite;
class SpriteRenderer;
}

namespace Brindlecove {

class LTrappingAnimalController;
class LTrappingMazeRoom;

/// The places beside an animal to which the keys and a gamepad take the cursor: a light there shoos the animal straight
/// away from it. When the animal comes to rest, a place is offered for each doorway of its room that it can be sent
/// through, set behind it at the distance from which its flight ends in the next room; the one on the way to the sea
/// shows its own mark, an arrow the way that the animal will run. Where the animal does not stand in line with that
/// doorway, that place first sends it across its room to where it does and a light behind it would see it, past the
/// rock and the other animals; one on the edge of its body nudges out an animal wedged against the rock. Only where no
/// doorway can be reached at all do the places stand around the animal, each as far out on its side as a light may
/// stand and moved in from the rock until the light would see it. They are set anew when another animal runs off or
/// comes to rest, which may have stood in a light's way or come to stand in it. None are offered while the animal runs
/// or once it is rescued. A place that is offered shows its mark while the keys or a gamepad move the cursor; one who
/// points freely sees none.
class LTrappingLightPlaces : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Whether a light on this place sends the animal on its way to the sea.
    bool LeadsOnward(const Engine::CursorTarget& place) const;

    /// The nearest that a place comes to the animal: outside its body, which a sight line that starts inside it misses.
    float nearest = 0.35f;
    /// The mark of the place that leads on toward the sea; it points the way that the animal will run.
    Engine::Ref<Engine::Sprite> onwardMark;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    struct Place {
        Engine::Ref<Engine::CursorTarget> target;
        /// Its mark, when it has one.
        Engine::Ref<Engine::SpriteRenderer> mark;
        /// From the animal, in world units: neither its wobble nor its facing moves a place.
        Engine::Vec2 farthest;
        Engine::Vec2 offset;
        bool onward = false;
    };

    /// Where a light may stand, and how well: the lower the cost, the nearer its run ends to where it is meant to.
    struct Light {
        Engine::Vec2 spot;
        float cost;
    };

    void Settle(const LTrappingAnimalController& animal);
    /// Offers the places that send the animal through the doorways of its room; false when none leads onward.
    bool AimThroughDoorways(const LTrappingAnimalController& animal);
    /// Where a light sends the animal straight from a point to another, with its flight ending within `tolerance` of
    /// it; none when the rock stands in the way or no light can.
    std::optional<Light> SpotSending(const LTrappingAnimalController& animal, Engine::Vec2 from, Engine::Vec2 to,
                                     float tolerance) const;
    /// The places on every side, for an animal that no doorway can be reached from.
    void Surround(const LTrappingAnimalController& animal);
    void Follow();
    bool Sees(Engine::Vec2 from, const LTrappingAnimalController& animal) const;
    /// Whether another animal stands between a light there and this one once it has run to the stop, as a light's
    /// sight line would find.
    bool HiddenByAnother(Engine::Vec2 spot, Engine::Vec2 stop, const LTrappingAnimalController& animal) const;
    /// Whether a light there would also startle another animal.
    bool StartlesAnother(Engine::Vec2 from) const;
    /// Whether a body of this radius goes from one point to the other without touching the rock.
    bool IsClear(Engine::Vec2 from, Engine::Vec2 to, float radius) const;
    bool InTheRock(Engine::Vec2 point) const;
    Engine::LayerMask Rock() const;
    void ShowMarks();
    /// The other animals of the maze, found again only when the maze's list changes.
    const std::vector<Engine::Ref<LTrappingAnimalController>>& Others();

    std::vector<Place> places;
    Engine::Ref<LTrappingAnimalController> self;
    Engine::Ref<Engine::CircleCollider2D> body;
    /// As `Others` last found them, before the places are set.
    std::vector<Engine::Ref<LTrappingAnimalController>> others;
    Engine::Ref<Engine::Sprite> plainMark;
    Engine::LayerMask sight;
    /// How far a light's sight reaches.
    float reach = 0;
    bool wasWaiting = false;
    /// How many of the other animals waited in the last frame.
    int othersThatWaited = 0;
    /// Whether a mark may be showing; the first frame finds out.
    bool showsMarks = true;
};

}
