#include "eeprom/HwVariantEepromPEL.h"

#include <dresk/HwDatablockIdent.h>
#include <hal/IHwRepository.h>
#include <hal_common/eeprom/HwEepromM25P80.h>
#include <hal_common/eeprom/HwSerialBusEepromInterface.h>
#include <hal_common/eeprom/HwSpiEepromInterface.h>
#include <hal_common/eeprom/HwXircorX25xx.h>
#include <taliq/TAVUtility.h>

namespace VqTolm {

namespace {

/// Of the flash's sixteen.
constexpr std::uint32_t datablockSectors = 13;
constexpr std::uint32_t multiplierStoreSize = 0x1FE00;

void trace(const QString& step)
{
    TAVUtility::traceMessageQ("HwVariantEepromPEL::HwVariantEepromPEL(): " + step);
}

} // namespace

HwVariantEepromPEL::HwVariantEepromPEL(IHwRepository* repository, HwEDeviceBoard board)
    : HwVariantEepromBase(repository)
{
    if (!m_repository)
        return;
    if (board == HwEDeviceBoard::MBRD || board == HwEDeviceBoard::MWIF) {
        m_deviceBoard = board;
        useSerialBusChip(HwESerialBusDevice::MicrowaveInterface, HwESerialBusSubDevice::Eeprom0);
    }
    readChip("nDeviceBoard", static_cast<int>(board));
    trace("end - constructor HwVariantEepromPEL nDeviceBoard");
}

HwVariantEepromPEL::HwVariantEepromPEL(IHwRepository* repository, HwEDeviceBoard board, IHwEepromAccess* access)
    : HwVariantEepromBase(repository)
{
    if (!m_repository)
        return;
    m_eepromAccess = access;
    if (board != HwEDeviceBoard::ORV)
        return;
    m_deviceBoard = board;
    m_storeSize = multiplierStoreSize;
    readChip("nDeviceBoard", static_cast<int>(board));
    trace("end - constructor HwVariantEepromPEL nDeviceBoard");
}

HwVariantEepromPEL::HwVariantEepromPEL(IHwRepository* repository, HwESerialBusDevice device,
                                       HwESerialBusSubDevice subDevice)
    : HwVariantEepromBase(repository)
{
    if (!m_repository)
        return;
    m_serialBusDevice = device;
    useSerialBusChip(device, subDevice);
    readChip("Serial Bus Device", static_cast<int>(device));
    trace("end ");
}

HwVariantEepromPEL::HwVariantEepromPEL(IHwRepository* repository, HwESpiDevice device, unsigned controller,
                                       unsigned instance)
    : HwVariantEepromBase(repository)
{
    if (!m_repository)
        return;
    m_spiDevice = device;
    trace("begin - constructor HwVariantEepromPEL SPI");
    if (device == HwESpiDevice::Motherboard) {
        if (HwSpiController* spi = m_repository->getSpiController(0, 0))
            useMotherboardChip(*spi);
    } else if (HwSpiController* spi = m_repository->getSpiController(instance, controller)) {
        useOwnChip(std::make_unique<HwXircorX25xx>(
            m_repository, std::make_unique<HwSpiEepromInterface>(*spi, device, eepromAddressBits)));
    }
    readChip("SPI Device", static_cast<int>(device));
    trace("end - constructor HwVariantEepromPEL SPI");
}

void HwVariantEepromPEL::useSerialBusChip(HwESerialBusDevice device, HwESerialBusSubDevice subDevice)
{
    HwSerialBusInterface* bus = m_repository->getSerialBusController(0);
    if (device == HwESerialBusDevice::MicrowaveInterface || device == HwESerialBusDevice::MicrowaveInterfaceDirect) {
        useOwnChip(std::make_unique<HwEepromM25P80>(
            m_repository, std::make_unique<HwSerialBusEepromInterface>(bus, device, subDevice, flashAddressBits)));
        setFlashGeometry(HwEepromM25P80::sectorSize, datablockSectors);
    } else {
        useOwnChip(std::make_unique<HwXircorX25xx>(
            m_repository, std::make_unique<HwSerialBusEepromInterface>(bus, device, HwESerialBusSubDevice::Eeprom0,
                                                                       eepromAddressBits)));
    }
}

void HwVariantEepromPEL::useMotherboardChip(HwSpiController& controller)
{
    trace("do motherboard stuff with flash");
    useOwnChip(std::make_unique<HwEepromM25P80>(
        m_repository, std::make_unique<HwSpiEepromInterface>(controller, m_spiDevice, flashAddressBits)));

    trace("begin - read motherboard eeprom!");
    const Bytes image = readBytes(0, sizeof(HwSDatablockIdent));
    HwDatablockIdent ident;
    ident.setDataWithoutChecksumCheck(image.data(), sizeof(HwSDatablockIdent));
    if (ident.getId() == blockIdOf(HwEVariantEDresk::Ident) && ident.getEepromSize() == HwEepromM25P80::chipSize) {
        setFlashGeometry(HwEepromM25P80::sectorSize, datablockSectors);
        trace("motherboard eeprom is flash");
    }
}

void HwVariantEepromPEL::readChip(const char* kind, int number)
{
    if (!m_eepromAccess)
        return;
    trace(QString("Read Data from HwVariantEepromPEL %1: %2 ").arg(kind).arg(number));
    readName();
}

} // namespace VqTolm
