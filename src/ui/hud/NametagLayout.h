#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace Brindlecove {

class Nametag;

/// Keeps the names over people's heads readable: each stays over its head where it can, and otherwise moves the
/// shortest way to a place beside its person, inside the screen, that is clear of the on-screen buttons, of the faces
/// and of the names already placed. A name shows only while its person's face does, and while there is such a place.
/// The player's name is placed first, then the others from the nearest to the player.
class NametagLayout : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Between a name and the screen's edge, a button or another name, in canvas units.
    float clearance = 6;
    /// How much of the way to its new place a name goes in a frame.
    float shareEachFrame = 0.35f;

protected:
    /// Late, so that the camera and the names have followed the people.
    void OnLateFrame() override;

private:
    /// The shift, in screen pixels, that puts the rect where it is free and overlaps `near`, or none when nothing
    /// near is.
    static std::optional<Engine::Vec2> FreeShift(const Engine::Rect& natural, Engine::Vec2 previous,
                                                 const Engine::Rect& screen, const std::vector<Engine::Rect>& taken,
                                                 const Engine::Rect& near);
};

}
