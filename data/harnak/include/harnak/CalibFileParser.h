#pragma once

#include <harnak/CalibEpromBlock.h>

#include <iosfwd>
#include <string>
#include <vector>

namespace VqTolm {

enum class ECalibDataErrorCode : std::int32_t { NoError = 0, CannotOpenFile = 1 };

struct SCalibFileParserLineFormat
{
    QString key;
    QString argument;
};

/// One identified set of tables in a calibration text file:
///
///     ID:             USER_20028
///     UPDATE_INDEX:   01.00
///     ROWS:           2
///     COLUMNS:        1
///     ROW_ID_TYPE:    DOUBLE
///     COLUMN_ID_TYPE: INT32
///     DESC:           0           # the column identifiers
///     TYPE:           FLOAT
///     0:  75e9   12.5             # any key, the row identifier, the values
///     1:  110e9  9.5
///     ID:END
class CalibFileParser
{
public:
    /// Reads the set from the file. Only an identifier in upper case can match.
    CalibFileParser(const QString& fileName, const QString& identifier);
    /// An empty set, to be filled through `blocks`.
    explicit CalibFileParser(const QString& identifier);
    CalibFileParser(const CalibFileParser&) = default;
    CalibFileParser& operator=(const CalibFileParser&) = default;
    virtual ~CalibFileParser() = default;

    std::uint32_t getBlockCount() const;
    std::uint32_t getRowCount(std::uint32_t block) const { return blockAt(block).rowCount; }
    std::uint32_t getColCount(std::uint32_t block) const { return blockAt(block).columnCount; }
    /// These two append, with an empty text for each entry that is missing. True means that something was missing.
    bool getDataTypeList(std::vector<std::string>& out, std::uint32_t block) const;
    bool getStringColumn(std::uint32_t column, std::vector<std::string>& out, std::uint32_t block) const;

    ECalibDataErrorCode getErrorCode() const { return errorCode; }
    QString getFileName() const { return fileName; }
    QString getIdentifier() const { return identifier; }
    QString getUpdateIndex() const { return updateIndex; }
    void setFileName(const QString& name) { fileName = name; }

    /// Writes the set as text, in Latin-1, and leaves the stream in fixed notation. False, with nothing written and a
    /// message on standard error that names the text and where it stands, when the text would not read back as the set
    /// identifier, the update index, a type word, a row or column identifier or a value that it holds, or when the
    /// text would be longer than a set read from a file of this size may make (1 MiB and 100 bytes for each byte
    /// read). So it refuses:
    /// - a double quote in a table's identifier, type word or value: the format has no escape;
    /// - a '#', read as the start of a comment, and a line feed or a carriage return;
    /// - in a table's identifier, type word or value, other white space than single blanks: tab, vertical tab, form
    ///   feed, U+0085 and U+00A0 are read as blanks, and a run of blanks as one; in a type word, any blank;
    /// - white space at either end of the set identifier, the update index or the type of the identifiers;
    /// - a character above U+00FF, which Latin-1 lacks;
    /// - a line whose Latin-1 bytes happen to be UTF-8, which is read as UTF-8 ("Ã©" as "é").
    /// The set identifier is written as it is, though a reader, which compares it in upper case, finds only one that
    /// is in upper case.
    bool writeToFile(std::ostream& out, bool noHeader, bool noEnd) const;

    /// Appends the set as the image of a second-edition datablock. With `noHeader`, `out` holds the header already.
    /// False, with `out` as it was and a message on standard error, when the identifier (after "USER_") is no block
    /// number from 1 to 65534, the update index is no number or its hundredths fit its 16-bit field neither signed nor
    /// unsigned (below -327.68 or above 655.35), a table lacks types, rows or values, a value cannot be stored, a table
    /// is empty (no rows, no columns and identifiers of type NONE, which the image cannot tell from the end of its
    /// tables), or the image would be longer than its size field can say. An update index from 327.68 to 655.35 is
    /// stored unsigned, as the datablock access of Dresk reads and writes it; HwDatablock2Edition::getUpdateIndex()
    /// reads those bits as negative (400.00 as -255.36).
    bool writeToEepromFile(std::vector<unsigned char>& out, bool noHeader, bool, bool, bool padEnd) const;

    /// The code that a datablock has for a type word; 0 for an unknown word.
    static std::uint8_t typeToChar(const QString& word);
    /// Appends the stored form of a value. A text that is no number of the type gives 0. False for LONG_DOUBLE, for a
    /// fixed-point value that does not fit, and for a text with a character that Latin-1 lacks.
    static bool valueToByteArray(std::vector<unsigned char>& out, const QString& typeWord, const QString& text, bool);

    QString identifier;
    QString fileName;
    QString updateIndex = QStringLiteral("00.00");
    int blockIndex = 0;
    /// The last entry is the one still being filled. It is neither counted nor written.
    QVector<CalibEpromBlock> blocks = QVector<CalibEpromBlock>(1);

private:
    enum class State { SeekingSet, SeekingUpdateIndex, TableHeader, DataRows, StringRows, Done };

    void parseFile();
    static bool parseLine(QString line, SCalibFileParserLineFormat& out);
    State takeLine(State state, const QString& key, const QString& argument);
    State takeIdLine(State state, const QString& argument) const;
    State takeHeaderLine(const QString& key, const QString& argument);
    void refuseLine(const QString& key, const QString& argument, const char* reason) const;
    void takeRow(const QStringList& values);
    State completeBlock();
    const CalibEpromBlock& blockAt(std::uint32_t block) const;

    static std::uint16_t computeChecksum16(const std::vector<unsigned char>& image);
    static std::uint32_t computeChecksum32(const std::vector<unsigned char>& image);

    /// What a text read may make the text writer write, in bytes: a short table header can announce rows and
    /// columns by the thousand whose values all read as missing. A set built in memory is written as it is.
    static constexpr std::size_t textBudgetBase = std::size_t{1} << 20;
    static constexpr std::size_t textBudgetPerByte = 100;
    std::size_t m_textBudget = SIZE_MAX;
    /// What the ROWS and COLUMNS lines still to come may announce together. A count makes identifiers of type NONE
    /// and column lists before a row is read, so a file may announce one table as large as an image can hold, and one
    /// row or column more for each byte it has; the rows and values of a real table take more bytes than that.
    std::size_t m_countsToFill = 0;

    std::uint32_t m_rowsRead = 0;
    QStringList m_keysOfTable; ///< the counts that the current table gave, and the identifiers NONE made
    ECalibDataErrorCode errorCode = ECalibDataErrorCode::NoError;
};

} // namespace VqTolm
