#include <message/CDbDscrTypeGuiKinds.h>

namespace VqTolm {

CDbDscrTypeGui::CDbDscrTypeGui(const CDbParmDscr* descriptor)
    : m_dataType(descriptor->getDataType()), m_listType(descriptor->getListType()),
      m_protectionLevel(descriptor->getProtLev()), m_unit(descriptor->getUnit()), m_lengthMin(descriptor->getLenMin()),
      m_lengthMax(descriptor->getLenMax()), m_elementResolutions(descriptor->takeElemResCopy()),
      m_checkFlags(descriptor->getCheckFlags()), m_readOnly(descriptor->isReadOnly())
{}

const double* CDbDscrTypeGui::getElemRes(int* count) const
{
    static const CDbDataTypeNDbl none;
    return (m_elementResolutions ? *m_elementResolutions : none).getVal(count);
}

template <typename Integer>
void CDbDscrTypeGuiNumber::convertFrom(const CDbParmDscrOf<Integer>& descriptor)
{
    const auto converted = [](CDbDataType* returned) {
        const OwnedValue<Integer> integer = adoptAs<Integer>(returned);
        return integer ? new CDbDataTypeNumber(static_cast<double>(integer->getVal())) : nullptr;
    };
    setDataType(IdEDataType::Number);
    m_resolution = descriptor.getResolution();
    m_min.reset(converted(descriptor.takeValMinCopy()));
    m_max.reset(converted(descriptor.takeValMaxCopy()));
    m_preset.reset(converted(descriptor.takeValPresetCopy()));
}

CDbDscrTypeGuiNumber::CDbDscrTypeGuiNumber(const CDbParmDscrNumbInt* descriptor) : CDbDscrScalar(*descriptor)
{
    convertFrom(*descriptor);
}

CDbDscrTypeGuiNumber::CDbDscrTypeGuiNumber(const CDbParmDscrNumbIntLong* descriptor) : CDbDscrScalar(*descriptor)
{
    convertFrom(*descriptor);
}

const QChar* CDbDscrTypeGuiString::charactersOf(const Bound& bound, int* length)
{
    return bound ? bound->getValStringQ(length) : nullptr;
}

void CDbDscrTypeGuiString::copyText(const Bound& bound, std::string& text)
{
    if (bound)
        bound->getValString(text);
}

// Out of line, so that the virtual tables and the type information are this library's own.
CDbDscrTypeGuiEvent::~CDbDscrTypeGuiEvent() = default;
CDbDscrTypeGuiSelect::~CDbDscrTypeGuiSelect() = default;
CDbDscrTypeGuiString::~CDbDscrTypeGuiString() = default;
CDbDscrTypeGuiNString::~CDbDscrTypeGuiNString() = default;
CDbDscrTypeGuiNumbInt::~CDbDscrTypeGuiNumbInt() = default;
CDbDscrTypeGuiNumbIntLong::~CDbDscrTypeGuiNumbIntLong() = default;
CDbDscrTypeGuiNBit::~CDbDscrTypeGuiNBit() = default;
CDbDscrTypeGuiNByte::~CDbDscrTypeGuiNByte() = default;
CDbDscrTypeGuiNDbl::~CDbDscrTypeGuiNDbl() = default;
CDbDscrTypeGuiNDblDbl::~CDbDscrTypeGuiNDblDbl() = default;
CDbDscrTypeGuiNDblDblDbl::~CDbDscrTypeGuiNDblDblDbl() = default;
CDbDscrTypeGuiNInt::~CDbDscrTypeGuiNInt() = default;
CDbDscrTypeGuiNIntDbl::~CDbDscrTypeGuiNIntDbl() = default;
CDbDscrTypeGuiNIntDblDbl::~CDbDscrTypeGuiNIntDblDbl() = default;
CDbDscrTypeGuiNIntDblDblDbl::~CDbDscrTypeGuiNIntDblDblDbl() = default;
CDbDscrTypeGuiNLong::~CDbDscrTypeGuiNLong() = default;
CDbDscrTypeGuiNNByte::~CDbDscrTypeGuiNNByte() = default;
CDbDscrTypeGuiNNDbl::~CDbDscrTypeGuiNNDbl() = default;
CDbDscrTypeGuiNNInt::~CDbDscrTypeGuiNNInt() = default;
CDbDscrTypeGuiNShort::~CDbDscrTypeGuiNShort() = default;

} // namespace VqTolm
