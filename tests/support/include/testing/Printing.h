#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Lets failed expectations show Qt's texts as text.

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << '"' << bytes.toPercentEncoding(" !\"#$&'()*+,/:;<=>?@[\\]^`{|}\n").toStdString() << '"';
}
