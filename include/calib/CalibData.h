#pragma once

#include <calib/CalibDataBase.h>
#include <calib/CalibLookup.h>
#include <dresk/HwDatablock.h>
#include <harnak/CalibFileParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>

namespace VqTolm {

/// A table of numbers over row and column identifiers, with interpolation and without extrapolation. Lookups give 0
/// until a load has succeeded. They note their indices for describe(), so a table belongs to one thread.
template <typename Access, typename PathWrapper, typename ErrorHandler, typename RowT, typename ColT, typename DataT>
class CalibData : public CalibDataBase
{
public:
    static constexpr std::uint32_t defaultRowCount = 3;
    static constexpr std::uint32_t defaultColCount = 1;
    static constexpr std::uint32_t defaultDataCount = 3;

    /// A load multiplies identifiers and values by the scales.
    CalibData(const char* name, int blockId, int device, int instance, std::uint32_t tableIndex = 0, RowT rowScale = 1,
              ColT colScale = 1, DataT dataScale = 1)
        : CalibDataBase(name, blockId, device, instance, tableIndex), m_rowScale(rowScale), m_colScale(colScale),
          m_dataScale(dataScale)
    {}

    /// As a calibration text file, with the scaling undone.
    bool writeToFile(std::ostream& os) const override
    {
        CalibEpromBlock block;
        block.columnCount = static_cast<std::uint32_t>(m_colIds.size());
        block.rowCount = static_cast<std::uint32_t>(m_rowIds.size());
        block.rowIdType = "DOUBLE";
        block.columnIdType = std::is_integral_v<ColT> ? "INT32" : "FLOAT";
        for (const RowT id : m_rowIds)
            block.rowIds << QString::number(static_cast<double>(id / m_rowScale), 'f', 6);
        for (const ColT id : m_colIds) {
            block.columnIds << QString::number(id / m_colScale);
            block.types << "FLOAT";
            QStringList values;
            for (const DataT value : m_data.at(id))
                values << QString::number(value / m_dataScale);
            block.data << values;
        }

        CalibFileParser file(QString::fromStdString(m_blockName));
        file.blocks.prepend(block);
        os << "#               " << m_name << std::endl;
        return file.writeToFile(os, m_tableIndex != 0, false);
    }

    /// Arrays of the default counts, or null. No load uses them.
    virtual const RowT* getDefaultRowIds() const { return nullptr; }
    virtual const ColT* getDefaultColIds() const { return nullptr; }
    virtual const DataT* getDefaultData() const { return nullptr; }
    virtual const void* reserved1() const { return nullptr; }
    virtual const void* reserved2() const { return nullptr; }

    /// The table's state and what the latest lookup found.
    virtual QString describe() const
    {
        const auto pair = [](auto first, auto second) {
            return '[' + QString::number(first) + "; " + QString::number(second) + "]\n";
        };
        const auto dataOfRow = [&](std::uint32_t row) {
            if (m_rowIds.empty() || m_colIds.empty())
                return QString("data list is empty\n");
            return pair(columnAt(m_colIdx.lo)[row], columnAt(m_colIdx.hi)[row]);
        };

        QString text = describeState(m_rowIds.size(), m_colIds.size());
        text += "calculated RowIdx:  " + pair(m_rowIdx.lo, m_rowIdx.hi);
        text += "calculated Row:     ";
        text += m_rowIds.empty() ? "row id list is empty\n" : pair(m_rowIds[m_rowIdx.lo], m_rowIds[m_rowIdx.hi]);
        text += "calculated ColIdx:  " + pair(m_colIdx.lo, m_colIdx.hi);
        text += "calculated Col:     ";
        text += m_colIds.empty() ? "col id list is empty\n" : pair(m_colIds[m_colIdx.lo], m_colIds[m_colIdx.hi]);
        text += "calculated DataL:   " + dataOfRow(m_rowIdx.lo);
        text += "calculated DataH:   " + dataOfRow(m_rowIdx.hi);
        return text + '\n';
    }

    /// A load that fails leaves the table as it was.
    bool loadCalibDataFromEeprom()
    {
        const auto access = openBlock<Access>();
        if (!access) {
            ErrorHandler::handleError(std::string(m_name) + " doesn't exist");
            return false;
        }

        m_rowIds.clear();
        m_colIds.clear();
        m_data.clear();
        m_rowIdx = m_colIdx = {};

        access->getRowIdList(m_rowIds, m_tableIndex);
        for (RowT& id : m_rowIds)
            id *= m_rowScale;

        std::vector<ColT> storedIds;
        access->getColIdList(storedIds, m_tableIndex);
        for (std::uint32_t column = 0; column < storedIds.size(); ++column) {
            const ColT id = storedIds[column] * m_colScale;
            // Such an identifier has no place in an order, and no lookup could reach it.
            if (std::isnan(id))
                continue;
            m_colIds.push_back(id);
            m_data[id] = readColumn(*access, column);
        }
        std::sort(m_colIds.begin(), m_colIds.end());

        m_source = Source::Eeprom;
        m_valid = true;
        return true;
    }

    /// Bilinear, by row value and column value.
    DataT getInterpolatedValue(RowT x, ColT c, bool noClamp) const
    {
        if (m_colIds.empty() || !findRowIdx(m_rowIds, x, m_rowIdx) || !findRowIdx(m_colIds, c, m_colIdx))
            return 0;
        const double low = interpolateColumn(m_rowIds, columnAt(m_colIdx.lo), m_rowIdx, x, noClamp);
        const double high = interpolateColumn(m_rowIds, columnAt(m_colIdx.hi), m_rowIdx, x, noClamp);
        return static_cast<DataT>(
            interpolateLinear(c, m_colIds[m_colIdx.lo], m_colIds[m_colIdx.hi], low, high, noClamp));
    }

    /// Linear, in the column at an index of getColIds().
    DataT getInterpolatedValueOfCol(RowT x, std::uint32_t colIndex) const
    {
        if (!findRowIdx(m_rowIds, x, m_rowIdx))
            return 0;
        if (colIndex >= m_colIds.size()) {
            datablockErrorPrintf("%s: getInterpolatedValueOfCol: colIdx exceed colIdList size\n", m_blockName.c_str());
            return 0;
        }
        return static_cast<DataT>(interpolateColumn(m_rowIds, columnAt(colIndex), m_rowIdx, x, true));
    }

    /// In the block's order.
    const std::vector<RowT>& getRowIds() const { return m_rowIds; }
    /// Ascending.
    const std::vector<ColT>& getColIds() const { return m_colIds; }

private:
    const std::vector<DataT>& columnAt(std::uint32_t index) const { return m_data.at(m_colIds[index]); }

    std::vector<DataT> readColumn(const CommonDatablockAccess& access, std::uint32_t column) const
    {
        std::vector<DataT> values;
        access.getColumn(column, values, m_tableIndex);
        if (values.size() < m_rowIds.size()) {
            for (std::size_t row = 0; row < m_rowIds.size(); ++row)
                std::fputs("loadCalibDataFromEeprom: dataBuffer empty!\n", stderr);
            values.assign(m_rowIds.size(), 0);
        }
        for (DataT& value : values)
            value *= m_dataScale;
        return values;
    }

    RowT m_rowScale;
    ColT m_colScale;
    DataT m_dataScale;
    /// Every column identifier has an entry, with a value for every row.
    std::map<ColT, std::vector<DataT>> m_data;
    std::vector<RowT> m_rowIds;
    std::vector<ColT> m_colIds;
    mutable CalibBracket m_rowIdx;
    mutable CalibBracket m_colIdx;
};

} // namespace VqTolm
