/*
 * Builds a dialog's button row once, then runs it as a load, modal loop and save cycle. exec
 * finishes the contents, loads values through DataExchange, sets the first focus and enters the
 * loop; accept saves through DataExchange and closes only on success. With vertical buttons, the
 * main layout is nested in a horizontal one beside the button column. The HTML dialog adds its
 * label to the main layout the first time it runs.
 */
#include "common/widgets/CmnDialogEx.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnMnemonics.h"

CCmnDialogEx::CCmnDialogEx(QWidget* parent, Qt::WindowFlags flags)
    : CCmnDialog(parent, flags)
    , m_mainLayout(new QVBoxLayout)
{
    setWindowTitle(CmnAppDescriptor()->ApplicationName());
}

CCmnDialogEx::~CCmnDialogEx()
{
    // Before the dialog runs, the main layout belongs to no one.
    if (!m_mainLayout->parent())
        delete m_mainLayout;
}

void CCmnDialogEx::AddContentsBeforeButtons(QBoxLayout*)
{
}

void CCmnDialogEx::AddContentsAfterButtons(QBoxLayout*)
{
}

bool CCmnDialogEx::DataExchange(CCmnDataExchange& context)
{
    return CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(context);
}

bool CCmnDialogEx::HasHelp()
{
    return !HelpPageName().isEmpty();
}

void CCmnDialogEx::ShowHelp(QWidget* parent)
{
    CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(parent);
}

void CCmnDialogEx::SetInitialFocus()
{
    CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus();
}

void CCmnDialogEx::Slot_HelpRequested()
{
    ShowHelp(this);
}

void CCmnDialogEx::FinishContents()
{
    // Stops a second button row from being built when exec runs again for the same dialog.
    if (m_fContentsFinished)
        return;
    m_fContentsFinished = true;

    QBoxLayout* outer = m_mainLayout;
    if (m_buttonOrientation == Qt::Vertical)
    {
        outer = new QHBoxLayout;
        outer->addLayout(m_mainLayout);
    }
    AddContentsBeforeButtons(outer);
    // HasHelp only switches the Help button on, never off, so a button forced through
    // m_fHelpButton stays.
    if (HasHelp())
        m_fHelpButton = true;
    QDialogButtonBox::StandardButtons buttons = m_standardButtons;
    if (m_fHelpButton)
        buttons |= QDialogButtonBox::Help;
    m_buttonBox = new CCmnDialogButtonBox(buttons, m_buttonOrientation);
    // By signature, so that overrides of accept are honoured.
    connect(m_buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    connect(m_buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
    connect(m_buttonBox, SIGNAL(helpRequested()), this, SLOT(Slot_HelpRequested()));
    outer->addWidget(m_buttonBox);
    AddContentsAfterButtons(outer);
    // From here the dialog owns the outer layout and, through it, the main layout, so the
    // destructor no longer deletes the main layout.
    setLayout(outer);
    if (m_fAutoMnemonics)
        CmnAssignWidgetMnemonics(this);
}

int CCmnDialogEx::exec()
{
    // While the runner runs the dialog, its own call of exec comes back here and goes straight to
    // the toolkit loop, without loading the values again.
    if (IsModalRunning())
        return CCmnDialog::exec();

    FinishContents();
    if (HasWhatsThis())
        setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
    CCmnDataExchange context(false, this);
    DataExchange(context);
    SetInitialFocus();

    return CCmnDialog::exec();
}

void CCmnDialogEx::accept()
{
    CCmnDataExchange context(true, this);
    // A refused save leaves the dialog open for another OK.
    if (DataExchange(context))
        QDialog::accept();
}

// ---- CCmnDisplayHTMLDialog ------------------------------------------------

CCmnDisplayHTMLDialog::CCmnDisplayHTMLDialog(QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
{
}

int CCmnDisplayHTMLDialog::exec()
{
    if (IsModalRunning())
        return CCmnDialogEx::exec();
    // The label is made on the first run only, with the HTML text as it stands then; later changes
    // to m_htmlText do not reach it.
    if (!m_label)
    {
        m_label = new CCmnLabel;
        MainLayout()->addWidget(m_label);
        m_label->setTextFormat(Qt::RichText);
        m_label->setText(m_htmlText);
    }
    return CCmnDialogEx::exec();
}
