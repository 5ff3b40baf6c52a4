#pragma once

#include <QColor>
#include <QString>

namespace VqTolm {

/// A line without its escape sequences, and the colours that they choose for the whole of it.
struct AnsiText
{
    explicit AnsiText(const QString& line);

    QString text;
    QColor foreground = Qt::black;
    QColor background; ///< invalid for none
};

} // namespace VqTolm
