#pragma once

#include <QSharedPointer>

#include "common/forms/boxprops/CmnFormBoxPropertiesPanel.h"
#include "common/widgets/CmnDialogEx.h"

// A box-properties dialog of one page: the properties panel above the buttons.
// Its owner (a subclass) fills the panel through the add operations in its own
// exec, runs this exec and, when it returns 1, reads the panel's results. A value
// the panel refuses keeps the dialog open on the refusing editor.
class CCmnFormBoxPropertiesDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropertiesDialog(QWidget* parent = nullptr);

    CCmnFormBoxPropertiesPanel* Panel() const { return m_panel.data(); }
    void AddPictureCtrl(const QString& title, const CCmnGridCell& cell = CCmnGridCell());
    void AddTextCtrl(const QString& title, int minimumLines, bool fHtmlCheckBox,
                     const CCmnGridCell& cell = CCmnGridCell());

    // Makes the panel's editors ready, then runs the dialog (load, modal loop).
    int exec() override;
    // The panel's exchange, then the page's own.
    bool DataExchange(CCmnDataExchange& context) override;

private:
    QSharedPointer<CCmnFormBoxPropertiesPanel> m_panel;
    bool m_fStretchAdded = false;
};
