#pragma once

#include <message/CDbAllType.h>
#include <message/Ownership.h>

#include <array>

class QString;

namespace VqTolm {

/// Forty slots for the values that travel beside a main value. Any other index reads as empty and stores nothing.
class CDbAuxData
{
public:
    CDbAuxData() = default;
    CDbAuxData& operator=(const CDbAuxData&) = delete;
    virtual ~CDbAuxData() = default;

    unsigned int size() const { return slotCount; }
    unsigned int count() const;
    bool isEmpty() const { return count() == 0; }
    bool isFull() const { return count() == slotCount; }

    CDbAllType* getData(IdEAuxData index) const { return isSlot(index) ? m_slots[slotOf(index)].get() : nullptr; }
    bool setData(IdEAuxData index, const CDbAllType& value);
    bool setData(IdEAuxData index, const QString& text);
    bool setData(IdEAuxData index, int selection);
    bool setData(IdEAuxData index, double number);
    /// A value that is refused stays the caller's.
    bool giveData(IdEAuxData index, CDbAllType* value);
    CDbAllType* takeData(IdEAuxData index) { return isSlot(index) ? m_slots[slotOf(index)].release() : nullptr; }
    CDbAllType* takeDataCopy(IdEAuxData index) const { return isSlot(index) ? m_slots[slotOf(index)].copy() : nullptr; }
    void remove(IdEAuxData index) { giveData(index, nullptr); }
    void clear();

    CDbAuxData* takeAuxDataCopy() const { return new CDbAuxData(*this); }
    /// Lets an OwnedValue hold the set.
    CDbAuxData* getDataCopy() const { return takeAuxDataCopy(); }

private:
    static constexpr unsigned int slotCount = 40;

    CDbAuxData(const CDbAuxData&) = default;

    static unsigned int slotOf(IdEAuxData index) { return static_cast<unsigned int>(index); }
    static bool isSlot(IdEAuxData index) { return slotOf(index) < slotCount; }

    std::array<OwnedValue<CDbAllType>, slotCount> m_slots;
};

} // namespace VqTolm
