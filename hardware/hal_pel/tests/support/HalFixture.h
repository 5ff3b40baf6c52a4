#pragma once

#include <hal/IHwRepository.h>
#include <hal/PciVendor.h>
#include <pirrel/Pirrel.h>
#include <pirrel/PirrelTestSaver.h>
#include <sostra/Sostra.h>
#include <taliq/TAVProperties.h>
#include <taliq/TaliqTestSaver.h>
#include <testing/Files.h>
#include <testing/ListedPciBus.h>
#include <testing/RecordingDesktop.h>

#include <gmock/gmock.h>

namespace VqTolm::Testing {

/// The hardware layer as Sostra loads it, with the installation's configuration, which switches simulation on.
///
/// Virtual hardware that is a member of a derived fixture goes before this class does, so such a fixture calls
/// stopLayer() in its own destructor.
class HalFixture : public testing::Test
{
protected:
    struct Property
    {
        QString section;
        QString key;
        QString value;
    };
    using Properties = std::vector<Property>;

    HalFixture()
    {
        TAVProperties::setDataRoPath(binFolder());
        TAVProperties::setLibraryPath(binFolder());
        Pirrel().initialize();
        Pirrel().setPassInfoToScpi(true);
        Pirrel().destroyAllAnnouncements();
    }

    ~HalFixture() override { stopLayer(); }

private:
    const TaliqTestSaver m_properties;
    const PirrelTestSaver m_errors;

protected:
    /// They lie on top of the installation's, and stay for the rest of the test, after which the fixture puts back
    /// the properties it found.
    static void setProperties(const Properties& properties)
    {
        for (const Property& property : properties)
            TAVProperties::setStringProperty(property.section, property.key, property.value);
    }

    static IHwRepository& startLayer(const Properties& properties = {}, HwEHalState state = HwHalStateFullHardware)
    {
        setProperties(properties);
        Sostra::init(false, state, 0);
        return repository();
    }

    /// With simulation off. A Bench::VirtualBoard has to be there.
    static IHwRepository& startLayerOnBoard(HwEHalState state, const Properties& properties = {})
    {
        setProperties({{"Simulation", "SimulationMode", "Off"}});
        return startLayer(properties, state);
    }

    static void stopLayer()
    {
        if (Sostra::getHalPointer(0))
            Sostra::exit(0);
    }

    static IHwRepository& repository() { return *Sostra::getHalPointer(0); }

    /// The texts of the errors that were signalled or set since the last call; empty when there were none.
    static std::string takeErrors()
    {
        const QString history = Pirrel().getErrorListForScpi(false);
        Pirrel().destroyAllAnnouncements();
        return history == Pirrel().getErrorListForScpi(false) ? std::string() : history.toStdString();
    }

    RecordingDesktop desktop;

private:
    static constexpr std::uint16_t interfaceBoardId = 0x1351;

    ListedPciBus m_pciBus{{{instrumentVendorId, interfaceBoardId, "0000:03:00.0"}}};
};

} // namespace VqTolm::Testing
