#pragma once

#include <message/CDbDscrTypeGui.h>

namespace VqTolm {

class CDbDscrTypeGuiEvent : public CDbDscrKind<CDbDscrTypeGuiEvent, IdEDataType::GuiEvent>
{
public:
    ~CDbDscrTypeGuiEvent() override;
    explicit CDbDscrTypeGuiEvent(const CDbParmDscrEvent* descriptor) : CDbDscrKind(descriptor) {}
};

class CDbDscrTypeGuiNumber : public CDbDscrScalar<CDbDscrTypeGuiNumber, IdEDataType::GuiNumber, CDbDataTypeNumber>
{
public:
    using CDbDscrScalar::CDbDscrScalar;

    // An integer parameter, presented as a number.
    explicit CDbDscrTypeGuiNumber(const CDbParmDscrNumbInt* descriptor);
    explicit CDbDscrTypeGuiNumber(const CDbParmDscrNumbIntLong* descriptor);

private:
    template <typename Integer>
    void convertFrom(const CDbParmDscrOf<Integer>& descriptor);
};

class CDbDscrTypeGuiSelect : public CDbDscrScalar<CDbDscrTypeGuiSelect, IdEDataType::GuiSelect, CDbDataTypeSelect>
{
public:
    ~CDbDscrTypeGuiSelect() override;
    /// Adopts the list of the values that can be selected.
    CDbDscrTypeGuiSelect(const CDbParmDscrSelect* descriptor, CDbDataTypeNInt* selectable)
        : CDbDscrScalar(descriptor), m_selectable(selectable)
    {}

    const int* getValSelAll(int* count) const { return m_selectable ? m_selectable->getVal(count) : nullptr; }

private:
    OwnedValue<CDbDataTypeNInt> m_selectable;
};

class CDbDscrTypeGuiString : public CDbDscrSequence<CDbDscrTypeGuiString, IdEDataType::GuiString, CDbDataTypeString>
{
public:
    ~CDbDscrTypeGuiString() override;
    using CDbDscrSequence::CDbDscrSequence;

    const QChar* getValMinQ(int* length) const { return charactersOf(m_min, length); }
    const QChar* getValMaxQ(int* length) const { return charactersOf(m_max, length); }
    const QChar* getValPresetQ(int* length) const { return charactersOf(m_preset, length); }
    const QChar* getElemMinQ(int* length) const { return charactersOf(m_elemMin, length); }
    const QChar* getElemMaxQ(int* length) const { return charactersOf(m_elemMax, length); }
    void getValMin(std::string& text) const { copyText(m_min, text); }
    void getValMax(std::string& text) const { copyText(m_max, text); }
    void getValPreset(std::string& text) const { copyText(m_preset, text); }

private:
    static const QChar* charactersOf(const Bound& bound, int* length);
    static void copyText(const Bound& bound, std::string& text);
};

class CDbDscrTypeGuiNString : public CDbDscrArray<CDbDscrTypeGuiNString, IdEDataType::GuiNString, CDbDataTypeNString>
{
public:
    ~CDbDscrTypeGuiNString() override;
    using CDbDscrArray::CDbDscrArray;

    const QString* getValMinQ(int* count) const { return getValMin(count); }
    const QString* getValMaxQ(int* count) const { return getValMax(count); }
    const QString* getValPresetQ(int* count) const { return getValPreset(count); }
    const QString* getElemMinQ(int* count) const { return getElemMin(count); }
    const QString* getElemMaxQ(int* count) const { return getElemMax(count); }
    QString getElemPreset() const { return getLenPreset() > 0 ? *m_preset->at(0) : QString(); }
};

class CDbDscrTypeGuiNumbInt : public CDbDscrScalar<CDbDscrTypeGuiNumbInt, IdEDataType::GuiNumbInt, CDbDataTypeNumbInt>
{
public:
    ~CDbDscrTypeGuiNumbInt() override;

    using CDbDscrScalar::CDbDscrScalar;
};

class CDbDscrTypeGuiNumbIntLong
    : public CDbDscrScalar<CDbDscrTypeGuiNumbIntLong, IdEDataType::GuiNumbIntLong, CDbDataTypeNumbIntLong>
{
public:
    ~CDbDscrTypeGuiNumbIntLong() override;

    using CDbDscrScalar::CDbDscrScalar;
};

class CDbDscrTypeGuiNBit : public CDbDscrArray<CDbDscrTypeGuiNBit, IdEDataType::GuiNBit, CDbDataTypeNBit>
{
public:
    ~CDbDscrTypeGuiNBit() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNByte : public CDbDscrArray<CDbDscrTypeGuiNByte, IdEDataType::GuiNByte, CDbDataTypeNByte>
{
public:
    ~CDbDscrTypeGuiNByte() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNDbl : public CDbDscrArray<CDbDscrTypeGuiNDbl, IdEDataType::GuiNDbl, CDbDataTypeNDbl>
{
public:
    ~CDbDscrTypeGuiNDbl() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNDblDbl : public CDbDscrArray<CDbDscrTypeGuiNDblDbl, IdEDataType::GuiNDblDbl, CDbDataTypeNDblDbl>
{
public:
    ~CDbDscrTypeGuiNDblDbl() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNDblDblDbl
    : public CDbDscrArray<CDbDscrTypeGuiNDblDblDbl, IdEDataType::GuiNDblDblDbl, CDbDataTypeNDblDblDbl>
{
public:
    ~CDbDscrTypeGuiNDblDblDbl() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNInt : public CDbDscrArray<CDbDscrTypeGuiNInt, IdEDataType::GuiNInt, CDbDataTypeNInt>
{
public:
    ~CDbDscrTypeGuiNInt() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNIntDbl : public CDbDscrArray<CDbDscrTypeGuiNIntDbl, IdEDataType::GuiNIntDbl, CDbDataTypeNIntDbl>
{
public:
    ~CDbDscrTypeGuiNIntDbl() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNIntDblDbl
    : public CDbDscrArray<CDbDscrTypeGuiNIntDblDbl, IdEDataType::GuiNIntDblDbl, CDbDataTypeNIntDblDbl>
{
public:
    ~CDbDscrTypeGuiNIntDblDbl() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNIntDblDblDbl
    : public CDbDscrArray<CDbDscrTypeGuiNIntDblDblDbl, IdEDataType::GuiNIntDblDblDbl, CDbDataTypeNIntDblDblDbl>
{
public:
    ~CDbDscrTypeGuiNIntDblDblDbl() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNLong : public CDbDscrArray<CDbDscrTypeGuiNLong, IdEDataType::GuiNLong, CDbDataTypeNLong>
{
public:
    ~CDbDscrTypeGuiNLong() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNNByte : public CDbDscrArray<CDbDscrTypeGuiNNByte, IdEDataType::GuiNNByte, CDbDataTypeNNByte>
{
public:
    ~CDbDscrTypeGuiNNByte() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNNDbl : public CDbDscrArray<CDbDscrTypeGuiNNDbl, IdEDataType::GuiNNDbl, CDbDataTypeNNDbl>
{
public:
    ~CDbDscrTypeGuiNNDbl() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNNInt : public CDbDscrArray<CDbDscrTypeGuiNNInt, IdEDataType::GuiNNInt, CDbDataTypeNNInt>
{
public:
    ~CDbDscrTypeGuiNNInt() override;

    using CDbDscrArray::CDbDscrArray;
};

class CDbDscrTypeGuiNShort : public CDbDscrArray<CDbDscrTypeGuiNShort, IdEDataType::GuiNShort, CDbDataTypeNShort>
{
public:
    ~CDbDscrTypeGuiNShort() override;

    using CDbDscrArray::CDbDscrArray;
};

} // namespace VqTolm
