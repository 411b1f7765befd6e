#pragma once

#include <QList>
#include <QPair>

#include "breeding/register/BioTerminologySettings.h"
#include "common/widgets/CmnTab.h"

class CCmnComboBox;
class CCmnGroupBox;
class CCmnLabel;
class CCmnLineEdit;

// The "Terminology" page of the preferences: which kind of animal the program
// speaks of and, for the custom set, the words of every term the program uses. It
// edits the dialog's copy of the terminology; the words already shown in windows
// are not rebuilt, so a change asks for a restart.
class CBioTerminologySettingsTab : public CCmnTab
{
    Q_OBJECT
public:
    // The settings belong to the caller (the preferences dialog).
    CBioTerminologySettingsTab(QWidget* parent, CBioTerminologySettings* settings);

    void CreateContents() override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnComboBox* Selector() const { return m_selector; }
    // Terms shown with a singular and a plural box, and with one box.
    const QList<int>& TwoFormTerms() const { return m_twoFormTerms; }
    const QList<int>& OneFormTerms() const { return m_oneFormTerms; }
    // The box of a term's form; null for a term not on the page.
    CCmnLineEdit* TermEdit(int term, bool fPlural) const;
    CCmnGroupBox* TwoFormGroup() const { return m_twoFormGroup; }
    CCmnGroupBox* OneFormGroup() const { return m_oneFormGroup; }

public slots:
    void Slot_currentIndexChanged_Select(int nIndex);

private:
    void EnableTermBoxes(bool fEnable);

    CBioTerminologySettings* m_settings;
    // The settings as loaded, to tell whether the user changed anything.
    CBioTerminologySettings m_snapshot;
    CCmnLabel* m_selectorLabel = nullptr;
    CCmnComboBox* m_selector = nullptr;
    QList<int> m_twoFormTerms;
    QList<QPair<CCmnLineEdit*, CCmnLineEdit*>> m_twoFormEdits;
    QList<int> m_oneFormTerms;
    QList<CCmnLineEdit*> m_oneFormEdits;
    CCmnGroupBox* m_twoFormGroup = nullptr;
    CCmnGroupBox* m_oneFormGroup = nullptr;
};
