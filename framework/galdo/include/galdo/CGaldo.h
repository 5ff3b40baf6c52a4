#pragma once

#include <anchor/TAVAnchorInterface.h>
#include <galdo/IdEDevFunc.h>

#include <QString>

namespace VqTolm {

/// Lets a module be found under the id or the name of a service. The texts are not copied.
struct SUtilSrvMdlId
{
    int serviceId;
    const char* serviceName;
    int moduleId;
    const char* moduleName;
};

/// The anchor of a program that hosts modules; there is at most one. Without it every lookup gives null, while the
/// family words and the process-wide settings still work.
///
/// Modules and services are set up during start-up, by one thread.
class CGaldo : public TAVAnchorInterface
{
public:
    /// Stands for the base module in lookups. Modules with lower ids are found by name only.
    static constexpr int baseModuleId = 1000;

    CGaldo();
    ~CGaldo() override;
    CGaldo(const CGaldo&) = delete;
    CGaldo& operator=(const CGaldo&) = delete;

    const char* getPravelFamilyStringUpperCase() override;
    void getVersionInfo(QString& version, QString& date, QString& platformVersion, QString* servicePack,
                        QString* patchVersion) override;

    static TAVAnchorInterface* getAnchorInterface();

    /// By name, or by id when the name is null. A module that is not valid is not handed out, except the base module.
    static TAVPlugInDllModuleInterface* getLoadableInterface(int id, const char* name);
    static TAVPlugInDllModuleInterface* getLoadableInterface(int id, const QString& name);
    static const char* getModuleName(int id);

    // These look once and keep the answer for good, even when it is null.
    /// Null when terminating, or when the mask is not 0 and leaves out the instrument's family.
    static TAVPlugInDllModuleInterface* getBaseLoadableInterface(unsigned familyMask);
    static TAVPlugInDllModuleInterface* getBasebandLoadableInterface();
    static TAVPlugInDllModuleInterface* getFadingLoadableInterface();
    static TAVPlugInDllModuleInterface* getRfLoadableInterface();
    static TAVPlugInDllModuleInterface* getSetupLoadableInterface();
    static TAVPlugInDllModuleInterface* getBovCtrlLoadableInterface();
    static TAVPlugInDllModuleInterface* getYulCtrlLoadableInterface();

    static void insertSrvMdlId(const SUtilSrvMdlId& service);
    static void removeSrvMdlId(int moduleId);

    /// -1 until it is set.
    static int getScpiTcpPort();
    static void setScpiTcpPort(int port);
    /// The bits accumulate. Start-up is complete when they are exactly 7, or all set.
    static void setStartupComplete(int bits);
    static bool getStartupComplete();
    static void setTerminating();
    static bool terminating();
    static void setIsTarvikRunning(bool running);
    static bool isTarvikRunning();

    static void getSerialNumber(QString& materialNumber, QString& serialNumber);
    /// Leaves `platformVersion` alone when there is no platform.
    static void getVersionInfoOfPlatformS(const QString&, QString& platformVersion);

    /// The word of the lowest family bit: empty for 0, "all" for all bits, null for a bit that has no word.
    static const char* getPravelFamilyStringS(unsigned family, bool upper);
    static const char* getPravelFamilyStringLower();
    static const char* getPravelFamilyStringUpper();
    /// The families whose settings for this function the running instrument can use.
    static int getPravelDeviceFamily(IdEDevFunc function);
    static bool isPravelMultiPath(unsigned family);
};

} // namespace VqTolm
