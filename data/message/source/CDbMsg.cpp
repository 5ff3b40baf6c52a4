#include <message/CDbMsg.h>

#include <message/CGuiParmAttributes.h>

namespace VqTolm {

namespace {

template <typename Scalar>
bool readScalar(const CDbAllType* value, typename Scalar::Element& out)
{
    const Scalar* scalar = Scalar::from(value);
    if (scalar)
        out = scalar->getVal();
    return scalar != nullptr;
}

bool readText(const CDbAllType* value, QString& out)
{
    const CDbDataTypeString* text = CDbDataTypeString::from(value);
    if (text)
        out = text->getValStringQ();
    return text != nullptr;
}

template <typename Array>
bool readArray(const CDbAllType* value, typename Array::Element* buffer, int& count)
{
    const Array* array = Array::from(value);
    if (!array || !buffer || array->getLen() > count)
        return false;
    std::copy(array->begin(), array->end(), buffer);
    count = array->getLen();
    return true;
}

int resultOf(bool success)
{
    return success ? CDbAllType::done : CDbAllType::refused;
}

} // namespace

CDbMsg::CDbMsg(IdEModule source, IdEModule destination, const SDbParmInst& instance, CDbMsgValue value, IdEMsgType type,
               unsigned int flags, IdEUnit unit, int valStart, int valRange, int priority)
    : CDbRoutedMsg(DbMsg, source, destination, type, flags, priority),
      m_instance(instance), m_fields{unit, valStart, valRange}, m_value(value.release())
{}

CDbMsg::CDbMsg(const CDbMsg& source, bool withValue, unsigned int flagsToClear)
    : CDbRoutedMsg(source), m_instance(source.m_instance), m_fields(source.m_fields),
      m_value(withValue ? source.copyData() : nullptr), m_auxData(source.takeAuxDataCopy())
{
    clearFlag(flagsToClear);
}

CDbMsg& CDbMsg::operator=(const CDbMsg& source)
{
    if (this != &source) {
        CDbRoutedMsg::operator=(source);
        m_instance = source.m_instance;
        m_fields = source.m_fields;
        m_value.reset(source.copyData());
        m_auxData.reset(source.takeAuxDataCopy());
    }
    return *this;
}

void CDbMsg::append(CDbMsg* message)
{
    CDbMsg* last = this;
    while (last->getNext())
        last = last->getNext();
    last->setNext(message);
}

void CDbMsg::setParmInst(const char* id, int hardware, int channel, int station, int direction, int group, int user)
{
    setParmId(id);
    setInstance(hardware, channel, station, direction, group, user);
}

bool CDbMsg::isParmId(const char* text) const
{
    return text && getParmId() && std::strcmp(text, getParmId()) == 0;
}

void CDbMsg::getInstance(int& hardware, int& channel, int& station, int& direction, int& group, int& user) const
{
    std::tie(hardware, channel, station, direction, group, user) = std::tuple_cat(m_instance.values());
}

void CDbMsg::setInstance(int hardware, int channel, int station, int direction, int group, int user)
{
    setInstance({hardware, channel, station, direction, group, user});
}

int CDbMsg::giveData(CDbAllType* value)
{
    adopt(m_value, value);
    return CDbAllType::done;
}

CDbDataType* CDbMsg::copyDataDt() const
{
    return dynamic_cast<const CDbDataType*>(getData()) ? static_cast<CDbDataType*>(copyData()) : nullptr;
}

template <typename Scalar>
int CDbMsg::setScalar(typename Scalar::Element value)
{
    const Scalar scalar(value);
    return Scalar::from(getData()) ? m_value->setData(&scalar) : setData(scalar);
}

int CDbMsg::setData()
{
    return CDbDataTypeEvent::from(getData()) ? CDbAllType::done : setData(CDbDataTypeEvent());
}

int CDbMsg::setData(int selection)
{
    return setScalar<CDbDataTypeSelect>(selection);
}

int CDbMsg::setData(double number)
{
    return setScalar<CDbDataTypeNumber>(number);
}

int CDbMsg::setData(double, int number)
{
    return setScalar<CDbDataTypeNumbInt>(number);
}

int CDbMsg::setData(long long number)
{
    return setScalar<CDbDataTypeNumbIntLong>(number);
}

int CDbMsg::getValSelect(int& selection) const
{
    return resultOf(readScalar<CDbDataTypeSelect>(getData(), selection));
}

int CDbMsg::getValNumber(double& number) const
{
    return resultOf(readScalar<CDbDataTypeNumber>(getData(), number));
}

int CDbMsg::getValNumbInt(double, int& number) const
{
    return resultOf(readScalar<CDbDataTypeNumbInt>(getData(), number));
}

int CDbMsg::getValNumbIntLong(long long& number) const
{
    return resultOf(readScalar<CDbDataTypeNumbIntLong>(getData(), number));
}

int CDbMsg::getValString(QString& text) const
{
    return resultOf(readText(getData(), text));
}

CDbAuxData& CDbMsg::auxData()
{
    if (!m_auxData)
        m_auxData = std::make_unique<CDbAuxData>();
    return *m_auxData;
}

void CDbMsg::copyAuxData(const CDbAuxData* values)
{
    if (values)
        m_auxData.reset(values->takeAuxDataCopy());
}

void CDbMsg::removeAuxData(IdEAuxData index)
{
    if (m_auxData)
        m_auxData->remove(index);
}

void CDbMsg::auxDataClear()
{
    if (m_auxData)
        m_auxData->clear();
}

bool CDbMsg::getAuxDataSelect(IdEAuxData index, int& selection) const
{
    return readScalar<CDbDataTypeSelect>(getAuxData(index), selection);
}

bool CDbMsg::getAuxDataNumber(IdEAuxData index, double& number) const
{
    return readScalar<CDbDataTypeNumber>(getAuxData(index), number);
}

bool CDbMsg::getAuxDataNumbInt(IdEAuxData index, int& number) const
{
    return readScalar<CDbDataTypeNumbInt>(getAuxData(index), number);
}

bool CDbMsg::getAuxDataNumbIntLong(IdEAuxData index, long long& number) const
{
    return readScalar<CDbDataTypeNumbIntLong>(getAuxData(index), number);
}

bool CDbMsg::getAuxDataString(IdEAuxData index, QString& text) const
{
    return readText(getAuxData(index), text);
}

bool CDbMsg::getAuxDataNByte(IdEAuxData index, unsigned char* buffer, int& count) const
{
    return readArray<CDbDataTypeNByte>(getAuxData(index), buffer, count);
}

bool CDbMsg::getAuxDataNInt(IdEAuxData index, int* buffer, int& count) const
{
    return readArray<CDbDataTypeNInt>(getAuxData(index), buffer, count);
}

bool CDbMsg::getAuxDataNLong(IdEAuxData index, long long* buffer, int& count) const
{
    return readArray<CDbDataTypeNLong>(getAuxData(index), buffer, count);
}

CDbMsg* CDbMsg::takeAllCopy() const
{
    auto* first = new CDbMsg(*this);
    CDbMsg* last = first;
    for (const CDbMsg* source = getNext(); source; source = source->getNext()) {
        last->setNext(new CDbMsg(*source));
        last = last->getNext();
    }
    return first;
}

CGuiParmAttributes* CDbMsg::takeGuiParmAttribCopy() const
{
    return new CGuiParmAttributes(m_instance);
}

CDbMsg* CDbMsg::replyToGui(IdEMsgType type) const
{
    if (!isSourceGui())
        return nullptr;
    auto* reply = new CDbMsg(IdEModule::Database, IdEModule::Gui, m_instance, type, 0, IdEUnit::None, getValStart(),
                             getValRange(), getPriority());
    reply->setMsgNumberSrc(getMsgNumberSrc());
    reply->setMsgNumberTas(getMsgNumberTas());
    reply->setHashKey(static_cast<std::uint64_t>(getHashKey()));
    return reply;
}

} // namespace VqTolm
