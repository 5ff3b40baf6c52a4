#pragma once

#include "usb/OrvDescription.h"

namespace VqTolm {

/// The configuration block in the multiplier's cached store; the defaults when there is no usable one.
OrvConfiguration loadOrvConfiguration();

} // namespace VqTolm
