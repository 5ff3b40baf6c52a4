#pragma once

#include "HwHalDeviceTable.h"
#include "IHwHalInstance.h"

#include <taliq/TAVSharedLibrary.h>

#include <QString>

namespace VqTolm {

class HwHalPNPManager;

class CHwHalInstance : public IHwHalInstance
{
public:
    IHwHalInstance* initInstance(bool small, HwEHalState state) override;
    void exitInstance() override;
    int initServExtInstance(IHwRepository** out) override;
    int exitServExtInstance() override;

    bool isSimulated() const override { return m_bSimulated; }
    HwEPravelFamily getPravelFamily() const override { return m_family; }
    IHwRepository* getRepository() const override { return m_pRepository; }
    IHwHalInstance* getHalLibrary() const override { return m_pHalLibrary; }

private:
    enum class LoadResult { Loaded, NoEntryPoint, FileMissing, OpenFailed, SecondOpenFailed, UnknownFamily };

    struct StartMode
    {
        bool small;
        HwEHalState state;
    };

    // Finding the model, in CHwHalInstanceDetection.cpp. Each gives null when it finds none.
    const HwHalDevice* detectDevice();
    const HwHalDevice* lookupSimulatedDevice(const HwHalPNPManager* pci);
    const HwHalDevice* scanPciDevices();
    static const HwHalDevice* findDevice(const QString& modelWord);

    // Loading its layer, in CHwHalInstanceLoading.cpp.
    LoadResult loadHalLibrary(const HwHalDevice& device, StartMode mode);
    LoadResult probeSharedIdLibraries(StartMode mode);
    LoadResult loadReportedLayer(const HwHalDevice& device, StartMode mode);
    bool openLibrary(const QString& path);
    void startRepository(StartMode mode);
    void stopRepository();
    void destroyRepository();
    void markUniqueHalIsLoaded();
    void markUniqueHalIsUnloaded();
    int repositoryFamily() const;

    void restart(StartMode mode);
    void failLoad(LoadResult result, const HwHalDevice* device);

    IHwRepository* m_pRepository = nullptr; ///< Destroyed through the library that made it.
    IHwHalInstance* m_pHalLibrary = this;
    bool m_bSimulated = false;
    bool m_bPciDevicePresent = false;
    HwEPravelFamily m_family = 0;
    TAVSharedLibrary m_sharedLibrary;
    QString m_deviceName; ///< The model word, or the path of the library being probed.
    IHwRepository* (*m_pfnCreate)(std::int32_t modelNumber) = nullptr;
    void (*m_pfnDestroy)(IHwRepository*) = nullptr; ///< A layer may lack it.
    bool m_bUniqueHal = false;                      ///< The layer has had a full start.
    int m_servExtCount = 0;
    bool m_bServExtRepository = false; ///< The service extension made the repository, and nobody else has started it.
};

} // namespace VqTolm
