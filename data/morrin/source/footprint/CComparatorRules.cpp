/*
 * Owns one comparator for each element tag: adding another with the same tag replaces and destroys
 * the former, while find gives null for an unknown tag.
 */
#include <morrin/CComparatorRules.h>

namespace VqTarvik {

void CComparatorRules::add(std::unique_ptr<CComparatorBase> comparator)
{
    if (!comparator)
        return;
    const std::string tag = comparator->getTypeName();
    m_comparators[tag] = std::move(comparator);
}

const CComparatorBase* CComparatorRules::find(const std::string& tag) const
{
    const auto found = m_comparators.find(tag);
    return found == m_comparators.end() ? nullptr : found->second.get();
}

} // namespace VqTarvik
