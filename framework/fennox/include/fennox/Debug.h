#pragma once

#include <fennox/Log.h>

#include <QMap>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace VqTolm {

class IHookInterface;
class IKeyInterface;
class IUtilityInterface;

using moduleId = unsigned int;

struct DebugClass
{
    int number = 0;
    bool enabled = false;
};

struct ModuleRecord
{
    bool inUse = false;
    QString name;
    QStringList levelDescriptions;
    QStringList classDescriptions;
    int clippingLevel = 0; ///< -1 writes nothing
    QMap<int, DebugClass> classes;

    bool isEnabled(int messageClass) const { return classes.value(messageClass).enabled; }
};

/// The bits of getDisplayFlags().
enum DisplayFlag : int {
    DisplayToFile = 0x1,
    DisplayModule = 0x2,
    DisplayClassDescription = 0x4,
    DisplayLevelDescription = 0x8,
    DisplayThrowOnAssert = 0x10,
    DisplayAllowClear = 0x20,
    DisplayTimeStamp = 0x100,
    DisplayThreadId = 0x200,
    DisplayToConsole = 0x400,
};

int getDisplayFlags();

/// The trace. Any thread may call any operation, also before initDebug() and after exitDebug().
class Debug
{
public:
    static constexpr moduleId fennoxModule = 0;
    static constexpr moduleId kernelModule = 2;
    static constexpr moduleId utilitiesModule = 11;
    static constexpr moduleId allModules = ~0u;

    /// In place of a class number.
    static constexpr int allClasses = -1;
    static constexpr int noClasses = -2;

    using OutputReceiver = std::function<void(const QString& line)>;

    Debug() = delete;

    /// Start and end one use. The first use reads the stored settings; the window shows nothing after the last.
    static void initDebug();
    static void exitDebug();
    /// Not owned; null removes it.
    static void setUtilityInterface(IUtilityInterface* utility);

    // Output

    /// Ask before formatting a line. Level 0 does not depend on its class.
    static bool isActive(moduleId module, int level, int messageClass);
    static void println(moduleId module, int messageClass, const QString& text, int level = 0, int code = 0,
                        const char* sourceFile = nullptr, int line = -1);
    /// Empties the window, when DisplayAllowClear is on.
    static void clear();
    /// The receiver gets the lines of the module, or of allModules, in place of every other output. Null removes it.
    static void setOutputReceiver(moduleId module, OutputReceiver receiver);
    /// Switches the output to the window on or off. With no output left, isActive() is false for everything.
    static void setupOutputEnabled(bool toWindow);

    /// Icons: 1 information, 2 warning, 3 critical. Buttons: 1 or 17 OK, 2 Cancel, 0 none.
    /// Returns 1 for OK, 2 for Cancel, 0 when boxes are switched off and -1 when none can be shown.
    static int debugMessageBox(const QString& title, const QString& text, bool modal = true, int icon = 0,
                               int button0 = 1, int button1 = 0, int button2 = 0);

    // Modules

    /// A name that exists already gives that module. Lines show the full name.
    static moduleId createModule(const char* name, const char* shortName);
    /// A copy, indexed by module id.
    static std::vector<ModuleRecord> getModuleTable();
    /// The texts are copied. A count of -1 reads to the null entry.
    static void setMessageLevelDescriptions(moduleId module, int count, const char* const* texts);
    static void setMessageClassDescriptions(moduleId module, int count, const char* const* texts);
    static QStringList getMessageLevelDescriptions(moduleId module);
    static int getClippingLevel(moduleId module);
    static void setClippingLevel(moduleId module, int level);
    static void enableMessageClassType(moduleId module, int messageClass);
    static void disableMessageClassType(moduleId module, int messageClass);
    /// Leaves on exactly the classes whose descriptions begin with one of the comma-separated words, or "all" or
    /// "none".
    static void enableClasses(moduleId module, const QString& text);
    static void makeCurrentSettingsDefault(moduleId module);
    static QString getNormalizedName(QString text);

    // Settings

    /// Takes a command, not a flag word: -1/-2 set/clear DisplayToFile, -3/-4 ThrowOnAssert, -5/-6 TimeStamp,
    /// -7/-8 ThreadId, -9/-10 Module, -11/-12 ToConsole, -13/-14 AllowClear. Other codes change nothing.
    static void setDisplayFlags(int code);
    /// A regular expression that lines must match to reach the window.
    static void setOutputFilter(const QString& pattern);
    static QString getOutputFilter();
    /// The levels that reach the window, as "module|level;module|level". Empty lets all pass.
    static void setLevelFilter(const QString& text);
    static QString getLevelFilter();
    static void setOutputFileName(const QString& name);
    static QString getOutputFileName();
    /// In bytes; 0 and -1 mean no limit.
    static void setMaxOutputFileSize(std::int64_t size);
    static std::int64_t getMaxOutputFileSize();

    /// There is no debug command server, so no port is opened whatever these say.
    static bool isServer() { return false; }
    static bool isClient();
    static void setClientMode(bool client);
    static bool clientsAllowed();
    static void setClientsAllowed(bool allowed);

    // Hooks and keys. Neither is owned; remove them before they are destroyed.

    static void installHook(const char* key, IHookInterface* hook);
    static void removeHook(IHookInterface* hook);
    static QStringList getHookKeys();
    static void activateHooks(const char* key, const char* parameters);
    static void setKeyboardHandler(IKeyInterface* handler);
    static IKeyInterface* getKeyboardHandler();
};

} // namespace VqTolm
