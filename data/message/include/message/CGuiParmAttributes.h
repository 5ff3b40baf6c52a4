#pragma once

#include <message/CDbAuxData.h>
#include <message/SDbParmInst.h>

namespace VqTolm {

/// What a user interface holds for one instance of a parameter. A copy is deep, and is in no list.
class CGuiParmAttributes : public SDbParmInst
{
public:
    using SDbParmInst::SDbParmInst;
    explicit CGuiParmAttributes(const SDbParmInst& instance) : SDbParmInst(instance) {}

    bool compareParmInst(const SDbParmInst& instance) const { return equal(instance); }
    static int hashKeyAscii(const char* id) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(id)); }

    unsigned int getFlags() const { return m_flags; }
    void raiseFlags(unsigned int bits) { m_flags |= bits; }
    void clearFlags(unsigned int bits) { m_flags &= ~bits; }
    IdEDataType getDataType() const { return m_dataType; }
    void setDataType(IdEDataType dataType) { m_dataType = dataType; }

    bool hasAuxData() const { return m_auxData != nullptr; }
    CDbAuxData* getAuxData() const { return m_auxData.get(); }
    CDbAllType* getAuxData(IdEAuxData index) const { return m_auxData ? m_auxData->getData(index) : nullptr; }
    CDbAuxData* takeAuxDataCopy() const { return m_auxData.copy(); }
    void giveAuxData(CDbAuxData* values) { adopt(m_auxData, values); }
    bool giveAuxData(IdEAuxData index, CDbAllType* value);

    CDbAllType* getDynData() const { return m_dynData.get(); }
    void giveDynData(CDbAllType* value) { adopt(m_dynData, value); }
    CDbAllType* getValData() const { return m_valData.get(); }
    void giveValData(CDbAllType* value) { adopt(m_valData, value); }

    // Kept by CGuiParmAttribBuffer.
    CGuiParmAttributes* getNext() const { return m_next.target; }
    void setNext(CGuiParmAttributes* next) { m_next.target = next; }
    CGuiParmAttributes* getPrevious() const { return m_previous.target; }
    void setPrevious(CGuiParmAttributes* previous) { m_previous.target = previous; }

protected:
    QString toString() const;

private:
    OwnedValue<CDbAuxData> m_auxData;
    OwnedValue<CDbAllType> m_dynData;
    OwnedValue<CDbAllType> m_valData;
    ChainLink<CGuiParmAttributes> m_next;
    ChainLink<CGuiParmAttributes> m_previous;
    unsigned int m_flags = 3;
    IdEDataType m_dataType = IdEDataType::None;
};

} // namespace VqTolm
