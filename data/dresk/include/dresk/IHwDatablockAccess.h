#pragma once

#include <QByteArray>

#include <cstdint>

namespace VqTolm {

/// What CommonDatablockAccess needs of a block.
class IHwDatablockAccess
{
public:
    virtual ~IHwDatablockAccess() = default;

    virtual std::uint16_t getNumberOfRows(std::uint32_t table) const = 0;
    virtual std::uint16_t getNumberOfColumns(std::uint32_t table) const = 0;
    virtual char* getData(std::uint32_t table) = 0;
    /// The size field, which may claim more than getImageLength().
    virtual std::uint16_t getBlockSize(std::uint32_t table) const = 0;
    virtual bool setData(const QByteArray& image) = 0;
    virtual std::uint16_t computeChecksum() const = 0;
    virtual std::uint32_t computeChecksum32() const = 0;
    virtual std::uint32_t getId() const = 0;
    virtual bool setEepromAddress(std::uint32_t address) = 0;
    virtual bool setEepromSector(std::uint32_t sector) = 0;
    virtual std::uint32_t getEepromSector() const = 0;
    virtual float getUpdateIndex() const = 0;
    virtual bool isListFormat() const = 0;
    virtual void setListFormat(bool listFormat) = 0;
    /// The number of bytes behind getData().
    virtual std::uint32_t getImageLength() const = 0;
};

} // namespace VqTolm
