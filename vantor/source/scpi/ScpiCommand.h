#pragma once

#include <QStringList>

namespace VqTolm {

struct ScpiCommand
{
    enum Kind {
        headerError,
        nothing,
        setFrequency,
        setLevel,
        setOutputState,
        passThrough,
        reset,
        clearStatus,
        queryFrequency,
        queryLevel,
        queryNextError,
        queryAllErrors,
        queryIdentification,
        queryOperationComplete,
    };

    Kind kind = headerError;
    QString argument = {}; ///< What follows the header, as it was sent.

    bool isQuery() const { return kind >= queryFrequency; }
};

/// The commands of a line, without their leading blanks. Empty ones are kept.
QStringList splitLine(const QString& line);

/// Takes the text before the next ':', '?', blank or line feed off `cmdRemain`, and puts that character into
/// `separator`. Without one it takes all, and `separator` keeps its value.
QString splitCommand(QString& cmdRemain, char& separator);

ScpiCommand parseScpiCommand(QString command);

} // namespace VqTolm
