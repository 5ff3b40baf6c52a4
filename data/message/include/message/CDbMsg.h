#pragma once

#include <message/CDbAuxData.h>
#include <message/CDbMsgValue.h>
#include <message/CMsg.h>
#include <message/SDbParmInst.h>

namespace VqTolm {

class CGuiParmAttributes;

/// Queries or sets one instance of a parameter. It owns its value and its auxiliary values.
class CDbMsg : public CDbRoutedMsg<CDbMsg, IdEMsgType>
{
public:
    static constexpr unsigned int queryFlag = 2;
    static constexpr int wholeRange = -1;
    static constexpr int defaultPriority = 127;

    // The parameter is named by an instance, or by an identifier with four indices. The value that follows it is one
    // or two arguments of CDbMsgValue; without any, it is an event.

    CDbMsg(IdEModule source, IdEModule destination, const SDbParmInst& instance, CDbMsgValue value, IdEMsgType type,
           unsigned int flags, IdEUnit unit, int valStart, int valRange, int priority);

    CDbMsg(IdEModule source, IdEModule destination, const SDbParmInst& instance, IdEMsgType type, unsigned int flags,
           IdEUnit unit, int valStart, int valRange, int priority)
        : CDbMsg(source, destination, instance, CDbMsgValue(), type, flags, unit, valStart, valRange, priority)
    {}

    template <typename First, typename Second>
    CDbMsg(IdEModule source, IdEModule destination, const SDbParmInst& instance, First first, Second second,
           IdEMsgType type, unsigned int flags, IdEUnit unit, int valStart, int valRange, int priority)
        : CDbMsg(source, destination, instance, CDbMsgValue(first, second), type, flags, unit, valStart, valRange,
                 priority)
    {}

    CDbMsg(IdEModule source, IdEModule destination, const char* id, CDbMsgValue value, IdEMsgType type,
           unsigned int flags, IdEUnit unit, int hardware, int channel, int station, int direction, int valStart,
           int valRange, int priority)
        : CDbMsg(source, destination, SDbParmInst(id, hardware, channel, station, direction, 0, 0), std::move(value),
                 type, flags, unit, valStart, valRange, priority)
    {}

    CDbMsg(IdEModule source, IdEModule destination, const char* id, IdEMsgType type, unsigned int flags, IdEUnit unit,
           int hardware, int channel, int station, int direction, int valStart, int valRange, int priority)
        : CDbMsg(source, destination, id, CDbMsgValue(), type, flags, unit, hardware, channel, station, direction,
                 valStart, valRange, priority)
    {}

    template <typename First, typename Second>
    CDbMsg(IdEModule source, IdEModule destination, const char* id, First first, Second second, IdEMsgType type,
           unsigned int flags, IdEUnit unit, int hardware, int channel, int station, int direction, int valStart,
           int valRange, int priority)
        : CDbMsg(source, destination, id, CDbMsgValue(first, second), type, flags, unit, hardware, channel, station,
                 direction, valStart, valRange, priority)
    {}

    CDbMsg(const CDbMsg& source, bool withValue, unsigned int flagsToClear);

    bool isSource(IdEModule module) const { return getSource() == module; }
    bool isSourceGui() const { return isSource(IdEModule::Gui); }
    bool isSourceRemote() const { return isSource(IdEModule::Remote); }
    bool isQuery() const { return getFlag() & queryFlag; }

    IdEUnit getUnit() const { return m_fields.unit; }
    void setUnit(IdEUnit value) { m_fields.unit = value; }
    int getValStart() const { return m_fields.valStart; }
    void setValStart(int value) { m_fields.valStart = value; }
    int getValRange() const { return m_fields.valRange; }
    void setValRange(int value) { m_fields.valRange = value; }
    int getMsgNumberSrc() const { return m_fields.msgNumberSrc; }
    void setMsgNumberSrc(int value) { m_fields.msgNumberSrc = value; }
    int getMsgNumberTas() const { return m_fields.msgNumberTas; }
    void setMsgNumberTas(int value) { m_fields.msgNumberTas = value; }
    std::uint64_t getUserActId() const { return m_fields.userActId; }
    void setUserActId(std::uint64_t value) { m_fields.userActId = value; }

    /// Links the message behind the last one of this chain.
    void append(CDbMsg* message);

    // The parameter instance

    const SDbParmInst& getParmInst() const { return m_instance; }
    void getParmInst(SDbParmInst& instance) const { instance = m_instance; }
    void setParmInst(const SDbParmInst& instance) { m_instance = instance; }
    void setParmInst(const char* id, int hardware, int channel, int station, int direction, int group, int user);
    const char* getParmId() const { return m_instance.getParmId(); }
    void setParmId(const char* id) { m_instance.setParmId(id); }
    /// Compares the texts.
    bool isParmId(const char* text) const;
    int getHardware() const { return m_instance.hardware; }
    void setHardware(int value) { m_instance.hardware = value; }
    int getChannel() const { return m_instance.channel; }
    void setChannel(int value) { m_instance.channel = value; }
    int getStation() const { return m_instance.station; }
    void setStation(int value) { m_instance.station = value; }
    int getDirection() const { return m_instance.direction; }
    void setDirection(int value) { m_instance.direction = value; }
    int getGroup() const { return m_instance.group; }
    void setGroup(int value) { m_instance.group = value; }
    int getUser() const { return m_instance.user; }
    void setUser(int value) { m_instance.user = value; }
    void getInstance(int& hardware, int& channel, int& station, int& direction, int& group, int& user) const;
    void getInstance(SDbInstTupel& tupel) const { m_instance.getInstTupel(tupel); }
    void setInstance(int hardware, int channel, int station, int direction, int group, int user);
    void setInstance(const SDbInstTupel& tupel) { m_instance.setInstTupel(tupel); }
    int getHashKey() const { return static_cast<int>(m_instance.getParmInstHashKey()); }
    void setHashKey(std::uint64_t key) { m_instance.setParmInstHashKey(key); }

    template <typename Number>
    void configure(const char* id, Number value, int flags, int hardware)
    {
        setParmId(id);
        setHardware(hardware);
        setFlag(static_cast<unsigned int>(flags));
        setData(value);
    }

    // The value. Results are CDbAllType::done or refused; a refused reader leaves its output alone.

    CDbAllType* getData() const { return m_value.get(); }
    CDbAllType* takeData() { return m_value.release(); }
    int giveData(CDbAllType* value);
    CDbAllType* copyData() const { return m_value ? m_value->copyData(*m_value) : nullptr; }
    /// Null for a descriptor.
    CDbDataType* copyDataDt() const;

    int setData(const CDbAllType& value) { return giveData(CDbMsgValue(value).release()); }
    int setData(const QString& text) { return giveData(CDbMsgValue(text).release()); }
    int setData(const char* text) { return giveData(CDbMsgValue(text).release()); }
    // These reuse a value of their kind.
    int setData();
    int setData(int selection);
    int setData(double number);
    int setData(double, int number);
    int setData(long long number);

    int getValSelect(int& selection) const;
    int getValNumber(double& number) const;
    int getValNumbInt(double, int& number) const;
    int getValNumbIntLong(long long& number) const;
    int getValString(QString& text) const;

    // Auxiliary values. Their set is made when the first one is stored.

    template <typename Value>
    bool setAuxData(IdEAuxData index, const Value& value)
    {
        return auxData().setData(index, value);
    }

    bool giveAuxData(IdEAuxData index, CDbAllType* value) { return auxData().giveData(index, value); }
    void giveAuxData(CDbAuxData* values) { adopt(m_auxData, values); }
    void copyAuxData(const CDbAuxData* values);
    CDbAllType* getAuxData(IdEAuxData index) const { return m_auxData ? m_auxData->getData(index) : nullptr; }
    CDbAllType* copyAuxData(IdEAuxData index) const { return m_auxData ? m_auxData->takeDataCopy(index) : nullptr; }
    CDbAllType* takeAuxData(IdEAuxData index) { return m_auxData ? m_auxData->takeData(index) : nullptr; }
    CDbAuxData* takeAuxData() { return m_auxData.release(); }
    CDbAuxData* takeAuxDataCopy() const { return m_auxData ? m_auxData->takeAuxDataCopy() : nullptr; }
    void removeAuxData(IdEAuxData index);
    void auxDataClear();
    unsigned int auxDataCount() const { return m_auxData ? m_auxData->count() : 0; }
    unsigned int auxDataSize() const { return m_auxData ? m_auxData->size() : 0; }
    bool auxDataEmpty() const { return auxDataCount() == 0; }
    bool auxDataFull() const { return m_auxData && m_auxData->isFull(); }

    bool getAuxDataSelect(IdEAuxData index, int& selection) const;
    bool getAuxDataNumber(IdEAuxData index, double& number) const;
    bool getAuxDataNumbInt(IdEAuxData index, int& number) const;
    bool getAuxDataNumbIntLong(IdEAuxData index, long long& number) const;
    bool getAuxDataString(IdEAuxData index, QString& text) const;
    // `count` brings the buffer's capacity and takes back the number of elements.
    bool getAuxDataNByte(IdEAuxData index, unsigned char* buffer, int& count) const;
    bool getAuxDataNInt(IdEAuxData index, int* buffer, int& count) const;
    bool getAuxDataNLong(IdEAuxData index, long long* buffer, int& count) const;

    // New objects

    /// The whole chain from here on, as plain messages.
    CDbMsg* takeAllCopy() const;
    CGuiParmAttributes* takeGuiParmAttribCopy() const;
    // Replies to the user interface; null when the message is from elsewhere.
    CDbMsg* takeMsgParmIdNone() const { return replyToGui(IdEMsgType::ParmIdNone); }
    CDbMsg* takeMsgValNone() const { return replyToGui(IdEMsgType::ValNone); }

protected:
    CDbMsg(const CDbMsg& source) : CDbMsg(source, true, 0) {}
    CDbMsg& operator=(const CDbMsg& source);

private:
    struct Fields
    {
        IdEUnit unit = IdEUnit::None;
        int valStart = 0;
        int valRange = wholeRange;
        int msgNumberTas = 0;
        int msgNumberSrc = 0;
        std::uint64_t userActId = 0;
    };

    template <typename Scalar>
    int setScalar(typename Scalar::Element value);
    CDbAuxData& auxData();
    CDbMsg* replyToGui(IdEMsgType type) const;

    SDbParmInst m_instance;
    Fields m_fields;
    std::unique_ptr<CDbAllType> m_value;
    std::unique_ptr<CDbAuxData> m_auxData;
};

} // namespace VqTolm
