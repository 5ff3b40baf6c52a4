#pragma once

#include <dresk/shapes/HwDatablockBaseTemplate.h>

// Small named tables of miscellaneous calibration values. Whoever creates one chooses its factor.

namespace VqTolm {

template <typename T, unsigned R, unsigned C>
struct MiscData : HwSTable<T, R, C>
{
    using Element = T;
    static constexpr unsigned rows = R;
    static constexpr unsigned columns = C;
};

/// What the two templates share.
class HwMiscDatablock : public HwTableDatablock
{
protected:
    HwMiscDatablock(const TableLayout& layout, const char* name, std::uint32_t id, std::uint32_t instance,
                    double factor, std::uint32_t rows, std::uint32_t cols, bool stopConversionOnError);

    template <typename Record>
    static constexpr TableLayout layoutOf()
    {
        using T = typename Record::Element;
        constexpr TableLayout layout{tableNumberOf<T>(), TableNumber::Double, sizeof(T), Record::rows, Record::columns};
        static_assert(sizeof(Record) == layout.size() && sizeof(Record) <= 0xFFFF);
        return layout;
    }

    void takeWithoutChecksum(const void* source);
};

template <typename Record, typename T = typename Record::Element, typename V = double, unsigned R = Record::rows,
          unsigned C = Record::columns>
class HwDatablockTemplate : public HwMiscDatablock
{
    static_assert(std::is_same_v<Record, MiscData<T, R, C>>);

public:
    HwDatablockTemplate(const char* name, std::uint32_t id, std::uint32_t instance, double factor, std::uint32_t rows,
                        std::uint32_t cols, bool stopConversionOnError)
        : HwMiscDatablock(layoutOf<Record>(), name, id, instance, factor, rows, cols, stopConversionOnError)
    {}

    /// The stored value times the factor; 0 outside the table.
    V getCalValue(std::uint32_t row, std::uint32_t col) const { return deliveredValue(row, col); }
    /// Takes the value as it is stored, without the factor.
    void setCalValue(T raw, std::uint32_t row, std::uint32_t col) { storeCell(&raw, row, col); }
};

/// A table whose checksum word is not kept up to date. Load it with setDataWithoutChecksumCheck().
template <typename Record, typename T = typename Record::Element, typename V = double, unsigned R = Record::rows,
          unsigned C = Record::columns>
class HwDatablockTemplateWithoutChecksum : public HwMiscDatablock
{
    static_assert(std::is_same_v<Record, MiscData<T, R, C>>);

public:
    HwDatablockTemplateWithoutChecksum(const char* name, std::uint32_t id, std::uint32_t instance, double factor,
                                       std::uint32_t rows, std::uint32_t cols, bool stopConversionOnError)
        : HwMiscDatablock(layoutOf<Record>(), name, id, instance, factor, rows, cols, stopConversionOnError)
    {}

    /// Takes every source and returns 0.
    int setBlock(const Record* source)
    {
        takeWithoutChecksum(source);
        return 0;
    }
};

} // namespace VqTolm
