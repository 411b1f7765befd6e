#pragma once

#include <QSharedPointer>

#include "common/forms/boxprops/CmnFormBoxPropertiesPanel.h"
#include "common/widgets/CmnTab.h"

// A page of a tabbed box-properties dialog showing one properties panel ("Photo",
// "Text" or "Layout"). Its owner fills the panel before the tab dialog runs: the
// dialog builds the page (which makes the panel's editors ready), loads every
// page, and on OK saves them.
class CCmnFormBoxPropertiesTab : public CCmnTab
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropertiesTab(QWidget* parent = nullptr);

    CCmnFormBoxPropertiesPanel* Panel() const { return m_panel.data(); }
    void AddPictureCtrl(const QString& title, const CCmnGridCell& cell = CCmnGridCell());
    void AddTextCtrl(const QString& title, int minimumLines, bool fHtmlCheckBox,
                     const CCmnGridCell& cell = CCmnGridCell());

    // Makes the panel ready, installs its grid and finishes the page.
    void CreateContents() override;
    // The panel's exchange, then the page's own.
    bool DataExchange(CCmnDataExchange& context) override;

private:
    QSharedPointer<CCmnFormBoxPropertiesPanel> m_panel;
};
