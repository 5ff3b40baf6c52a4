#pragma once

#include <fennox/Analyzer.h>

#include <QListWidget>

namespace VqTolm {

/// The instrumented source files, with a tick at those that the analyzer's reports should cover.
class sourceFileList : public QListWidget, public IAnalysisSummaryInterface
{
public:
    sourceFileList(QString selection, QWidget* parent) : QListWidget(parent), m_selection(std::move(selection)) {}

    void addSourceFile(const char* path) override;
    QString tickedFiles() const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString m_selection;
};

} // namespace VqTolm
