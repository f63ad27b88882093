#include "ui/notifications/Banners.h"

#include "characters/animation/Tween2D.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace Brindlecove::UI {

using namespace Engine;

using enum Tween2D::TweenDirection;
using enum Tween2D::TweenFrom;

void LevelNameNotification::Describe(Fields& fields) {
    fields("_onScreenDuration", _onScreenDuration);
    fields("_tween", _tween);
    fields("_levelName", _levelName);
}

Routine LevelNameNotification::Announce(std::string name) {
    constexpr float leadSeconds = 0.1f;
    _levelName->SetText(std::move(name));
    co_await Seconds(leadSeconds);
    _tween->StartTween(Normal, LastRecorded, 0);
    co_await Seconds(_onScreenDuration);
    _tween->StartTween(Reversed, LastRecorded, 1);
}

void ObjectiveNotification::Describe(Fields& fields) {
    fields("_tween", _tween);
    fields("_title", _title);
    fields("_description", _description);
}

void ObjectiveNotification::Show(const std::string& title, const std::string& description) {
    if (!title.empty())
        _title->SetText(title);
    if (!description.empty())
        _description->SetText(description);
    _tween->StartTween(Normal, LastRecorded, 0);
}

void ObjectiveNotification::Hide() {
    _tween->StartTween(Reversed, LastRecorded, 0);
}

}
