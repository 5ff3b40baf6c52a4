#include <dresk/HwRecordDatablock.h>

#include <pirrel/Pirrel.h>

namespace VqTolm {

int HwRecordDatablockBase::loadRecord(const void* record, std::uint16_t size, const char* className)
{
    if (!record || !verifyChecksum(static_cast<const std::uint16_t*>(record), size, true)) {
        Pirrel().signal(DatablockError::downloadDenied, QString("   ") + className);
        return 1;
    }
    setDataWithoutChecksumCheck(static_cast<const std::uint8_t*>(record), size);
    setBlockSize(size);
    return 0;
}

void HwRecordDatablockBase::overwrite(const void* record, std::size_t size)
{
    if (record && getImageLength() != 0)
        std::memmove(getData(), record, std::min<std::size_t>(size, getImageLength()));
}

void HwRecordDatablockBase::clearAlignment()
{
    storeField<std::uint16_t>(offsetof(HwSDatablockHeader, alignment), 0);
}

} // namespace VqTolm
