#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "breeding/import/BioImportColsSettings.h"
#include "common/widgets/CmnAutomaticOrCustomPanel.h"
#include "common/widgets/CmnStyledItemDelegate.h"

class CBioAutomaticOrCustomImportColsPanel;
class CCmnCheckBox;
class CCmnComboBox;
class CCmnKeyEventEater;
class CCmnLabel;
class CCmnLineEdit;
class CCmnPushButton;
class CCmnTableWidget;
class QAbstractItemModel;
class QItemSelection;
class QTableWidgetItem;
class CCmnWizardPageEx;

// The cell editors of the column table; the panel decides what each is.
class CBioAutomaticOrCustomImportColsPanelItemDelegate : public CCmnStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CBioAutomaticOrCustomImportColsPanelItemDelegate(CBioAutomaticOrCustomImportColsPanel* panel,
                                                              QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

public slots:
    void SlotEmitCommitData();
    void SlotEmitCommitDataAndCloseEditor();

private:
    CBioAutomaticOrCustomImportColsPanel* m_panel;
};

// The body of the import wizard's "Columns" page: one table column per input field
// with its role, type and label above the file's header and first data lines, and
// the import's options below. It deduces the columns each time the page is entered
// and shows them; with Customize ticked the user edits the custom columns, which
// are checked when the page is left.
class CBioAutomaticOrCustomImportColsPanel : public CCmnAutomaticOrCustomPanel
{
    Q_OBJECT
public:
    // Table rows above the sample.
    enum ERow
    {
        Row_Role = 0,
        Row_Type = 1,
        Row_Label = 2,
        Row_FirstSample = 3,
    };
    // Data lines of the sample shown; more are marked by a row of "...".
    static constexpr int kShownDataLines = 10;

    CBioAutomaticOrCustomImportColsPanel(const QString& caption, const QString& helpPage,
                                         CBioImportColsSettings* settings, const QStringList* headers,
                                         const QList<QStringList>* dataLines, QBoxLayout* hostLayout,
                                         CCmnWizardPageEx* page);

    bool DataExchange(CCmnDataExchange& context) override;
    void EnableCustomControls(bool fEnable) override;
    void OnCustomChanged(bool fCustom) override;

    // Moves the custom (fCustom) or the deduced column specification into or out of the
    // controls; saving checks the columns and refuses invalid ones. Saving the
    // deduced column specification moves nothing.
    bool ExchangeSpec(CCmnDataExchange& context, bool fCustom);
    void DeduceColumns();

    void SetColumn(int index, const CBioImportColsSpec::CColumn& column);
    void SetColumnTypeAndLabel(int index, const CBioImportColsSpec::CColumn& column);
    CBioImportColsSpec::CColumn GetColumn(int index) const;
    void FillInputRows();
    void UpdateColumnHeaders();
    void UpdateButtons();
    int SelectedColumn() const;
    // The size the table takes to show every cell without scrolling.
    QSize TableSizeForAllCells() const;

    QWidget* CreateEditor(QWidget* parent, const QModelIndex& index);
    void SetEditorData(QWidget* editor, const QModelIndex& index);
    void SetModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index);

    CCmnTableWidget* Table() const { return m_table; }
    CBioAutomaticOrCustomImportColsPanelItemDelegate* Delegate() const { return m_delegate; }
    CCmnPushButton* AddButton() const { return m_addButton; }
    CCmnPushButton* DeleteButton() const { return m_deleteButton; }
    CCmnPushButton* LeftButton() const { return m_leftButton; }
    CCmnPushButton* RightButton() const { return m_rightButton; }
    CCmnCheckBox* CaseSensitiveCheck() const { return m_caseSensitiveCheck; }
    CCmnLineEdit* NullIdEdit() const { return m_nullIdEdit; }
    CCmnLineEdit* MaleEdit() const { return m_maleEdit; }
    CCmnLineEdit* FemaleEdit() const { return m_femaleEdit; }
    CCmnComboBox* DateFormatCombo() const { return m_dateFormatCombo; }
    CCmnCheckBox* AddIdFieldCheck() const { return m_addIdFieldCheck; }
    CCmnCheckBox* AddLineNumberFieldCheck() const { return m_addLineNumberFieldCheck; }
    CCmnKeyEventEater* KeyEventEater() const { return m_keyEventEater; }

public slots:
    void Slot_itemChanged(QTableWidgetItem* item);
    void Slot_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void Slot_clicked_AddColumn();
    void Slot_clicked_DeleteColumn();
    void Slot_clicked_LeftColumn();
    void Slot_clicked_RightColumn();

private:
    void SelectColumn(int index);
    // The combo's item for the pattern; a pattern the list does not offer (one read
    // back from a remembered column specification) gets an item of its own, so that it
    // stays in force.
    void SelectDatePattern(const QString& pattern);
    // Editors of the role and type rows follow the custom state.
    void EnableEditors();
    // The check boxes and words under the table, both ways (the date format is not
    // among them: it has an item of its own for a pattern the list does not offer).
    void ExchangeOptions(CCmnDataExchange& context, CBioImportColsSpec& layout);
    // After a column was added, deleted or moved: the column to select, then the
    // buttons, the column headers and the sample rows anew.
    void ColumnsChanged(int selectColumn);
    // Moves the selected column one place to the left (-1) or right (+1).
    void MoveSelectedColumn(int step);
    // A role or type box in a table cell, committing its choice as soon as it is made.
    CCmnComboBox* PrepareComboEditor(CCmnComboBox* combo);

    CBioImportColsSettings* m_settings;
    const QStringList* m_headers;
    const QList<QStringList>* m_dataLines;
    CCmnWizardPageEx* m_page;

    CCmnTableWidget* m_table = nullptr;
    CBioAutomaticOrCustomImportColsPanelItemDelegate* m_delegate = nullptr;
    CCmnPushButton* m_addButton = nullptr;
    CCmnPushButton* m_deleteButton = nullptr;
    CCmnPushButton* m_leftButton = nullptr;
    CCmnPushButton* m_rightButton = nullptr;
    CCmnCheckBox* m_caseSensitiveCheck = nullptr;
    CCmnLabel* m_nullIdLabel = nullptr;
    CCmnLineEdit* m_nullIdEdit = nullptr;
    CCmnLabel* m_maleLabel = nullptr;
    CCmnLineEdit* m_maleEdit = nullptr;
    CCmnLabel* m_femaleLabel = nullptr;
    CCmnLineEdit* m_femaleEdit = nullptr;
    CCmnLabel* m_dateFormatLabel = nullptr;
    CCmnComboBox* m_dateFormatCombo = nullptr;
    CCmnCheckBox* m_addIdFieldCheck = nullptr;
    CCmnCheckBox* m_addLineNumberFieldCheck = nullptr;
    CCmnKeyEventEater* m_keyEventEater = nullptr;
    int m_nOfferedDatePatterns = 0;
    bool m_fEditable = false;
};
