#pragma once

#include <dresk/HwRecordDatablock.h>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace VqTolm {

struct TableLineForm;

/// The types that a table stores or delivers. A double holds each of their values exactly.
enum class TableNumber : std::uint8_t { Int8, UInt8, Int16, UInt16, Int32, UInt32, Float, Double };

/// Where the parts of a table image lie: header, descriptors, row count, column count, values row by row, row indices.
struct TableLayout
{
    static constexpr std::size_t descriptorLength = 16;

    TableNumber stored;
    TableNumber delivered;
    std::size_t cellSize;
    unsigned rows;
    unsigned columns;
    unsigned descriptors = 0;
    bool indexed = false;

    constexpr std::size_t descriptorOffset(std::size_t i) const
    {
        return sizeof(HwSDatablockHeader) + i * descriptorLength;
    }
    constexpr std::size_t rowCountOffset() const { return descriptorOffset(descriptors); }
    constexpr std::size_t columnCountOffset() const { return rowCountOffset() + sizeof(std::uint32_t); }
    constexpr std::size_t cellOffset(std::size_t row, std::size_t column) const
    {
        return columnCountOffset() + sizeof(std::uint32_t) + (row * columns + column) * cellSize;
    }
    constexpr std::size_t indexOffset(std::size_t row) const
    {
        return cellOffset(rows, 0) + row * sizeof(std::int32_t);
    }
    constexpr std::size_t size() const { return indexOffset(indexed ? rows : 0); }
};

/// A named block that holds one table of numbers, stored raw and delivered multiplied by a factor. All table templates
/// stand on it and add only types. The image always has room for the full capacity; the counts say how much is in use.
class HwTableDatablock : public HwRecordDatablockBase
{
public:
    enum THwERelationOperator : int { EQUAL, GREATER, LESS, GREATER_OR_EQUAL, LESS_OR_EQUAL };

    unsigned getRowCount() const;
    unsigned getColCount() const;
    /// Counts above the capacity are stored as given.
    void setRowCount(unsigned count);
    void setColCount(unsigned count);
    double getFactor() const { return m_factor; }
    int getInstance() const { return m_instance; }

    std::ostream& printToStream(std::ostream& os) const override;

protected:
    struct Behaviour
    {
        const char* valueFormat = "%.3f";
        /// Otherwise a table with more rows than columns is written with one value in each line.
        bool alwaysWritesRows = false;
        /// Otherwise every record is taken and gets a fresh checksum.
        bool verifiesRecords = true;
    };

    HwTableDatablock(const TableLayout& layout, const Behaviour& behaviour, const char* name, int id, int instance,
                     double factor, bool stopConversionOnError);

    /// Deletes the rows `first` to `last` from one column, and sets the row count of the whole table.
    void removeValuesFromRow(unsigned col, unsigned first, unsigned last);
    /// Deletes the columns `first` to `last` from one row, and sets the column count of the whole table.
    void removeValuesFromCol(unsigned row, unsigned first, unsigned last);

    /// Writes the table of `block` under this block's name.
    std::ostream& conv2ascii(std::ostream& os, const HwTableDatablock& block) const;
    /// Fills `block` from this block's entry in a calibration text. Unless the table is indexed, a malformed entry ends
    /// the process: with exit code 1 when something is missing, with 2 when a count is too high.
    std::istream& searchascii(std::istream& is, HwTableDatablock& block) const;
    /// Fills `block` from a stream of block images that stands just behind an id word.
    std::istream& readbin(std::istream& is, HwTableDatablock& block) const;

    /// 0 outside the index column.
    int getIndex(unsigned row) const;
    void setIndex(int value, unsigned row);
    /// Appends all 16 bytes of the descriptor, NULs included.
    void getDescriptor(int i, std::string& text) const;
    /// Overwrites the first bytes of the descriptor and keeps those behind a shorter text.
    void setDescriptor(int i, const std::string& text);

    const std::string& name() const { return m_name; }
    const TableLayout& layout() const { return m_layout; }
    /// Narrows the part of the table that can be read and written.
    void limitTo(unsigned rows, unsigned columns);
    bool holds(unsigned row, unsigned col) const { return row < m_rows && col < m_columns; }

    /// The stored value times the factor, as the delivered type holds it; 0 outside the table.
    double deliveredValue(unsigned row, unsigned col) const;
    std::vector<double> deliveredValues() const;
    void storeCell(const void* raw, unsigned row, unsigned col);
    unsigned findFirst(double x, unsigned col, bool& found, THwERelationOperator op) const;

    int takeRecord(const void* record);

    /// What is stored for a number of a text, before it is narrowed to the stored type.
    double unscaled(double value) const;
    std::istream& readLines(std::istream& is, const TableLineForm& form, HwTableDatablock& block) const;

private:
    /// A line of cells through the table: a row or a column.
    struct CellRun
    {
        std::size_t offset;
        std::size_t stride;
        unsigned capacity;
    };

    unsigned removeFrom(const CellRun& run, unsigned count, unsigned first, unsigned last);
    static std::uint16_t idOf(int id, int instance);
    std::istream& readWords(std::istream& is, HwTableDatablock& block) const;
    /// Completes the header of an image that a reader has filled, and takes the image.
    void takeReadImage(Bytes& image);

    TableLayout m_layout;
    Behaviour m_behaviour;
    int m_instance;
    int m_id;
    std::string m_name;
    double m_factor;
    unsigned m_rows;
    unsigned m_columns;
};

/// Reads words up to the first that equals `key`. At the end of the input it returns false, or with `stop` reports.
bool findStringInAscii(std::istream& is, const std::string& key, bool stop);
/// The same with single characters.
bool findCharInAscii(std::istream& is, char c, bool stop);
/// Ends the process with exit code 1.
[[noreturn]] void reportMissingAsciiString(const std::string& text);

} // namespace VqTolm
