#pragma once

#include "common/fieldconfig/CmnRegFieldsSettingsLayoutTab.h"

// The "Select Window Layout" tab: whether the "Key Fields" panel of the record select
// window arranges the key fields by itself, and the manual arrangement: their order
// and where a column begins. Test shows the select window as arranged; Reset
// arranges the key fields afresh.
class CCmnRegFieldsSettingsSelectRecordLayoutTab : public CCmnRegFieldsSettingsLayoutTab
{
    Q_OBJECT
public:
    CCmnRegFieldsSettingsSelectRecordLayoutTab(const QString& printedItemsWord, const QString& recordWord,
                                                const QString& recordsWord, CCmnRegFieldsSettings* settings,
                                                const QSharedPointer<CCmnReg>& reg, QWidget* parent = nullptr);
    ~CCmnRegFieldsSettingsSelectRecordLayoutTab() override;

    void CreateContents() override;

protected:
    bool AutomaticLayout() const override;
    void SetAutomaticLayout(bool fAutomatic) override;
    void LoadManualLayout(TCmnNamedItemsUnsortedList<int>& list) override;
    void SaveManualLayout(const QList<int>& fieldIds) override;
    void ClearManualLayout() override;
    void RunTest() override;
    QString CurrentFieldTitle(const QString& fieldName) const override;
};
