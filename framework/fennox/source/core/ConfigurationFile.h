#pragma once

#include <QString>

// The text of a ".dbgcfg" file has a line for each module: "name;clipping level;class,class,".

namespace VqTolm {

QString traceConfigurationText();
/// Skips the lines of unknown modules and those that lack a field.
void applyTraceConfiguration(const QString& text);

} // namespace VqTolm
