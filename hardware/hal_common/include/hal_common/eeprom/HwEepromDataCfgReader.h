#pragma once

#include <dresk/HwObject.h>
#include <hal_common/eeprom/IHwEepromDataCfgReader.h>

class QDomElement;

namespace VqTolm {

/// Answers from the family's file EDreskCfg*.xml. A file that is missing or malformed is reported in a message box.
class HwEepromDataCfgReader : public IHwEepromDataCfgReader, public HwObject
{
public:
    HwEepromDataCfgReader(int family, int modelVariant);

    bool findBlockById(const QString& deviceName, std::uint32_t id, HwSDataBlockCfg& record) override;
    std::uint32_t nextSectorNumber(const QString& deviceName, std::uint32_t sector) override;
    bool findBlock(const QString& deviceName, const QString& key, HwSDataBlockCfg& record) override;
    void getSectorBlockIds(const QString& deviceName, std::uint32_t sector, std::vector<std::uint32_t>& ids) override;
    bool reload() override;

private:
    struct Block
    {
        QString id;
        QString blockString;
        QString remoteString;
    };

    struct Sector
    {
        std::uint32_t number;
        std::vector<Block> blocks;
    };

    struct Device
    {
        QString name;
        std::vector<Sector> sectors;
    };

    void load();
    static Device readDevice(const QDomElement& element);

    const QString m_filePath;
    QString m_instrumentName;
    std::vector<Device> m_devices;
};

} // namespace VqTolm
