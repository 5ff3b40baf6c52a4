#pragma once

#include <QString>

/// Carries work from any thread to the trace window, in order. The window is made when the first line reaches the GUI
/// thread, and destroyed before the application object.
namespace VqTolm::WindowBridge {

void postLine(const QString& line);
void postClear();
/// The hooks or the keyboard handler have changed.
void postHandlersChanged();

/// GUI thread only.
bool hasWindow();
/// Destroys the window and drops the work still waiting for it, as if the program had just begun. GUI thread only.
void closeWindow();

} // namespace VqTolm::WindowBridge
