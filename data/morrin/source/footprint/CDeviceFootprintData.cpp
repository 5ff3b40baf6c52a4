/*
 * Computes, checks and renews the checksum of a device document, and decides how two footprints of
 * a device relate. The checksum is made by writing the document into a stream that feeds a digest
 * instead of a file. A connected device with a checksum enters the digest of its parent through
 * that checksum alone.
 */
#include <morrin/CDeviceFootprintData.h>

#include "footprint/Checksum.h"

namespace VqTarvik {

bool CDeviceFootprintData::computeChecksum(std::string& out)
{
    // The checksum must not be part of its own digest. It stays empty afterwards, so callers that
    // need the old value save it first and put it back.
    checksum.clear();
    CMD5ChecksumContainer digest;
    CMD5Checksum algorithm;
    algorithm.init(digest);
    CChecksumStream stream(algorithm);
    CXmlStreamWriter writer(stream);
    if (!writeDocument(writer))
        return false;
    algorithm.final(digest);
    digest.toHex(out);
    return true;
}

bool CDeviceFootprintData::verifyChecksum()
{
    // A document without a checksum counts as valid.
    if (checksum.isEmpty())
        return true;
    const WideText stored = checksum.text();
    std::string computed;
    const bool succeeded = computeChecksum(computed);
    checksum.m_value = stored;
    return succeeded && widen(computed) == stored;
}

bool CDeviceFootprintData::renewChecksum()
{
    const WideText previous = checksum.text();
    std::string computed;
    const bool succeeded = computeChecksum(computed);
    // After a failure the old checksum is back in place.
    checksum.m_value = succeeded ? widen(computed) : previous;
    return succeeded;
}

bool CDeviceFootprintData::writeDocument(CXmlStreamWriter& writer)
{
    return writer.writeHeader() && write(writer);
}

bool CDeviceFootprintData::isSameDevice(const CDeviceFootprintData& other) const
{
    return matches(formatVersion, other.formatVersion) && matches(deviceData.deviceId, other.deviceData.deviceId);
}

CElementNode::EMatch CDeviceFootprintData::matchItem(const CElementNode& other) const
{
    const auto* footprint = dynamic_cast<const CDeviceFootprintData*>(&other);
    if (!footprint || !isSameDevice(*footprint))
        return DifferentItem;
    if (creationDate.isSameTime(footprint->creationDate))
        return MergeItem;
    // With an older creation date here than in the other footprint the result is ReplaceItem, with
    // a newer one KeepItem.
    return creationDate.isBefore(footprint->creationDate) ? ReplaceItem : KeepItem;
}

bool CConnectedDevice::write(CXmlStreamWriter& writer)
{
    // The checksum is also empty while computeChecksum runs on this very device, which then writes
    // its full content instead of checking itself again.
    if (checksum.isEmpty() || !writer.isChecksumMode())
        return CElementNode::write(writer);
    if (!(recomputeChecksum ? renewChecksum() : verifyChecksum()))
        return false;
    return writer.writeRaw(checksum.getName() + "=\"" + narrow(checksum.text()) + '"', true, true);
}

CElementNode::Attributes CConnectedDevice::registerAttributes()
{
    Attributes attributes = CDeviceFootprintData::registerAttributes();
    attributes.push_back(&boxNumber);
    return attributes;
}

} // namespace VqTarvik
