#pragma once

#include <morrin/CComparatorRules.h>

// Which changes of a footprint are worth an entry in the history. Compare the current footprint with the stored one.

namespace VqTarvik {

class CDefaultHistoryComparatorRulesFactory : public CComparatorRulesFactory
{
public:
    void fillRules(CComparatorRules& rules) const override;
};

} // namespace VqTarvik

namespace VqTolm {

/// The rules of this device family. Operating counters, hotfixes and devices that are no longer connected do not count.
class CQ7HistoryComparatorRulesFactory : public VqTarvik::CComparatorRulesFactory
{
public:
    void fillRules(VqTarvik::CComparatorRules& rules) const override;
};

} // namespace VqTolm
