#include "common/widgets/CmnOneLineItemDelegate.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QListView>

#include <algorithm>

namespace
{
// Characters below this (Latin scripts and their accents as letters of their own) are
// measured one by one from a table; a text with any other is measured as a whole,
// since its characters may join or combine.
constexpr int kTabledChars = 0x300;

const QChar kLineBreakMark(0x21B5);

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
           || c == QChar::ParagraphSeparator;
}
} // namespace

CCmnOneLineItemDelegate::CCmnOneLineItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CCmnOneLineItemDelegate::Install(QListView* view)
{
    view->setItemDelegate(new CCmnOneLineItemDelegate(view));
    view->setUniformItemSizes(true);
}

QString CCmnOneLineItemDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    const QString text =
        value.userType() == QMetaType::QString ? value.toString() : QStyledItemDelegate::displayText(value, locale);
    if (!std::any_of(text.cbegin(), text.cend(), IsLineBreak))
        return text;
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i)
    {
        if (!IsLineBreak(text.at(i)))
        {
            shown += text.at(i);
            continue;
        }
        // A Windows line end is one break.
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        shown += kLineBreakMark;
    }
    return shown;
}

QSize CCmnOneLineItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    MeasureNewRows(option, index);
    const QModelIndex widest =
        m_nWidestRow >= 0 ? index.model()->index(m_nWidestRow, index.column(), index.parent()) : index;
    // The widest item as the style sizes it (its padding, its line height), at least as
    // wide as its text was measured.
    QSize size = QStyledItemDelegate::sizeHint(option, widest);
    const QFontMetrics metrics(option.font);
    const int drawn = metrics.horizontalAdvance(displayText(widest.data(Qt::DisplayRole), option.locale));
    size.setWidth(size.width() + qMax(0, m_nWidest - drawn));
    return size;
}

void CCmnOneLineItemDelegate::MeasureNewRows(const QStyleOptionViewItem& option, const QModelIndex& sample) const
{
    const QAbstractItemModel* model = sample.model();
    if (model != m_model)
    {
        Watch(model);
        Forget();
    }
    if (option.font != m_font || m_advances.isEmpty())
    {
        m_font = option.font;
        const QFontMetrics metrics(m_font);
        m_advances.resize(kTabledChars);
        for (int c = 0; c < kTabledChars; ++c)
            m_advances[c] = metrics.horizontalAdvance(QChar(c));
        Forget();
    }
    const QFontMetrics metrics(m_font);
    const int rows = model->rowCount(sample.parent());
    for (int row = m_nMeasuredRows; row < rows; ++row)
    {
        const QModelIndex index = model->index(row, sample.column(), sample.parent());
        const int width = TextWidth(metrics, displayText(index.data(Qt::DisplayRole), option.locale));
        if (width > m_nWidest || m_nWidestRow < 0)
        {
            m_nWidest = width;
            m_nWidestRow = row;
        }
    }
    m_nMeasuredRows = rows;
}

int CCmnOneLineItemDelegate::TextWidth(const QFontMetrics& metrics, const QString& text) const
{
    int width = 0;
    for (const QChar c : text)
    {
        if (c.unicode() >= kTabledChars)
            return metrics.horizontalAdvance(text);
        width += m_advances.at(c.unicode());
    }
    return width;
}

void CCmnOneLineItemDelegate::Forget() const
{
    m_nMeasuredRows = 0;
    m_nWidest = 0;
    m_nWidestRow = -1;
}

void CCmnOneLineItemDelegate::Watch(const QAbstractItemModel* model) const
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (!model)
        return;
    // Rows added at the end are measured when they are next asked for; any other
    // change may have taken the widest text away.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int) {
        if (first < m_nMeasuredRows)
            Forget();
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { Forget(); });
    connect(model, &QAbstractItemModel::rowsMoved, this, [this] { Forget(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { Forget(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { Forget(); });
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { Forget(); });
}
