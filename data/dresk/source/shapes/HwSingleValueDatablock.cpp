#include <dresk/shapes/HwSingleValueDatablock.h>

#include "shapes/BlockDump.h"

#include <pirrel/Pirrel.h>

namespace VqTolm {

HwSingleValueDatablock::HwSingleValueDatablock(const Traits& traits, std::uint32_t countMask)
    : HwStructDatablock(traits.descriptor), m_traits(traits), m_countMask(countMask)
{}

int HwSingleValueDatablock::storeValue(int value, unsigned char index)
{
    if (index != 0)
        return m_traits.resultForBadIndex;
    put(&Record::refCalValue, value);
    const bool stored = get(&Record::refCalValue) == value;
    if (!stored)
        Pirrel().signal(DatablockError::writeToEepromFailed, m_traits.readBackFailureText);
    refreshChecksum();
    return stored ? 0 : -1;
}

std::ostream& HwSingleValueDatablock::printToStream(std::ostream& os) const
{
    return BlockDump(os, *this)
        .line(m_traits.heading)
        .line("ID:            ", m_traits.name)
        .number("COUNT:      ", count())
        .number("1:          ", value(0))
        .end();
}

} // namespace VqTolm
