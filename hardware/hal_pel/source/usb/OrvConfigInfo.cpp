/*
 * Loads the multiplier's configuration datablock and turns its first row into an OrvConfiguration.
 * CalibDataSingle does the parsing and gets at the EEPROM data through the access policy below,
 * which asks the repository. connectUsbOrv() therefore puts the multiplier's store into the cache
 * before it calls in here. A block that fails to load, or that isUsable() rejects, yields the
 * default configuration as a whole.
 */
#include "usb/OrvConfigInfo.h"

#include <calib/CalibDataSingle.h>
#include <hal/IHwRepository.h>
#include <sostra/Sostra.h>

namespace VqTolm {

namespace {

constexpr int configurationBlockId = 20033;

struct HwCalibDataEpromAccess
{
    static CommonDatablockAccess* getDatablockAccess(int blockId, int device, int instance)
    {
        IHwRepository* repository = Sostra::getHalPointer(0);
        if (!repository)
            return nullptr;
        return repository->createCommonDatablockAccess(blockId, static_cast<HwEDeviceBoard>(device), instance);
    }
};

using OrvConfigInfo = CalibDataSingle<HwCalibDataEpromAccess, RoPathWrapper, CalibDataNoErrorHandler, int, std::string>;

// Reads row 0. T follows from the target field, so a field's type in OrvConfiguration decides how
// its column is read.
template <typename T>
void readColumn(const OrvConfigInfo& block, const char* column, T& value)
{
    value = block.getValueOfCol<T>(0, column);
}

} // namespace

OrvConfiguration loadOrvConfiguration()
{
    OrvConfigInfo block("ORV_CONFIG", configurationBlockId, BoardSlot::multiplier, 0);
    if (!block.loadCalibDataFromEeprom())
        return {};

    // Each field is assigned below, so the defaults of the struct do not stand in for single
    // columns.
    OrvConfiguration configuration;
    readColumn(block, "ORV_MODEL", configuration.model);
    readColumn(block, "OPTION", configuration.option);
    readColumn(block, "ORV_PARTNUMBER", configuration.partNumber);
    readColumn(block, "ORV_PRODUCTINDEX", configuration.productIndex);
    readColumn(block, "ORV_PRODUCTDATE", configuration.productDate);
    readColumn(block, "ORV_SERIALNUMBER", configuration.serialNumber);
    readColumn(block, "MULTIPLIER", configuration.multiplier);
    readColumn(block, "MIN_OUTPUT_FREQ", configuration.minOutputFrequency);
    readColumn(block, "MAX_OUTPUT_FREQ", configuration.maxOutputFrequency);
    readColumn(block, "INPUT_POW", configuration.inputPower);
    readColumn(block, "MAX_INPUT_POW", configuration.maxInputPower);
    readColumn(block, "MIN_OUTPUT_POW", configuration.minOutputPower);
    readColumn(block, "MAX_OUTPUT_POW", configuration.maxOutputPower);
    readColumn(block, "MIN_SWEEP_TIME", configuration.minSweepTime);

    // A block without rows has the factor 0, and so ends here too.
    return configuration.isUsable() ? configuration : OrvConfiguration{};
}

} // namespace VqTolm
