#pragma once

#include <message/CDbAllType.h>

#include <QString>

#include <memory>
#include <string>

namespace VqTolm {

/// A text, or none. No text is not the empty text: it is equal to nothing, and neither less nor greater than anything.
class CDbDataTypeString : public CDbValue<CDbDataTypeString, IdEDataType::String>
{
public:
    CDbDataTypeString() = default;
    explicit CDbDataTypeString(const QString& text) { setValStringQ(text); }
    CDbDataTypeString(unsigned int length, const QChar* chars) { setValStringQ(static_cast<int>(length), chars); }
    /// UTF-8.
    explicit CDbDataTypeString(const char* text);
    CDbDataTypeString(const CDbDataTypeString& source) : CDbValue() { *this = source; }
    /// A source without a text changes nothing.
    CDbDataTypeString& operator=(const CDbDataTypeString& source);

    int getLenString() const { return getValStringQ().size(); }
    QChar getValString(int index) const;
    /// Latin-1, like the next. Without a text, `out` stays as it is.
    void getValString(std::string& out) const;
    /// A buffer that is too small gets the empty text.
    void getValString(unsigned int size, char* buffer) const;
    const QString& getValStringQ() const;
    const QString* getValStringQ(int) const { return m_text.get(); }
    const QChar* getValStringQ(int* length) const;

    void setValStringQ(const QString& text);
    void setValStringQ(int length, const QChar* chars);
    void giveValStringQ(QString* text);
    QString* takeValStringQ() { return m_text.release(); }
    void swapContent(CDbDataTypeString& other) { m_text.swap(other.m_text); }

    bool isEqual(const QString* text) const { return m_text && text && *m_text == *text; }
    bool isGt(const QString* text) const { return m_text && text && *m_text > *text; }
    bool isLt(const QString* text) const { return m_text && text && *m_text < *text; }
    bool isGt(int length, const QChar* chars) const;
    bool isLt(int length, const QChar* chars) const;
    bool operator>(const CDbDataTypeString& other) const { return isGt(other.m_text.get()); }
    bool operator<(const CDbDataTypeString& other) const { return isLt(other.m_text.get()); }

    using CDbValue::copyData;

    int setData(const CDbAllType* other) override;
    /// `target` is a QString.
    int copyData(int* length, void* target) const override;
    int getLen() const override { return getLenString(); }
    bool compare(const CDbAllType& other, int start, int count) const override;
    int replace(int, int, const CDbAllType& other) override { return m_text ? setData(&other) : refused; }
    int replace(const CDbAllType& other, int, int) override { return setData(&other); }

private:
    std::unique_ptr<QString> m_text;
};

} // namespace VqTolm
