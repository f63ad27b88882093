#include "engine/MainLoop.h"

#include "engine/Application.h"
#include "engine/platform/FramePacer.h"

#include <atomic>
#include <csignal>
#include <thread>

namespace Brindlecove::Engine {

namespace {

std::atomic<bool> quitSignalled = false;

void OnQuitSignal(int number) {
    quitSignalled = true;
    std::signal(number, SIG_DFL);
}

}

void CatchQuitSignals() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    // A server that hangs up, or a closed pipe behind the log, is no reason to lose the game.
    std::signal(SIGPIPE, SIG_IGN);
}

void RunMainLoop(Application& application) {
    using RealClock = FramePacer::RealClock;
    FramePacer::Frame frame{RealClock::now(), 1.0 / Time::TargetFrameRate()};
    FramePacer pacer(frame.start);
    while (!quitSignalled && !application.QuitRequested()) {
        std::this_thread::sleep_until(frame.start);
        application.Step(frame.seconds);
        frame = pacer.Next(RealClock::now(), Time::TargetFrameRate());
    }
}

}
