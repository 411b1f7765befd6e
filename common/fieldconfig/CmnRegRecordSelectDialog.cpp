#include "common/fieldconfig/CmnRegRecordSelectDialog.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QItemSelectionModel>
#include <QLayout>
#include <QMessageBox>
#include <QStyle>
#include <QVBoxLayout>
#include <QtMath>

#include "common/fieldconfig/CmnRegRecordFieldEditor.h"
#include "common/fieldconfig/CmnRegRecordSelectDialogModel.h"
#include "common/register/CmnReg.h"
#include "common/register/CmnRegFieldRendition.h"
#include "common/widgets/CmnContentsScrollArea.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnElidedLabel.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnListView.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnSplitter.h"
#include "common/widgets/CmnWidget.h"
#include "common/widgets/CmnWidgetHelpers.h"
#include "common/widgets/CmnWindowPlacement.h"

CCmnRegRecordSelectDialog::CCmnRegRecordSelectDialog(const CCmnWindowPlacement& placement, CCmnReg* reg,
                                                     QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
    , CCmnRegRecordFieldsTabOrDialogMixin(false)
    , m_reg(reg)
    , m_listLayout(new QVBoxLayout)
    , m_listView(new CCmnListView(this))
    , m_settingsKey(placement.SettingsKey())
{
    m_listView->SetTypeAhead(true);
    // All rows one height: the view then lays out and scrolls a list of any length
    // without measuring its rows.
    m_listView->setUniformItemSizes(true);
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listLayout->addWidget(m_listView, 1);
    SetInitialFocusWidget(m_listView);
    SetWindowPlacement(placement);
}

CCmnRegRecordSelectDialog::~CCmnRegRecordSelectDialog()
{
    if (m_splitter && !m_settingsKey.isEmpty())
        CmnSaveSplitterState(m_splitter, m_settingsKey + QStringLiteral("/splitterstate"));
    if (!m_listLayout->parent())
        delete m_listLayout;
    m_listView->setModel(nullptr);
    delete m_model;
}

void CCmnRegRecordSelectDialog::SetModel(CCmnRegRecordSelectDialogModel* model)
{
    if (model == m_model)
        return;
    m_listView->setModel(model);
    delete m_model;
    m_model = model;
    if (!model)
        return;
    connect(m_listView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CCmnRegRecordSelectDialog::Slot_currentRowChanged_ListView);
    connect(m_listView, &QAbstractItemView::doubleClicked, this,
            &CCmnRegRecordSelectDialog::Slot_doubleClicked_ListView);
}

void CCmnRegRecordSelectDialog::CreateLayout()
{
    if (m_listLayout->parent())
        return;
    if (!m_sideWidget1 && !m_sideWidget2)
    {
        MainLayout()->addLayout(m_listLayout, 1);
        return;
    }
    m_splitter = new CCmnSplitter(Qt::Horizontal, this);
    m_splitter->addWidget(CmnMakeSplitterPane(m_listLayout, Qt::AlignLeft));
    QWidget* pane = nullptr;
    if (m_sideWidget1 && m_sideWidget2)
    {
        pane = new CCmnWidget;
        auto* box = new QVBoxLayout(pane);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_sideWidget1);
        box->addWidget(m_sideWidget2);
    }
    else
    {
        pane = CmnMakeSplitterPaneForWidget(m_sideWidget1 ? m_sideWidget1 : m_sideWidget2, Qt::AlignRight);
    }
    // The key fields and the photo scroll on a screen too low for them, so that the
    // window's buttons stay on it.
    m_sideArea = new CCmnContentsScrollArea;
    m_sideArea->SetScrollsVerticallyOnly();
    m_sideArea->setWidget(pane);
    m_splitter->addWidget(m_sideArea);
    MainLayout()->addWidget(m_splitter, 1);
    if (!m_settingsKey.isEmpty())
        CmnRestoreSplitterState(m_splitter, m_settingsKey + QStringLiteral("/splitterstate"));
}

int CCmnRegRecordSelectDialog::RecNoAtRow(int row) const
{
    return row < 0 || !m_model ? 0 : m_model->RecNoAt(row);
}

int CCmnRegRecordSelectDialog::RowOfRecNo(int recNo) const
{
    if (!m_model)
        return -1;
    const int row = m_model->RowOfRecord(m_reg, recNo);
    if (row >= 0)
        return row;
    return m_model->rowCount() > 0 ? 0 : -1;
}

void CCmnRegRecordSelectDialog::MakeRowCurrent(int row)
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    m_listView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
    m_listView->scrollTo(index);
}

void CCmnRegRecordSelectDialog::SelectRecNo(int recNo)
{
    if (m_model)
        MakeRowCurrent(m_model->RowOfRecord(m_reg, recNo));
}

void CCmnRegRecordSelectDialog::ShowKeyFields(int recNo)
{
    ShowValues(recNo, m_reg ? m_reg->GetRecord(recNo) : nullptr);
}

void CCmnRegRecordSelectDialog::CurrentRowChanged(int row)
{
    m_nRecNo = RecNoAtRow(row);
}

int CCmnRegRecordSelectDialog::exec()
{
    if (IsModalRunning())
        return CCmnDialogEx::exec();
    SetWhatsThis(m_listView, QStringLiteral("List"));
    return CCmnDialogEx::exec();
}

QSize CCmnRegRecordSelectDialog::OpeningSize(const QSize& room)
{
    const QSize before = size();
    FitTextWidths(room.width());
    // No larger than the texts need: a try with a wider window may have grown it.
    // The dialog's placement then centres it, grown or not, where it was to open. It
    // is as high as the key fields and the photo ask, as far as the room allows: they
    // scroll only where the screen is lower.
    return before.expandedTo(minimumSize()).expandedTo(QSize(0, qMin(sizeHint().height(), room.height())));
}

void CCmnRegRecordSelectDialog::FitTextWidths(int available)
{
    // A register of usual size is measured whole; a very large one by its first rows,
    // so that opening the window stays quick.
    constexpr int MeasuredRows = 2000;
    // No text asks for more than this many average characters: longer ones are cut.
    constexpr int MostCharacters = 50;
    if (!m_model || !m_reg)
        return;
    const int rows = qMin(m_model->rowCount(), MeasuredRows);
    // Measured in the fonts and sizes the window will show.
    ensurePolished();

    // Each widget widened, with the width its texts want.
    QList<QPair<QWidget*, int>> widened;
    // Widths in fractions of a pixel, rounded up: a text laid out in exactly its
    // rounded width may still be cut.
    const QFontMetricsF listMetrics(m_listView->font());
    int names = 0;
    for (int row = 0; row < rows; ++row)
        names = qMax(names, qCeil(listMetrics.horizontalAdvance(m_model->index(row, 0).data().toString())) + 1);
    if (names > 0)
    {
        QStyle* style = m_listView->style();
        // The item's text margins, the view's frame and room for the scroll bar.
        const int textMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_listView) + 1);
        const int extra = textMargins + 2 * m_listView->frameWidth()
                          + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_listView) + 2;
        const int width = qMin(names, qCeil(MostCharacters * listMetrics.averageCharWidth())) + extra;
        if (width > m_listView->minimumSizeHint().width())
            widened.append({m_listView, width});
    }

    for (CCmnRegRecordFieldEditor* editor : Editors())
    {
        CCmnElidedLabel* label = editor->ctrls.elidedLabel;
        if (!label)
            continue;
        const QFontMetricsF metrics(label->font());
        int widest = 0;
        for (int row = 0; row < rows; ++row)
        {
            const CCmnRegFieldRendition rendition =
                m_reg->RenderField(m_model->RecNoAt(row), editor->nFieldId, CmnRegRendition_Text);
            if (!rendition.strText.isEmpty())
                widest = qMax(widest, qCeil(metrics.horizontalAdvance(rendition.strText.left(4 * MostCharacters))) + 1);
        }
        const int width = qMin(widest, qCeil(MostCharacters * metrics.averageCharWidth())) + 2 * label->frameWidth();
        if (width > label->minimumSizeHint().width())
            widened.append({label, width});
    }
    if (widened.isEmpty() || !layout())
        return;

    // As far as the screen allows: on a narrow one each widget gives up a share of
    // what it asked for, down to nothing, so that the window stays on the screen.
    for (int eighths = 8; eighths >= 0; --eighths)
    {
        for (const auto& entry : widened)
        {
            const int base = entry.first->minimumSizeHint().width();
            entry.first->setMinimumWidth(eighths == 0 ? 0 : base + (entry.second - base) * eighths / 8);
        }
        // The splitter hears of its panes' new widths by posted requests, from the
        // key fields up through their scroll area: taken now, so that the window's
        // layout measures them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (m_sideArea)
        {
            m_sideArea->updateGeometry();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        layout()->activate();
        if (layout()->totalMinimumSize().width() <= available)
            break;
    }
}

bool CCmnRegRecordSelectDialog::DataExchange(CCmnDataExchange& context)
{
    if (context.IsLoad())
    {
        MakeRowCurrent(RowOfRecNo(m_nRecNo));
        return CCmnDialogEx::DataExchange(context);
    }
    const QModelIndex current = m_listView->selectionModel() ? m_listView->selectionModel()->currentIndex()
                                                             : QModelIndex();
    CurrentRowChanged(current.isValid() ? current.row() : -1);
    if (m_nRecNo > 0 && m_excludedRecNos.contains(m_nRecNo))
        return CCmnDataExchange::Fail(context,
                                      tr("Sorry, this record cannot be used because %1.").arg(m_exclusionReason),
                                      QString(), QString(), QString(), m_listView);
    return CCmnDialogEx::DataExchange(context);
}

void CCmnRegRecordSelectDialog::Slot_currentRowChanged_ListView(const QModelIndex& current, const QModelIndex&)
{
    if (current.isValid())
        ShowKeyFields(RecNoAtRow(current.row()));
}

void CCmnRegRecordSelectDialog::Slot_doubleClicked_ListView(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    CurrentRowChanged(index.row());
    accept();
}

void CCmnRegRecordSelectDialog::AddContentsAfterButtons(QBoxLayout*)
{
    AddButtons();
}

void CCmnRegRecordSelectDialog::AddButtons()
{
    if (m_moreInfoText.isEmpty() || !ButtonBox())
        return;
    const QString text = m_moreInfoButtonText.isEmpty() ? tr("More Information") : m_moreInfoButtonText;
    auto* button = new CCmnPushButton(text);
    ButtonBox()->addButton(button, QDialogButtonBox::ResetRole);
    connect(button, &QPushButton::clicked, this, &CCmnRegRecordSelectDialog::Slot_clicked_ForMoreInfo);
}

void CCmnRegRecordSelectDialog::Slot_clicked_ForMoreInfo()
{
    CCmnMessageBoxParams params;
    params.flags = 1; // application-modal
    CmnMessageBoxOk(QMessageBox::Information, this, QString(), m_moreInfoText, &params);
}
