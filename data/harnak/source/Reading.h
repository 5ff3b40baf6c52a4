#pragma once

#include <harnak/CalibFileParser.h>

#include <QStringList>

// How the reader takes a calibration text apart. The writer checks each line it writes against the same rules.

namespace VqTolm::CalibReading {

/// The bytes of a file as text mode gives them: without a carriage return, wherever one stands. The lines end at
/// each line feed.
QByteArray withoutCarriageReturns(QByteArray content);

/// Files from the production tools are UTF-8; our own are Latin-1. The choice is made for each line as a whole.
QString decodeLine(const QByteArray& line);

/// Cuts the comment off and splits at the first colon. False for a line without a key.
bool splitLine(QString line, SCalibFileParserLineFormat& out);

/// The type words of a TYPE line.
QStringList splitWords(const QString& argument);

/// The tokens of a DESC line or a data row. Double quotes hold a token together and are dropped.
QStringList splitQuoted(const QString& argument);

/// The one text of a row of a list of texts: what stands between its first two double quotes.
QString firstQuotedText(const QString& argument);

/// Whether the rows of a table are read as a list of texts, with firstQuotedText(), rather than split.
bool isListOfTexts(const QString& rowIdType, std::uint32_t columns, const QStringList& types);

} // namespace VqTolm::CalibReading
