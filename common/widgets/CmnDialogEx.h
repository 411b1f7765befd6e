#pragma once

#include <QDialogButtonBox>

#include "common/widgets/CmnDialog.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

class CCmnDataExchange;
class CCmnDialogButtonBox;
class QBoxLayout;
class QVBoxLayout;

// The base of almost every dialog of the program. Subclasses build their widgets
// into the main layout in their constructors and override DataExchange, which
// runs once with a load context when the dialog runs and with a save context for
// every OK until one succeeds: a refused value keeps the dialog open with the
// offending widget focused and a warning shown. The dialog is run with exec().
class CCmnDialogEx : public CCmnDialog, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT
public:
    explicit CCmnDialogEx(QWidget* parent = nullptr, Qt::WindowFlags flags = CmnDefaultDialogFlags);
    ~CCmnDialogEx() override;

    // Builds the button row (once), loads the values, gives the first focus and
    // runs the modal loop: 1 accepted, 0 rejected.
    int exec() override;

    virtual void AddContentsBeforeButtons(QBoxLayout* outer);
    virtual void AddContentsAfterButtons(QBoxLayout* outer);
    virtual bool DataExchange(CCmnDataExchange& context);
    virtual bool HasHelp();
    virtual void ShowHelp(QWidget* parent);
    virtual void SetInitialFocus();

    QVBoxLayout* MainLayout() const { return m_mainLayout; }
    CCmnDialogButtonBox* ButtonBox() const { return m_buttonBox; }

    QDialogButtonBox::StandardButtons m_standardButtons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    Qt::Orientation m_buttonOrientation = Qt::Horizontal;
    // Forces a Help button; set by the button builder when HasHelp is true.
    bool m_fHelpButton = false;
    bool m_fAutoMnemonics = true;

public slots:
    // Saves and validates; closes only when the exchange succeeds.
    void accept() override;
    void Slot_HelpRequested();

protected:
    // Builds the button row and installs the layout (the first step of exec).
    void FinishContents();

private:
    QVBoxLayout* m_mainLayout;
    CCmnDialogButtonBox* m_buttonBox = nullptr;
    bool m_fContentsFinished = false;
};

// A dialog that shows one HTML text.
class CCmnDisplayHTMLDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnDisplayHTMLDialog(QWidget* parent = nullptr);

    int exec() override;

    QString m_htmlText;

private:
    class CCmnLabel* m_label = nullptr;
};
