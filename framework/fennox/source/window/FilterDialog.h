#pragma once

class QWidget;

namespace VqTolm {

/// Lets the user set the window's level filter and text filter. False when nothing was changed.
bool runFilterDialog(QWidget* parent);

} // namespace VqTolm
