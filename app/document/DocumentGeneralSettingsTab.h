#pragma once

#include "common/widgets/CmnTab.h"

class CCmnCheckBox;
class CCmnHighlightCtrl;
class CDocumentGeneralSettings;

// The "General" tab of the document settings: how titles are highlighted in names,
// whether names carry their suffix, and whether photos chosen from now on are stored
// inside the data file.
class CDocumentGeneralSettingsTab : public CCmnTab
{
    Q_OBJECT
public:
    // The settings belong to the dialog and are edited in place.
    explicit CDocumentGeneralSettingsTab(CDocumentGeneralSettings* settings, QWidget* parent = nullptr);
    ~CDocumentGeneralSettingsTab() override;

    void CreateContents() override;
    // Nothing to refuse: every value of the three controls is accepted.
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnHighlightCtrl* HighlightCtrl() const { return m_highlightCtrl; }
    CCmnCheckBox* IncludeSuffixCheckBox() const { return m_includeSuffixCheck; }
    CCmnCheckBox* EmbedPhotosCheckBox() const { return m_embedPhotosCheck; }

private:
    CDocumentGeneralSettings* m_settings;
    CCmnHighlightCtrl* m_highlightCtrl = nullptr;
    CCmnCheckBox* m_includeSuffixCheck = nullptr;
    CCmnCheckBox* m_embedPhotosCheck = nullptr;
};
