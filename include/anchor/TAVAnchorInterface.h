#pragma once

#include <anchor/TAVAnchorServices.h>
#include <anchor/TAVModuleInterface.h>

#include <vector>

class QString;

namespace VqTolm {

/// Holds the modules of a hosting program, which derives from the anchor and fills it. The anchor owns none of them,
/// and each may be absent.
class TAVAnchorInterface
{
public:
    virtual ~TAVAnchorInterface() = default;

    virtual const char* getPravelFamilyStringUpperCase() = 0;
    /// `servicePack` and `patchVersion` may be null.
    virtual void getVersionInfo(QString& version, QString& date, QString& platformVersion, QString* servicePack,
                                QString* patchVersion) = 0;

    TAVBusyModuleInterface* getBusyModule() const { return m_busyModule; }
    TAVGuiModuleInterface* getGuiModule() const { return m_guiModule; }
    TAVProtectionModuleInterface* getProtectionModule() const { return m_protectionModule; }
    TAVPlatformInterface* getPlatform() const { return m_platform; }

protected:
    TAVModuleInterface* m_databaseModule = nullptr; ///< Module id 2.
    TAVBusyModuleInterface* m_busyModule = nullptr;
    TAVGuiModuleInterface* m_guiModule = nullptr; ///< Module id 7.
    TAVModuleInterface* m_remoteModule = nullptr; ///< Module id 6.
    TAVModuleInterface* m_kernelModule = nullptr; ///< Module id 4.
    TAVProtectionModuleInterface* m_protectionModule = nullptr;
    std::vector<TAVPlugInDllModuleInterface*> m_modules; ///< Entries may be null.
    TAVPlatformInterface* m_platform = nullptr;
};

} // namespace VqTolm
