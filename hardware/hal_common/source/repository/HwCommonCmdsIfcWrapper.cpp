/*
 * Offers repository queries as plain strings, lists and integers, and writes the device footprint
 * to an XML file. Answers arrive as heap objects that takeText and takeList own and free, after
 * reducing their text with latin1Only. The footprint path gathers the counters through this
 * class's own getters, empties the target folder of older footprints, saves the new one and reads
 * it back.
 */
#include <hal_common/repository/HwCommonCmdsIfcWrapper.h>

#include "repository/FootprintDescription.h"

#include <common/Latin1.h>
#include <common/Numbers.h>
#include <hal/IHwRepository.h>
#include <message/CDbDataTypeNString.h>
#include <message/CDbDataTypeString.h>
#include <sostra/HwCommonInfo.h>
#include <taliq/TAVProperties.h>

#include <QDir>

namespace VqTolm {

namespace {

constexpr std::uint32_t footprintsInHistory = 50;

// Frees the answer on return; a null answer gives an empty string.
QString takeText(CDbDataTypeString* answer)
{
    const std::unique_ptr<CDbDataTypeString> owned(answer);
    return owned ? latin1Only(owned->getValStringQ()) : QString();
}

// The caller receives an array made with new[] and has to release it with delete[]. A null or
// empty answer sets the count to 0 and the list to null.
void takeList(CDbDataTypeNString* answer, QString** list, std::uint32_t* count)
{
    // Ownership is taken before the pointer check, so the answer is freed on the early return too.
    const std::unique_ptr<CDbDataTypeNString> owned(answer);
    if (!list || !count)
        return;
    const int length = owned ? owned->getLenNString() : 0;
    *count = static_cast<std::uint32_t>(length);
    *list = length > 0 ? new QString[*count] : nullptr;
    for (int index = 0; index < length; ++index)
        (*list)[index] = latin1Only(*owned->getValNStringQ(index));
}

/// The folder may be one of the user's, so whatever else lies in it stays.
void prepareFootprintFolder(const QString& path)
{
    QDir().mkpath(path);
    QDir folder(path);
    // Qt matches name filters without regard to case unless told otherwise; CaseSensitive keeps a
    // file such as "devicefootprint_a.xml" from being deleted.
    for (const QString& name : folder.entryList({"DeviceFootprint_*.xml"}, QDir::Files | QDir::CaseSensitive))
        folder.remove(name);
}

} // namespace

QString HwCommonCmdsIfcWrapper::getIdentification(int mode)
{
    return takeText(m_repository.idIdentification(static_cast<std::uint32_t>(mode)));
}

QString HwCommonCmdsIfcWrapper::getHardwareConfiguration(const QString& name, int mode)
{
    return takeText(m_repository.idHardwareConfiguration(name, static_cast<std::uint32_t>(mode)));
}

void HwCommonCmdsIfcWrapper::getHardwareList(std::uint32_t path, QString** list, std::uint32_t* count)
{
    takeList(m_repository.idHardwareList(path), list, count);
}

void HwCommonCmdsIfcWrapper::getIdentBlockCatalog(std::uint32_t instance, const QString& board, QString** list,
                                                  std::uint32_t* count)
{
    takeList(m_repository.idCatalogIdentBlock(instance, board), list, count);
}

QString HwCommonCmdsIfcWrapper::writeDeviceFootprint(const QString& folder, QString* fileName)
{
    // Declared before configuration and therefore destroyed after it, so what is lent to
    // configuration outlives it.
    FootprintDescription description(m_repository, getOperatingHours(), getMakeAndBreakCycles());
    CMorrin configuration;
    description.lendTo(configuration);

    const QString target = folder.isEmpty() ? TAVProperties::getSystemRwPath() + "/Lists/DeviceFootprint" : folder;
    // Has to run before saveFile, or it would delete a new file whose name fits the pattern.
    prepareFootprintFolder(target);
    QFile file(QString::fromStdString(configuration.saveFile(target.toStdString(), false, footprintsInHistory)));
    // The name is reported even if the file can't be read; the returned text is then empty.
    if (fileName)
        *fileName = file.fileName();
    return file.exists() && file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int HwCommonCmdsIfcWrapper::getOperatingHours()
{
    // std::round takes halves away from zero, so 12.5 hours count as 13, where a bare cast would
    // give 12.
    return toInteger<int>(std::round(m_repository.getOperatingHourCount()));
}

void HwCommonCmdsIfcWrapper::setOperatingHours(int)
{
    m_repository.reservedSlot93();
}

int HwCommonCmdsIfcWrapper::getMakeAndBreakCycles()
{
    return toInteger<int>(std::round(m_repository.getMakeAndBreakCycleCount()));
}

void HwCommonCmdsIfcWrapper::setMakeAndBreakCycles(int)
{
    m_repository.reservedSlot93();
}

void HwCommonCmdsIfcWrapper::reserved()
{
    m_repository.reservedSlot65();
}

void HwCommonCmdsIfcWrapper::getInstrumentDescription(QString* text)
{
    // The caller's pointer travels to the repository inside info; this method itself neither reads
    // nor writes the string.
    HwCommonInfo info;
    info.setPtrQStringA(text);
    m_repository.xchgHwCommonInfo(HwCommonInfoId::appendInstrumentDescription, &info);
}

} // namespace VqTolm
