#pragma once

#include <morrin/DescItem.h>

// The BIOS and the operating system are described alike, by items of distinct types.

namespace VqTolm {

template <typename Item>
class IDevFpSystemSoftwareDescItem
{
public:
    virtual ~IDevFpSystemSoftwareDescItem() = default;

    virtual WideText getName() const = 0;
    virtual WideText getVersion() const = 0;
    virtual WideText getPartNumber() const = 0;
    virtual WideText getPartChangeIndex() const = 0;
};

template <typename Item>
class IDevFpSystemSoftwareDescItemEx : public IDevFpSystemSoftwareDescItem<Item>
{
public:
    virtual Item* getItem() = 0;
    virtual void setName(WideText name) = 0;
    virtual void setVersion(WideText version) = 0;
    virtual void setPartNumber(WideText partNumber) = 0;
    virtual void setPartChangeIndex(WideText partChangeIndex) = 0;
};

template <typename Item>
class DevFpSystemSoftwareDescItem : public IDevFpSystemSoftwareDescItemEx<Item>
{
public:
    WideText getName() const override { return m_name; }
    WideText getVersion() const override { return m_version; }
    WideText getPartNumber() const override { return m_partNumber; }
    WideText getPartChangeIndex() const override { return m_partChangeIndex; }

    Item* getItem() override { return static_cast<Item*>(this); }
    void setName(WideText name) override { m_name = std::move(name); }
    void setVersion(WideText version) override { m_version = std::move(version); }
    void setPartNumber(WideText partNumber) override { m_partNumber = std::move(partNumber); }
    void setPartChangeIndex(WideText partChangeIndex) override { m_partChangeIndex = std::move(partChangeIndex); }

private:
    WideText m_name;
    WideText m_version;
    WideText m_partNumber;
    WideText m_partChangeIndex;
};

class DevFpBiosDescItem : public DevFpSystemSoftwareDescItem<DevFpBiosDescItem>
{};

using IDevFpBiosDescItem = IDevFpSystemSoftwareDescItem<DevFpBiosDescItem>;
using IDevFpBiosDescItemEx = IDevFpSystemSoftwareDescItemEx<DevFpBiosDescItem>;

class DevFpOperatingSystemDescItem : public DevFpSystemSoftwareDescItem<DevFpOperatingSystemDescItem>
{};

using IDevFpOperatingSystemDescItem = IDevFpSystemSoftwareDescItem<DevFpOperatingSystemDescItem>;
using IDevFpOperatingSystemDescItemEx = IDevFpSystemSoftwareDescItemEx<DevFpOperatingSystemDescItem>;

} // namespace VqTolm
