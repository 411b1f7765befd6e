#pragma once

#include <QList>
#include <QString>

#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnRegFieldEditCtrls.h"

class CCmnGridLayoutEx;
class CCmnLabel;
class CCmnTabOrDialogOrPanelOrPageMixin;

// The form builder: the field editors of a record as rows of label and editor.
// The spanning items are stacked at the top over all columns; the column items
// fill one or more columns (a column break starts the next one), each column a
// label column and a stretching editor column, all columns ending on the same row.
CCmnGridLayoutEx* CmnMakeFieldGridLayout(CCmnTabOrDialogOrPanelOrPageMixin* whatsThisContext,
                                         const QList<CCmnRegFieldEditCtrls*>& spanningItems,
                                         const QList<CCmnRegFieldEditCtrls*>& columnItems);
// Places one item at (row, column) over the rows; the last item of a column gets
// a trailing stretch below its editor (unless it is a multi-line editor).
void CmnPlaceFieldItem(CCmnRegFieldEditCtrls* item, CCmnGridLayoutEx* grid,
                       CCmnTabOrDialogOrPanelOrPageMixin* whatsThisContext, int row, int column, int rows,
                       int columnSpan, bool fLastInColumn);
// The escaped text followed by ":", bold when asked, as rich text.
CCmnLabel* CmnMakeFieldLabel(const QString& text, bool fBold);
// The widget a label of the item is a buddy of, or null.
QWidget* CmnFieldItemBuddy(const CCmnRegFieldEditCtrls* item);
// (null, editor layout) when the item has one, else (main widget, null).
CCmnWidgetOrLayout CmnFieldItemMainItem(const CCmnRegFieldEditCtrls* item);
// The row span, plus one for a label placed above.
int CmnFieldItemRows(const CCmnRegFieldEditCtrls* item);
