#include "common/fieldconfig/CmnRegFindPanel.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "common/fieldconfig/CmnRegIndexPrefix.h"
#include "common/register/CmnReg.h"
#include "common/register/CmnRegIndex.h"
#include "common/register/CmnRegIndexListModel.h"
#include "common/text/CmnString.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnWidget.h"

namespace
{
// A long name, affix included: registries take names of up to about this many
// characters.
constexpr int LongNameChars = 36;

// The list asks for the width a long name needs in its font, so that its first
// width follows the text size; the toolkit's own is a fixed number of pixels, which
// cuts the names at larger text. A width the user gave the list, remembered by the
// splitter it is in, stands.
class CNameListView : public QListView
{
public:
    QSize sizeHint() const override
    {
        QSize size = QListView::sizeHint();
        // The view leaves a margin on either side of a row's text.
        const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
        size.setWidth(LongNameChars * fontMetrics().averageCharWidth() + margins + 2 * frameWidth()
                      + verticalScrollBar()->sizeHint().width());
        return size;
    }
};
} // namespace

CCmnRegFindPanel::CCmnRegFindPanel()
    : m_model(new CCmnRegIndexListModel)
    , m_listView(new CNameListView)
    , m_findEdit(new CCmnLineEdit)
    , m_countLabel(new CCmnLabel)
{
    // The count names the user's terms: plain, so that a tag in a term is not read
    // as formatting.
    m_countLabel->setTextFormat(Qt::PlainText);
    m_listView->setModel(m_model);
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView->setAlternatingRowColors(true);
    // All rows one height: the view lays out and scrolls a list of any length
    // without measuring its rows.
    m_listView->setUniformItemSizes(true);
}

CCmnRegFindPanel::~CCmnRegFindPanel()
{
    if (m_listView)
        m_listView->setModel(nullptr);
    for (QWidget* widget : {static_cast<QWidget*>(m_listView), static_cast<QWidget*>(m_findEdit),
                            static_cast<QWidget*>(m_countLabel), static_cast<QWidget*>(m_titleLabel)})
        if (widget && !widget->parent())
            delete widget;
    // The model detaches from its index as it goes.
    delete m_model;
}

QListView* CCmnRegFindPanel::ListView() const
{
    return m_listView;
}

CCmnLineEdit* CCmnRegFindPanel::FindEdit() const
{
    return m_findEdit;
}

CCmnLabel* CCmnRegFindPanel::CountLabel() const
{
    return m_countLabel;
}

CCmnLabel* CCmnRegFindPanel::TitleLabel() const
{
    return m_titleLabel;
}

CCmnWidget* CCmnRegFindPanel::CreateWidget()
{
    auto* widget = new CCmnWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!m_title.isEmpty())
    {
        m_titleLabel = new CCmnLabel(m_title);
        m_titleLabel->setStyleSheet(QStringLiteral("QLabel { font-size: 20pt; }"));
        layout->addWidget(m_titleLabel);
    }
    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(QObject::tr("Find: ")));
    find->addWidget(m_findEdit, 1);
    layout->addLayout(find);
    layout->addWidget(m_listView, 1);
    layout->addWidget(m_countLabel);
    return widget;
}

void CCmnRegFindPanel::SetIndex(CCmnRegIndex* index)
{
    m_model->SetIndex(index);
    // What was typed was looked up in the old list; left in the box it would seem to
    // filter the new one, which it does not.
    if (m_findEdit && !m_findEdit->text().isEmpty())
    {
        const QSignalBlocker blocker(m_findEdit.data());
        m_findEdit->clear();
    }
}

void CCmnRegFindPanel::SetTerms(const QString& singular, const QString& plural)
{
    m_singular = singular;
    m_plural = plural;
    UpdateCountLabel();
}

void CCmnRegFindPanel::UpdateCountLabel()
{
    if (m_countLabel && m_model)
        m_countLabel->setText(CmnCountWithNoun(m_model->rowCount(), m_singular, m_plural));
}

void CCmnRegFindPanel::SelectRow(int row, bool scroll)
{
    if (row < 0 || !m_listView || row >= m_model->rowCount())
        return;
    const QModelIndex first = m_model->index(row, 0);
    const int columns = static_cast<const QAbstractItemModel*>(m_model)->columnCount();
    const QModelIndex last = m_model->index(row, qMax(0, columns - 1));
    m_listView->selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::Select);
    m_listView->setCurrentIndex(first);
    if (scroll)
        m_listView->scrollTo(first);
}

int CCmnRegFindPanel::SelectionChangedRecNo() const
{
    if (!m_listView || !m_listView->selectionModel())
        return 0;
    const QModelIndexList selected = m_listView->selectionModel()->selectedIndexes();
    return selected.size() == 1 ? m_model->RecNoAt(selected.first().row()) : 0;
}

int CCmnRegFindPanel::SelectRecNo(const CCmnReg* reg, int recNo)
{
    if (!reg || !m_listView)
        return -1;
    const int current = SelectionChangedRecNo();
    if (recNo > 0 && reg->Allocator().IsUsed(recNo))
    {
        if (recNo != current)
            SelectRow(m_model->RowOfRecord(reg, recNo), true);
        return -1;
    }
    if (current > 0)
        return current;
    const int first = m_model->RecNoAt(0);
    if (first > 0)
        SelectRow(0, true);
    return first;
}

int CCmnRegFindPanel::FindText(const QString& text)
{
    if (!m_listView || !m_model->Index())
        return 0;
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return 0;
    const int row = CmnRegIndexPrefixRow(*m_model->Index(), typed);
    if (row >= 0)
        SelectRow(row, true);
    return SelectionChangedRecNo();
}
