#include <message/CDbAuxData.h>

#include <message/CDbDataTypeString.h>
#include <message/CDbScalars.h>

#include <algorithm>

namespace VqTolm {

unsigned int CDbAuxData::count() const
{
    return slotCount - static_cast<unsigned int>(std::count(m_slots.begin(), m_slots.end(), nullptr));
}

bool CDbAuxData::setData(IdEAuxData index, const CDbAllType& value)
{
    return isSlot(index) && giveData(index, value.getDataCopy());
}

bool CDbAuxData::setData(IdEAuxData index, const QString& text)
{
    return setData(index, CDbDataTypeString(text));
}

bool CDbAuxData::setData(IdEAuxData index, int selection)
{
    return setData(index, CDbDataTypeSelect(selection));
}

bool CDbAuxData::setData(IdEAuxData index, double number)
{
    return setData(index, CDbDataTypeNumber(number));
}

bool CDbAuxData::giveData(IdEAuxData index, CDbAllType* value)
{
    if (!isSlot(index))
        return false;
    adopt(m_slots[slotOf(index)], value);
    return true;
}

void CDbAuxData::clear()
{
    for (OwnedValue<CDbAllType>& slot : m_slots)
        slot.reset();
}

} // namespace VqTolm
