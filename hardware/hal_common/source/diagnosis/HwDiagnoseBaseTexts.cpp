// The readings and names of the test points as texts.

#include <hal_common/diagnosis/HwDiagnoseBase.h>

#include <common/Text.h>
#include <message/CDbDataTypeNString.h>
#include <message/CDbDataTypeString.h>

#include <QFile>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace VqTolm {

namespace {

// Shorter names are filled up with dots to this width; longer ones are not cut and push their
// value to the right.
constexpr int nameColumnWidth = 35;
constexpr double remoteStepsPerUnit = 100000.0;

constexpr char pageHeading[] = "\n--------------------------------------------------\n"
                               "         D E B U G - I N F O R M A T I O N        \n"
                               "                 D I A G N O S E                  \n"
                               "--------------------------------------(with BASE)-\n";

/// Keeps the page before it, and returns the notes that tell where both are.
QString dumpPage(const QString& page)
{
    if (!qEnvironmentVariableIsSet("TMP"))
        return {};
    const QString path = qEnvironmentVariable("TMP") + "/diagnose.dbg";
    const QString previous = path + ".previous";
    // The rename must come before the open, which empties the file. Where there is no earlier page
    // it fails, and the note about it is left out.
    const bool renamed = std::rename(QFile::encodeName(path), QFile::encodeName(previous)) == 0;

    QFile file(path);
    // Latin-1 takes one byte for each character, so the byte count written can be compared with
    // the page's length. A short write counts as a failure, and no notes are returned.
    if (!file.open(QIODevice::WriteOnly) || file.write(page.toLatin1()) != page.size() || !file.flush())
        return {};
    QString notes = "\nThis data is also dumped to \n" + path + "\n";
    if (renamed)
        notes += "\nA previous " + path + "\nhas been renamed to \n" + previous + "\n";
    return notes;
}

} // namespace

// The result code is not passed on: an unknown name shows only as noReading in the text. The
// object may be null when memory runs out.
CDbDataTypeString* HwDiagnoseBase::diagMeasRemote(const char* name, int path)
{
    double value = noReading;
    diagpoint_measure(name, path, &value, HwEDiagSettingMux4::Standard, HwEDiagSettingMux1::Standard);
    // Rounds down to five decimals: 1.234567 becomes 1.23456, and -1.234561 becomes -1.23457.
    value = std::floor(value * remoteStepsPerUnit) / remoteStepsPerUnit;
    return new (std::nothrow) CDbDataTypeString(formatText("%8.05f", value).c_str());
}

CDbDataTypeNString* HwDiagnoseBase::idCatalog(int path)
{
    const std::lock_guard guard(m_listMutex);
    QStringList names;
    for (const auto& [point, row] : pointsOf(path)) {
        QString name = QLatin1String(row.diagPointName);
        // With the prefix on, DIAG_X with number 7 is listed as TP007 DIAG_X; names that begin
        // otherwise stay as they are.
        if (m_tpPrefix && name.startsWith("DIAG_"))
            name.prepend(formatText("TP%03u ", row.tpNumber).c_str());
        names << name;
    }
    return new CDbDataTypeNString(names);
}

// Measures every listed point anew, so each call works on the hardware and takes as long as the
// readings do.
QString HwDiagnoseBase::debugPage()
{
    QString page = QLatin1String(pageHeading);
    for (int path = 0; path < pathCount(); ++path) {
        page += QStringLiteral("Path: %1\n").arg(path);
        for (const auto& [point, row] : pointsOf(path)) {
            double value = noReading;
            measure(point, path, &value, nullptr);
            // Lines up the decimal points for up to two digits before them: 12.5 gets one space,
            // 3.2 two, -3.2 one and -12.5 none.
            const char* indent = value >= 10 ? " " : value >= 0 ? "  " : value > -10 ? " " : "";
            page += QString(row.diagPointName).leftJustified(nameColumnWidth, '.') + ": " + indent +
                    QString::number(value, 'f', 5) + "\n";
        }
    }
    // The page is written to the file before the notes are added, so they appear only in the
    // returned text.
    return page + dumpPage(page);
}

} // namespace VqTolm
