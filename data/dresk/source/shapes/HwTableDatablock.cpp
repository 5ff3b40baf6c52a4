#include <dresk/shapes/HwTableDatablock.h>

#include "shapes/TableNumbers.h"

#include <pirrel/Pirrel.h>

namespace VqTolm {

namespace {

bool satisfies(double value, HwTableDatablock::THwERelationOperator op, double x)
{
    switch (op) {
    case HwTableDatablock::EQUAL: return value == x;
    case HwTableDatablock::GREATER: return value > x;
    case HwTableDatablock::LESS: return value < x;
    case HwTableDatablock::GREATER_OR_EQUAL: return value >= x;
    case HwTableDatablock::LESS_OR_EQUAL: return value <= x;
    }
    return false;
}

} // namespace

HwTableDatablock::HwTableDatablock(const TableLayout& layout, const Behaviour& behaviour, const char* name, int id,
                                   int instance, double factor, bool stopConversionOnError)
    : HwRecordDatablockBase(stopConversionOnError, idOf(id, instance), static_cast<std::uint16_t>(layout.size())),
      m_layout(layout), m_behaviour(behaviour), m_instance(instance), m_id(id), m_name(name ? name : ""),
      m_factor(factor), m_rows(layout.rows), m_columns(layout.columns)
{}

std::uint16_t HwTableDatablock::idOf(int id, int instance)
{
    return static_cast<std::uint16_t>(static_cast<unsigned>(id) + static_cast<unsigned>(instance));
}

void HwTableDatablock::limitTo(unsigned rows, unsigned columns)
{
    m_rows = std::min(rows, m_layout.rows);
    m_columns = std::min(columns, m_layout.columns);
}

unsigned HwTableDatablock::getRowCount() const
{
    return field<std::uint32_t>(m_layout.rowCountOffset());
}

unsigned HwTableDatablock::getColCount() const
{
    return field<std::uint32_t>(m_layout.columnCountOffset());
}

void HwTableDatablock::setRowCount(unsigned count)
{
    setField<std::uint32_t>(m_layout.rowCountOffset(), count);
}

void HwTableDatablock::setColCount(unsigned count)
{
    setField<std::uint32_t>(m_layout.columnCountOffset(), count);
}

double HwTableDatablock::deliveredValue(unsigned row, unsigned col) const
{
    if (!holds(row, col))
        return 0.0;
    const std::size_t offset = m_layout.cellOffset(row, col);
    const double stored = withType(m_layout.stored, [&](auto zero) -> double { return field<decltype(zero)>(offset); });
    return withType(m_layout.delivered,
                    [&](auto zero) -> double { return narrowTo<decltype(zero)>(stored * m_factor); });
}

std::vector<double> HwTableDatablock::deliveredValues() const
{
    std::vector<double> values;
    values.reserve(std::size_t(m_layout.rows) * m_layout.columns);
    for (unsigned row = 0; row < m_layout.rows; ++row) {
        for (unsigned col = 0; col < m_layout.columns; ++col)
            values.push_back(deliveredValue(row, col));
    }
    return values;
}

void HwTableDatablock::storeCell(const void* raw, unsigned row, unsigned col)
{
    if (holds(row, col) && writeBytes(m_layout.cellOffset(row, col), raw, m_layout.cellSize))
        refreshChecksum();
}

int HwTableDatablock::getIndex(unsigned row) const
{
    return row < m_rows ? field<std::int32_t>(m_layout.indexOffset(row)) : 0;
}

void HwTableDatablock::setIndex(int value, unsigned row)
{
    if (row < m_rows)
        setField<std::int32_t>(m_layout.indexOffset(row), value);
}

void HwTableDatablock::getDescriptor(int i, std::string& text) const
{
    const auto number = static_cast<unsigned>(i);
    if (number >= m_layout.descriptors)
        return;
    char descriptor[TableLayout::descriptorLength] = {};
    readBytes(m_layout.descriptorOffset(number), descriptor, sizeof descriptor);
    text.append(descriptor, sizeof descriptor);
}

void HwTableDatablock::setDescriptor(int i, const std::string& text)
{
    const auto number = static_cast<unsigned>(i);
    if (number >= m_layout.descriptors)
        return;
    writeBytes(m_layout.descriptorOffset(number), text.data(), std::min(text.size(), TableLayout::descriptorLength));
    refreshChecksum();
}

unsigned HwTableDatablock::findFirst(double x, unsigned col, bool& found, THwERelationOperator op) const
{
    // Row 0 counts even in an empty table. Every row past the capacity reads 0, so one of them stands for all.
    const unsigned rows = std::clamp(getRowCount(), 1U, m_rows + 1);
    for (unsigned row = 0; row < rows; ++row) {
        const double value = deliveredValue(row, col);
        found = satisfies(value, op, x);
        if (found)
            return value == x && op != LESS_OR_EQUAL ? row + 1 : row;
    }
    return 0;
}

unsigned HwTableDatablock::removeFrom(const CellRun& run, unsigned count, unsigned first, unsigned last)
{
    const std::size_t size = m_layout.cellSize;
    unsigned kept = 0;
    for (unsigned i = 0; i < std::min(count, run.capacity); ++i) {
        if (i >= first && i <= last)
            continue;
        std::uint64_t cell = 0;
        readBytes(run.offset + i * run.stride, &cell, size);
        writeBytes(run.offset + kept++ * run.stride, &cell, size);
    }
    constexpr std::uint64_t zero = 0;
    for (unsigned i = kept; i < run.capacity; ++i)
        writeBytes(run.offset + i * run.stride, &zero, size);
    return kept;
}

void HwTableDatablock::removeValuesFromRow(unsigned col, unsigned first, unsigned last)
{
    if (col >= m_columns)
        return;
    const CellRun column{m_layout.cellOffset(0, col), m_layout.columns * m_layout.cellSize, m_rows};
    setRowCount(removeFrom(column, getRowCount(), first, last));
}

void HwTableDatablock::removeValuesFromCol(unsigned row, unsigned first, unsigned last)
{
    if (row < m_rows)
        setColCount(
            removeFrom({m_layout.cellOffset(row, 0), m_layout.cellSize, m_columns}, getColCount(), first, last));
}

int HwTableDatablock::takeRecord(const void* record)
{
    const std::size_t size = m_layout.size();
    Bytes taken = copyOfRecord(record, size);
    auto header = readField<HwSDatablockHeader>(taken, 0);
    if (m_behaviour.verifiesRecords &&
        !verifyChecksum(reinterpret_cast<std::uint16_t*>(taken.data()), static_cast<std::uint16_t>(size), true)) {
        Pirrel().signal(DatablockError::downloadDenied, QString::number(header.id));
        return 1;
    }
    header.size = static_cast<std::uint16_t>(size);
    header.alignment = 0;
    writeField(taken, 0, header);
    growTo(size);
    overwrite(taken.data(), size);
    if (!m_behaviour.verifiesRecords)
        refreshChecksum();
    return 0;
}

} // namespace VqTolm
