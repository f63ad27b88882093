/*
 * Common ground for the pins: finding the centre, drawing the line to it and keeping the pin
 * upright. Derived classes call CreateLine once and then UpdateLine and StandUpright as the pin
 * moves.
 */
#include "minigames/riddlebook/RBookPin.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void RBookPin::Describe(Fields& fields) {
    fields("lineMaterial", lineMaterial);
}

// Found by name, so the scene needs an object called exactly this; IsInFront and UpdateLine use it
// unchecked.
void RBookPin::OnCreated() {
    center = FindObject("CenterSphere");
}

// The line is an object of its own, not a child of the pin, and would otherwise outlive it.
void RBookPin::OnDeactivated() {
    if (line)
        Destroy(line->Owner());
}

bool RBookPin::IsInFront() const {
    // Smaller z is nearer the viewer: with the centre at 0, a pin at -3 is in front.
    return Owner().Position().z < center->Position().z;
}

void RBookPin::CreateLine(std::string name, Color color) {
    // The line tapers from the pin to a point at the sphere's centre.
    constexpr float widthAtPin = 0.07f;
    constexpr float widthAtCentre = 0.001f;
    line = CreateObject(std::move(name))->AddComponent<LineRenderer>();
    line->Owner().SetPosition(Owner().Position());
    line->material = lineMaterial;
    line->startWidth = widthAtPin;
    line->endWidth = widthAtCentre;
    line->colorGradient.colorKeys = {{color, 0}, {color, 1}};
    UpdateLine();
}

void RBookPin::UpdateLine() {
    using AlphaKeys = std::vector<Gradient::AlphaKey>;
    static const AlphaKeys front{{0.35f, 0}, {0.1f, 1}};
    static const AlphaKeys back{{0.15f, 0}, {0.05f, 1}};
    if (!line)
        return;
    line->colorGradient.alphaKeys = IsInFront() ? front : back;
    line->SetEnds(Owner().Position(), center->Position());
}

void RBookPin::StandUpright() {
    const Vec3 outwards = Normalized(Owner().Position() - father->Position());
    const Quat rotation = Owner().Rotation();
    // Applies the shortest turn from the present up axis to the outward one, in world space, which
    // avoids needless spin. A pin at its holder's position has no outward direction and keeps its
    // rotation.
    if (outwards != Vec3(0))
        Owner().SetRotation(glm::normalize(Quat(rotation * Vec3(0, 1, 0), outwards) * rotation));
}

void RBookPin::SpawnEffect(const Ref<Template>& effect) {
    Instantiate(effect, Owner())->SetLocalPosition(Vec3(0));
}

}
