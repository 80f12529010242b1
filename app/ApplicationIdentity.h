#pragma once

namespace app {
// Names the application for the per-user store (organisation "Kelmora", application
// "Dornat"). No display name is set: the toolkit would append it to every window caption,
// and the captions are the program's own, exactly as they stand.
void SetApplicationIdentity();
}  // namespace app
