#include "common/widgets/CmnTabDialog.h"

#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnTab.h"
#include "common/widgets/CmnTabWidget.h"

CCmnTabDialog::CCmnTabDialog(QWidget* parent, Qt::WindowFlags flags)
    : CCmnDialog(parent, flags)
    , m_tabWidget(new CCmnTabWidget(this))
{
    m_tabWidget->setUsesScrollButtons(false);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &CCmnTabDialog::Slot_currentChanged_TabWidget);
}

void CCmnTabDialog::AddTab(CCmnTab* page, const QString& label)
{
    if (!page)
        return;
    m_pages.append({page, label});
    m_tabWidget->addTab(page, label);
}

void CCmnTabDialog::SetCurrentTab(QWidget* page)
{
    if (page && m_tabWidget->indexOf(page) >= 0)
        m_tabWidget->setCurrentWidget(page);
}

CCmnTab* CCmnTabDialog::CurrentTab() const
{
    return qobject_cast<CCmnTab*>(m_tabWidget->currentWidget());
}

void CCmnTabDialog::OnTabActivated(CCmnTab* page)
{
    if (page)
        page->OnActivated();
}

void CCmnTabDialog::CreateExtraContents(QVBoxLayout*)
{
}

void CCmnTabDialog::CreateExtraButtons(QVBoxLayout*)
{
}

void CCmnTabDialog::BuildContents()
{
    if (m_fBuilt)
        return;
    m_fBuilt = true;

    // The row of buttons stands in the window before the pages give themselves access
    // letters, so that they keep clear of those its buttons take.
    auto* layout = new QVBoxLayout;
    m_buttonBox = new CCmnDialogButtonBox(m_standardButtons, Qt::Horizontal, this);
    connect(m_buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    connect(m_buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
    connect(m_buttonBox, SIGNAL(helpRequested()), this, SLOT(Slot_HelpRequested()));
    CreateExtraButtons(layout);
    bool fAnyHelp = false;
    for (const CPage& page : m_pages)
    {
        page.page->CreateContents();
        if (page.page->HasHelp())
            fAnyHelp = true;
    }
    if (fAnyHelp)
        m_buttonBox->AddHelpButton();
    layout->addWidget(m_tabWidget);
    CreateExtraContents(layout);
    layout->addWidget(m_buttonBox);
    setLayout(layout);
    UpdateHelpButton();
}

bool CCmnTabDialog::ExchangeTabs(bool fSave)
{
    for (const CPage& page : m_pages)
    {
        CCmnDataExchange context(fSave, this, page.page);
        if (!page.page->DataExchange(context))
            return false;
    }
    return true;
}

void CCmnTabDialog::UpdateHelpButton()
{
    if (!m_buttonBox)
        return;
    if (QPushButton* help = m_buttonBox->button(QDialogButtonBox::Help))
    {
        CCmnTab* page = CurrentTab();
        help->setEnabled(page && page->HasHelp());
    }
}

int CCmnTabDialog::exec()
{
    if (IsModalRunning())
        return CCmnDialog::exec();

    {
        // Tab changes made while the dialog is prepared activate no page.
        CCmnSlotBlocker blocker(this);
        BuildContents();
        ExchangeTabs(false);
        if (!m_tabToShowFirst.isEmpty())
        {
            for (const CPage& page : m_pages)
            {
                if (page.label == m_tabToShowFirst)
                {
                    m_tabWidget->setCurrentWidget(page.page);
                    break;
                }
            }
        }
        // The tab that opens takes the keyboard: what the user types goes to its
        // first field, not to the tab bar.
        if (CCmnTab* page = CurrentTab())
            page->SetInitialFocus();
        UpdateHelpButton();
        for (const CPage& page : m_pages)
        {
            if (page.page->HasWhatsThis())
            {
                setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
                break;
            }
        }
    }

    return CCmnDialog::exec();
}

QSize CCmnTabDialog::OpeningSize(const QSize& room)
{
    return IsLayoutSized() ? WantedSize(room) : CCmnDialog::OpeningSize(room);
}

QSize CCmnTabDialog::WantedSize(const QSize& room)
{
    if (!layout())
        return size();
    QSize size = CCmnOpeningFit::LayoutSize(this, room);
    // A tab widget whose bar scrolls asks for no more than a short bar, so a dialog
    // of many tabs would open with most captions hidden behind the arrows.
    if (m_tabWidget->usesScrollButtons())
    {
        // The bar sits a few pixels in from the tab widget's edges.
        const int barSlack = 8;
        const int wantedTabWidget = m_tabWidget->tabBar()->sizeHint().width() + barSlack;
        const int missing = wantedTabWidget - m_tabWidget->sizeHint().width();
        if (missing > 0)
            size.setWidth(qMax(size.width(), sizeHint().width() + missing));
    }
    // Pages that scroll on a screen too small for them have room beside and below them
    // for the scroll bars.
    const QSize fitted = CmnSizeInsideRoom(size, room, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    return fitted.isValid() ? fitted : size;
}

void CCmnTabDialog::showEvent(QShowEvent* event)
{
    CCmnDialog::showEvent(event);
    if (CCmnTab* page = CurrentTab())
    {
        if (QWidget* field = page->InitialFocusWidget())
        {
            QPointer<QWidget> guard(field);
            QTimer::singleShot(0, this, [guard] {
                if (guard && guard->isVisible())
                    guard->setFocus(Qt::OtherFocusReason);
            });
        }
    }
}

void CCmnTabDialog::accept()
{
    if (ExchangeTabs(true))
        QDialog::accept();
}

void CCmnTabDialog::Slot_HelpRequested()
{
    if (CCmnTab* page = CurrentTab())
        page->ShowHelp(this);
}

void CCmnTabDialog::Slot_currentChanged_TabWidget(int nTabIndex)
{
    if (SlotsBlocked())
        return;
    if (nTabIndex >= 0)
    {
        if (CCmnTab* page = qobject_cast<CCmnTab*>(m_tabWidget->widget(nTabIndex)))
        {
            OnTabActivated(page);
            page->SetInitialFocus();
        }
        // A page that asks for more room than the window has widens the window rather
        // than scroll where there is room: asked once the page is laid out as shown,
        // which can take more room than it asked for while hidden.
        if (isVisible())
        {
            const QRect before = CmnWindowFrame(this);
            QMetaObject::invokeMethod(
                this, [this, before] { CCmnOpeningFit::GrowToLayout(this, before); }, Qt::QueuedConnection);
        }
    }
    UpdateHelpButton();
}
