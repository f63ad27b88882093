#pragma once

namespace Brindlecove::Engine {

class Application;

/// From now on SIGINT and SIGTERM end the main loop instead of the process; a second one ends the process. Call it
/// before the application is made, so that a signal during start-up is a clean quit too.
void CatchQuitSignals();

/// Steps the application in real time at the target frame rate, asleep between frames, until it is asked to quit.
void RunMainLoop(Application& application);

}
