#pragma once

namespace app {
// The whole program: returns the process exit status.
int RunMainProgram(int argc, char** argv);
}  // namespace app
