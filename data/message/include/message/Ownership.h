#pragma once

#include <memory>

namespace VqTolm {

/// What a "give" does: the object held before is deleted, unless it is the one given.
template <typename Owner, typename Given>
void adopt(Owner& owner, Given* given)
{
    if (owner.get() != given)
        owner.reset(given);
}

/// Owns a value or none; a copy owns a copy.
template <typename Value>
class OwnedValue : public std::unique_ptr<Value>
{
public:
    explicit OwnedValue(Value* value = nullptr) : std::unique_ptr<Value>(value) {}
    OwnedValue(const OwnedValue& source) : OwnedValue(source.copy()) {}

    OwnedValue& operator=(const OwnedValue& source)
    {
        if (this != &source)
            this->reset(source.copy());
        return *this;
    }

    Value* copy() const { return *this ? static_cast<Value*>((*this)->getDataCopy()) : nullptr; }
};

/// The way to a neighbour in a chain. A copy of an element is in no chain.
template <typename Element>
struct ChainLink
{
    ChainLink() = default;
    ChainLink(const ChainLink&) {}

    ChainLink& operator=(const ChainLink& source)
    {
        if (this != &source)
            target = nullptr;
        return *this;
    }

    Element* target = nullptr;
};

} // namespace VqTolm
