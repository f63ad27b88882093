#pragma once

#include <map>
#include <string>

namespace Brindlecove::Testing {

/// Watches, as the first quests of the campaign are played, that the way on is told in words and shown by an arrow
/// together: no arrow to a main quest's place without an objective that says what to do there, and no objective that
/// names a place without an arrow to it. A side quest's start is only hinted at by its own faint arrow. Either lack
/// counts only once it has lasted, since the banner fades in and the arrows are rebuilt as the objectives change.
class WayOnWatch {
public:
    /// Looks at this frame.
    void Look();
    /// Throws when the way on was shown by half anywhere, naming where.
    void Require() const;

private:
    std::string lack;
    int framesLacking = 0;
    /// Each lack that lasted, by where it was, with how long it lasted in frames.
    std::map<std::string, int> lasted;
};

}
