#include "window/WindowBridge.h"

namespace VqTolm::WindowBridge {

void postLine(const QString&) {}
void postClear() {}
void postHandlersChanged() {}

} // namespace VqTolm::WindowBridge
