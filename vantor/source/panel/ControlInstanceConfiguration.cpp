// ControlInstance: the configuration window and its buttons.

#include "multiplier/COlOrvMultiplier.h"
#include "multiplier/MultiplierErrors.h"
#include "multiplier/NumberText.h"
#include "multiplier/ScpiPort.h"
#include "multiplier/SettingsFile.h"
#include "multiplier/TuningTable.h"
#include "panel/ControlInstance.h"
#include "panel/PanelStyle.h"
#include "panel/TuningPrintout.h"

#include <common/Latin1.h>
#include <platform/Desktop.h>

#include <QFileDialog>
#include <QPointer>
#include <QSaveFile>

#include <utility>

namespace VqTolm {

namespace {

constexpr const char* portRefusedText = "port number for remote ORV Control\nis not allowed";
constexpr const char* remoteControlTitle = "Remote ORV Control";
constexpr const char* portUnavailableText = "Remote ORV Control is switched off.\nTCP/IP port %1 cannot be opened: %2.";

// Spaces put before the ticker's text. One character goes per step, so at 200 ms a step the text
// reaches the left edge after 23 steps, or 4.6 s.
constexpr int tickerLeadIn = 23;
constexpr int tickerIntervalMs = 200;

} // namespace

// Refills the window from the record and the current port each time, so edits left without Apply
// are discarded. The cable loss must be in its edit before the window shows, because
// setOrvEdited() reads that edit while the window is visible.
void ControlInstance::configure()
{
    layoutConfigWindow();
    setExpanded(false);
    // Lets the window start 20 pixels below a square of the panel's width: with a width of 300 and
    // the main window at y = 100, it opens at y = 420.
    m_ConfigWindow.move(m_MainWidget->x(), m_MainWidget->y() + m_PanelWidth + 20);

    const DeviceRecord& device = record();
    m_VersionLabel.setText("Firmware Version: " + latin1Field(device.info.firmwareVersion) +
                           "\nBootloader Version: " + latin1Field(device.info.bootloaderVersion));
    m_GeneratorCheckBox.setCheckState(device.generatorControlState);
    m_RemoteCheckBox.setCheckState(device.remoteState);
    m_AddressEdit.setText(device.generatorAddress);
    m_CableLossEdit.setText(fixedText(device.cableLoss, Decimals::level));
    m_PortEdit.setText(QString::number(scpiPort));
    m_ConfigWindow.show();
    m_ConfigWindow.raise();
}

void ControlInstance::expandSlot()
{
    setExpanded(!m_Expanded);
}

// Moves the window's contents into the record, applies them, and only then announces them. The
// order matters: the remote mode and applySettings() both work from the record filled just before.
void ControlInstance::apply()
{
    // Unchecked before the states are copied, so that the record does not ask for generator
    // control without VISA.
    if (m_GeneratorCheckBox.isChecked() && !visaAvailable) {
        m_GeneratorCheckBox.setChecked(false);
        showInfo(PanelStyle::noVisaText, PanelStyle::shortInfoTime);
    }

    DeviceRecord& device = record();
    device.generatorControlState = m_GeneratorCheckBox.checkState();
    device.remoteState = m_RemoteCheckBox.checkState();
    device.generatorAddress = m_AddressEdit.text();
    device.cableLoss = m_CableLossEdit.text().toDouble();

    if (device.allowsRemoteControl())
        showMode(m_Remote);
    else
        setToLocal();
    applySettings(ApplyMode::configuration);

    // A refused port leaves the former one in force, and the other settings stay applied. Text
    // that is no number reads as 0.
    if (const int port = m_PortEdit.text().toInt(); isAllowedScpiPort(port)) {
        scpiPort = port;
        clearInfo(portRefusedText);
    } else {
        showInfo(portRefusedText, PanelStyle::shortInfoTime);
    }
    // Emptied before the signal, because a receiver may call refuseRemoteControl() during it. What
    // the member holds afterwards belongs to this Apply.
    m_RemoteRefusal.clear();
    emit configurationApplied();
    m_ConfigWindow.hide();
    // Last: while the box is open, the multiplier may leave and take its panel along.
    if (!m_RemoteRefusal.isEmpty()) {
        // The exchange empties the member before the box opens, so nothing of the panel is touched
        // once the box has closed.
        Platform::desktop()->show(
            {remoteControlTitle, std::exchange(m_RemoteRefusal, {}), Platform::MessageBox::Icon::Warning});
    }
}

void ControlInstance::refuseRemoteControl(int port, const QString& reason)
{
    DeviceRecord& device = record();
    // Remote control is already off, so there is nothing to undo or to tell.
    if (!device.allowsRemoteControl())
        return;
    // No client can have come in, so the panel is in local mode already.
    device.remoteState = Qt::Unchecked;
    m_RemoteCheckBox.setChecked(false);
    // The reason is filled in last, so a percent sign with a digit inside it is not taken for a
    // placeholder.
    m_RemoteRefusal = QString(portUnavailableText).arg(port).arg(reason);
}

// Both starts the ticker and moves it on, depending on whether the timer runs. The address comes
// from the edit, so it can be tried before Apply. Once the text is used up, the next call stops
// the timer, and the one after that starts afresh.
void ControlInstance::showGeneratorID()
{
    if (!m_TickerTimer.isActive()) {
        QString identification = visaAvailable ? "" : PanelStyle::noVisaText;
        m_Generator.readIdentification(identification, m_AddressEdit.text());
        m_TickerText = QString(tickerLeadIn, ' ') + identification;
        m_TickerTimer.start(tickerIntervalMs);
    } else if (m_TickerText.isEmpty()) {
        m_TickerTimer.stop();
    } else {
        m_TickerLabel.setText(m_TickerText.remove(0, 1));
    }
}

void ControlInstance::GetValuesSlot()
{
    m_FreqLimitLabel.hide();
    m_LevelLimitLabel.hide();
    m_PrintButton.setEnabled(false);
    m_PrintButton.setText("Preparing Values\nforPrinting");

    DeviceRecord& device = record();
    // A copy, because disconnectMultiplier() overwrites the record's info, which can happen while
    // the print dialog is open.
    const SOlOrvInfo info = device.info;
    const TuningTable table = makeTuningTable(info, device.outputFrequency,
                                              [this](double frequency) { return m_Multiplier->screwCurve(frequency); });
    // Without commit() QSaveFile drops what was written, and an earlier file of that name stays
    // whole.
    if (QSaveFile file(applicationDataFile("ORVValues.xls")); file.open(QIODevice::WriteOnly)) {
        file.write(exportText(table, m_SerialLabel.text()));
        // commit() overlooks an error of its own flush.
        if (file.flush())
            file.commit();
    }

    // The panel is left at the table's last point, of which the generator is not told.
    if (!table.columns.empty()) {
        device.outputFrequency = table.columns.back().frequency * hertzPerGigahertz;
        device.level = lowestLevel;
        updateInfoLabel(InfoItem::settings);
        // Generator control is off for this one run only. The operator's choice is put back right
        // after it.
        const Qt::CheckState generatorControl = std::exchange(device.generatorControlState, Qt::Unchecked);
        applySettings(ApplyMode::sweep);
        device.generatorControlState = generatorControl;
    }

    // While a dialog is open, the multiplier may leave and take its panel along.
    const QPointer alive(this);
    offerTuningPrintout(table, info, m_MainWidget);
    if (alive) {
        m_PrintButton.setEnabled(true);
        m_PrintButton.setText(PanelStyle::printButtonText);
    }
}

void ControlInstance::updateFirmware()
{
    const QPointer alive(this);
    const QString path = QFileDialog::getOpenFileName(m_MainWidget, "Open File", {}, "Firmware Files (*.efmfirm)");
    if (!alive)
        return;

    // Only the beginning is compared, because the reason for the failure follows on the next line.
    // disconnectMultiplier() recognises the message in the same way.
    if (m_InfoLabel.text().startsWith(firmwareUpdateFailedText))
        m_InfoLabel.clear();
    emit loadingTextChanged("Updating\nORV Firmware");
    // A cancelled dialog gives an empty path, and its failure is not reported.
    if (m_Multiplier->loadFirmwareFile(path) != 0 && !path.isEmpty())
        showInfo(firmwareUpdateFailedText + ('\n' + m_Multiplier->firmwareFailure()), PanelStyle::longInfoTime);
    emit loadingTextChanged(PanelStyle::loadingText);
}

} // namespace VqTolm
