#pragma once

namespace race {

// Parses the arguments and runs the game; returns the process exit code.
int RunPlayer(int argc, char** argv);

}  // namespace race
