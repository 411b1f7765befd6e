#pragma once

#include <QList>
#include <QModelIndex>
#include <QString>

#include "common/fieldconfig/CmnRegRecordFieldsTabOrDialogMixin.h"
#include "common/widgets/CmnDialogEx.h"

class CCmnContentsScrollArea;
class CCmnListView;
class CCmnReg;
class CCmnRegRecordSelectDialogModel;
class CCmnSplitter;
class CCmnWindowPlacement;
class QVBoxLayout;

// The record select dialog: the names of one of the register's name indexes, with a
// side pane that shows the highlighted record's key fields read-only; records that
// may not be chosen for the purpose at hand are refused with a reason. A subclass
// sets the model, builds the side pane (key-field editors made with the mixin's
// CreateFieldEditors) and calls CreateLayout.
class CCmnRegRecordSelectDialog : public CCmnDialogEx, public CCmnRegRecordFieldsTabOrDialogMixin
{
    Q_OBJECT
public:
    CCmnRegRecordSelectDialog(const CCmnWindowPlacement& placement, CCmnReg* reg, QWidget* parent = nullptr);
    // Saves the splitter state, then deletes the model.
    ~CCmnRegRecordSelectDialog() override;

    // Takes the model (owned from now on) and shows it.
    void SetModel(CCmnRegRecordSelectDialogModel* model);
    // The list beside the side pane (when there is one) in a splitter whose state is
    // remembered under the window placement's settings key + "/splitterstate".
    void CreateLayout();

    // Makes the record's row current and selected when the list holds it.
    void SelectRecNo(int recNo);
    // 0 for a negative row or a row outside the list.
    int RecNoAtRow(int row) const;
    // The row of the record in the list; the first row when the list holds it not,
    // -1 for an empty list.
    int RowOfRecNo(int recNo) const;

    // The key-field editors show the record's values.
    virtual void ShowKeyFields(int recNo);
    // The current record number becomes the one of the row (0 for none).
    virtual void CurrentRowChanged(int row);

    int exec() override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnReg* Register() const { return m_reg; }
    CCmnListView* ListView() const { return m_listView; }
    CCmnRegRecordSelectDialogModel* Model() const { return m_model; }
    CCmnSplitter* Splitter() const { return m_splitter; }
    QVBoxLayout* ListLayout() const { return m_listLayout; }

    // The preset choice on load, the choice after acceptance (0: none).
    int m_nRecNo = 0;
    // Set by the subclass before CreateLayout.
    QWidget* m_sideWidget1 = nullptr;
    QWidget* m_sideWidget2 = nullptr;
    QList<int> m_excludedRecNos;
    // Completes "Sorry, this record cannot be used because %1."
    QString m_exclusionReason;
    // Empty: "More Information".
    QString m_moreInfoButtonText;
    // HTML; empty: no "More Information" button.
    QString m_moreInfoText;

public slots:
    void Slot_currentRowChanged_ListView(const QModelIndex& current, const QModelIndex& previous);
    void Slot_doubleClicked_ListView(const QModelIndex& index);
    void Slot_clicked_ForMoreInfo();

protected:
    // The first show makes the list and the key fields wide enough for their texts,
    // as far as the room allows.
    QSize OpeningSize(const QSize& room) override;
    // Runs once the button box stands in the dialog: adds the dialog's own buttons
    // to it, by default the "More Information" button when there is a text for it.
    virtual void AddButtons();
    void AddContentsAfterButtons(QBoxLayout* outer) override;

private:
    void MakeRowCurrent(int row);
    // Widens the list and the key fields for their texts, the window no wider than
    // available.
    void FitTextWidths(int available);

    CCmnReg* m_reg;
    QVBoxLayout* m_listLayout;
    CCmnListView* m_listView;
    CCmnRegRecordSelectDialogModel* m_model = nullptr;
    CCmnSplitter* m_splitter = nullptr;
    // Holds the side pane: the key fields and the photo.
    CCmnContentsScrollArea* m_sideArea = nullptr;
    QString m_settingsKey;
};
