#pragma once

#include <morrin/DeviceElements.h>
#include <morrin/HardwareElements.h>
#include <morrin/SoftwareElements.h>

namespace VqTarvik {

class CConnectedDevice;

/// The footprints of connected devices. Those read from a file are the list's items. Those added as text are only
/// written: they are never compared, merged, copied or cleared.
class CConnectedDeviceList : public CTaggedList<CConnectedDeviceList, CConnectedDevice>
{
public:
    static constexpr const char* tag = "ConnectedDeviceList";

    CConnectedDeviceList();
    CConnectedDeviceList(const CConnectedDeviceList& other);
    CConnectedDeviceList& operator=(const CConnectedDeviceList& other);
    ~CConnectedDeviceList() override;

    /// Takes the whole content of a footprint file. A refused text leaves the list as it was and, unless it is empty,
    /// records a last error.
    bool addDeviceText(const std::string& text);

    /// While set, the items at every depth renew their checksums instead of verifying them.
    void setRecomputeChecksum(bool recompute);

    bool isEmpty() const override;

private:
    bool writeContent(CXmlStreamWriter& writer) override;

    std::vector<std::vector<std::string>> m_deviceTexts; ///< lines without their line ends
};

/// The root of a footprint, be it a document or a device inside one.
class CDeviceFootprintData : public CElementNode
{
public:
    CDeviceFootprintData() { formatVersion.setValue("03.03"); }

    /// The MD5 digest of the attribute texts in canonical order, as lower-case hex. Leaves `checksum` empty. Fails
    /// when a connected device does not verify.
    bool computeChecksum(std::string& out);
    /// An empty checksum verifies.
    bool verifyChecksum();
    bool writeDocument(CXmlStreamWriter& writer);

    bool isSameDevice(const CDeviceFootprintData& other) const;
    /// Of two footprints of one device the later one wins.
    EMatch matchItem(const CElementNode& other) const override;

    CAttribute formatVersion{"formatVersion"};
    CTimeAttribute creationDate;
    CAttribute generatedBy{"generatedBy"};
    CReadOnlyAttribute checksum{"checksum"};

    CDeviceData deviceData;
    CHardwareData hardwareData;
    CSoftwareData softwareData;
    CApplicationData applicationData;
    CConnectedDeviceList connectedDeviceList;

protected:
    Attributes registerAttributes() override { return {&formatVersion, &creationDate, &generatedBy, &checksum}; }
    Children registerChildren() override
    {
        return {&deviceData, &hardwareData, &softwareData, &applicationData, &connectedDeviceList};
    }

    /// Computes and stores the checksum; keeps the previous one on failure.
    bool renewChecksum();
};

/// Enters the checksum of the enclosing footprint only through its own checksum.
class CConnectedDevice : public CTaggedElement<CConnectedDevice, CDeviceFootprintData>
{
public:
    static constexpr const char* tag = "ConnectedDevice";

    bool isSameItem(const CConnectedDevice& other) const { return isSameDevice(other); }
    bool write(CXmlStreamWriter& writer) override;

    CAttribute boxNumber{"boxNumber"};
    bool recomputeChecksum = false;

private:
    Attributes registerAttributes() override;
};

} // namespace VqTarvik
