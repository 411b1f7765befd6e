#pragma once

#include <QFont>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVector>

class QAbstractItemModel;
class QFontMetrics;
class QListView;

// The delegate of a long list of one-line texts, such as the messages of an import:
// with it the view lays out only the items in sight. Every item is one line high and
// as wide as the widest text, so the view takes one size for all of them instead of
// laying out each; the texts are measured once each, as they come, with the widths
// of their characters. A line break inside a text is shown as a mark, so that no
// part of the text hides below its line.
class CCmnOneLineItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CCmnOneLineItemDelegate(QObject* parent = nullptr);

    // Gives the view this delegate and one size for all its items.
    static void Install(QListView* view);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Measures the rows that came since the last time.
    void MeasureNewRows(const QStyleOptionViewItem& option, const QModelIndex& sample) const;
    // The width of a text in the font of the table of advances; close to what the
    // text takes when drawn, never much less.
    int TextWidth(const QFontMetrics& metrics, const QString& text) const;
    // After a change that is not rows added at the end: everything is measured anew.
    void Forget() const;
    void Watch(const QAbstractItemModel* model) const;

    mutable QPointer<const QAbstractItemModel> m_model;
    mutable QFont m_font;
    mutable QVector<int> m_advances;
    mutable int m_nMeasuredRows = 0;
    mutable int m_nWidest = 0;
    mutable int m_nWidestRow = -1;
};
