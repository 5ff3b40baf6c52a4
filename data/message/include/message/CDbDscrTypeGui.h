#pragma once

#include <common/Numbers.h>
#include <message/CDbParmDscr.h>
#include <message/Ownership.h>

namespace VqTolm {

/// A snapshot of a parameter's description, which can travel as a message's value. It cannot be edited or compared.
class CDbDscrTypeGui : public CDbAllType
{
public:
    explicit CDbDscrTypeGui(const CDbParmDscr* descriptor);

    IdEDataType getDataType() const { return m_dataType; }
    IdEListType getListType() const { return m_listType; }
    int getProtLev() const { return m_protectionLevel; }
    IdEUnit getUnit() const { return m_unit; }
    int getLenMin() const { return m_lengthMin; }
    int getLenMax() const { return m_lengthMax; }
    unsigned int getCheckFlags() const { return m_checkFlags; }
    bool isReadOnly() const { return m_readOnly; }
    const double* getElemRes(int* count) const;
    virtual double getResolution() const { return 1.0; }

    using CDbAllType::copyData;
    using CDbAllType::getDataCopy;

    CDbAllType* getDataCopy(int, int) const final { return nullptr; }
    int setData(const CDbAllType*) final { return done; }
    int copyData(int*, void*) const final { return done; }
    int getLen() const final { return 1; }
    bool operator==(const CDbAllType&) const final { return false; }
    bool operator!=(const CDbAllType&) const final { return true; }
    bool compare(const CDbAllType&, int, int) const final { return false; }
    int replace(int, int, const CDbAllType&) final { return done; }
    int replace(const CDbAllType&, int, int) final { return done; }

protected:
    void setDataType(IdEDataType dataType) { m_dataType = dataType; }

    /// Adopts what the database returned. A value of another class is deleted, and counts as absent.
    template <typename Value>
    static OwnedValue<Value> adoptAs(CDbDataType* returned)
    {
        std::unique_ptr<CDbDataType> value(returned);
        return OwnedValue<Value>(Value::from(returned) ? static_cast<Value*>(value.release()) : nullptr);
    }

private:
    IdEDataType m_dataType;
    IdEListType m_listType;
    int m_protectionLevel;
    IdEUnit m_unit;
    int m_lengthMin;
    int m_lengthMax;
    OwnedValue<CDbDataTypeNDbl> m_elementResolutions;
    unsigned int m_checkFlags;
    bool m_readOnly;
};

/// `Gui` is the class that derives from this and the following templates.
template <typename Gui, IdEDataType kind>
class CDbDscrKind : public CDbDscrTypeGui
{
public:
    static constexpr IdEDataType dataDataType = kind;

    using CDbDscrTypeGui::copyData;
    using CDbDscrTypeGui::getDataCopy;

    CDbAllType* getDataCopy() const final { return copyData(*this); }
    /// Throws std::bad_cast for an object of another class.
    CDbAllType* copyData(const CDbAllType& other) const final { return new Gui(dynamic_cast<const Gui&>(other)); }
    IdEDataType getDataDataType() const final { return kind; }

protected:
    explicit CDbDscrKind(const CDbParmDscr* descriptor) : CDbDscrTypeGui(descriptor) {}
};

/// With limits, a preset and a resolution.
template <typename Gui, IdEDataType kind, typename Value>
class CDbDscrBounded : public CDbDscrKind<Gui, kind>
{
public:
    using Resolution = std::conditional_t<kind == IdEDataType::GuiNumber, double, int>;

    explicit CDbDscrBounded(const CDbParmDscrOf<Value>* descriptor)
        : CDbDscrKind<Gui, kind>(descriptor), m_min(boundFrom(descriptor->takeValMinCopy())),
          m_max(boundFrom(descriptor->takeValMaxCopy())), m_preset(boundFrom(descriptor->takeValPresetCopy()))
    {
        if constexpr (std::is_integral_v<Resolution>)
            m_resolution = toInteger<int>(descriptor->getResolution());
        else
            m_resolution = descriptor->getResolution();
    }

    Resolution getValResolution() const { return m_resolution; }
    double getResolution() const final { return m_resolution; }

protected:
    using Bound = OwnedValue<Value>;

    /// Without bounds yet.
    explicit CDbDscrBounded(const CDbParmDscr& descriptor) : CDbDscrKind<Gui, kind>(&descriptor) {}

    static Bound boundFrom(CDbDataType* returned) { return CDbDscrTypeGui::adoptAs<Value>(returned); }

    Bound m_min;
    Bound m_max;
    Bound m_preset;
    Resolution m_resolution = 0;
};

/// An absent bound reads as 0.
template <typename Gui, IdEDataType kind, typename Value>
class CDbDscrScalar : public CDbDscrBounded<Gui, kind, Value>
{
public:
    using CDbDscrBounded<Gui, kind, Value>::CDbDscrBounded;

    auto getValMin() const { return numberOf(this->m_min); }
    auto getValMax() const { return numberOf(this->m_max); }
    auto getValPreset() const { return numberOf(this->m_preset); }
    auto getElemMin() const { return getValMin(); }
    auto getElemMax() const { return getValMax(); }

private:
    static typename Value::Element numberOf(const OwnedValue<Value>& bound) { return bound ? bound->getVal() : 0; }
};

/// With limits for each element too.
template <typename Gui, IdEDataType kind, typename Value>
class CDbDscrSequence : public CDbDscrBounded<Gui, kind, Value>
{
public:
    explicit CDbDscrSequence(const CDbParmDscrOf<Value>* descriptor)
        : CDbDscrBounded<Gui, kind, Value>(descriptor), m_elemMin(this->boundFrom(descriptor->takeElemMinCopy())),
          m_elemMax(this->boundFrom(descriptor->takeElemMaxCopy()))
    {}

    int getLenPreset() const { return this->m_preset ? this->m_preset->getLen() : 0; }

protected:
    OwnedValue<Value> m_elemMin;
    OwnedValue<Value> m_elemMax;
};

/// An absent bound reads as null, and leaves `count` alone.
template <typename Gui, IdEDataType kind, typename Value>
class CDbDscrArray : public CDbDscrSequence<Gui, kind, Value>
{
public:
    using Element = typename Value::Element;
    using CDbDscrSequence<Gui, kind, Value>::CDbDscrSequence;

    const Element* getValMin(int* count) const { return elementsOf(this->m_min, count); }
    const Element* getValMax(int* count) const { return elementsOf(this->m_max, count); }
    const Element* getValPreset(int* count) const { return elementsOf(this->m_preset, count); }
    const Element* getElemMin(int* count) const { return elementsOf(this->m_elemMin, count); }
    const Element* getElemMax(int* count) const { return elementsOf(this->m_elemMax, count); }

    /// The preset's first element. Only for arrays of numbers or bits.
    Element getElemPreset() const { return this->m_preset ? static_cast<Element>(this->m_preset->element(0)) : 0; }

private:
    static const Element* elementsOf(const OwnedValue<Value>& bound, int* count)
    {
        return bound ? bound->getVal(count) : nullptr;
    }
};

} // namespace VqTolm
