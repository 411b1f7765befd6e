#pragma once

#include "common/shell/CmnSystemSettingsTab.h"

class CCmnCheckBox;
class CSystemSettings;

// The application's "System" page: the common rows and, below them, whether the
// name indexes ignore accents. Changing that option asks for a restart, because
// the documents already open keep their indexes.
class CSystemSettingsTab : public CCmnSystemSettingsTab
{
    Q_OBJECT
public:
    // Both settings belong to the caller.
    CSystemSettingsTab(CSystemSettings* appSettings, CCmnSystemSettings* settings, QWidget* parent = nullptr);

    void CreateContents() override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnCheckBox* FoldAccentsCheckBox() const { return m_foldAccentsCheck; }

private:
    CSystemSettings* m_appSettings;
    // The option as the page was loaded, to tell whether the user changed it.
    bool m_fLoadedFoldAccents = true;
    CCmnCheckBox* m_foldAccentsCheck = nullptr;
};
