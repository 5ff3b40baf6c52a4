#pragma once

#include <dresk/HwSDataBlockCfg.h>

#include <vector>

namespace VqTolm {

/// Says which datablocks a board may hold, in which sector and in which order. Boards go by the name in their identity
/// block.
class IHwEepromDataCfgReader
{
public:
    virtual ~IHwEepromDataCfgReader() = default;

    virtual bool findBlockById(const QString& deviceName, std::uint32_t id, HwSDataBlockCfg& record) = 0;
    virtual int reserved2(const QString&) { return 0; }
    virtual int reserved3(const QString&) { return 0; }
    /// The board's first configured sector above `sector`, or `sector` itself.
    virtual std::uint32_t nextSectorNumber(const QString& deviceName, std::uint32_t sector) = 0;
    /// The key is a block's id (with or without "USER_"), its symbolic name or its remote name. A board with an end
    /// marker accepts every other key too, under the marker's record.
    virtual bool findBlock(const QString& deviceName, const QString& key, HwSDataBlockCfg& record) = 0;
    /// Appends the ids in the order of their layout.
    virtual void getSectorBlockIds(const QString& deviceName, std::uint32_t sector,
                                   std::vector<std::uint32_t>& ids) = 0;
    /// Always false.
    virtual bool reload() = 0;
};

} // namespace VqTolm
