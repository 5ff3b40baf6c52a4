#include <message/CDbDataTypeNString.h>

#include <message/CDbDataTypeString.h>

namespace VqTolm {

CDbDataTypeNString::CDbDataTypeNString(int count, const char* const* texts)
{
    if (texts && count > 0)
        rebuild(count, [&](QString* elements) { std::copy_n(texts, count, elements); });
}

int CDbDataTypeNString::getValNStringQ(QStringList& list) const
{
    list = QStringList(begin(), end()) + list.mid(getLen());
    return done;
}

void CDbDataTypeNString::setValNStringQ(const QString& text, int index)
{
    if (QString* target = at(index))
        *target = text;
}

void CDbDataTypeNString::setValNStringQ(const CDbDataTypeString* text, int index)
{
    if (text)
        setValNStringQ(text->getValStringQ(), index);
}

void CDbDataTypeNString::setValNStringQ(const QStringList& list)
{
    setVal(list.size(), list.toVector().constData());
}

void CDbDataTypeNString::giveValNString(CDbDataTypeString* text, int index)
{
    if (at(index))
        setValNStringQ(std::unique_ptr<CDbDataTypeString>(text).get(), index);
}

int CDbDataTypeNString::replaceElement(QString& target, int sub, const QString* source)
{
    if (!source || sub < 0 || sub >= target.size())
        return refused;
    target[sub] = source->isEmpty() ? QChar() : source->at(ArrayRules::sourceIndex(sub, source->size()));
    return done;
}

} // namespace VqTolm
