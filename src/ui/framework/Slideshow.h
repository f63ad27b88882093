/*
 * Holds the settings and images of a show that runs by itself from OnBegin, until Stop or, without
 * looping, the end of one round.
 */
#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Image;
}

namespace Brindlecove::Behaviors {

/// Cross-fades from each of its images to the next.
class Slideshow : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void Stop() { StopAllRoutines(); }

    /// Both in seconds.
    int Duration() const { return _duration; }
    int FadeDuration() const { return _fadeDuration; }
    bool Loop() const { return _loop; }
    bool Random() const { return _randomOrder; }

    // Must not be empty, as OnBegin reads the first. Shuffling reorders this very list.
    std::vector<Engine::Ref<Engine::Image>> Images;

protected:
    void OnBegin() override;

private:
    void Shuffle();
    Engine::Routine Slide();

    // Counted from the start of one fade to the next, so the fade is part of it.
    int _duration = 5;
    int _fadeDuration = 1;
    bool _loop = true;
    bool _randomOrder = true;
};

}
