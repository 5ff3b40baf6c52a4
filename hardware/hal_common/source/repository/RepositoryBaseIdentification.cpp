#include <hal_common/repository/HwRepositoryBase.h>

#include <anchor/TAVAnchorInterface.h>
#include <hal_common/repository/HalTrace.h>
#include <message/CDbDataTypeNString.h>
#include <message/CDbDataTypeString.h>
#include <message/CDbScalars.h>
#include <platform/Bios.h>
#include <sostra/HwCommonInfo.h>
#include <taliq/TAVUtility.h>

#include <QRegularExpression>

namespace VqTolm {

QString HwRepositoryBase::getInstrumentName()
{
    TAVAnchorInterface* anchor = TAVUtility::getAnchorInterface();
    return anchor ? QString::fromLatin1(anchor->getPravelFamilyStringUpperCase()).toLower() : QString();
}

QString HwRepositoryBase::getBiosId()
{
    // The computer boards that are built into instruments have names that begin like this.
    const QString version = QString::fromLatin1(Platform::biosVersion().c_str());
    const int tag = version.indexOf(QRegularExpression("LPC|FMR"));
    return tag < 0 ? "(unknown)" : version.mid(tag);
}

void HwRepositoryBase::getSerialNumberValue(std::uint32_t* value)
{
    if (value)
        *value = getSerialNumber().toUInt();
}

CDbDataTypeString* HwRepositoryBase::idIdentification(std::uint32_t)
{
    return new CDbDataTypeString("");
}

CDbDataTypeString* HwRepositoryBase::idHardwareConfiguration(const QString&, std::uint32_t)
{
    return new CDbDataTypeString("");
}

CDbDataTypeNString* HwRepositoryBase::idHardwareList(std::uint32_t)
{
    return new CDbDataTypeNString(QStringList{""});
}

CDbDataTypeSelect* HwRepositoryBase::reservedSlot83()
{
    return new CDbDataTypeSelect(0);
}

void HwRepositoryBase::setExtInstTriggerPolarity()
{
    standardErrorPrintf("HwRepositoryBase::setExtInstTriggerPolarity():: NOT SUPPORTED FOR THIS DEVICE, use interrupt "
                        "handler directly!\n");
}

bool HwRepositoryBase::xchgHwCommonInfo(std::uint32_t id, HwCommonInfo* info)
{
    QString* text = info ? info->getPtrQStringA() : nullptr;
    if (!text)
        return false;
    switch (id) {
    case HwCommonInfoId::appendParameters: *text += ", Markers: " + QString::number(reservedSlot98()); return true;
    case HwCommonInfoId::takeParameters: return takeMarkers(*text);
    case HwCommonInfoId::appendInstrumentDescription: *text += instrumentDescription(); return true;
    default: return false;
    }
}

bool HwRepositoryBase::takeMarkers(const QString& parameters)
{
    bool isNumber = false;
    const QString digits = QRegularExpression("Markers(?:: ([0-9]+))?").match(parameters).captured(1);
    const std::uint32_t markers = digits.toUInt(&isNumber);
    if (isNumber) {
        m_markers = markers;
        halRepositoryDebugPrintf("HwRepositoryBase::xchgHwCommonInfo(): Param Markers=%u is set. ", m_markers);
    }
    return isNumber;
}

QString HwRepositoryBase::instrumentDescription()
{
    QString basebandSlots;
    if (isDeviceBoardPresent(HwEDeviceBoard::BBGEN, 0) || isDeviceBoardPresent(HwEDeviceBoard::UNICOD, 0))
        basebandSlots += "<SLOT>SLOT0</SLOT>";
    if (isDeviceBoardPresent(HwEDeviceBoard::UNICOD, 1))
        basebandSlots += "<SLOT>SLOT1</SLOT>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><INSTRUMENT_PARAMS>"
           "<DEVICE_INFO></DEVICE_INFO>"
           "<RF_HARDWARE><ENTRY><RF_PATH>PATH_A</RF_PATH><RF_PATH>PATH_B</RF_PATH></ENTRY></RF_HARDWARE>"
           "<BB_HARDWARE><ENTRY>" +
           basebandSlots +
           "</ENTRY></BB_HARDWARE>"
           "<SOFTWARE_OPTIONS><ENTRY></ENTRY></SOFTWARE_OPTIONS>"
           "</INSTRUMENT_PARAMS>";
}

} // namespace VqTolm
