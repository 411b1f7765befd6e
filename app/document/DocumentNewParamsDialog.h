#pragma once

#include <QList>

#include "app/document/DocumentNewParams.h"
#include "common/widgets/CmnDialogEx.h"

class CCmnCheckBox;
class QScrollArea;
class CDocumentSettingsBundle;

// "Customize New Data File": the catalogue of optional fields as check boxes,
// grouped by category in five columns, with notes on where fields are added or
// arranged later. The user's ticks are the selected flags of the parameters.
class CDocumentNewParamsDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CDocumentNewParamsDialog(QWidget* parent);
    ~CDocumentNewParamsDialog() override;

    bool DataExchange(CCmnDataExchange& context) override;

    CDocumentNewParams& Params() { return m_params; }
    const QList<CCmnCheckBox*>& CheckBoxes() const { return m_checkBoxes; }
    // Holds the field groups, which scroll on a screen too small for them.
    QScrollArea* GroupsArea() const { return m_groupsArea; }

protected:
    // Its contents' width, and the height the notes and groups need at that width.
    QSize OpeningSize(const QSize& room) override;

private:
    CDocumentNewParams m_params;
    QList<CCmnCheckBox*> m_checkBoxes; // one per catalogue entry, in catalogue order
    QScrollArea* m_groupsArea = nullptr;
};

// The field set-up of a new data file: offers the catalogue, remembers the ticks for
// the next new file and turns them into the bundle's user fields. A user who
// cancels is asked once whether to add fields after all. True when a dialog was
// accepted (the bundle then holds the new fields); false, with the bundle
// untouched, when the user declined. The dialog and the questions belong to parent,
// the program's window: they carry its icon and open on it.
bool DocumentSetUpNewFields(CDocumentSettingsBundle& bundle, QWidget* parent = nullptr);

// "Name, Title, Sex, Date of Birth, Sire and Dam" in the terminology in force.
QString DocumentInbuiltFieldsText();
