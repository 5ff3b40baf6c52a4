#pragma once

#include "EepromFixture.h"

#include <array>
#include <map>
#include <string>

namespace VqTolm::Testing {

/// A store's blocks as a caller sees them, and as a fresh store reads them from its chip.
class StoreFixture : public EepromFixture
{
protected:
    /// What a store lists: its places, and the images of its good blocks.
    struct Listing
    {
        std::string places;
        std::map<std::uint32_t, Bytes> good;
        bool damaged = false;
    };

    static Listing listingOf(const Store& store)
    {
        std::vector<HwSDatablockCatalogEntry> catalog;
        store->getDatablockCatalog(catalog);
        Listing listing{placesOf(store), {}};
        for (const HwSDatablockCatalogEntry& entry : catalog) {
            const HwDatablock* block = store->getDatablock(entry.id, nullptr);
            if (block->isDatablockCorrupt())
                listing.damaged = true;
            else if (entry.id != 0 && entry.id != 0xFFFF)
                listing.good[entry.id] = block->getImage();
        }
        return listing;
    }

    /// Without the repair scan and with it, which changes nothing where a reading meets no damage.
    static std::array<Listing, 2> freshListings(HwESerialBusDevice device)
    {
        setProperties({{"KernelMisc", "EepromCheckAndRepair", "0"}});
        const Listing plain = listingOf(open(device));
        if (!plain.damaged)
            return {plain, plain};
        setProperties({{"KernelMisc", "EepromCheckAndRepair", "1"}});
        return {plain, listingOf(open(device))};
    }

    static Bytes imageIn(const Listing& listing, std::uint32_t id)
    {
        const auto found = listing.good.find(id);
        return found == listing.good.end() ? Bytes() : found->second;
    }

    static void accept(const Store& store, const Bytes& image)
    {
        store->checkDatablockAccepted(readField<std::uint16_t>(image, 0), newBlock(image));
    }

    static void insert(const Store& store, const Bytes& image)
    {
        store->insertDatablock(readField<std::uint16_t>(image, 0), newBlock(image), true);
        store->writeVariantEepromData();
    }
};

} // namespace VqTolm::Testing
