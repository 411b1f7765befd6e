#pragma once

#include <QSharedPointer>

#include "common/forms/boxprops/CmnFormBoxPropertiesPanel.h"
#include "common/widgets/CmnDialogEx.h"

class QScrollArea;
class QVBoxLayout;

// A box-properties dialog of one page: the properties panel above the buttons.
// Its owner (a subclass) fills the panel through the add operations in its own
// exec, runs this exec and, when it returns 1, reads the panel's results. A value
// the panel refuses keeps the dialog open on the refusing editor.
//
// The panel lies in a scroll area: the dialog opens as large as its rows need, and
// on a screen too small for that it opens as large as the screen allows, with
// scroll bars, so that no row and no button is ever out of reach.
class CCmnFormBoxPropertiesDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropertiesDialog(QWidget* parent = nullptr);

    CCmnFormBoxPropertiesPanel* Panel() const { return m_panel.data(); }
    QScrollArea* ScrollArea() const { return m_scrollArea; }
    void AddPictureCtrl(const QString& title, const CCmnGridCell& cell = CCmnGridCell());
    void AddTextCtrl(const QString& title, int minimumLines, bool fHtmlCheckBox,
                     const CCmnGridCell& cell = CCmnGridCell());

    // Makes the panel's editors ready, then runs the dialog (load, modal loop).
    int exec() override;
    // The panel's exchange, then the page's own.
    bool DataExchange(CCmnDataExchange& context) override;

protected:
    // The size the rows need, with room for scroll bars where the screen is smaller.
    QSize OpeningSize(const QSize& room) override;

private:
    QSharedPointer<CCmnFormBoxPropertiesPanel> m_panel;
    QScrollArea* m_scrollArea = nullptr;
    QVBoxLayout* m_contentsLayout = nullptr;
    bool m_fStretchAdded = false;
};
