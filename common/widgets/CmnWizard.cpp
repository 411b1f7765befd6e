#include "common/widgets/CmnWizard.h"

#include <QAbstractButton>
#include <QLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <QWhatsThisClickedEvent>

#include <QFileInfo>

#include "common/text/CmnAccessiblePath.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnTextFile.h"
#include "common/widgets/CmnHelpUi.h"
#include "common/widgets/CmnBusyCursor.h"
#include "common/widgets/CmnContentsScrollArea.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnMnemonics.h"
#include "common/widgets/CmnPanel.h"
#include "common/widgets/CmnScreen.h"

CCmnWizardEx::CCmnWizardEx(QWidget* parent, Qt::WindowFlags flags)
    : QWizard(parent, flags)
    , m_fit(this, [this](const QSize& room) { return SizeForPage(room); })
{
    setOption(QWizard::HaveHelpButton, true);
    connect(this, &QWizard::helpRequested, this, &CCmnWizardEx::Slot_helpRequested_this);
    connect(this, &QWizard::currentIdChanged, this, &CCmnWizardEx::FitToPage);
}

void CCmnWizardEx::FitToPage()
{
    QWizardPage* page = currentPage();
    if (!page || !isVisible() || !m_fit.IsFitted())
        return;
    // Its hiding, when the user goes on to another page, says where the window stood.
    page->installEventFilter(this);
    LayOutPage();
    // The window grows about the middle it had on the page before (at first the middle
    // of the window it belongs to), not to the right and down into the screen's edges,
    // as the toolkit grows it for a page's least size; it is moved only as far as it
    // must to stay inside the screen.
    CCmnOpeningFit::GrowToLayout(this, m_leftFrame, [this](const QSize& room) { return SizeForPage(room); });
    m_leftFrame = QRect();
}

void CCmnWizardEx::LayOutPage()
{
    // The toolkit lays out a page it has just shown only when the events next run;
    // until then the page keeps the size it last had, squeezed or cut in a window
    // sized for the page before. It is laid out now, from the window down, and the
    // window grown for it, before the page is first drawn.
    QList<QWidget*> chain;
    for (QWidget* w = currentPage(); w && w != this; w = w->parentWidget())
        chain.prepend(w);
    for (QWidget* w : chain)
    {
        if (w->layout())
            w->layout()->activate();
    }
}

QSize CCmnWizardEx::SizeForPage(const QSize& room)
{
    QWizardPage* page = currentPage();
    if (!page || isMaximized() || isFullScreen() || !page->layout() || !room.isValid() || room.isEmpty())
        return size();
    LayOutPage();
    // The window's minimum size does not allow for text that wraps: a page whose
    // text takes more lines at this width than its minimum assumed would have its
    // lower controls drawn over the ones above. A page may also ask for more room
    // than the pages before it (a table of the file's columns and lines), which the
    // window's first size, kept within part of the screen, does not give. The wizard
    // grows by what the page lacks, as far as the screen allows; it never shrinks.
    QLayout* layout = page->layout();
    const QSize hint = page->sizeHint();
    // Where the screen is too small, the page's scroll bars show the rest.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int wantedWidth = width() + qMax(0, hint.width() - page->width());
    // Text that wraps takes fewer lines on a wider page: its height is the one at the
    // width the page will have, with what the page asks beyond its layout.
    int wantedHeight = qMax(page->minimumSizeHint().height(), hint.height());
    if (layout->hasHeightForWidth())
    {
        const int shownWidth = qMin(CmnSizeInsideRoom(QSize(wantedWidth, height()), room, bar).width(), room.width());
        const int pageWidth = page->width() + qMax(0, shownWidth - width());
        const int beyondLayout = qMax(0, hint.height() - layout->totalSizeHint().height());
        wantedHeight =
            qMax(page->minimumSizeHint().height(), layout->totalHeightForWidth(pageWidth) + beyondLayout);
    }
    const QSize wanted(wantedWidth, height() + qMax(0, wantedHeight - page->height()));
    return CmnSizeInsideRoom(wanted, room, bar).expandedTo(size());
}

bool CCmnWizardEx::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched == currentPage())
        m_leftFrame = CmnWindowFrame(this);
    return QWizard::eventFilter(watched, event);
}

void CCmnWizardEx::showEvent(QShowEvent* event)
{
    m_fit.OnShow(event);
    QWizard::showEvent(event);
    // The first page was entered before the window was shown.
    m_leftFrame = QRect();
    if (QWizardPage* page = currentPage())
        page->installEventFilter(this);
}

int CCmnWizardEx::AddPage(QWizardPage* page)
{
    const int id = addPage(page);
    m_pageIds.append(id);
    return id;
}

QString CCmnWizardEx::DeducedValue(const QString& key) const
{
    const QString prefix = key + QLatin1Char(':');
    for (const QString& entry : m_deducedValues)
    {
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size());
    }
    return QString();
}

QString CCmnWizardEx::OptionsFilePath(const QString& importFilePath)
{
    return CmnSuffixedFilePath(importFilePath, QStringLiteral("txt"),
                               QLatin1Char('-') + CmnAppDescriptor()->ShortNameLower());
}

void CCmnWizardEx::DeduceTextFileSettings(const QString& importFilePath)
{
    m_deducedValues.clear();
    const QString path = OptionsFilePath(importFilePath);
    // A few lines of settings; something far larger is not an options file and is
    // not read into memory.
    const qint64 kMaxOptionsFileSize = 1 << 20;
    if (QFileInfo(CCmnAccessiblePath(path).MappedPath()).size() <= kMaxOptionsFileSize)
        m_deducedValues = CmnJoinContinuationLines(CmnRemoveCommentLines(CmnReadTextFileLines(path)));
    ApplyDeducedValues();
}

void CCmnWizardEx::ApplyDeducedValues()
{
}

void CCmnWizardEx::initializePage(int id)
{
    auto* page = dynamic_cast<CCmnWizardPageEx*>(this->page(id));
    if (m_pageIds.contains(id) && page)
    {
        if (!m_initializedIds.contains(id))
        {
            page->SaveInitialValues();
            m_initializedIds.append(id);
            CmnAssignWidgetMnemonics(page);
        }
        CCmnDataExchange context(false, this, page);
        page->DataExchange(context);
        page->OnPageShown();
    }
    QWizard::initializePage(id);
}

int CCmnWizardEx::exec()
{
    if (m_fModalRunning)
        return QWizard::exec();
    int result = QDialog::Rejected;
    {
        CCmnBusyCursorSuspension suspension;
        m_fModalRunning = true;
        result = CmnExecDialog(this);
        m_fModalRunning = false;
    }
    if (result == QDialog::Accepted)
    {
        for (int id : m_initializedIds)
        {
            auto* page = dynamic_cast<CCmnWizardPageEx*>(this->page(id));
            if (page && !hasVisitedPage(id))
                page->RestoreInitialValues();
        }
    }
    return result;
}

void CCmnWizardEx::Slot_helpRequested_this()
{
    const int id = currentId();
    if (!m_pageIds.contains(id))
        return;
    if (auto* page = dynamic_cast<CCmnWizardPageEx*>(this->page(id)))
        page->ShowHelp(this);
}

bool CCmnWizardEx::event(QEvent* event)
{
    m_fit.OnEvent(event);
    if (event->type() == QEvent::WhatsThisClicked)
    {
        const QString link = static_cast<QWhatsThisClickedEvent*>(event)->href();
        if (!link.isEmpty())
            CmnShowHelpPageInteractive(this, link);
        return true;
    }
    return QWizard::event(event);
}

// ---- Pages -----------------------------------------------------------------------

CCmnWizardPageEx::CCmnWizardPageEx(QWidget* parent)
    : CCmnWizardPage(parent)
    , m_mainLayout(new QVBoxLayout)
{
}

CCmnWizardPageEx::~CCmnWizardPageEx()
{
    if (!m_mainLayout->parent())
        delete m_mainLayout;
}

void CCmnWizardPageEx::FinishContents()
{
    if (m_mainLayout->parent())
        return;
    // A page that asks for more than the screen leaves scrolls inside the wizard, so
    // that the wizard's buttons stay on the screen; where there is room, it shows whole.
    m_contentsArea = CCmnContentsScrollArea::ForLayout(m_mainLayout, this);
    (new QVBoxLayout(this))->addWidget(m_contentsArea);
}

void CCmnWizardPageEx::OnPageShown()
{
    if (QWizard* w = wizard())
    {
        if (QAbstractButton* help = w->button(QWizard::HelpButton))
            help->setEnabled(HasHelp());
    }
    SetInitialFocus();
}

bool CCmnWizardPageEx::DataExchange(CCmnDataExchange& context)
{
    return CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(context);
}

bool CCmnWizardPageEx::HasHelp()
{
    return !HelpPageName().isEmpty();
}

void CCmnWizardPageEx::ShowHelp(QWidget* parent)
{
    CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(parent);
}

void CCmnWizardPageEx::SetInitialFocus()
{
    CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus();
}

bool CCmnWizardPageEx::validatePage()
{
    CCmnDataExchange context(true, wizard(), this);
    return DataExchange(context);
}

CCmnWizardPanelPage::CCmnWizardPanelPage(QWidget* parent)
    : CCmnWizardPageEx(parent)
{
}

void CCmnWizardPanelPage::SetPanel(CCmnPanel* panel)
{
    m_panelHolder = QSharedPointer<QObject>(panel);
    m_panel = panel;
}

bool CCmnWizardPanelPage::DataExchange(CCmnDataExchange& context)
{
    if (m_panel && !m_panel->DataExchange(context))
        return false;
    return CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(context);
}

bool CCmnWizardPanelPage::HasHelp()
{
    return m_panel && m_panel->HasHelp();
}

void CCmnWizardPanelPage::ShowHelp(QWidget* parent)
{
    if (m_panel)
        m_panel->ShowHelp(parent);
}

void CCmnWizardPanelPage::SetInitialFocus()
{
    if (m_panel)
        m_panel->SetInitialFocus();
}
