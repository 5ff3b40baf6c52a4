#pragma once

#include "generator/GeneratorControl.h"
#include "multiplier/DeviceTable.h"
#include "multiplier/ModelAndBand.h"
#include "panel/CustomLineEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>

class COlOrvMultiplier;

namespace VqTolm {

class CDbDataBaseIfc;

/// The operator's panel for one multiplier, with its configuration window. For the GUI thread.
class ControlInstance : public QObject
{
    Q_OBJECT

public:
    enum class ApplyMode {
        normal,
        configuration, ///< Also reminds of a cable loss.
        sweep,         ///< Complains of no limit.
    };

    ControlInstance(QWidget* mainWidget, int deviceIndex, CDbDataBaseIfc* database);
    ~ControlInstance() override;

    void layoutPanel(int width);
    /// Restores the multiplier's stored settings and applies them.
    void connectMultiplier(const SOlOrvInfo& info);
    /// Stores the settings and empties the panel.
    void disconnectMultiplier(const SOlOrvInfo& info);

    /// The one road from a setting to the multiplier and the generator.
    void applySettings(ApplyMode mode = ApplyMode::normal);

    /// For whoever starts the SCPI server on configurationApplied(), when it does not listen at `port`. Where this
    /// panel's Apply switched remote control on, it is switched off, and the operator is told why.
    void refuseRemoteControl(int port, const QString& reason);

signals:
    void appendScpiError(QString error);
    void setToLocalSignal();
    void sendScpiResponse(QString reply);
    /// Its receivers have finished on return.
    void configurationApplied();
    /// The caption for the window's progress bar.
    void loadingTextChanged(QString text);

public slots:
    // The edits and the RF button.
    void setOrvEdited();
    void RfOnOff();
    void LineEditChange();
    void LineEditSet();
    void cableLossEditChange();
    void escPressedSlot();
    void selectionChangedSlot();

    // The configuration window.
    void configure();
    void apply();
    void expandSlot();
    void showGeneratorID();
    void GetValuesSlot();
    void updateFirmware();

    // Remote control, and the generator's errors.
    void setToRemote();
    void setToLocal();
    void interpretScpiValue(int function, const QString& value);
    void readScpiError();
    void showScpiErrorButton(bool show);
    void showScpiError();

    void readSwitchPosSlot();
    void hideUserInfo();
    void showUserManual();

public:
    // A widget comes after its parent, and so is destroyed before it.
    QWidget m_Panel;
    QLabel m_TitleLabel{&m_Panel};
    QLabel m_SubtitleLabel{&m_Panel};
    QLabel m_SerialCaption{"Ser. No.", &m_Panel};
    QLabel m_SerialLabel{&m_Panel};
    QLabel m_SettingsHeading{"ORV Settings", &m_Panel};
    QLabel m_FreqLimitLabel{&m_Panel};
    QLabel m_LevelLimitLabel{&m_Panel};
    QLabel m_FreqCaption{"Frequency", &m_Panel};
    CustomLineEdit m_FreqEdit{&m_Panel}; ///< GHz, or the first DAC code in the service view
    QLabel m_FreqUnit{"GHz", &m_Panel};
    QLabel m_LevelCaption{"Level", &m_Panel};
    CustomLineEdit m_LevelEdit{&m_Panel}; ///< dBm, or the second DAC code in the service view
    QLabel m_LevelLabel{"0.0", &m_Panel};
    QLabel m_LevelUnit{"dBm", &m_Panel};
    QLabel m_ScrewCaption{"Screw Value", &m_Panel};
    QLabel m_ScrewLabel{"0.0", &m_Panel};
    QLabel m_ScrewUnit{"mm", &m_Panel};
    QLabel m_HintLabel{&m_Panel};
    QLabel m_InfoLabel{&m_Panel};
    QLabel m_SwitchLabel{&m_Panel};
    QPushButton m_ScpiErrorButton{"Show SCPI Errors", &m_Panel};
    QLabel m_GenHeading{"Generator Settings", &m_Panel};
    QLabel m_GenFreqCaption{"Frequency", &m_Panel};
    QLabel m_GenFreqLabel{&m_Panel};
    QLabel m_GenFreqUnit{"GHz", &m_Panel};
    QLabel m_GenLevelCaption{"Level", &m_Panel};
    QLabel m_GenLevelLabel{&m_Panel};
    QLabel m_GenLevelUnit{"dBm", &m_Panel};
    QPushButton m_RfButton{"RF ON", &m_Panel};
    QLabel m_RfLabel{"RF ON", &m_Panel};
    QPushButton m_ConfigureButton{"Configure", &m_Panel};
    QPushButton m_LocalButton{"Local", &m_Panel};
    QPushButton m_ManualButton{"ORV User Manual", &m_Panel};

    QWidget m_ConfigWindow;
    QLabel m_CableLossCaption{"Cable Loss\nat 10 GHz", &m_ConfigWindow};
    QLineEdit m_CableLossEdit{&m_ConfigWindow};
    QLabel m_CableLossUnit{"dB", &m_ConfigWindow};
    QLabel m_RemoteHeading{"Remote Settings", &m_ConfigWindow};
    QLabel m_GeneratorCaption{"Remote Generator", &m_ConfigWindow};
    QCheckBox m_GeneratorCheckBox{&m_ConfigWindow};
    QLabel m_AddressCaption{"Generator Address", &m_ConfigWindow};
    QLineEdit m_AddressEdit{&m_ConfigWindow};
    QLabel m_TickerLabel{&m_ConfigWindow};
    QLabel m_RemoteCaption{"Remote ORV Control", &m_ConfigWindow};
    QCheckBox m_RemoteCheckBox{&m_ConfigWindow};
    QLabel m_PortCaption{"TCP/IP Port", &m_ConfigWindow};
    QLineEdit m_PortEdit{&m_ConfigWindow};
    QPushButton m_ApplyButton{"Apply", &m_ConfigWindow};
    QPushButton m_ExpandButton{&m_ConfigWindow};
    QLabel m_VersionLabel{&m_ConfigWindow};
    QPushButton m_PrintButton{&m_ConfigWindow};
    QPushButton m_FirmwareButton{"Update Firmware", &m_ConfigWindow};

    std::unique_ptr<QLabel> m_ScpiErrorWindow;
    QTimer m_TickerTimer;
    QTimer m_InfoTimer;

private:
    enum class InfoItem { model, serialNumber, settings, dacCodes };

    DeviceRecord& record() const { return deviceTable[m_DeviceIndex]; }
    bool inServiceView() const { return isUnprogrammed(record().info); }

    void connectWidgets();
    void disableControls();
    void layoutConfigWindow();
    void setExpanded(bool expanded);

    void showPlainWidgets();
    void showMechanicalWidgets();
    void showElectronicWidgets();
    void showWidgetSet(int levelControlType, const QString& subtitle);
    void updateInfoLabel(InfoItem item);
    void showInfo(const QString& text, int milliseconds);
    void clearInfo(const QString& text);
    void showRfState();
    void showMode(bool remote);

    /// What the edits show for the record's settings.
    QString freqEditText() const;
    QString levelEditText() const;
    /// Writes a text that needs no cleaning and is no change of the operator's.
    static void showValue(QLineEdit& edit, const QString& text);
    /// An empty text hides the label.
    static void showLimit(QLabel& label, const QString& text);

    void applyFrequencyAndLevel(ApplyMode mode);
    void reportLevelLimit(double wantedLevel);
    void driveGenerator(ApplyMode mode);
    void enterRemoteValue(QLineEdit& edit, const QString& text);
    void passThrough(const QString& command);

    QWidget* const m_MainWidget;
    const int m_DeviceIndex;
    CDbDataBaseIfc* const m_Database;
    const std::unique_ptr<COlOrvMultiplier> m_Multiplier;
    GeneratorControl m_Generator;
    QValidator* const m_DacValidator;
    QPalette m_DefaultPalette;
    QString m_TickerText;
    QString m_RemoteRefusal; ///< Told once the configuration window is closed.
    int m_PanelWidth = 0;
    bool m_Remote = false;
    bool m_Expanded = false;
    bool m_CableLossHintPending = false;
};

} // namespace VqTolm
