/*
 * Lays out registered field editors in a CCmnGridLayoutEx. Items that span the full width come
 * first, then items in side-by-side columns, with each column taking one label grid column and one
 * editor grid column. An item's label stands either beside or above its main element, which is its
 * editor layout or else the first of its editor widgets that is not null. CmnMakeFieldGridLayout
 * works out the row positions and spans, then calls CmnPlaceFieldItem for each item. That call
 * makes the label, sets its buddy, adds a stretch below the last item of a column and sets the
 * What's This help.
 */
#include "common/widgets/CmnFieldGridLayout.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>

#include "common/text/CmnHtml.h"
#include "common/text/CmnHtmlEscape.h"
#include "common/widgets/CmnElidedLabel.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

namespace
{
// Fixed priority: the first pointer in this order that is not null is the main widget. An item
// with none of them gives null.
QWidget* MainWidget(const CCmnRegFieldEditCtrls* item)
{
    // The multi-line editor comes before the two read-only labels.
    const QList<QWidget*> editors = {item->lineEdit,
                                   item->comboBox,
                                   item->checkBox,
                                   item->spinBox,
                                   item->doubleSpinBox,
                                   item->otherEditor,
                                   item->textEdit,
                                   item->renditionLabel,
                                   item->elidedLabel};
    for (QWidget* widget : editors)
        if (widget)
            return widget;
    return nullptr;
}

void AddMainElement(QBoxLayout* box, const CCmnRegFieldEditCtrls* item)
{
    // Uses the same choice as CmnFieldItemMainItem, so an editor layout wins over any widget.
    const CCmnWidgetOrLayout main = CmnFieldItemMainItem(item);
    if (main.layout)
        box->addLayout(main.layout);
    else if (main.widget)
        box->addWidget(main.widget);
}
}

CCmnWidgetOrLayout CmnFieldItemMainItem(const CCmnRegFieldEditCtrls* item)
{
    CCmnWidgetOrLayout main;
    if (!item)
        return main;
    // An editor layout takes precedence over every widget pointer.
    if (item->editorLayout)
        main.layout = item->editorLayout;
    else
        main.widget = MainWidget(item);
    return main;
}

int CmnFieldItemRows(const CCmnRegFieldEditCtrls* item)
{
    // The item must not be null here. A label above adds one row: rowSpan 2 with a label above
    // gives 3.
    return item->rowSpan + (item->fHasLabel && item->fLabelAbove ? 1 : 0);
}

QWidget* CmnFieldItemBuddy(const CCmnRegFieldEditCtrls* item)
{
    if (!item)
        return nullptr;
    if (item->editorLayout)
    {
        // The buddy is the first widget of the editor layout; an empty layout gives no buddy.
        const QList<QWidget*> widgets = CmnLayoutWidgets(item->editorLayout);
        return widgets.isEmpty() ? nullptr : widgets.first();
    }
    return MainWidget(item);
}

CCmnLabel* CmnMakeFieldLabel(const QString& text, bool fBold)
{
    // A plain label gets its editor as buddy, and a label with a buddy reads an
    // ampersand as the mark of its shortcut letter: a field named "Owner & Breeder"
    // would show "Owner  Breeder" with the space underlined. Doubled, it shows as
    // typed.
    QString withColon = text + QLatin1Char(':');
    if (!fBold)
        withColon.replace(QLatin1Char('&'), QLatin1String("&&"));
    QString html = CmnHtmlEscapeChars(withColon.constData(), withColon.size(), false);
    // Bold labels get no buddy (see CmnPlaceFieldItem), which is why their ampersands are left
    // single.
    if (fBold)
        html = CmnHtmlB(html);
    auto* label = new CCmnLabel(html);
    label->setTextFormat(Qt::RichText);
    return label;
}

void CmnPlaceFieldItem(CCmnRegFieldEditCtrls* item, CCmnGridLayoutEx* grid,
                       CCmnTabOrDialogOrPanelOrPageMixin* whatsThisContext, int row, int column, int rows,
                       int columnSpan, bool fLastInColumn)
{
    if (!item || !grid)
        return;

    CCmnLabel* label = nullptr;
    if (item->fHasLabel)
    {
        label = CmnMakeFieldLabel(item->labelText, item->fBoldLabel);
        // Only a non-bold label gets a buddy, which matches the ampersand doubling in
        // CmnMakeFieldLabel.
        if (!item->fBoldLabel)
            if (QWidget* buddy = CmnFieldItemBuddy(item))
                label->setBuddy(buddy);
    }
    // The last item of a column takes the column's spare rows; a stretch below its
    // editor keeps the editor at its natural height, except a multi-line editor,
    // which fills them.
    const bool fStretchBelow = fLastInColumn && !item->textEdit;

    // With the label beside the editor, the label takes one row in column. The editor starts at
    // column + 1 and spans rows rows and columnSpan - 1 columns.
    if (!item->fLabelAbove)
    {
        if (label)
            grid->AddWidget(label, row, column, 1, 1, Qt::AlignTop);
        if (fStretchBelow)
        {
            auto* box = new QVBoxLayout;
            box->setContentsMargins(0, 0, 0, 0);
            AddMainElement(box, item);
            box->addStretch(1);
            grid->AddLayout(box, row, column + 1, rows, columnSpan - 1);
        }
        else
        {
            const CCmnWidgetOrLayout main = CmnFieldItemMainItem(item);
            if (main.layout)
                grid->AddLayout(main.layout, row, column + 1, rows, columnSpan - 1);
            else if (main.widget)
                grid->AddWidget(main.widget, row, column + 1, rows, columnSpan - 1);
        }
    }
    else
    {
        // With the label above, label and editor stack in one box that spans all columnSpan
        // columns and rows rows.
        auto* box = new QVBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        if (label)
            box->addWidget(label);
        AddMainElement(box, item);
        if (fStretchBelow)
            box->addStretch(1);
        grid->AddLayout(box, row, column, rows, columnSpan);
    }

    // Help is set only when the context has a help page name and the item has a key. With an
    // editor layout, every widget in that layout gets the key.
    if (whatsThisContext && !whatsThisContext->HelpPageName().isEmpty() && !item->whatsThisKey.isEmpty())
    {
        if (item->editorLayout)
        {
            for (QWidget* widget : CmnLayoutWidgets(item->editorLayout))
                whatsThisContext->SetWhatsThis(widget, item->whatsThisKey);
        }
        else if (QWidget* widget = MainWidget(item))
        {
            whatsThisContext->SetWhatsThis(widget, item->whatsThisKey);
        }
    }
}

CCmnGridLayoutEx* CmnMakeFieldGridLayout(CCmnTabOrDialogOrPanelOrPageMixin* whatsThisContext,
                                         const QList<CCmnRegFieldEditCtrls*>& spanningItems,
                                         const QList<CCmnRegFieldEditCtrls*>& columnItems)
{
    auto* grid = new CCmnGridLayoutEx;

    int columns = 0;
    // columns is 1 plus the columnBreak of each item after the first; the first item's columnBreak
    // is ignored. For example, breaks 0, 1, 0 give 2 columns.
    if (!columnItems.isEmpty())
    {
        columns = 1;
        for (int i = 1; i < columnItems.size(); ++i)
            columns += columnItems.at(i)->columnBreak;
    }

    int row = 0;
    // Spanning items stack downward from row 0 and cover 2 * columns grid columns.
    for (CCmnRegFieldEditCtrls* item : spanningItems)
    {
        const int rows = CmnFieldItemRows(item);
        // With no column items the span 0 reaches the right edge of the grid.
        CmnPlaceFieldItem(item, grid, whatsThisContext, row, 0, rows, 2 * columns, columnItems.isEmpty());
        row += rows;
    }

    struct CEntry
    {
        CCmnRegFieldEditCtrls* item;
        int rows;
    };
    QList<QList<CEntry>> groups;
    int groupIndex = 0;
    for (int i = 0; i < columnItems.size(); ++i)
    {
        CCmnRegFieldEditCtrls* item = columnItems.at(i);
        if (i > 0)
            groupIndex += item->columnBreak;
        // A break never leaves a column empty: the index only ever reaches the
        // next new group.
        groupIndex = qMin(groupIndex, groups.size());
        if (groupIndex == groups.size())
            groups.append(QList<CEntry>());
        groups[groupIndex].append({item, CmnFieldItemRows(item)});
    }

    // A column's height is the sum of its items' rows. The tallest column decides where all
    // columns end.
    int tallest = 0;
    QList<int> heights;
    for (const QList<CEntry>& group : groups)
    {
        int height = 0;
        for (const CEntry& entry : group)
            height += entry.rows;
        heights.append(height);
        tallest = qMax(tallest, height);
    }

    for (int g = 0; g < groups.size(); ++g)
    {
        int cursor = row;
        const QList<CEntry>& group = groups.at(g);
        for (int k = 0; k < group.size(); ++k)
        {
            const bool fLast = k == group.size() - 1;
            // Only the last item of a column is stretched by the shortfall. With heights 3 and 5,
            // the last item of the first column gets 2 extra rows, so both columns end on the same
            // row. The cursor still advances by the item's own rows.
            const int rows = group.at(k).rows + (fLast ? tallest - heights.at(g) : 0);
            // Column group g uses grid column 2g for labels and 2g + 1 for editors.
            CmnPlaceFieldItem(group.at(k).item, grid, whatsThisContext, cursor, 2 * g, rows, 2, fLast);
            cursor += group.at(k).rows;
        }
    }

    // Only the editor columns stretch, so labels keep their natural width. qMax keeps column 1
    // stretching when there are only spanning items.
    for (int k = 0; k < qMax(columns, 1); ++k)
        grid->setColumnStretch(2 * k + 1, 1);
    return grid;
}
