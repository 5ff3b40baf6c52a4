#pragma once

#include <morrin/CDeviceFootprint.h>
#include <morrin/CMorrinException.h>
#include <morrin/DevFpDeviceDataDescItem.h>
#include <morrin/DevFpProductDescItem.h>
#include <morrin/DevFpSoftwareDataDescItem.h>
#include <morrin/HwBoardDescItem.h>

#include <utility>
#include <vector>

namespace VqTolm {

/// Turns description items into a device footprint and back.
///
/// It never deletes an item. Those handed in must outlive the last save; those that loadFile() makes belong to whoever
/// takes them from the getters. Errors go to standard error. With `throwOnError`, an error in the data also throws a
/// CMorrinException; a file that cannot be read or written never does. Use an object from one thread at a time.
class CMorrin
{
public:
    CMorrin();
    virtual ~CMorrin();

    void setDeviceData(DevFpDeviceDataDescItem* deviceData) { m_deviceData = deviceData; }
    DevFpDeviceDataDescItem* getDeviceData() const { return m_deviceData; }
    std::list<DevFpDeviceDataDescItem*> getDeviceDataDescItems() const { return {m_deviceData}; }
    void setSoftwareData(DevFpSoftwareDataDescItem* softwareData) { m_softwareData = softwareData; }
    DevFpSoftwareDataDescItem* getSoftwareData() const { return m_softwareData; }
    void setProductList(std::list<DevFpProductDescItem*> products) { m_productList = std::move(products); }
    std::list<DevFpProductDescItem*> getProductList() const { return m_productList; }

    /// Saving sorts the boards by id and renumbers them from 1 within each thousand, in the items too.
    void addHwItem(IHwBoardDescItem* item);
    /// A device with a footprint of its own: its main board, and its further boards.
    void addConnectedDevItem(IHwBoardDescItem* item, std::vector<IHwBoardDescItem*> furtherItems);
    std::list<HwBoardDescItem*> getHwBoardDescItems() const;

    /// Saves into the target folder, which must exist. A footprint that differs from the latest one also goes into the
    /// history, which is then trimmed to `keepCount` files. Returns the full path of the file written (the one in the
    /// history, if any), or the empty text on failure.
    std::string saveFile(const std::string& targetFolder, bool throwOnError, std::uint32_t keepCount);
    void saveFileAs(const std::string& path, bool throwOnError);
    /// Appends boards and products to those already held, and replaces the device data and the software data.
    void loadFile(const std::string& path, bool throwOnError);
    /// The footprint as text; no file is written.
    std::string getDevFp(bool throwOnError);

    static void cleanupHistory(const std::string& historyFolder, std::uint32_t keepCount);
    /// Gives `current` the connected devices of `older`, followed by those of its own that are not among them.
    static void syncConnectedDevices(VqTarvik::CDeviceFootprint older, VqTarvik::CDeviceFootprint& current,
                                     const VqTarvik::CComparatorRules& rules);

protected:
    /// Reports an attribute as missing when its value is the placeholder "unknown Name".
    void prepareErrorMsg(const WideText& attributeName, const WideText& value, bool throwError, bool print) const;

private:
    void fillDeviceFootprint(bool throwOnError);
    void fillHardwareDataIntoFootprint(bool throwOnError);
    void addConnectedDevicesToFootprint(bool throwOnError);
    static VqTarvik::CHardware fillCHardwareFromDescItem(const IHwBoardDescItem* item, bool throwOnError);
    static VqTarvik::CProgrammablePart fillCProgrammablePartFromDescItem(const IHwProgrammablePartDescItem* item,
                                                                         bool throwOnError);
    static VqTarvik::CProperty fillCPropertyFromDescItem(const IDevFpPropertyDescItem* item);

    void fillHardwareDataFromFootprint(bool throwOnError);
    static std::unique_ptr<HwBoardDescItem> fillHwBoardFromFootprint(const VqTarvik::CHardware& hardware, int index,
                                                                     int count, bool throwOnError);

    std::list<IHwBoardDescItem*> m_hwDescItems;
    std::list<std::pair<IHwBoardDescItem*, std::vector<IHwBoardDescItem*>>> m_connectedDevItems;
    std::list<DevFpProductDescItem*> m_productList;
    DevFpDeviceDataDescItem* m_deviceData = nullptr;
    DevFpSoftwareDataDescItem* m_softwareData = nullptr;
    VqTarvik::CDeviceFootprint m_devFp;

    // The element that prepareErrorMsg() names.
    std::uint32_t m_elementNr = 0;
    std::uint32_t m_elementCount = 0;
    WideText m_elementName;
};

} // namespace VqTolm
