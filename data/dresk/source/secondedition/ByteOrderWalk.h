#pragma once

#include <common/Bytes.h>
#include <dresk/DatablockTypes.h>

namespace VqTolm {

/// Turns a second-edition image that is in the order `from` into the other one: the counts and the numbers of its
/// tables. The header is low byte first in both orders, so that a block can be identified before it is converted.
void reverseByteOrder(Bytes& image, HwEDataFormatTyp from);

} // namespace VqTolm
