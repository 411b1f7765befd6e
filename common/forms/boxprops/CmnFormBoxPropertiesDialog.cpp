#include "common/forms/boxprops/CmnFormBoxPropertiesDialog.h"

#include <QStyle>
#include <QVBoxLayout>

#include "common/widgets/CmnContentsScrollArea.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnScreen.h"

CCmnFormBoxPropertiesDialog::CCmnFormBoxPropertiesDialog(QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
    , m_panel(new CCmnFormBoxPropertiesPanel(this, this))
{
    auto* contents = new QWidget;
    m_contentsLayout = new QVBoxLayout(contents);
    m_contentsLayout->setContentsMargins(0, 0, 0, 0);
    m_contentsLayout->addLayout(m_panel->GridLayout(), 0);
    m_scrollArea = new CCmnContentsScrollArea(this);
    m_scrollArea->setWidget(contents);
    MainLayout()->addWidget(m_scrollArea, 1);
}

void CCmnFormBoxPropertiesDialog::AddPictureCtrl(const QString& title, const CCmnGridCell& cell)
{
    m_panel->AddPictureCtrl(title, cell);
}

void CCmnFormBoxPropertiesDialog::AddTextCtrl(const QString& title, int minimumLines, bool fHtmlCheckBox,
                                              const CCmnGridCell& cell)
{
    m_panel->AddTextCtrl(title, minimumLines, fHtmlCheckBox, cell);
}

int CCmnFormBoxPropertiesDialog::exec()
{
    if (IsModalRunning())
        return CCmnDialogEx::exec();
    m_panel->SetReady();
    // Spare height goes below the editors, unless a text or picture can use it.
    if (!m_fStretchAdded && !m_panel->HasGrowingRow())
        m_contentsLayout->addStretch(1);
    m_fStretchAdded = true;
    return CCmnDialogEx::exec();
}

QSize CCmnFormBoxPropertiesDialog::OpeningSize(const QSize& room)
{
    // The scroll area does not pass on that its rows changed: its size hint is asked
    // for afresh.
    m_contentsLayout->activate();
    m_scrollArea->updateGeometry();
    if (layout())
    {
        layout()->invalidate();
        layout()->activate();
    }
    // A scroll bar along one side takes room from the other. Always sized here: the
    // window system's own first size keeps a window within two thirds of the screen,
    // which would bring scroll bars where there is room.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollArea);
    const QSize size = CmnSizeInsideRoom(sizeHint(), room, bar);
    return size.isValid() ? size : CCmnDialogEx::OpeningSize(room);
}

bool CCmnFormBoxPropertiesDialog::DataExchange(CCmnDataExchange& context)
{
    if (!m_panel->DataExchange(context))
        return false;
    return CCmnDialogEx::DataExchange(context);
}
