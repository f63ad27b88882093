#pragma once

#include "engine/platform/OutsideServices.h"

#include <string>
#include <utility>
#include <vector>

namespace Brindlecove::Testing {

/// Puts stand-ins in the place of the outside services. They work unless told otherwise, answer at once, and write
/// each call down as a line such as "SetStepsAtLeast coins 40".
class RecordingServices {
public:
    struct Record {
        bool authenticates = true;
        bool signsInManually = true;
        bool acceptsReports = true;
        bool storeStarts = true;
        bool socialNetworkStarts = true;
        Engine::AppServices::DependencyStatus dependencies = Engine::AppServices::DependencyStatus::Available;
        std::vector<std::string> calls;
    };

    void Install(Engine::OutsideServices& services) const;

    Record* operator->() const { return record.get(); }
    /// The calls since this was last asked.
    std::vector<std::string> TakeCalls() { return std::exchange(record->calls, {}); }

private:
    /// Shared with the stand-ins.
    std::shared_ptr<Record> record = std::make_shared<Record>();
};

}
