#pragma once

namespace platform {
// True when the program runs under the administrator account (root on Linux).
bool RunningAsAdministrator();
}  // namespace platform
