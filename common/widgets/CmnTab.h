#pragma once

#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "common/widgets/CmnWidget.h"

class CCmnDataExchange;
class QBoxLayout;

// A page of a tab dialog. It builds its widgets once, when the dialog runs
// (CreateContents, ending with FinishContents), loads its values before the
// dialog shows and saves and validates them on OK.
class CCmnTab : public CCmnWidget, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT
public:
    explicit CCmnTab(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);
    ~CCmnTab() override;

    virtual void CreateContents() = 0;
    virtual bool DataExchange(CCmnDataExchange& context);
    virtual bool HasHelp();
    virtual void ShowHelp(QWidget* parent);
    virtual void SetInitialFocus();
    // Called when the user switches to the page.
    virtual void OnActivated();

    QBoxLayout* MainLayout() const { return m_mainLayout; }
    bool m_fAutoMnemonics = true;

protected:
    // Installs the main layout and gives the page's labels and buttons mnemonics.
    void FinishContents();
    bool event(QEvent* event) override;

private:
    QBoxLayout* m_mainLayout;
};
