#pragma once

#include <morrin/CElementNode.h>
#include <morrin/CXmlStreamReader.h>

#include <algorithm>
#include <list>

namespace VqTarvik {

/// An element without attributes that holds any number of items. `Item` may still be incomplete where the list class
/// is declared, so an item can hold a list of its own kind.
template <typename Item>
class CElementNodeList : public CElementNode, public std::list<Item>
{
public:
    using Items = std::list<Item>;

    bool isEmpty() const override
    {
        return std::all_of(this->begin(), this->end(), [](const Item& item) { return item.isEmpty(); });
    }

    void clear() override { Items::clear(); }
    void findChildren(const std::string&, Children& found) const override { found.clear(); }

    /// Each item of `other` goes into the items that it matches, or else to the end.
    bool merge(const CElementNode& other) override
    {
        if (&other == this)
            return true;
        const bool wasEmpty = this->empty();
        for (const Item& incoming : itemsOf(other)) {
            if (incoming.isEmpty())
                continue;
            if (wasEmpty)
                this->push_back(incoming);
            else if (!mergeItem(incoming))
                return false;
        }
        return true;
    }

    /// A deep copy appends all items of `other`.
    bool copyFrom(const CElementNode& other, bool deep) override
    {
        if (&other == this || !deep)
            return true;
        const Items& items = itemsOf(other);
        return std::all_of(items.begin(), items.end(), [this](const Item& item) { return appendCopy(item); });
    }

protected:
    // Items are never sorted, so their order is part of the checksum.
    bool writeContent(CXmlStreamWriter& writer) override
    {
        return std::all_of(this->begin(), this->end(), [&](Item& item) { return item.write(writer); });
    }

    EChildRead readChild(CXmlStreamReader& reader) override
    {
        if (!reader.isStartTag(Item::tag))
            return EChildRead::UnknownTag;
        if (this->emplace_back().read(reader))
            return EChildRead::Done;
        this->pop_back();
        return EChildRead::Failed;
    }

private:
    static const Items& itemsOf(const CElementNode& list) { return dynamic_cast<const CElementNodeList&>(list); }

    bool appendCopy(const Item& item) { return this->emplace_back().copyFrom(item, true); }

    bool mergeItem(const Item& incoming)
    {
        bool matched = false;
        for (Item& item : *this) {
            const EMatch match = item.matchItem(incoming);
            matched = matched || match != DifferentItem;
            if (match == MergeItem && !item.merge(incoming))
                return false;
            if (match == ReplaceItem) {
                item.clear();
                if (!item.copyFrom(incoming, true))
                    return false;
            }
        }
        return matched || appendCopy(incoming);
    }
};

template <typename List, typename Item>
using CTaggedList = CTaggedElement<List, CElementNodeList<Item>>;

} // namespace VqTarvik
