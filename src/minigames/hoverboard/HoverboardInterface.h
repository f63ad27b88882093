#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/help/MinigameHelpSystem.h"

namespace Brindlecove {

class HoverboardPlayerController;

/// A control on the screen that moves the board by one lane.
class HoverboardLane : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ChangeLane();

    /// 1 is up, and any other is down.
    int laneID = 0;

protected:
    void OnBegin() override;

private:
    Engine::Ref<HoverboardPlayerController> board;
};

/// Slides a marker along a bar to show how much of the run is done.
class HoverboardProgressUI : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> playerPoint;
    Engine::Ref<Engine::Image> playerTotalPath;
    /// Labels that keep their authored text.
    Engine::Ref<Engine::Text> progressText_meters;
    Engine::Ref<Engine::Text> progressText_percent;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    void ShowProgress(float share);

    float pathWidth = 0;
};

/// Points at the two lanes that the board is not on: at the start, and after a long time without a change of lane.
class HoverboardHelpSystem : public MinigameHelpSystem {
protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    void ShowOtherLanes();

    Engine::Ref<HoverboardPlayerController> board;
};

}
