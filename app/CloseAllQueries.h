#pragma once

class QObject;

namespace app {
// Closes every open query owned by the window (children at any depth). Each query's
// own handling runs before it closes; that saves changed grid layouts.
void CloseAllQueries(QObject* window);
}  // namespace app
