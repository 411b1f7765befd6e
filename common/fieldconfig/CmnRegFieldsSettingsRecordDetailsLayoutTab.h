#pragma once

#include <QHash>

#include "common/fieldconfig/CmnRegFieldsSettingsLayoutTab.h"

class CCmnLineEdit;

// The "Details Window Layout" tab: whether the record details window lays its fields
// out by itself, and the manual layout: the order of the fields, where a column
// begins and where a tab begins under which name. Test shows the window with the
// layout being edited on a blank record; Reset lays every field out afresh.
//
// The column and tab choices belong to the field, not to its row: they move with it.
class CCmnRegFieldsSettingsRecordDetailsLayoutTab : public CCmnRegFieldsSettingsLayoutTab
{
    Q_OBJECT
public:
    // The id under which the test's notice can be silenced.
    static constexpr int TestNoticeMessageId = 104;

    CCmnRegFieldsSettingsRecordDetailsLayoutTab(const QString& printedItemsWord, const QString& recordWord,
                                                const QString& recordsWord, CCmnRegFieldsSettings* settings,
                                                const QSharedPointer<CCmnReg>& reg, QWidget* parent = nullptr);
    ~CCmnRegFieldsSettingsRecordDetailsLayoutTab() override;

    void CreateContents() override;

    CCmnLineEdit* TabNameEdit() const { return m_tabNameEdit; }

public slots:
    void Slot_textChanged_ManualCurrentItem_TabName(const QString& text);

protected:
    bool AutomaticLayout() const override;
    void SetAutomaticLayout(bool fAutomatic) override;
    void LoadManualLayout(TCmnNamedItemsUnsortedList<int>& list) override;
    // Tab names are stored without surrounding blanks.
    void SaveManualLayout(const QList<int>& fieldIds) override;
    void ClearManualLayout() override;
    // A notice, which can be silenced, that nothing entered in the test is kept.
    void PrepareTest() override;
    void RunTest() override;
    QString CurrentFieldTitle(const QString& fieldName) const override;
    void RefreshCurrentFieldControls(int fieldId) override;

private:
    CCmnLineEdit* m_tabNameEdit = nullptr;
    QHash<int, QString> m_tabNames;
};
