#pragma once

#include <fennox/Analyzer.h>

#include <QWidget>

#include <memory>

class QComboBox;
class QPushButton;

namespace VqTolm {

class IKeyInterface;
class ParameterBox;
class QProtocolWidget;
class SettingsDialog;
class TimeTable;

/// The trace window: a tool row above the log view. It also shows the analyzer's reports.
class DebugWindow : public QWidget, public IAnalysisOutputInterface
{
    Q_OBJECT

public:
    DebugWindow();
    ~DebugWindow() override;

    QProtocolWidget& view() { return *m_view; }

    void appendOutput(const QString& text);
    void setKeyboardHandler(IKeyInterface* handler);
    void setHookKeys(const QStringList& keys);

    void hook();
    void makeDefault();
    void clear();
    /// Switches the window's output; `reset` switches it on.
    void outputOff(bool reset = false);
    void configuration();
    void analyzing();

    void analysisMessage(const char* sourceFile, int line, const char* text) override;
    void beginTimeReport(int entryCount, std::int64_t cycles, std::int64_t errorCycles, std::int64_t calls,
                         std::int64_t firstTimeStamp, std::int64_t lastTimeStamp) override;
    void addTimeReportEntry(int row, const char* method, unsigned int threadId, int calls, std::int64_t timeStamp,
                            std::int64_t cycles, std::int64_t errorCycles) override;
    void endTimeReport() override;

    /// The module that the settings dialog showed last; -1 for none.
    int lastSettingsModule = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolRow(QLayout& row);
    void restorePlace();
    bool filterKey(QKeyEvent& event);
    QPoint menuPosition() const;

    void configurationAction(int number);
    void showSettingsDialog();
    void saveLog();

    void analyzerAction(int number);
    void dumpResults();
    void selectSources();

    QFont m_outputFont;
    QFont m_interfaceFont;
    QProtocolWidget* m_view = nullptr;
    QComboBox* m_hookBox = nullptr;
    ParameterBox* m_parameterBox = nullptr;
    QPushButton* m_outputButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_analyzeButton = nullptr;
    std::unique_ptr<SettingsDialog> m_settingsDialog;
    std::unique_ptr<TimeTable> m_timeTable;

    IKeyInterface* m_keyboardHandler = nullptr;
    QString m_savedLog;
    QString m_timeTableSelection;
    bool m_sourcesJustSelected = false;
    bool m_wasMinimized = false;
    bool m_outputOff = false;
};

} // namespace VqTolm
