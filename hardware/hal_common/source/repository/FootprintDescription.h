#pragma once

#include <morrin/CMorrin.h>

class QString;

namespace VqTolm {

class IHwRepository;

/// The items that describe the instrument, its software and its boards in a device footprint.
class FootprintDescription
{
public:
    FootprintDescription(IHwRepository& repository, int operatingHours, int makeAndBreakCycles);

    /// This object has to outlive the saving.
    void lendTo(CMorrin& configuration);

private:
    void describeDevice(IHwRepository& repository);
    void describeSoftware(const QString& modelName);
    /// One board with a malformed revision leaves all of them out.
    void describeBoards(IHwRepository& repository);

    DevFpDeviceDataDescItem m_deviceData;
    DevFpSoftwareDescItem m_firmware;
    DevFpSoftwareDescItem m_platform;
    DevFpSoftwareDataDescItem m_softwareData;
    std::list<HwBoardDescItem> m_boardItems;
};

} // namespace VqTolm
