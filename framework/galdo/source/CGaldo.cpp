#include <galdo/CGaldo.h>

#include <taliq/TAVUtility.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace VqTolm {

namespace {

using Module = TAVPlugInDllModuleInterface;
using Modules = std::vector<Module*>;

enum NamedModuleId { DatabaseModuleId = 2, KernelModuleId = 4, RemoteModuleId = 6, GuiModuleId = 7 };
constexpr int endOfBaseModuleIds = 2000;
constexpr int allStartupSteps = 7;

CGaldo* instance = nullptr;
std::vector<SUtilSrvMdlId> services;
std::atomic<int> scpiTcpPort{-1};
std::atomic<int> startupBits{0};
std::atomic<bool> isTerminating{false};
std::atomic<bool> tarvikRunning{false};

bool isSameName(const char* left, const char* right)
{
    return left && right && std::strcmp(left, right) == 0;
}

template <typename Predicate>
Module* firstModule(const Modules& modules, Predicate matches)
{
    const auto found =
        std::find_if(modules.begin(), modules.end(), [&](const Module* module) { return module && matches(*module); });
    return found == modules.end() ? nullptr : *found;
}

Module* findByName(const Modules& modules, const char* name)
{
    const auto named = [&](const char* wanted) {
        return firstModule(modules, [&](const Module& module) { return isSameName(module.getName(), wanted); });
    };
    if (Module* module = named(name))
        return module;
    for (const SUtilSrvMdlId& service : services) {
        if (isSameName(service.serviceName, name))
            return named(service.moduleName);
    }
    return nullptr;
}

Module* findById(const Modules& modules, int id)
{
    const auto numbered = [&](int wanted) {
        return firstModule(modules, [&](const Module& module) { return module.getModuleId() == wanted; });
    };
    if (Module* module = numbered(id))
        return module;
    for (const SUtilSrvMdlId& service : services) {
        if (service.serviceId == id)
            return numbered(service.moduleId);
    }
    return nullptr;
}

bool isBaseModule(const Module& module)
{
    const TAVModuleRecord* record = module.getModuleRecord();
    return record && record->description && record->description->moduleKind == TAVModuleDescription::baseModuleKind &&
           module.getModuleId() < endOfBaseModuleIds;
}

const char* nameOf(const TAVModuleInterface* module)
{
    return module ? module->getName() : nullptr;
}

} // namespace

CGaldo::CGaldo()
{
    instance = this;
}

CGaldo::~CGaldo()
{
    instance = nullptr;
}

const char* CGaldo::getPravelFamilyStringUpperCase()
{
    return getPravelFamilyStringUpper();
}

void CGaldo::getVersionInfo(QString& version, QString& date, QString& platformVersion, QString* servicePack,
                            QString* patchVersion)
{
    TAVUtility::getVersionInfo(version, date, servicePack, patchVersion);
    getVersionInfoOfPlatformS({}, platformVersion);
    platformVersion.remove(" (Debug)").remove(" (Release)");
}

TAVAnchorInterface* CGaldo::getAnchorInterface()
{
    return instance;
}

TAVPlugInDllModuleInterface* CGaldo::getLoadableInterface(int id, const char* name)
{
    if (!instance || (!name && id < baseModuleId))
        return nullptr;
    if (!name && id == baseModuleId)
        return firstModule(instance->m_modules, isBaseModule);
    Module* module = name ? findByName(instance->m_modules, name) : findById(instance->m_modules, id);
    return module && module->isValid() ? module : nullptr;
}

TAVPlugInDllModuleInterface* CGaldo::getLoadableInterface(int id, const QString& name)
{
    return getLoadableInterface(id, name.toLatin1().constData());
}

const char* CGaldo::getModuleName(int id)
{
    if (!instance)
        return nullptr;
    switch (id) {
    case DatabaseModuleId: return nameOf(instance->m_databaseModule);
    case KernelModuleId: return nameOf(instance->m_kernelModule);
    case RemoteModuleId: return nameOf(instance->m_remoteModule);
    case GuiModuleId: return nameOf(instance->m_guiModule);
    default: return nameOf(getLoadableInterface(id, nullptr));
    }
}

TAVPlugInDllModuleInterface* CGaldo::getBaseLoadableInterface(unsigned familyMask)
{
    if (isTerminating)
        return nullptr;
    static Module* const module = getLoadableInterface(baseModuleId, nullptr);
    static const unsigned family = TAVUtility::getPravelFamily();
    return familyMask == 0 || (familyMask & family) != 0 ? module : nullptr;
}

TAVPlugInDllModuleInterface* CGaldo::getBasebandLoadableInterface()
{
    static Module* const module = getLoadableInterface(0, "BasebandPlugin");
    return module;
}

TAVPlugInDllModuleInterface* CGaldo::getFadingLoadableInterface()
{
    static Module* const module = getLoadableInterface(0, "FadingPlugIn");
    return module;
}

TAVPlugInDllModuleInterface* CGaldo::getRfLoadableInterface()
{
    static Module* const module = getLoadableInterface(0, "RfGuiPlugIn");
    return module;
}

TAVPlugInDllModuleInterface* CGaldo::getSetupLoadableInterface()
{
    static Module* const module = getLoadableInterface(0, "SetupPlugin");
    return module;
}

TAVPlugInDllModuleInterface* CGaldo::getBovCtrlLoadableInterface()
{
    static Module* const module = getLoadableInterface(0, "BovControlPlugin");
    return module;
}

TAVPlugInDllModuleInterface* CGaldo::getYulCtrlLoadableInterface()
{
    static Module* const module = getLoadableInterface(0, "YulControlPlugin");
    return module;
}

void CGaldo::insertSrvMdlId(const SUtilSrvMdlId& service)
{
    services.push_back(service);
}

void CGaldo::removeSrvMdlId(int moduleId)
{
    const auto leadsToModule = [&](const SUtilSrvMdlId& service) { return service.moduleId == moduleId; };
    services.erase(std::remove_if(services.begin(), services.end(), leadsToModule), services.end());
}

int CGaldo::getScpiTcpPort()
{
    return scpiTcpPort;
}

void CGaldo::setScpiTcpPort(int port)
{
    scpiTcpPort = port;
}

void CGaldo::setStartupComplete(int bits)
{
    startupBits |= bits;
}

bool CGaldo::getStartupComplete()
{
    const int bits = startupBits;
    return bits == allStartupSteps || bits == ~0;
}

void CGaldo::setTerminating()
{
    isTerminating = true;
}

bool CGaldo::terminating()
{
    return isTerminating;
}

void CGaldo::setIsTarvikRunning(bool running)
{
    tarvikRunning = running;
}

bool CGaldo::isTarvikRunning()
{
    return tarvikRunning;
}

void CGaldo::getSerialNumber(QString& materialNumber, QString& serialNumber)
{
    materialNumber = "0000.0000k00";
    serialNumber = "000000";
}

void CGaldo::getVersionInfoOfPlatformS(const QString&, QString& platformVersion)
{
    if (instance && instance->m_platform)
        platformVersion = QString::fromLatin1(instance->m_platform->getVersionText());
}

} // namespace VqTolm
