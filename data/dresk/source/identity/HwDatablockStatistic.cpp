/*
 * Holds the statistics record with the operating hours; setBlock() takes a record only with a
 * correct checksum, while swapBlock() copies it unchecked, and both leave the alignment at zero.
 */
#include <dresk/HwDatablockStatistic.h>

#include <ostream>

namespace VqTolm {

HwDatablockStatistic::HwDatablockStatistic() : HwRecordDatablock(HwEVariantEDresk::Statistics300) {}

int HwDatablockStatistic::setBlock(const Record* record)
{
    // A refused record changes nothing, so the alignment is reset only on success.
    const int result = loadRecord(record, sizeof(Record), "HwDatablockStatistic");
    if (result == 0)
        setAlignment(0);
    return result;
}

void HwDatablockStatistic::swapBlock(const Record* record)
{
    overwrite(record, sizeof(Record));
    clearAlignment();
}

std::ostream& HwDatablockStatistic::printToStream(std::ostream& os) const
{
    return os << std::dec << "# Das sind die Statisticdaten Statistics 300\n"
              << "ID:              STATISTICS_300\n"
              << "OPHOURS:         " << getOpHours() << '\n'
              << std::endl;
}

} // namespace VqTolm
