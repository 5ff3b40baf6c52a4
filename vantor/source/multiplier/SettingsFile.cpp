/*
 * Keeps the settings of the multipliers and the port in one XML file in the application's data
 * folder. Reading goes through the start elements and tells them apart by their number of
 * attributes: one means the port, six a multiplier. multiplierFrom() then takes the values by
 * position, with or without a check of their names. Writing puts out the same six attributes in
 * the same order, so that the next reading finds them.
 */
#include "multiplier/SettingsFile.h"

#include "multiplier/DeviceRecord.h"
#include "multiplier/NumberText.h"
#include "multiplier/ScpiPort.h"

#include <platform/Folders.h>

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace VqTolm {

namespace {

constexpr const char* fileName = "ORVsettings.xml";
constexpr const char* rootElement = "OrvData";
constexpr const char* multiplierElement = "OrvInfo";
constexpr const char* portName = "PortNumber";

constexpr int attributeCount = 6;
// The order is part of the file format, because reading goes by index. It must match the order of
// the values in writeSettingsFile().
constexpr const char* attributeNames[attributeCount] = {"deviceType", "serialNumber", "generatorAddress",
                                                        "freq",       "lev",          "powOffset"};
// One character less than the model field has room for. The serial number is cut to the same
// length.
constexpr int longestIdentityText = sizeof(SOlOrvInfo::model) - 1;

// Needs at least six attributes, which the caller has checked. When names count, a wrong one makes
// its value empty. A number that cannot be read becomes 0.0.
StoredMultiplier multiplierFrom(const QXmlStreamAttributes& attributes, AttributeMatch match)
{
    const bool byName = match == AttributeMatch::byPositionAndName;
    const auto text = [&](int position) {
        const QXmlStreamAttribute& attribute = attributes[position];
        return !byName || attribute.name() == attributeNames[position] ? attribute.value().toString() : QString();
    };
    const auto identity = [&](int position) {
        return byName ? text(position).left(longestIdentityText) : text(position);
    };
    const auto number = [&](int position) { return finiteNumber(text(position)).value_or(0.0); };
    return {identity(0), identity(1), text(2), number(3), number(4), number(5)};
}

} // namespace

QString applicationDataFile(const QString& name)
{
    const QDir folder(QFile::decodeName(Platform::applicationDataFolder().c_str()) + "/Kestrom/ORV-Control");
    folder.mkpath(".");
    return folder.filePath(name);
}

StoredSettings readSettingsFile(AttributeMatch match)
{
    StoredSettings settings;
    QFile file(applicationDataFile(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return settings;

    std::size_t multiplierElements = 0;
    // The reader also counts as at its end after a syntax error, so the entries read up to there
    // are kept.
    for (QXmlStreamReader reader(&file); !reader.atEnd();) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() == rootElement)
            continue;
        if (reader.name() == multiplierElement)
            ++multiplierElements;

        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.size() == 1) {
            // Text that is no number becomes 0 and is refused, just as port 80 is. The port then
            // keeps its earlier value, or none.
            if (const int port = attributes[0].value().toInt(); isAllowedScpiPort(port))
                settings.port = port;
        } else if (attributes.size() == attributeCount ||
                   (attributes.size() > attributeCount && match == AttributeMatch::byPosition)) {
            settings.multipliers.push_back(multiplierFrom(attributes, match));
        }
    }
    // The list gets as many entries as there are multiplier elements. If one of three has only
    // five attributes, two are taken over and a blank entry is added at the end.
    if (match == AttributeMatch::byPositionAndName)
        settings.multipliers.resize(multiplierElements);
    return settings;
}

void writeSettingsFile(const StoredSettings& settings)
{
    // QSaveFile writes to a temporary file and replaces the old one in commit(), so leaving before
    // that keeps the old settings.
    QSaveFile file(applicationDataFile(fileName));
    if (!file.open(QIODevice::WriteOnly))
        return;

    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(rootElement);
    for (const StoredMultiplier& entry : settings.multipliers) {
        const QString values[attributeCount] = {entry.model,
                                                entry.serialNumber,
                                                entry.generatorAddress,
                                                fixedText(entry.outputFrequency, Decimals::frequency),
                                                fixedText(entry.level, Decimals::level),
                                                fixedText(entry.cableLoss, Decimals::level)};
        writer.writeEmptyElement(multiplierElement);
        for (int position = 0; position < attributeCount; ++position) {
            // XML cannot hold control characters. One from a damaged EEPROM would cost every entry behind it.
            QString value = values[position];
            // Tabs and line breaks come before the space too, and so become question marks.
            std::replace_if(
                value.begin(), value.end(), [](QChar character) { return character < ' '; }, QChar('?'));
            writer.writeAttribute(attributeNames[position], value);
        }
    }
    writer.writeEmptyElement(portName);
    writer.writeAttribute(portName, QString::number(settings.port.value_or(defaultScpiPort)));
    writer.writeEndDocument();
    // commit() overlooks an error of its own flush.
    if (!writer.hasError() && file.flush())
        file.commit();
}

} // namespace VqTolm
