// The datablock services that depend on which boards this model has.

#include "repository/HwRepositoryImplementationPEL.h"

#include <dresk/HwDatablockIdent.h>
#include <hal/IHwVariantEeprom.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HwDatablockName.h>
#include <hal_common/repository/HwDeviceBoardName.h>
#include <message/CDbDataTypeNString.h>
#include <pirrel/Pirrel.h>
#include <taliq/TAVProperties.h>

#include <QDir>

namespace VqTolm {

namespace {

using Board = HwEDeviceBoard;

// Ties the board's name in the interface to its slot on the serial bus and to the name of its dump
// file, so "FSYN" ends up in FSYN.txt.
struct BoardWithEeprom
{
    Board board;
    HwEBguDevice slot;
    const char* dumpName;
};

// Serves two purposes: dumpEepromData() walks through the rows, and hasCatalog() looks boards up
// in them. A new row therefore takes effect in both.
constexpr BoardWithEeprom boardsWithEeprom[] = {
    {Board::IFBO, BoardSlot::interfaceBoard, "PELIFB"},
    {Board::FSYN, BoardSlot::frequencySynthesis, "FSYN"},
    {Board::ADU, BoardSlot::alcDdsUnit, "ADU"},
    {Board::DCON, BoardSlot::downConverter, "DCON"},
    {Board::OCXO, BoardSlot::referenceOscillator, "OCXO"},
    {Board::MOD, BoardSlot::modulationBoard, "MOD"},
    {Board::PGEN, BoardSlot::pulseGenerator, "PGEN"},
    {Board::TMO, BoardSlot::microwaveOscillator, "TMO"},
    {Board::DMA, BoardSlot::dmaModule, "DMA"},
    {Board::DET, BoardSlot::detector, "DET"},
    {Board::DOUB, BoardSlot::doubler, "DOUB"},
    {Board::FILT, BoardSlot::filterBank, "FILT"},
    {Board::HPA, BoardSlot::powerAmplifier, "HPA"},
    {Board::PMOD, BoardSlot::pulseModulator, "PMOD"},
    {Board::SWI, BoardSlot::rfSwitch, "SWI"},
    {Board::UPC22, BoardSlot::upconverter22, "UPC22"},
    {Board::UPC44, BoardSlot::upconverter44, "UPC44"},
    {Board::MWIF, BoardSlot::microwaveInterface, "MWIF"},
    {Board::ESM, BoardSlot::esm, "ESM"},
    {Board::FD_SWITCH, BoardSlot::doublerSwitch, "FD_SWITCH"},
};

// PGEN has a row in the table and is dumped, but its catalog is refused here. Boards without a
// row, such as ORV, DACB and MBRD, have no catalog either.
bool hasCatalog(Board board)
{
    return board != Board::PGEN && std::any_of(std::begin(boardsWithEeprom), std::end(boardsWithEeprom),
                                               [board](const BoardWithEeprom& row) { return row.board == board; });
}

// The presence test alone is not enough, because the bring-up marks missing boards as present and
// inactive.
bool isUsable(IHwRepository& repository, Board board, int instance)
{
    return repository.isDeviceBoardPresent(board, instance) && !repository.isDeviceBoardInactive(board, instance);
}

/// A store of its own shows what the chip holds now, whatever the cached one believes.
void dumpNewStore(IHwVariantEeprom* created, const QDir& folder, const QString& name)
{
    // Takes ownership of the created store and deletes it once the file is written. If no store
    // could be created, the null pointer is skipped and no file appears.
    if (const std::unique_ptr<IHwVariantEeprom> store{created})
        store->dumpDatablocksToFile(QFile::encodeName(folder.filePath(name + ".txt")).toStdString());
}

} // namespace

// Returns a new object on every path, never null. An unusable board or one without a catalog also
// signals assemblyNotInstalled for the path; a store that is not found just gives an empty list.
CDbDataTypeNString* HwRepositoryImplementationPEL::idCatalogIdentBlock(std::uint32_t instance, const QString& boardName)
{
    const auto path = static_cast<int>(instance);
    const Board board = lookupDeviceBoard(boardName);
    if (!isUsable(*this, board, path) || !hasCatalog(board)) {
        Pirrel().signal(HalError::assemblyNotInstalled, path);
        return new CDbDataTypeNString;
    }
    // Held until the function returns, so the names are read from the store before another holder
    // of the lock can change it.
    const auto lock = CHwVariantPromCache::lock();
    IHwVariantEeprom* store = findBoardStore(board, path, "idCatalogBlockId");
    return store ? new CDbDataTypeNString(datablockNamesOf(*store)) : new CDbDataTypeNString;
}

// Rewrites the product index in the identification block of a DACB or MBRD. All other boards,
// unusable ones and unreadable blocks end the call silently, with nothing stored.
void HwRepositoryImplementationPEL::idSetTAZ(const QString& boardName, std::uint32_t instance, std::uint16_t high,
                                             std::uint8_t low)
{
    const Board board = lookupDeviceBoard(boardName);
    if (!isUsable(*this, board, static_cast<int>(instance)) || (board != Board::DACB && board != Board::MBRD))
        return;
    const auto lock = CHwVariantPromCache::lock();
    // DACB instances map onto two stores by their remainder, so instance 3 uses store 1. MBRD uses
    // store 0 whatever the instance.
    IHwVariantEeprom* store = findBoardStore(board, board == Board::DACB ? instance % 2 : 0, "idSetTAZ");
    if (!store)
        return;

    constexpr std::uint32_t id = blockIdOf(HwEVariantEDresk::Ident);
    const Bytes image = readStandardBlock(*store, id);
    const auto record = readField<HwSDatablockIdent>(image, 0);
    auto identity = std::make_unique<HwDatablockIdent>();
    // Checked before the change, whose new checksum would make a damaged block look sound.
    if (image.empty() || identity->setBlock(&record) != 0)
        return;
    // high becomes the upper byte: 0x12 and 0x34 give 0x1234. The cast to 16 bits drops whatever
    // high holds above its lowest eight bits.
    identity->setProductIndex(static_cast<std::uint16_t>(high << 8 | low));
    // release() gives up ownership with this call, so the unique_ptr frees the block only on the
    // early return above.
    store->checkDatablockAccepted(id, identity.release());
}

// Writes one text file per EEPROM into one folder per signal path and returns a text that names
// the base folder, not the data itself.
QString HwRepositoryImplementationPEL::dumpEepromData()
{
    std::uint32_t firstCount = 0;
    std::uint32_t secondCount = 0;
    // The last two counts are not needed; getHwPathCounts() accepts null for them.
    getHwPathCounts(&firstCount, &secondCount, nullptr, nullptr);
    const QString baseFolder = TAVProperties::getSystemRwPath() + "/Lists/EepromData";
    QDir().mkpath(baseFolder);

    // The larger count sets the number of folders: counts of 1 and 2 give EepromDataPathA and
    // EepromDataPathB. With both at 0 only the base folder is created.
    for (int path = 0; path < static_cast<int>(std::max(firstCount, secondCount)); ++path) {
        QDir folder(baseFolder + "/EepromDataPath" + QChar('A' + path));
        folder.mkpath(folder.absolutePath());
        // Old dumps go first. Otherwise a board that has since been removed or become inactive
        // would leave its former file among the new ones.
        for (const QString& name : folder.entryList({"*.txt"}, QDir::Files))
            folder.remove(name);

        for (const BoardWithEeprom& row : boardsWithEeprom) {
            if (isUsable(*this, row.board, path))
                dumpNewStore(createHwVariantEepromOnSerialBus(HwESerialBusDevice{row.slot}), folder, row.dumpName);
        }
        // ORV is handled apart from the table because its store is opened through
        // m_orvEepromAccess instead of a slot on the serial bus. The access object stays owned by
        // the repository.
        if (isUsable(*this, Board::ORV, path))
            dumpNewStore(createHwVariantEepromWithAccess(Board::ORV, m_orvEepromAccess.get()), folder,
                         "ORV_MULTIPLIER");
    }

    return "\r\n--------------------------------------------------\r\n"
           "         D E B U G - I N F O R M A T I O N        \r\n"
           "                E E P R O M  D A T A              \r\n"
           "--------------------------------------------------\r\n\r\n"
           "ALL EEPROM DATA OF THIS DEVICE ARE LISTED IN \r\n\r\n" +
           baseFolder + "\r\n\r\nTHE CONTENTS OF EACH EEPROM IS LISTED IN ONE FILE \r\n";
}

} // namespace VqTolm
