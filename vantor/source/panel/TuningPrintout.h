#pragma once

#include "multiplier/TuningTable.h"

class QWidget;

namespace VqTolm {

/// Asks for a printer, and prints a cover page and the table with nine frequencies to a page.
void offerTuningPrintout(const TuningTable& table, const SOlOrvInfo& info, QWidget* dialogParent);

} // namespace VqTolm
