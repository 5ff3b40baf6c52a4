// ControlInstance: the road from a setting to the multiplier and the generator.

#include "generator/GeneratorLevel.h"
#include "multiplier/COlOrvMultiplier.h"
#include "panel/ControlInstance.h"
#include "panel/PanelStyle.h"
#include "scpi/ScpiErrors.h"

namespace VqTolm {

namespace {

constexpr const char* upperFrequencyText = "ORV multiplier reached upper frequency limit";
constexpr const char* lowerFrequencyText = "ORV multiplier reached lower frequency limit";
constexpr const char* upperLevelText = "ORV multiplier reached upper level limit";
constexpr const char* lowerLevelText = "ORV multiplier reached lower level limit";
constexpr const char* dacFailureText = "ORV multiplier does not answer,\nthe level has not been set!";

/// A level this close to the limit counts as reached, dB.
constexpr double levelTolerance = 0.001;

} // namespace

// Confirms what the operator typed. The level, or the two DAC codes in the service view, goes into
// the record here. The frequency does not, because applyFrequencyAndLevel() reads it from its edit
// on every run.
void ControlInstance::setOrvEdited()
{
    DeviceRecord& device = record();
    if (inServiceView()) {
        device.dac1 = m_FreqEdit.text().toInt();
        device.dac2 = m_LevelEdit.text().toInt();
    } else {
        device.level = m_LevelEdit.text().toDouble();
        // While its window is closed, this edit is empty or holds what the operator has discarded. And only the
        // operator can confirm it.
        if (m_ConfigWindow.isVisible() && !m_Remote)
            device.cableLoss = m_CableLossEdit.text().toDouble();
    }
    applySettings();
}

void ControlInstance::RfOnOff()
{
    DeviceRecord& device = record();
    device.rfOn = !device.rfOn;
    // Switching on also takes up a level that was typed but not confirmed. Switching off leaves
    // the record's level alone. In the service view the edit holds a DAC code, which must not end
    // up as a level.
    if (device.rfOn && !inServiceView())
        device.level = m_LevelEdit.text().toDouble();
    showRfState();
    applySettings();
}

void ControlInstance::applySettings(ApplyMode mode)
{
    // The flag spans the whole run and is reset in the last line. There is no return in between,
    // and an added one would leave the record marked busy.
    deviceTable[0].busy = true;
    m_HintLabel.clear();
    // Both edits return to plain bold, because LineEditChange() may have set them in italics as
    // not yet applied.
    PanelStyle::setFont(m_FreqEdit, PanelStyle::valueSize, QFont::Bold);
    PanelStyle::setFont(m_LevelEdit, PanelStyle::valueSize, QFont::Bold);

    const bool service = inServiceView();
    if (service) {
        m_Multiplier->setDacValues(m_Database, m_DeviceIndex);
        for (const InfoItem item : {InfoItem::model, InfoItem::serialNumber, InfoItem::dacCodes})
            updateInfoLabel(item);
    } else {
        applyFrequencyAndLevel(mode);
    }

    // This check only informs. The generator is still driven below, with no change made here.
    if (compensatedGeneratorLevel(deviceTable[0]) > highestGeneratorLevel)
        showInfo(PanelStyle::generatorLimitText, PanelStyle::longInfoTime);
    driveGenerator(mode);

    // Last, so that no other message takes its place: the output is not what the panel shows.
    const bool levelUnknown = m_Multiplier->dacTransferFailed();
    if (levelUnknown) {
        showInfo(dacFailureText, PanelStyle::longInfoTime);
        emit appendScpiError(ScpiError::multiplier);
    } else {
        clearInfo(dacFailureText);
    }

    m_HintLabel.hide();
    // The hint and the info label lie in the same place, so the hint goes first. The service view
    // keeps the info label hidden unless it has to tell of the DAC failure.
    m_InfoLabel.setVisible(!service || levelUnknown);
    deviceTable[0].busy = false;
}

// Works with the record's level but the edit's frequency. Both are brought into range before the
// multiplier is set, and complaints come last, once the record holds the result.
void ControlInstance::applyFrequencyAndLevel(ApplyMode mode)
{
    DeviceRecord& device = record();

    // The text only decides on the complaint: it may be one that nobody has confirmed.
    const double wantedLevel = m_LevelEdit.text().toDouble();
    device.level = std::clamp(device.level, lowestLevel, highestLevel);

    // The frequency is settled first, so that the level control is computed for the one that the generator gets.
    double frequency = m_FreqEdit.text().toDouble();
    // Stays empty while the frequency is in range, which showLimit() below takes as the order to
    // hide the label of an earlier run.
    QString frequencyLimit;
    if (frequency > highestOutputFrequency(device.info)) {
        frequency = highestOutputFrequency(device.info);
        frequencyLimit = upperFrequencyText;
    } else if (frequency < lowestOutputFrequency(device.info)) {
        frequency = lowestOutputFrequency(device.info);
        frequencyLimit = lowerFrequencyText;
    }
    device.outputFrequency = frequency * hertzPerGigahertz;

    m_Multiplier->applyLevel(m_Database, true, m_DeviceIndex);
    updateInfoLabel(InfoItem::settings);

    showLimit(m_FreqLimitLabel, frequencyLimit);
    if (!frequencyLimit.isEmpty())
        emit appendScpiError(ScpiError::frequencyRange);
    if (mode != ApplyMode::sweep)
        reportLevelLimit(wantedLevel);
}

// Where the record reports a limit, the wanted level is compared with the level actually set,
// otherwise with the fixed range. With an upper limit at 5.0 dBm, a wanted 5.0005 passes as
// reached, while 5.002 brings the complaint.
void ControlInstance::reportLevelLimit(double wantedLevel)
{
    const DeviceRecord& device = record();
    const bool limited = device.limitStatus != LimitStatus::within;
    const bool tooHigh = limited
                             ? device.limitStatus == LimitStatus::upper && wantedLevel > device.level + levelTolerance
                             : wantedLevel > highestLevel;
    const bool tooLow = limited
                            ? device.limitStatus == LimitStatus::lower && wantedLevel < device.level - levelTolerance
                            : wantedLevel < lowestLevel;

    showLimit(m_LevelLimitLabel, tooHigh ? upperLevelText : tooLow ? lowerLevelText : "");
    // A wanted level that is merely outside the fixed range shows the label but raises no SCPI
    // error.
    if (limited && (tooHigh || tooLow))
        emit appendScpiError(ScpiError::levelRange);
}

void ControlInstance::driveGenerator(ApplyMode mode)
{
    // Without a generator to drive, messages about one no longer apply and are taken back.
    if (!record().drivesGenerator()) {
        clearInfo(PanelStyle::cableLossText);
        clearInfo(PanelStyle::remoteErrorText);
        return;
    }

    const bool reached = m_Generator.setGenerator() >= 0;
    // After a failure the button stays disabled until a later run reaches the generator again.
    m_RfButton.setEnabled(reached);
    m_RfLabel.setEnabled(reached);
    if (!reached) {
        showInfo(PanelStyle::remoteErrorText, PanelStyle::shortInfoTime);
        if (deviceTable[0].allowsRemoteControl())
            emit appendScpiError(ScpiError::generator);
        // showRfState() is skipped on this path, so the colours are reset here.
        m_RfButton.setPalette(m_DefaultPalette);
        m_RfLabel.setPalette(m_DefaultPalette);
        // The info label is now taken by the generator error, so the cable loss reminder is noted
        // instead of shown.
        if (mode == ApplyMode::configuration)
            m_CableLossHintPending = true;
        return;
    }

    // A loss of zero withdraws the reminder. Any other loss brings it up only after Apply; the
    // other modes leave the label as it is.
    if (record().cableLoss == 0.0)
        clearInfo(PanelStyle::cableLossText);
    else if (mode == ApplyMode::configuration)
        showInfo(PanelStyle::cableLossText, PanelStyle::longInfoTime);
    clearInfo(PanelStyle::remoteErrorText);
    showRfState();
}

} // namespace VqTolm
