#pragma once

#include <QString>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace VqTolm {

template <typename Key, typename Handler>
struct CSearchTblPair
{
    Key key{};
    Handler handler{};
};

/// A table of fixed capacity, searched by bisection. Keeping the rows in ascending order is up to its user; texts are
/// compared by code unit.
template <typename Key, typename Handler>
class CSearchTbl
{
public:
    using Row = CSearchTblPair<Key, Handler>;

    CSearchTbl() = default;
    explicit CSearchTbl(int capacity) { resize(capacity); }
    CSearchTbl& operator=(const CSearchTbl&) = delete;

    CSearchTbl(const CSearchTbl& other) : m_adoptsRows(other.m_adoptsRows)
    {
        if (other.m_rows && resize(other.m_capacity)) {
            std::copy_n(other.m_rows, m_capacity, m_writableRows);
            m_count = other.m_count;
            m_current = other.m_current;
        }
    }

    /// Uses the rows in place; they must outlive their use. Changing the table changes a copy of them.
    void setSearchTbl(int count, const Row* rows)
    {
        useRows(count, rows);
        m_adoptsRows = false;
    }

    /// Uses and changes the rows in place. They must come from new[] and become the table's, unless it has been given
    /// constant rows before.
    void setSearchTbl(int count, Row* rows)
    {
        // Rows that are handed in again, for example with a new count, stay the table's.
        const bool ownsRows = rows && rows == m_ownedRows.get();
        if (ownsRows)
            m_ownedRows.release();
        useRows(count, rows);
        m_writableRows = rows;
        if (m_adoptsRows || ownsRows)
            m_ownedRows.reset(rows);
    }

    int size() const { return m_capacity; }
    int count() const { return m_count; }

    /// A null handler when the key is absent.
    Handler find(const Key& key) const
    {
        int low = 0;
        int high = m_count - 1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            const int order = compare(key, m_rows[middle].key);
            if (order == 0)
                return m_rows[middle].handler;
            if (order > 0)
                low = middle + 1;
            else
                high = middle - 1;
        }
        return Handler{};
    }

    /// The new row becomes the current one. A full table stays as it is.
    void append(const Key& key, Handler handler)
    {
        if (m_count < m_capacity && makeWritable()) {
            m_current = m_count++;
            m_writableRows[m_current] = {key, handler};
        }
    }

    /// Only when the current row has this key.
    void replace(const Key& key, Handler handler)
    {
        if (m_capacity > 0 && compare(m_rows[m_current].key, key) == 0 && makeWritable())
            m_writableRows[m_current].handler = handler;
    }

    bool resize(int capacity)
    {
        std::unique_ptr<Row[]> rows(capacity > 0 ? new (std::nothrow) Row[capacity] : nullptr);
        if (!rows)
            return false;
        std::copy_n(m_rows, std::min(capacity, m_capacity), rows.get());
        m_ownedRows = std::move(rows);
        m_rows = m_writableRows = m_ownedRows.get();
        m_capacity = capacity;
        m_count = std::min(m_count, capacity);
        m_current = std::min(m_current, capacity - 1);
        return true;
    }

    /// `last` is included.
    void sortTable(int first, int last)
    {
        if (first >= 0 && first < last && last < m_capacity && makeWritable()) {
            std::sort(m_writableRows + first, m_writableRows + last + 1,
                      [](const Row& left, const Row& right) { return compare(left.key, right.key) < 0; });
        }
    }

    void setFirst() { m_current = 0; }
    void setNext()
    {
        if (m_current < m_capacity - 1)
            ++m_current;
    }
    Handler getCur() const { return m_capacity > 0 ? m_rows[m_current].handler : Handler{}; }

private:
    static int compare(const QString& left, const QString& right) { return left.compare(right); }
    static int compare(long left, long right) { return (left > right) - (left < right); }
    static int compare(const char* left, const char* right)
    {
        return std::strcmp(left ? left : "", right ? right : "");
    }

    void useRows(int count, const Row* rows)
    {
        m_ownedRows.reset();
        m_rows = rows;
        m_writableRows = nullptr;
        m_count = m_capacity = rows ? std::max(count, 0) : 0;
        m_current = 0;
    }

    bool makeWritable() { return m_writableRows || resize(m_capacity); }

    const Row* m_rows = nullptr;
    Row* m_writableRows = nullptr; ///< The same rows, unless they are constant.
    std::unique_ptr<Row[]> m_ownedRows;
    int m_count = 0;
    int m_current = 0;
    int m_capacity = 0;
    bool m_adoptsRows = true;
};

} // namespace VqTolm
