// ControlInstance: a multiplier arrives or leaves.

#include "multiplier/CDbDataBaseIfc.h"
#include "multiplier/COlOrvMultiplier.h"
#include "multiplier/MultiplierErrors.h"
#include "multiplier/NumberText.h"
#include "panel/ControlInstance.h"
#include "panel/PanelStyle.h"

namespace VqTolm {

void ControlInstance::connectMultiplier(const SOlOrvInfo& info)
{
    DeviceRecord& device = record();
    device.info = info;
    for (QWidget* control : std::initializer_list<QWidget*>{&m_ConfigureButton, &m_FreqEdit, &m_LevelEdit, &m_RfButton})
        control->setEnabled(true);

    device.outputFrequency = lowestOutputFrequency(info) * hertzPerGigahertz;
    device.level = lowestLevel;
    device.generatorBaseLevel = info.inputPower;
    m_Database->readSettings(info);

    switch (device.levelControlType()) {
    case LevelControlType::maximumLevel: showPlainWidgets(); break;
    case LevelControlType::tuningScrew: showMechanicalWidgets(); break;
    case LevelControlType::tuningDac: showElectronicWidgets(); break;
    }
    device.rfOn = false;
    showRfState();
    m_Multiplier->setDevice(m_Database, static_cast<int>(info.connected));

    // A DAC starts at the lowest level. The stored one is only offered, for the operator to confirm.
    const double storedLevel = std::min(device.level, highestLevel);
    if (device.levelControlType() == LevelControlType::tuningDac)
        device.level = lowestLevel;
    if (!inServiceView())
        showValue(m_FreqEdit, freqEditText());

    // The first round finds the limits, the second starts from within them and so leaves no complaint behind.
    applySettings();
    applySettings();
    if (!inServiceView())
        m_LevelEdit.setText(fixedText(std::max(device.level, storedLevel), Decimals::level));
}

void ControlInstance::disconnectMultiplier(const SOlOrvInfo& info)
{
    // Unplugging is the likeliest reason for a failed update, and must not wipe out the news of it.
    const bool keepInfo = m_InfoLabel.text().startsWith(firmwareUpdateFailedText);

    deviceTable[0].generatorControlState = deviceTable[0].remoteState = Qt::Unchecked;
    m_Multiplier->setDevice(m_Database, false);
    setToLocal();
    disableControls();
    m_ConfigWindow.hide();
    m_Database->writeSettings();

    DeviceRecord& device = record();
    const bool wasInServiceView = inServiceView();
    device.dac1 = device.dac2 = 0;
    if (wasInServiceView)
        updateInfoLabel(InfoItem::dacCodes);

    device.info = info;
    qstrncpy(device.info.model, PanelStyle::noMultiplierText, sizeof device.info.model);
    updateInfoLabel(InfoItem::model);
    if (wasInServiceView) {
        updateInfoLabel(InfoItem::serialNumber);
    } else {
        device.screwPosition = device.generatorBaseLevel = device.outputFrequency = device.level = 0.0;
        for (QLabel* label : {&m_ScrewLabel, &m_GenFreqLabel, &m_GenLevelLabel, &m_LevelLabel})
            label->clear();
        showValue(m_FreqEdit, {});
        showValue(m_LevelEdit, {});
    }

    for (QLabel* label : {&m_LevelLimitLabel, &m_FreqLimitLabel, &m_HintLabel, &m_SerialCaption, &m_SerialLabel})
        label->hide();
    m_HintLabel.clear();
    if (!keepInfo)
        m_InfoLabel.clear();
    m_InfoLabel.setVisible(keepInfo);
}

} // namespace VqTolm
