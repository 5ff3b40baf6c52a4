#pragma once

#include <morrin/WideText.h>

#include <list>
#include <memory>

// Description items are the records in which the hardware layer describes a device. Each kind has a read interface,
// a write interface (...Ex) and one class. The hardware layer is loaded separately and calls them through their virtual
// tables, so new operations go at the end. Items take no locks.
//
// Where an item owns what a setter hands it, it deletes what it holds when it is destroyed. What a setter displaces
// goes back to the caller, so a list can be fetched, extended and set again.

namespace VqTolm {

using VqTarvik::WideText;

/// Validation appends one text for each failed check.
using ValidationMessages = std::list<WideText>;

/// The empty text passes each of these. Only the form is checked, not the ranges.
bool isValidDateSyntax(const WideText& text);            ///< 2015-03-07
bool isValidPartChangeIndexSyntax(const WideText& text); ///< 01.02
bool isValidPartNumberSyntax(const WideText& text);      ///< 1234.5678.02

template <typename Item>
class OwnedItem
{
public:
    Item* get() const { return m_item.get(); }

    void set(Item* item)
    {
        static_cast<void>(m_item.release());
        m_item.reset(item);
    }

private:
    std::unique_ptr<Item> m_item;
};

template <typename Item>
class OwnedItems
{
public:
    OwnedItems() = default;
    OwnedItems(const OwnedItems&) = delete;
    OwnedItems& operator=(const OwnedItems&) = delete;

    ~OwnedItems()
    {
        for (Item* item : m_items)
            delete item;
    }

    const std::list<Item*>& get() const { return m_items; }
    void set(std::list<Item*> items) { m_items = std::move(items); }

    template <typename Concrete, typename... Arguments>
    Concrete& emplace(const Arguments&... arguments)
    {
        auto item = std::make_unique<Concrete>(arguments...);
        m_items.push_back(item.get());
        return *item.release();
    }

private:
    std::list<Item*> m_items;
};

} // namespace VqTolm
