/*
 * Reads one table of an EEPROM block into memory and answers lookups from that copy. A load opens
 * the block, takes over the identifiers, and keeps each column as a typed vector in a map keyed by
 * its identifier. Both lookups find the column in that map and visit the variant: one interpolates
 * between rows, the other picks a stored value by row index. Before the first successful load the
 * lists are empty and lookups give 0 or an empty value.
 */
#pragma once

#include <calib/CalibDataBase.h>
#include <calib/CalibLookup.h>
#include <dresk/HwDatablock.h>

#include <iostream>
#include <map>
#include <optional>
#include <variant>

namespace VqTolm {

/// The values of one column, in the type that the block stores them in.
using CalibDataColumn =
    std::variant<std::vector<std::string>, std::vector<int>, std::vector<double>, std::vector<float>>;

// Null marks a type that getValueOfCol<T>() refuses to compile for; a new alternative in
// CalibDataColumn needs a name here as well, for the mismatch message.
template <typename T>
inline constexpr const char* calibTypeName = nullptr;
template <>
inline constexpr const char* calibTypeName<int> = "int";
template <>
inline constexpr const char* calibTypeName<unsigned int> = "unsigned int";
template <>
inline constexpr const char* calibTypeName<short> = "short";
template <>
inline constexpr const char* calibTypeName<double> = "double";
template <>
inline constexpr const char* calibTypeName<float> = "float";
template <>
inline constexpr const char* calibTypeName<std::string> = "string";

/// A table whose columns each have a type of their own and are found by their identifier. Only columns of the types
/// STRING, INT32, DOUBLE and FLOAT are kept.
template <typename Access, typename PathWrapper, typename ErrorHandler, typename RowT, typename ColT>
class CalibDataSingle : public CalibDataBase
{
public:
    CalibDataSingle(const char* name, int blockId, int device, int instance, std::uint32_t tableIndex = 0)
        : CalibDataBase(name, blockId, device, instance, tableIndex)
    {}

    // The column count includes columns that were not kept because of their type.
    virtual QString describe() const { return describeState(m_rowIds.size(), m_colIds.size()) + '\n'; }

    /// A load that fails leaves the table as it was.
    bool loadCalibDataFromEeprom()
    {
        // The only failing return comes before the lists are cleared, which is what preserves the
        // old contents.
        const auto access = openBlock<Access>();
        if (!access)
            return false;

        m_rowIds.clear();
        m_colIds.clear();
        // The loop below only assigns, so columns of the previous load would otherwise stay
        // findable.
        m_columns.clear();

        access->getRowIdList(m_rowIds, m_tableIndex);
        if constexpr (std::is_same_v<ColT, std::string>)
            access->getColIdTextList(m_colIds, m_tableIndex);
        else
            access->getColIdList(m_colIds, m_tableIndex);
        // Of two columns with equal identifiers the later one wins: identifiers 1 2 3 1 leave the
        // fourth column under 1. A column of another type gets no map entry, though its identifier
        // stays in m_colIds.
        for (std::uint32_t index = 0; index < m_colIds.size(); ++index) {
            if (auto column = readColumn(*access, index))
                m_columns[m_colIds[index]] = std::move(*column);
        }

        m_updateIndex = access->getUpdateIndex();
        m_source = Source::Eeprom;
        m_valid = true;
        return true;
    }

    /// Linear by row value, without extrapolation. 0 for a column that is missing or holds texts.
    float getValueOfCol(RowT x, const ColT& colId, bool noClamp) const
    {
        // An empty table returns here, before findColumn() can report a missing column. Rows 10
        // and 20 with values 100 and 200 give 125 at 12.5.
        CalibBracket rows;
        if (m_colIds.empty() || !findRowIdx(m_rowIds, x, rows))
            return 0;
        const CalibDataColumn* column = findColumn(colId);
        if (!column)
            return 0;
        const auto interpolate = [&](const auto& values) -> float {
            // decltype of a `const auto&` parameter is itself a const reference, so the type
            // compared must be one too; otherwise texts would reach the arithmetic and not
            // compile.
            if constexpr (std::is_same_v<decltype(values), const std::vector<std::string>&>)
                return 0;
            else
                return static_cast<float>(interpolateColumn(m_rowIds, values, rows, x, noClamp));
        };
        return std::visit(interpolate, *column);
    }

    /// The value in a row; the last row stands for those beyond it. 0 or empty unless the column's type is T.
    template <typename T>
    T getValueOfCol(std::uint32_t rowIndex, const ColT& colId) const
    {
        static_assert(calibTypeName<T> != nullptr);
        const CalibDataColumn* column = findColumn(colId);
        if (!column)
            return T{};
        const auto pick = [&](const auto& values) -> T {
            using Stored = typename std::decay_t<decltype(values)>::value_type;
            if constexpr (std::is_same_v<Stored, T>) {
                // The test for empty comes first because size() - 1 would wrap around.
                return values.empty() ? T{} : values[std::min<std::size_t>(rowIndex, values.size() - 1)];
            } else {
                // Nothing is converted: an int column asked for as double gives 0 and this
                // message.
                datablockErrorPrintf("%s: getValueOfCol => type mismatch ( %s / %s )\n", m_name, calibTypeName<Stored>,
                                     calibTypeName<T>);
                return T{};
            }
        };
        return std::visit(pick, *column);
    }

    /// Both in the block's order.
    const std::vector<RowT>& getRowIds() const { return m_rowIds; }
    const std::vector<ColT>& getColIds() const { return m_colIds; }
    float getUpdateIndex() const { return m_updateIndex; }

private:
    std::optional<CalibDataColumn> readColumn(const CommonDatablockAccess& access, std::uint32_t index) const
    {
        // The empty vector passed in selects the element type to read.
        const auto numbers = [&](auto values) {
            access.getColumn(index, values, m_tableIndex);
            return CalibDataColumn(std::move(values));
        };
        switch (access.getDataType(index, m_tableIndex)) {
        case ETypeId::INT32: return numbers(std::vector<int>());
        case ETypeId::DOUBLE: return numbers(std::vector<double>());
        case ETypeId::FLOAT: return numbers(std::vector<float>());
        case ETypeId::STRING: {
            std::vector<std::string> texts;
            access.getStringColumn(index, texts, m_tableIndex);
            return CalibDataColumn(std::move(texts));
        }
        default: return std::nullopt;
        }
    }

    // The pointer is into the map, so it holds only until the next load.
    const CalibDataColumn* findColumn(const ColT& colId) const
    {
        const auto found = m_columns.find(colId);
        if (found != m_columns.end())
            return &found->second;
        std::cout << "CalibDataSingle::getValueOfCol: can't find column: " << colId << " in " << m_name << std::endl;
        return nullptr;
    }

    // Must ascend, as findRowIdx() searches by halving; each column's values are indexed by row in
    // parallel.
    std::vector<RowT> m_rowIds;
    std::vector<ColT> m_colIds;
    std::map<ColT, CalibDataColumn> m_columns;
    float m_updateIndex = 0;
};

} // namespace VqTolm
