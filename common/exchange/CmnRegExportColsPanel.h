#pragma once

#include <QList>

#include "common/exchange/CmnRegExportCols.h"
#include "common/widgets/CmnPanel.h"
#include "common/widgets/CmnWizard.h"

class CCmnComboBox;
class CCmnLabel;
class CCmnListWidget;
class CCmnReg;

// Lets the user tick the fields that become columns and pick the format of dates.
// It edits the caller's choice, and only when it saves.
class CCmnRegExportColsPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CCmnRegExportColsPanel(const CCmnReg& reg, const QString& context, CCmnRegExportCols* choice,
                           QBoxLayout* hostLayout, QObject* parent = nullptr);

    bool DataExchange(CCmnDataExchange& context) override;

    CCmnListWidget* ListWidget() const { return m_list; }
    CCmnComboBox* DateFormatComboBox() const { return m_dateFormat; }
    const QList<int>& OfferedIds() const { return m_offeredIds; }

public slots:
    void Slot_clicked_SetAll(bool fChecked);
    void Slot_clicked_ClearAll(bool fChecked);

private:
    void CheckAll(bool fCheck);

    CCmnRegExportCols* m_choice;
    CCmnListWidget* m_list;
    CCmnLabel* m_dateFormatLabel;
    CCmnComboBox* m_dateFormat;
    QList<int> m_offeredIds;
};

// The "Columns" page, the last page of the export wizard.
class CCmnRegExportColsPage : public CCmnWizardPanelPage
{
    Q_OBJECT
public:
    CCmnRegExportColsPage(const CCmnReg& reg, CCmnRegExportCols* choice, QWidget* parent = nullptr);

    void SaveInitialValues() override { m_snapshot = *m_choice; }
    void RestoreInitialValues() override { *m_choice = m_snapshot; }
    CCmnRegExportColsPanel* ColsPanel() const { return m_panel; }

private:
    CCmnRegExportCols* m_choice;
    CCmnRegExportCols m_snapshot;
    CCmnRegExportColsPanel* m_panel;
};

// The same choice in a dialog of its own; the caller sets the window title.
class CCmnRegExportColsDialog : public CCmnPanelDialog
{
    Q_OBJECT
public:
    CCmnRegExportColsDialog(const CCmnReg& reg, const QString& helpPage, CCmnRegExportCols* choice,
                            QWidget* parent = nullptr);

    CCmnRegExportColsPanel* ColsPanel() const { return m_panel; }

private:
    CCmnRegExportColsPanel* m_panel;
};
