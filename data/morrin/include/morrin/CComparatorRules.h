#pragma once

#include <map>
#include <memory>
#include <string>

namespace VqTarvik {

class CComparatorRules;
class CElementNode;

/// Decides whether two elements of one tag count as equal.
class CComparatorBase
{
public:
    virtual ~CComparatorBase() = default;

    /// The tag.
    virtual std::string getTypeName() const = 0;
    virtual bool compare(const CElementNode& a, const CElementNode& b, const CComparatorRules& rules) const = 0;
};

class CComparatorRules
{
public:
    /// Replaces the comparator of the same tag. Null is ignored.
    void add(std::unique_ptr<CComparatorBase> comparator);
    /// Null when the tag has no rule.
    const CComparatorBase* find(const std::string& tag) const;

private:
    std::map<std::string, std::unique_ptr<CComparatorBase>> m_comparators;
};

class CComparatorRulesFactory
{
public:
    virtual ~CComparatorRulesFactory() = default;
    virtual void fillRules(CComparatorRules& rules) const = 0;
};

} // namespace VqTarvik
