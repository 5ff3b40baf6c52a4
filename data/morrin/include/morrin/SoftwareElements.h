#pragma once

#include <morrin/DeviceElements.h>

// The elements below "SoftwareData".

namespace VqTarvik {

class CBios : public CTaggedElement<CBios>
{
public:
    static constexpr const char* tag = "Bios";

    bool isSameItem(const CBios& other) const { return matchesByPartNumberOrName(*this, other); }

    CAttribute name{"name"};
    CAttribute version{"version"};
    CAttribute partNumber{"partNumber"};
    CAttribute partChangeIndex{"partChangeIndex"};

private:
    Attributes registerAttributes() override { return {&name, &version, &partNumber, &partChangeIndex}; }
};

class CHotfix : public CTaggedElement<CHotfix>
{
public:
    static constexpr const char* tag = "Hotfix";

    bool isSameItem(const CHotfix& other) const
    {
        return matches(hotfixId, other.hotfixId) && matches(installedOn, other.installedOn);
    }

    CAttribute hotfixId{"hotfixId"};
    CAttribute installedOn{"installedOn"};

private:
    Attributes registerAttributes() override { return {&hotfixId, &installedOn}; }
};

class CHotfixList : public CTaggedList<CHotfixList, CHotfix>
{
public:
    static constexpr const char* tag = "HotfixList";
};

class COperatingSystem : public CTaggedElement<COperatingSystem>
{
public:
    static constexpr const char* tag = "OperatingSystem";

    bool isSameItem(const COperatingSystem& other) const { return matchesByPartNumberOrName(*this, other); }

    CAttribute name{"name"};
    CAttribute version{"version"};
    CAttribute partNumber{"partNumber"};
    CAttribute partChangeIndex{"partChangeIndex"};
    CAttribute imageName{"imageName"};
    CAttribute imageVersion{"imageVersion"};
    CAttribute windowsSuiteMask{"windowsSuiteMask"};
    CAttribute windowsProductType{"windowsProductType"};
    CAttribute servicePackDescription{"servicePackDescription"};
    CAttribute servicePackMajorVersion{"servicePackMajorVersion"};
    CAttribute servicePackMinorVersion{"servicePackMinorVersion"};
    CAttribute systemWordSize{"systemWordSize"};
    CAttribute systemLanguage{"systemLanguage"};
    CAttribute kernelRelease{"kernelRelease"};
    CAttribute kernvelVersion{"kernvelVersion"}; ///< spelled so in every stored file
    CAttribute buildVersion{"buildVersion"};
    CHotfixList hotfixList;

private:
    Attributes registerAttributes() override
    {
        return {&name,
                &version,
                &partNumber,
                &partChangeIndex,
                &imageName,
                &imageVersion,
                &windowsSuiteMask,
                &windowsProductType,
                &servicePackDescription,
                &servicePackMajorVersion,
                &servicePackMinorVersion,
                &systemWordSize,
                &systemLanguage,
                &kernelRelease,
                &kernvelVersion,
                &buildVersion};
    }
    Children registerChildren() override { return {&hotfixList}; }
};

class CSoftware;

class CSoftwareList : public CTaggedList<CSoftwareList, CSoftware>
{
public:
    static constexpr const char* tag = "SoftwareList";
};

class CSoftware : public CTaggedElement<CSoftware>
{
public:
    static constexpr const char* tag = "Software";

    bool isSameItem(const CSoftware& other) const { return matchesByPartNumberOrName(*this, other); }

    CAttribute name{"name"};
    CAttribute version{"version"};
    CAttribute status{"status"};
    CAttribute licenseStatus{"licenseStatus"};
    CAttribute partNumber{"partNumber"};
    CAttribute partChangeIndex{"partChangeIndex"};
    CAttribute sn{"sn"};
    CAttribute vendorName{"vendorName"};
    CAttribute wordSize{"wordSize"};
    CAttribute configuration{"configuration"};
    CAttribute releaseState{"releaseState"};
    CAttribute architecture{"architecture"};
    CSoftwareList softwareList;
    CProperties properties;

private:
    Attributes registerAttributes() override
    {
        return {&name, &version,    &status,   &licenseStatus, &partNumber,   &partChangeIndex,
                &sn,   &vendorName, &wordSize, &configuration, &releaseState, &architecture};
    }
    Children registerChildren() override { return {&softwareList, &properties}; }
};

class CSoftwareData : public CTaggedElement<CSoftwareData>
{
public:
    static constexpr const char* tag = "SoftwareData";

    CBios bios;
    COperatingSystem operatingSystem;
    CSoftwareList softwareList;

private:
    Children registerChildren() override { return {&bios, &operatingSystem, &softwareList}; }
};

} // namespace VqTarvik
