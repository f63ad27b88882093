/*
 * Opens and closes a panel by playing one tween forwards or in reverse, with isExpanded guarding
 * against a second start. While the cooldown is in use, OnFrame alone retracts the panel, and
 * Shrink merely shortens the wait.
 */
#include "ui/hud/ExpandablePanel.h"

#include "characters/animation/Tween2D.h"
#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void ExpandablePanel::Describe(Fields& fields) {
    fields("useCooldown", useCooldown);
    fields("retractCooldown", retractCooldown);
    fields.Operation("Expand", this, &ExpandablePanel::Expand);
    fields.Operation("Shrink", this, &ExpandablePanel::Shrink);
    fields.Operation("Toggle", this, &ExpandablePanel::Toggle);
}

void ExpandablePanel::OnCreated() {
    tween = GetComponent<Tween2D>();
}

void ExpandablePanel::Expand() {
    // One press can arrive as both pointer down and click; the second finds the flag set and does
    // nothing.
    if (std::exchange(isExpanded, true))
        return;
    curCooldown = retractCooldown;
    tween->StartTween(Tween2D::TweenDirection::Normal, Tween2D::TweenFrom::LastRecorded, 0);
}

void ExpandablePanel::Shrink() {
    constexpr float lastMoment = 0.05f;
    if (!isExpanded)
        return;
    // The panel still counts as expanded until the time runs out: with frames of 0.02 seconds,
    // 0.05 falls below zero on the third.
    if (useCooldown)
        curCooldown = lastMoment;
    else
        Retract();
}

void ExpandablePanel::Toggle() {
    if (isExpanded)
        Shrink();
    else
        Expand();
}

void ExpandablePanel::OnFrame() {
    if (!isExpanded || !useCooldown)
        return;
    curCooldown -= Time::Delta();
    if (curCooldown < 0)
        Retract();
}

void ExpandablePanel::Retract() {
    tween->StartTween(Tween2D::TweenDirection::Reversed, Tween2D::TweenFrom::LastRecorded, 1);
    isExpanded = false;
}

}
