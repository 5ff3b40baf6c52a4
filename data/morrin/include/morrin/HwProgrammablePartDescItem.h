#pragma once

#include <morrin/DescItem.h>

namespace VqTolm {

class IDevFpProgrammablePartDescItem
{
public:
    virtual ~IDevFpProgrammablePartDescItem() = default;

    virtual WideText getName() const = 0;
    virtual WideText getVersion() const = 0;
    virtual WideText getPartNumber() const = 0;
    virtual WideText getPartChangeIndex() const = 0;
};

class IHwProgrammablePartDescItem : public IDevFpProgrammablePartDescItem
{
public:
    virtual WideText getExtraText1() const = 0;
    virtual WideText getBoardName() const = 0;
    virtual WideText getExtraText2() const = 0;
    virtual WideText getExtraText3() const = 0;
    virtual WideText getExtraText4() const = 0;
    virtual std::int32_t getExtraInt() const = 0;
    virtual WideText getExtraText5() const = 0;
    virtual WideText getExtraText6() const = 0;
    virtual std::list<void*> getExtraItems() const = 0;
    virtual bool getExtraFlag1() const = 0;
    virtual bool getExtraFlag2() const = 0;
    virtual bool getExtraFlag3() const = 0;
    virtual bool getExtraFlag4() const = 0;
};

class IHwProgrammablePartDescItemEx : public IHwProgrammablePartDescItem
{
public:
    virtual void setExtraFlag2(bool extraFlag2) = 0;
    virtual void setExtraFlag4(bool extraFlag4) = 0;
    virtual void setName(WideText name) = 0;
    virtual void setExtraText2(WideText extraText2) = 0;
    virtual void setExtraText3(WideText extraText3) = 0;
    virtual void setExtraText4(WideText extraText4) = 0;
    virtual void setExtraInt(std::int32_t extraInt) = 0;
    virtual void setVersion(WideText version) = 0;
    virtual void setPartNumber(WideText partNumber) = 0;
    virtual void setPartChangeIndex(WideText partChangeIndex) = 0;
    virtual void setExtraFlag1(bool extraFlag1) = 0;
    virtual void setExtraFlag3(bool extraFlag3) = 0;
    virtual void setExtraText1(WideText extraText1) = 0;
    virtual void setBoardName(WideText boardName) = 0;
    virtual void setExtraText5(WideText extraText5) = 0;
    virtual void setExtraText6(WideText extraText6) = 0;
    virtual void setExtraItems(const std::list<void*>& extraItems) = 0;
};

/// Name, version, part number and change index go into the footprint; the rest is for the hardware layer's own use.
class HwProgrammablePartDescItem : public IHwProgrammablePartDescItemEx
{
public:
    WideText getName() const override { return m_name; }
    WideText getVersion() const override { return m_version; }
    WideText getPartNumber() const override { return m_partNumber; }
    WideText getPartChangeIndex() const override { return m_partChangeIndex; }

    WideText getExtraText1() const override { return m_extraText1; }
    WideText getBoardName() const override { return m_boardName; }
    WideText getExtraText2() const override { return m_extraText2; }
    WideText getExtraText3() const override { return m_extraText3; }
    WideText getExtraText4() const override { return m_extraText4; }
    std::int32_t getExtraInt() const override { return m_extraInt; }
    WideText getExtraText5() const override { return m_extraText5; }
    WideText getExtraText6() const override { return m_extraText6; }
    std::list<void*> getExtraItems() const override { return m_extraItems; }
    bool getExtraFlag1() const override { return m_extraFlag1; }
    bool getExtraFlag2() const override { return m_extraFlag2; }
    bool getExtraFlag3() const override { return m_extraFlag3; }
    bool getExtraFlag4() const override { return m_extraFlag4; }

    void setExtraFlag2(bool extraFlag2) override { m_extraFlag2 = extraFlag2; }
    void setExtraFlag4(bool extraFlag4) override { m_extraFlag4 = extraFlag4; }
    void setName(WideText name) override { m_name = std::move(name); }
    void setExtraText2(WideText extraText2) override { m_extraText2 = std::move(extraText2); }
    void setExtraText3(WideText extraText3) override { m_extraText3 = std::move(extraText3); }
    void setExtraText4(WideText extraText4) override { m_extraText4 = std::move(extraText4); }
    void setExtraInt(std::int32_t extraInt) override { m_extraInt = extraInt; }
    void setVersion(WideText version) override { m_version = std::move(version); }
    void setPartNumber(WideText partNumber) override { m_partNumber = std::move(partNumber); }
    void setPartChangeIndex(WideText partChangeIndex) override { m_partChangeIndex = std::move(partChangeIndex); }
    void setExtraFlag1(bool extraFlag1) override { m_extraFlag1 = extraFlag1; }
    void setExtraFlag3(bool extraFlag3) override { m_extraFlag3 = extraFlag3; }
    void setExtraText1(WideText extraText1) override { m_extraText1 = std::move(extraText1); }
    void setBoardName(WideText boardName) override { m_boardName = std::move(boardName); }
    void setExtraText5(WideText extraText5) override { m_extraText5 = std::move(extraText5); }
    void setExtraText6(WideText extraText6) override { m_extraText6 = std::move(extraText6); }
    void setExtraItems(const std::list<void*>& extraItems) override { m_extraItems = extraItems; }

private:
    WideText m_name;
    WideText m_extraText1;
    WideText m_boardName;
    WideText m_extraText2;
    WideText m_extraText3 = u"*";
    WideText m_extraText4;
    std::int32_t m_extraInt = 0;
    WideText m_extraText5;
    WideText m_extraText6;
    WideText m_version;
    WideText m_partNumber;
    WideText m_partChangeIndex;
    std::list<void*> m_extraItems;
    bool m_extraFlag1 = false;
    bool m_extraFlag2 = false;
    bool m_extraFlag3 = false;
    bool m_extraFlag4 = false;
};

} // namespace VqTolm
