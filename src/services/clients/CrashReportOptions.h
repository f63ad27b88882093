#pragma once

#include "engine/platform/OutsideServices.h"

namespace Brindlecove {

/// The game's settings for the crash reporter when it starts.
struct CrashReportRuntimeOptions {
    static void Configure(Engine::CrashReporter::Options& options) { options.environment = "production"; }
};

/// The same for the crash reporter's step of a build.
struct CrashReportBuildOptions {
    static void Configure(Engine::CrashReporter::Options& options, Engine::CrashReporter::CommandLineOptions&) {
        CrashReportRuntimeOptions::Configure(options);
    }
};

}
