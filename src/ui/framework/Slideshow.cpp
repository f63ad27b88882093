/*
 * Runs the show as one routine: the images are shuffled if asked, hidden, and the first faded in
 * before Slide starts to wait and cross-fade in list order. The order is drawn once, so later
 * rounds repeat it.
 */
#include "ui/framework/Slideshow.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/Image.h"

namespace Brindlecove::Behaviors {

using namespace Engine;

void Slideshow::Describe(Fields& fields) {
    fields("_duration", _duration);
    fields("_fadeDuration", _fadeDuration);
    fields("_loop", _loop);
    fields("_randomOrder", _randomOrder);
    fields("Images", Images);
    fields.Operation("Stop", this, &Slideshow::Stop);
}

void Slideshow::Validate(Validator& validator) const {
    validator.Require(!Images.empty(), "a slideshow needs images");
}

void Slideshow::OnBegin() {
    if (_randomOrder)
        Shuffle();
    for (const Ref<Image>& image : Images)
        image->CrossFadeAlpha(0, 0, true);
    Images.at(0)->CrossFadeAlpha(1, _fadeDuration, false);
    StartRoutine(Slide());
}

void Slideshow::Shuffle() {
    RandomGenerator generator = Engine::Random::NewGenerator();
    // The first `left` images are still undrawn: one of them is swapped to the end of that stretch
    // and stays there.
    for (int left = Count(Images); left > 1; --left)
        std::swap(Images[left - 1], Images[generator.Range(0, left)]);
}

Routine Slideshow::Slide() {
    do {
        for (int index = 0; index < Count(Images); ++index) {
            co_await Seconds(_duration);
            Images[index]->CrossFadeAlpha(0, _fadeDuration, false);
            // The remainder wraps round: with three images, index 2 fades in image 0, so a show
            // without looping ends on its first image.
            Images[(index + 1) % Count(Images)]->CrossFadeAlpha(1, _fadeDuration, false);
        }
    } while (_loop);
}

}
