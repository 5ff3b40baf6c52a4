#pragma once

#include <message/CDbArray.h>

#include <QStringList>

namespace VqTolm {

class CDbDataTypeString;

class CDbDataTypeNString : public CDbArray<CDbDataTypeNString, IdEDataType::NString, QString>
{
public:
    using CDbArray::CDbArray;

    CDbDataTypeNString() = default;
    explicit CDbDataTypeNString(const QStringList& list) { setValNStringQ(list); }
    /// UTF-8.
    CDbDataTypeNString(int count, const char* const* texts);

    int getLenNString() const { return getLen(); }
    const QString* getValNStringQ(int index) const { return at(index); }
    const QString* getValNStringQ(int* count) const { return getVal(count); }
    /// Overwrites the list's first entries and keeps those beyond.
    int getValNStringQ(QStringList& list) const;

    void setValNStringQ(const QString& text, int index);
    void setValNStringQ(const CDbDataTypeString* text, int index);
    void setValNStringQ(int count, const QString* texts) { setVal(count, texts); }
    void setValNStringQ(const QStringList& list);

    /// With an index outside the array, the text stays the caller's.
    void giveValNString(CDbDataTypeString* text, int index);
    void giveValNStringQ(int count, QString* texts) { giveVal(count, texts); }
    QString* takeValNStringQ(int* count) { return takeVal(count); }

    /// `sub` is a character.
    static int replaceElement(QString& target, int sub, const QString* source);
};

} // namespace VqTolm
