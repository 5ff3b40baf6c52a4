#pragma once

#include <QString>

namespace VqTolm {

class TAVAnchorInterface;

/// What the framework knows about the running instrument. Any thread may call.
class TAVUtility
{
public:
    TAVUtility() = delete;

    /// Start and end one use. While there is one, the trace reads its settings from the properties.
    static void initUtility();
    static void exitUtility();

    static void setTargetConfiguration(bool simulated);
    static bool isSimulated();

    /// A bit set; 0 while the family is unknown.
    static unsigned int getPravelFamily();
    static void setPravelFamily(unsigned int family);
    static bool isPravelFamily(unsigned int familyMask) { return (getPravelFamily() & familyMask) != 0; }
    /// Every instrument that this framework runs on is little-endian.
    static bool isBigEndianDevice() { return false; }

    /// From "VersionInfo.txt" and, when the patch version is asked for, "PatchVersionInfo.txt".
    static void getVersionInfo(QString& version, QString& date, QString* servicePack = nullptr,
                               QString* patchVersion = nullptr);

    /// Null unless a program has installed one. Not owned.
    static TAVAnchorInterface* getAnchorInterface();
    static void setAnchorInterface(TAVAnchorInterface* anchor);

    /// Notes a milestone in "Utility.log", beside the system log.
    static void traceMessage(const char* text);
    static void traceMessageQ(const QString& text);
};

} // namespace VqTolm
