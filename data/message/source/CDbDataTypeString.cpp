#include <message/CDbDataTypeString.h>

#include <message/Ownership.h>

#include <algorithm>
#include <cstring>

namespace VqTolm {

namespace {

QString textOf(int length, const QChar* chars)
{
    return QString(chars, std::max(length, 0));
}

} // namespace

CDbDataTypeString::CDbDataTypeString(const char* text)
{
    if (text)
        setValStringQ(QString::fromUtf8(text));
}

CDbDataTypeString& CDbDataTypeString::operator=(const CDbDataTypeString& source)
{
    if (this != &source && source.m_text)
        setValStringQ(*source.m_text);
    return *this;
}

QChar CDbDataTypeString::getValString(int index) const
{
    return index >= 0 && index < getLenString() ? m_text->at(index) : QChar();
}

void CDbDataTypeString::getValString(std::string& out) const
{
    if (m_text)
        out = m_text->toLatin1().constData();
}

void CDbDataTypeString::getValString(unsigned int size, char* buffer) const
{
    if (!m_text || !buffer || size == 0)
        return;
    const QByteArray text = size > static_cast<unsigned int>(m_text->size()) ? m_text->toLatin1() : QByteArray();
    std::memcpy(buffer, text.constData(), static_cast<std::size_t>(text.size()) + 1);
}

const QString& CDbDataTypeString::getValStringQ() const
{
    static const QString none;
    return m_text ? *m_text : none;
}

const QChar* CDbDataTypeString::getValStringQ(int* length) const
{
    if (length)
        *length = getLenString();
    return m_text ? m_text->constData() : nullptr;
}

void CDbDataTypeString::setValStringQ(const QString& text)
{
    if (m_text)
        *m_text = text;
    else
        m_text = std::make_unique<QString>(text);
}

void CDbDataTypeString::setValStringQ(int length, const QChar* chars)
{
    if (chars)
        setValStringQ(textOf(length, chars));
}

void CDbDataTypeString::giveValStringQ(QString* text)
{
    if (text)
        adopt(m_text, text);
}

bool CDbDataTypeString::isGt(int length, const QChar* chars) const
{
    return m_text && chars && *m_text > textOf(length, chars);
}

bool CDbDataTypeString::isLt(int length, const QChar* chars) const
{
    return m_text && chars && *m_text < textOf(length, chars);
}

int CDbDataTypeString::setData(const CDbAllType* other)
{
    if (!from(other))
        return refused;
    setValStringQ(from(other)->getValStringQ());
    return done;
}

int CDbDataTypeString::copyData(int*, void* target) const
{
    if (!target || !m_text)
        return refused;
    *static_cast<QString*>(target) = *m_text;
    return done;
}

bool CDbDataTypeString::compare(const CDbAllType& other, int, int) const
{
    return from(&other) && isEqual(from(&other)->m_text.get());
}

} // namespace VqTolm
