#pragma once

#include "support/HeadlessGame.h"

namespace Brindlecove::Testing {

/// Takes one picture of everything that a run shows, named after its subject: "region-Quay.png".
class Photographer {
public:
    explicit Photographer(std::filesystem::path folder);

    /// Call it after each frame.
    void Watch(HeadlessGame& game);

private:
    /// A subject is photographed again as it stays, so that the last picture shows it settled.
    struct Sitting {
        int frames = 0;
        bool hasPicture = false;
        bool isOver = false;
    };

    std::filesystem::path folder;
    std::map<std::string, Sitting> sittings;
};

}
