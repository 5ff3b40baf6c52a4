#pragma once

#include <morrin/DescItem.h>

namespace VqTolm {

class IDevFpProductDescItem
{
public:
    virtual ~IDevFpProductDescItem() = default;

    virtual std::int32_t getId() const = 0;
    virtual WideText getPartNumber() const = 0;
    virtual WideText getPartChangeIndex() const = 0;
    virtual WideText getType() const = 0;
    virtual WideText getPartName() const = 0;
};

class IDevFpProductDescItemEx : public IDevFpProductDescItem
{
public:
    virtual void setId(std::int32_t id) = 0;
    virtual void setPartNumber(WideText partNumber) = 0;
    virtual void setPartChangeIndex(WideText partChangeIndex) = 0;
    virtual void setType(WideText type) = 0;
    virtual void setPartName(WideText partName) = 0;
};

/// An id of -1 is not set.
class DevFpProductDescItem : public IDevFpProductDescItemEx
{
public:
    std::int32_t getId() const override { return m_id; }
    WideText getPartNumber() const override { return m_partNumber; }
    WideText getPartChangeIndex() const override { return m_partChangeIndex; }
    WideText getType() const override { return m_type; }
    WideText getPartName() const override { return m_partName; }

    void setId(std::int32_t id) override { m_id = id; }
    void setPartNumber(WideText partNumber) override { m_partNumber = std::move(partNumber); }
    void setPartChangeIndex(WideText partChangeIndex) override { m_partChangeIndex = std::move(partChangeIndex); }
    void setType(WideText type) override { m_type = std::move(type); }
    void setPartName(WideText partName) override { m_partName = std::move(partName); }

private:
    std::int32_t m_id = -1;
    WideText m_partNumber;
    WideText m_partChangeIndex;
    WideText m_type;
    WideText m_partName;
};

} // namespace VqTolm
