// Layout builders, the grid with its free-cell bookkeeping, splitter panes and
// the form builder of record fields.
#include "support/VorlinTestUi.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

#include "common/text/CmnHelp.h"
#include "common/widgets/CmnFieldGridLayout.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "common/widgets/CmnWidget.h"

// QMargins must be registered as a metatype before splitterPanes_data can declare a QMargins
// column and splitterPanes can fetch it with QFETCH.
Q_DECLARE_METATYPE(QMargins)

namespace
{
// Where an item sits in a grid. The defaults (row and column -1, spans 0) are what PlaceOf returns
// for an item it cannot find, so a missing item fails any comparison with a real place.
struct CPlace
{
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    // Compares all four fields, so that QCOMPARE can check a whole place at once.
    bool operator==(const CPlace& o) const
    {
        return row == o.row && column == o.column && rowSpan == o.rowSpan && columnSpan == o.columnSpan;
    }
};

// QGridLayout reports positions by index, not by item, so this walks every index and asks for the
// position of the one holding the item. A null item or one not in the grid leaves the default
// place.
CPlace PlaceOf(QGridLayout* grid, QLayoutItem* item)
{
    CPlace p;
    for (int i = 0; i < grid->count(); ++i)
        if (grid->itemAt(i) == item)
            grid->getItemPosition(i, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
    return p;
}

// The grid item that holds the widget, directly or inside a nested layout.
QLayoutItem* GridItemOf(QGridLayout* grid, QWidget* widget)
{
    // Goes through the grid's own items and, for a nested layout, through the widgets
    // CmnLayoutWidgets finds inside it, so an editor boxed with a stretch still maps to the grid
    // item of its box. Gives null when nothing holds the widget.
    for (int i = 0; i < grid->count(); ++i)
    {
        QLayoutItem* item = grid->itemAt(i);
        if (item->widget() == widget || (item->layout() && CmnLayoutWidgets(item->layout()).contains(widget)))
            return item;
    }
    return nullptr;
}

// Matches on part of the text, because field labels carry a trailing colon and may be wrapped in
// bold markup. For example, "ID" matches "<b>ID:</b>". Also looks one layout deep, where a label
// set above its editor shares a box with it.
CCmnLabel* LabelOf(QGridLayout* grid, const QString& text)
{
    for (int i = 0; i < grid->count(); ++i)
    {
        auto* label = qobject_cast<CCmnLabel*>(grid->itemAt(i)->widget());
        if (label && label->text().contains(text))
            return label;
        if (QLayout* nested = grid->itemAt(i)->layout())
            for (QWidget* w : CmnLayoutWidgets(nested))
                if (auto* l = qobject_cast<CCmnLabel*>(w); l && l->text().contains(text))
                    return l;
    }
    return nullptr;
}

// An empty concrete page, so the form builder has a context that can carry a help page name and
// record What's This use.
class CPage : public CCmnTabOrDialogOrPanelOrPageMixin
{
};
}

class CCmnLayoutUiTest : public QObject
{
    Q_OBJECT
private slots:
    void emptyVerticalWithoutMargins();
    void modifiers();
    void finishingFlags();
    void listForms();
    void groupBoxes();
    void layoutWidgets();
    void itemAddTo();
    void nextFreeCellByRows();
    void nextFreeCellByColumns();
    void explicitCellLeavesGap();
    void lastRowAndColumn();
    void stretches();
    void splitterPanes_data();
    void splitterPanes();
    void fieldLabel();
    void formColumns();
    void formFirstBreakIgnored();
    void formSpanningOnly();
    void formEmpty();
    void formLabelAbove();
    void formBuddies();
    void formMultilineLast();
    void formWhatsThis();
};

// Null pointers and an empty CCmnLayoutItem add nothing, so the box stays empty.
void CCmnLayoutUiTest::emptyVerticalWithoutMargins()
{
    QBoxLayout* box = CmnMakeBoxLayout(10, nullptr, CCmnLayoutItem(), nullptr);
    QVERIFY(qobject_cast<QVBoxLayout*>(box));
    QCOMPARE(box->count(), 0);
    QCOMPARE(box->contentsMargins(), QMargins(0, 0, 0, 0));
    // The box was never set on a widget and has no parent, so the test owns it and must delete it.
    delete box;
}

void CCmnLayoutUiTest::modifiers()
{
    QWidget parent;
    auto* a = new QLabel(&parent);
    auto* b = new QLabel(&parent);
    auto* nested = new QHBoxLayout;
    auto* c = new QLabel(&parent);
    // An empty item between a modifier and its widget is dropped first.
    QBoxLayout* box = CmnMakeBoxLayout(1, CCmnLayoutItem::Modifier(2, Qt::AlignRight), nullptr, a, b,
                                       CCmnLayoutItem::Modifier(3, Qt::AlignRight), nested, c,
                                       CCmnLayoutItem::Modifier(9));
    parent.setLayout(box);
    // Trace: Modifier(2, right) waits past the nullptr and lands on a. b is plain. Modifier(3,
    // right) lands on nested. The trailing Modifier(9) has nothing after it and adds no item, so
    // the four items are a, b, nested and c.
    QCOMPARE(box->count(), 4);
    QCOMPARE(box->stretch(0), 2);
    QCOMPARE(box->itemAt(0)->alignment(), Qt::Alignment(Qt::AlignRight));
    QCOMPARE(box->stretch(1), 0);
    QCOMPARE(box->itemAt(1)->alignment(), Qt::Alignment());
    QCOMPARE(box->stretch(2), 3);
    QCOMPARE(box->itemAt(2)->layout(), nested);
    // A modifier gives a nested layout its stretch but not its alignment.
    QCOMPARE(box->itemAt(2)->alignment(), Qt::Alignment());
    QCOMPARE(box->stretch(3), 0);

    // In the list form an empty item clears a pending modifier.
    QWidget other;
    auto* d = new QLabel(&other);
    // Here the empty item sits between Modifier(5) and d, so d gets stretch 0. In the variadic
    // call above, a nullptr in the same spot is simply skipped.
    QBoxLayout* list = CmnMakeBoxLayoutFromItems(2, {CCmnLayoutItem::Modifier(5), CCmnLayoutItem(), d});
    other.setLayout(list);
    QCOMPARE(list->stretch(0), 0);
}

void CCmnLayoutUiTest::finishingFlags()
{
    QWidget parent;
    auto* a = new QLabel(&parent);
    QBoxLayout* box = CmnMakeBoxLayout(25, a);
    parent.setLayout(box);
    QVERIFY(qobject_cast<QHBoxLayout*>(box));
    QCOMPARE(box->contentsMargins(), QMargins(0, 0, 0, 0));
    // With flags 25 the box is horizontal and margin-free, and it gets one filler widget after a.
    // The filler's Minimum policies let it grow to take spare room.
    QCOMPARE(box->count(), 2);
    auto* filler = qobject_cast<CCmnWidget*>(box->itemAt(1)->widget());
    QVERIFY(filler);
    QCOMPARE(filler->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(filler->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);

    QWidget second;
    QBoxLayout* both = CmnMakeBoxLayout(2 | 4 | 16, new QLabel(&second));
    second.setLayout(both);
    // This flag combination gives three items: the label, a stretch of factor 1, and then the
    // filler widget.
    QCOMPARE(both->count(), 3);
    QVERIFY(both->itemAt(1)->spacerItem());
    QVERIFY(both->itemAt(2)->widget()); // the filler follows the stretch
    QCOMPARE(both->stretch(1), 1);
}

void CCmnLayoutUiTest::listForms()
{
    QWidget parent;
    auto* a = new QLabel(&parent);
    auto* b = new QLabel(&parent);
    auto* nested = new QVBoxLayout;
    QBoxLayout* box = CmnMakeBoxLayoutFromList(5, {{a, nullptr}, {nullptr, nested}, {nullptr, nullptr}, {b, nested}});
    parent.setLayout(box);
    // The {nullptr, nullptr} pair adds nothing. From {b, nested} only b is added. The fourth item
    // is a trailing spacer that this flag value adds.
    QCOMPARE(box->count(), 4);
    QCOMPARE(box->itemAt(0)->widget(), a);
    QCOMPARE(box->itemAt(1)->layout(), nested);
    QCOMPARE(box->itemAt(2)->widget(), b);
    QVERIFY(box->itemAt(3)->spacerItem());

    QWidget other;
    QBoxLayout* widgets = CmnMakeBoxLayoutFromWidgets(2, {new QLabel(&other), nullptr, new QLabel(&other)});
    other.setLayout(widgets);
    // The nullptr in the widget list is skipped, which leaves two labels.
    QCOMPARE(widgets->count(), 2);
    CmnBoxLayoutAddWidgets(widgets, {new QLabel(&other)});
    CmnBoxLayoutAddItems(widgets, CCmnLayoutItem::Modifier(4), new QLabel(&other));
    // One label is added by CmnBoxLayoutAddWidgets, and one by CmnBoxLayoutAddItems with the
    // pending Modifier(4). That gives a count of 4, with stretch 4 on index 3.
    QCOMPARE(widgets->count(), 4);
    QCOMPARE(widgets->stretch(3), 4);
}

void CCmnLayoutUiTest::groupBoxes()
{
    QWidget parent;
    auto* widget = new QLabel(&parent);
    auto* layout = new QHBoxLayout;
    // When an item has both a widget and a layout, only the widget goes into the group box's own
    // layout, and that layout has zero margins.
    CCmnGroupBox* group = CmnWrapInGroupBox(CCmnLayoutItem(widget, layout), QStringLiteral("Margins"), &parent);
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Margins"));
    QCOMPARE(group->parentWidget(), &parent);
    QCOMPARE(CmnLayoutWidgets(group->layout()), QList<QWidget*>{widget});
    QCOMPARE(group->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    // The item's layout part was not taken by the group box, so it has no owner left and the test
    // deletes it.
    delete layout;

    auto* own = new QVBoxLayout;
    CCmnGroupBox* second = CmnWrapInGroupBox(own, QStringLiteral("Page"), &parent);
    // A bare layout is adopted as the group box's layout itself, not wrapped again.
    QCOMPARE(second->layout(), own);
    // An empty item or a modifier alone gives no group box at all.
    QVERIFY(!CmnWrapInGroupBox(CCmnLayoutItem(), QStringLiteral("x")));
    QVERIFY(!CmnWrapInGroupBox(CCmnLayoutItem::Modifier(1), QStringLiteral("x")));
}

void CCmnLayoutUiTest::layoutWidgets()
{
    QWidget parent;
    auto* grid = new QGridLayout(&parent);
    auto* label = new QLabel;
    auto* nested = new QVBoxLayout;
    auto* one = new QRadioButton;
    auto* two = new QRadioButton;
    nested->addWidget(one);
    nested->addStretch();
    nested->addWidget(two);
    grid->addWidget(label, 0, 0);
    grid->addLayout(nested, 0, 1);
    // The list follows layout order and descends into the nested box. The stretch between the two
    // radio buttons is not a widget, so it is left out.
    QCOMPARE(CmnLayoutWidgets(grid), (QList<QWidget*>{label, one, two}));
    // A null layout gives an empty list rather than failing.
    QVERIFY(CmnLayoutWidgets(nullptr).isEmpty());
}

void CCmnLayoutUiTest::itemAddTo()
{
    QWidget parent;
    auto* box = new QHBoxLayout(&parent);
    auto* label = new QLabel;
    auto* nested = new QVBoxLayout;
    CCmnLayoutItem(label).AddTo(box, 2, Qt::AlignLeft);
    CCmnLayoutItem(nested).AddTo(box, qMakePair(3, int(Qt::AlignRight)));
    CCmnLayoutItem().AddTo(box);
    // AddTo with the (stretch, alignment) pair gives the nested layout stretch 3 but no alignment.
    // The empty item adds nothing, so the count stays 2.
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->stretch(0), 2);
    QCOMPARE(box->itemAt(0)->alignment(), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(box->stretch(1), 3);
    QCOMPARE(box->itemAt(1)->alignment(), Qt::Alignment());

    QWidget other;
    auto* grid = new QGridLayout(&other);
    auto* a = new QLabel;
    auto* b = new QLabel;
    CCmnLayoutItem(a).AddTo(grid, 1, 2);
    CCmnLayoutItem(b).AddTo(grid, 0, 0, 2, 3, Qt::AlignTop);
    // Without spans, AddTo places a widget in a single 1×1 cell.
    QCOMPARE(PlaceOf(grid, grid->itemAt(0)), (CPlace{1, 2, 1, 1}));
    QCOMPARE(PlaceOf(grid, grid->itemAt(1)), (CPlace{0, 0, 2, 3}));
}

void CCmnLayoutUiTest::nextFreeCellByRows()
{
    QWidget parent;
    auto* grid = new CCmnGridLayoutEx(&parent);
    // Wrap count 3, filled by rows: each free cell is taken left to right, and after three columns
    // it moves to the next row.
    grid->m_nWrapCount = 3;
    grid->m_fFillByRows = true;
    QList<QLabel*> labels;
    for (int i = 0; i < 4; ++i)
    {
        labels.append(new QLabel);
        grid->AddWidget(labels.last(), -1, -1);
    }
    QCOMPARE(PlaceOf(grid, grid->itemAt(0)), (CPlace{0, 0, 1, 1}));
    QCOMPARE(PlaceOf(grid, grid->itemAt(1)), (CPlace{0, 1, 1, 1}));
    QCOMPARE(PlaceOf(grid, grid->itemAt(2)), (CPlace{0, 2, 1, 1}));
    // The fourth label wraps to the start of row 1.
    QCOMPARE(PlaceOf(grid, grid->itemAt(3)), (CPlace{1, 0, 1, 1}));
    grid->AddWidget(nullptr, -1, -1);
    grid->AddLayout(nullptr, 0, 0);
    // A null widget or layout is ignored and adds no item.
    QCOMPARE(grid->count(), 4);
}

void CCmnLayoutUiTest::nextFreeCellByColumns()
{
    QWidget parent;
    auto* grid = new CCmnGridLayoutEx(&parent);
    // Filled by columns with wrap count 2, cells go down first: (0,0), then (1,0), then (0,1).
    grid->m_nWrapCount = 2;
    grid->m_fFillByRows = false;
    for (int i = 0; i < 3; ++i)
        grid->AddLayout(new QHBoxLayout, -1, 0);
    QCOMPARE(PlaceOf(grid, grid->itemAt(0)), (CPlace{0, 0, 1, 1}));
    QCOMPARE(PlaceOf(grid, grid->itemAt(1)), (CPlace{1, 0, 1, 1}));
    QCOMPARE(PlaceOf(grid, grid->itemAt(2)), (CPlace{0, 1, 1, 1}));
}

void CCmnLayoutUiTest::explicitCellLeavesGap()
{
    QWidget parent;
    auto* grid = new CCmnGridLayoutEx(&parent);
    grid->m_nWrapCount = 3;
    grid->AddWidget(new QLabel, 0, 1, 1, 2);
    // The explicit span marks both cells it covers, (0,1) and (0,2). It leaves (0,0) free.
    QVERIFY(grid->IsOccupied(0, 1) && grid->IsOccupied(0, 2) && !grid->IsOccupied(0, 0));
    grid->AddWidget(new QLabel, -1, -1);
    grid->AddWidget(new QLabel, -1, -1);
    // The free-cell search fills the gap at (0,0) first. Since row 0 is then full at wrap count 3,
    // the next label goes to (1,0).
    QCOMPARE(PlaceOf(grid, grid->itemAt(1)), (CPlace{0, 0, 1, 1}));
    QCOMPARE(PlaceOf(grid, grid->itemAt(2)), (CPlace{1, 0, 1, 1}));
}

void CCmnLayoutUiTest::lastRowAndColumn()
{
    QWidget parent;
    auto* grid = new CCmnGridLayoutEx(&parent);
    // An empty grid reports -1 for both its last row and last column.
    QCOMPARE(grid->LastRow(), -1);
    QCOMPARE(grid->LastColumn(), -1);
    grid->AddWidget(new QLabel, 2, 1, 3, 2);
    // Row 2 with row span 3 covers rows 2 to 4. Column 1 with column span 2 covers columns 1 and
    // 2.
    QCOMPARE(grid->LastRow(), 4);
    QCOMPARE(grid->LastOccupiedRow(), 4);
    QCOMPARE(grid->LastColumn(), 2);
    // A span reaching the right edge marks nothing.
    grid->AddWidget(new QLabel, 7, 0, 1, -1);
    // Column span -1 reaches the right edge, so the label at row 7 marks no cell and LastRow stays
    // 4.
    QCOMPARE(grid->LastRow(), 4);
    grid->MarkOccupied(9, 9, 1, 1);
    // MarkOccupied on its own, with no item, also moves the last row.
    QCOMPARE(grid->LastRow(), 9);
}

void CCmnLayoutUiTest::stretches()
{
    QWidget parent;
    auto* grid = new CCmnGridLayoutEx(&parent);
    grid->AddWidget(new QLabel, 3, 3);
    // The arguments are first index, count and stretch. Rows 1 and 2 get 5, and columns 0 to 2 get
    // 7. Rows 0 and 3 and column 3 keep 0.
    grid->SetRowStretches(1, 2, 5);
    grid->SetColumnStretches(0, 3, 7);
    QCOMPARE(grid->rowStretch(0), 0);
    QCOMPARE(grid->rowStretch(1), 5);
    QCOMPARE(grid->rowStretch(2), 5);
    QCOMPARE(grid->rowStretch(3), 0);
    QCOMPARE(grid->columnStretch(2), 7);
    QCOMPARE(grid->columnStretch(3), 0);
}

void CCmnLayoutUiTest::splitterPanes_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QMargins>("margins");
    // Only the edge opposite the given side gets a margin of 5, and the others become 0. A left
    // pane, for example, keeps 5 on its right.
    QTest::newRow("left") << int(Qt::AlignLeft) << QMargins(0, 0, 5, 0);
    QTest::newRow("right") << int(Qt::AlignRight) << QMargins(5, 0, 0, 0);
    QTest::newRow("top") << int(Qt::AlignTop) << QMargins(0, 0, 0, 5);
    QTest::newRow("bottom") << int(Qt::AlignBottom) << QMargins(0, 5, 0, 0);
    // A side that is not one edge leaves the layout's margins as they were, at 11.
    QTest::newRow("other") << int(Qt::AlignCenter) << QMargins(11, 11, 11, 11);
}

void CCmnLayoutUiTest::splitterPanes()
{
    QFETCH(int, side);
    QFETCH(QMargins, margins);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(11, 11, 11, 11);
    CCmnWidget* pane = CmnMakeSplitterPane(layout, Qt::Alignment(side));
    QCOMPARE(pane->layout(), layout);
    // The pane is made without a parent, so the test deletes it itself.
    QVERIFY(!pane->parentWidget());
    QCOMPARE(layout->contentsMargins(), margins);
    delete pane;

    auto* list = new QLabel;
    CCmnWidget* widgetPane = CmnMakeSplitterPaneForWidget(list, Qt::Alignment(side));
    QCOMPARE(CmnLayoutWidgets(widgetPane->layout()), QList<QWidget*>{list});
    delete widgetPane;
}

void CCmnLayoutUiTest::fieldLabel()
{
    CCmnLabel* plain = CmnMakeFieldLabel(QStringLiteral("Owner <& Co>"), false);
    // The plain label escapes <, > and &, doubles the ampersand and appends a colon. In the bold
    // form the ampersand is escaped once and not doubled.
    QCOMPARE(plain->text(), QStringLiteral("Owner &lt;&amp;&amp; Co&gt;:"));
    QCOMPARE(plain->textFormat(), Qt::RichText);
    QVERIFY(!plain->parentWidget());
    CCmnLabel* bold = CmnMakeFieldLabel(QStringLiteral("R&D"), true);
    QCOMPARE(bold->text(), QStringLiteral("<b>R&amp;D:</b>"));
    delete plain;
    delete bold;

    // With its editor as buddy, a plain label shows an ampersand as typed, drawn
    // exactly as the same text in a label that has no shortcut.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    CCmnLabel* label = CmnMakeFieldLabel(QStringLiteral("Owner & Breeder"), false);
    auto* editor = new QLineEdit;
    label->setBuddy(editor);
    auto* expected = new QLabel(QStringLiteral("Owner &amp; Breeder:"));
    expected->setTextFormat(Qt::RichText);
    layout->addWidget(label);
    layout->addWidget(expected);
    layout->addWidget(editor);
    // Showing the window polishes both labels. Fixing both to the same size hint then lets their
    // grabbed images be compared pixel for pixel.
    window.show();
    label->setFixedSize(expected->sizeHint());
    expected->setFixedSize(expected->sizeHint());
    QCOMPARE(label->grab().toImage(), expected->grab().toImage());
}

void CCmnLayoutUiTest::formColumns()
{
    QWidget parent;
    auto* a = new QLineEdit;
    auto* b = new QSpinBox;
    auto* c = new QLineEdit;
    CCmnRegFieldEditCtrls one, two, three;
    one.labelText = QStringLiteral("Name");
    one.fHasLabel = true;
    one.lineEdit = a;
    two.labelText = QStringLiteral("Litter");
    two.fHasLabel = true;
    two.spinBox = b;
    three.labelText = QStringLiteral("Colour");
    three.fHasLabel = true;
    three.lineEdit = c;
    three.columnBreak = 1;
    // The break on the third item starts a second label and editor column pair at columns 2 and 3.
    // The first two items fill rows 0 and 1 of columns 0 and 1.
    CCmnGridLayoutEx* grid = CmnMakeFieldGridLayout(nullptr, {}, {&one, &two, &three});
    parent.setLayout(grid);
    QCOMPARE(PlaceOf(grid, GridItemOf(grid, LabelOf(grid, QStringLiteral("Name")))), (CPlace{0, 0, 1, 1}));
    QCOMPARE(PlaceOf(grid, GridItemOf(grid, a)), (CPlace{0, 1, 1, 1}));
    QCOMPARE(PlaceOf(grid, GridItemOf(grid, b)), (CPlace{1, 1, 1, 1}));
    QCOMPARE(PlaceOf(grid, GridItemOf(grid, LabelOf(grid, QStringLiteral("Colour")))), (CPlace{0, 2, 1, 1}));
    // Alone in its column, the third item is given the rows of the first two.
    QCOMPARE(PlaceOf(grid, GridItemOf(grid, c)), (CPlace{0, 3, 2, 1}));
    // The last of a column sits in a box with a stretch below it.
    QVERIFY(GridItemOf(grid, b)->layout());
    QVERIFY(!GridItemOf(grid, a)->layout());
    // Editor columns get stretch 1, and label columns get 0.
    QCOMPARE(grid->columnStretch(0), 0);
    QCOMPARE(grid->columnStretch(1), 1);
    QCOMPARE(grid->columnStretch(2), 0);
    QCOMPARE(grid->columnStretch(3), 1);
}

void CCmnLayoutUiTest::formFirstBreakIgnored()
{
    QWidget parent;
    CCmnRegFieldEditCtrls one, two;
    one.columnBreak = 1;
    one.lineEdit = new QLineEdit;
    two.lineEdit = new QLineEdit;
    CCmnGridLayoutEx* grid = CmnMakeFieldGridLayout(nullptr, {}, {&one, &two});
    parent.setLayout(grid);
    // A break on the very first item starts no new pair, so the grid keeps only a label column and
    // an editor column.
    QCOMPARE(PlaceOf(grid, GridItemOf(grid, one.lineEdit)).column, 1);
    QCOMPARE(PlaceOf(grid, GridItemOf(grid, two.lineEdit)), (CPlace{1, 1, 1, 1}));
    QCOMPARE(grid->columnCount(), 2); // no empty first column
}

void CCmnLayoutUiTest::formSpanningOnly()
{
    QWidget parent;
    CCmnRegFieldEditCtrls top, second;
    top.fHasLabel = true;
    top.labelText = QStringLiteral("Title");
    top.lineEdit = new QLineEdit;
    second.lineEdit = new QLineEdit;
    second.rowSpan = 2;
    CCmnGridLayoutEx* grid = CmnMakeFieldGridLayout(nullptr, {&top, &second}, {});
    parent.setLayout(grid);
    // Span 0 reaches the right edge; every spanning item counts as the last.
    const CPlace first = PlaceOf(grid, GridItemOf(grid, top.lineEdit));
    QCOMPARE(first.row, 0);
    QCOMPARE(first.column, 1);
    // The second item starts on the next row, with its own row span of 2.
    QCOMPARE(PlaceOf(grid, GridItemOf(grid, second.lineEdit)).row, 1);
    QCOMPARE(PlaceOf(grid, GridItemOf(grid, second.lineEdit)).rowSpan, 2);
    QVERIFY(GridItemOf(grid, top.lineEdit)->layout());
    QCOMPARE(grid->columnStretch(1), 1);
}

void CCmnLayoutUiTest::formEmpty()
{
    QWidget parent;
    CCmnGridLayoutEx* grid = CmnMakeFieldGridLayout(nullptr, {}, {});
    parent.setLayout(grid);
    // With no items the grid stays empty, but the editor column still gets its stretch.
    QCOMPARE(grid->count(), 0);
    QCOMPARE(grid->columnStretch(1), 1);
}

void CCmnLayoutUiTest::formLabelAbove()
{
    QWidget parent;
    CCmnRegFieldEditCtrls notes, after;
    notes.fHasLabel = true;
    notes.labelText = QStringLiteral("Notes");
    notes.fLabelAbove = true;
    notes.rowSpan = 3;
    notes.lineEdit = new QLineEdit;
    after.lineEdit = new QLineEdit;
    // The label above adds one row to the row span: 3 + 1 = 4.
    QCOMPARE(CmnFieldItemRows(&notes), 4);
    CCmnGridLayoutEx* grid = CmnMakeFieldGridLayout(nullptr, {}, {&notes, &after});
    parent.setLayout(grid);
    QLayoutItem* item = GridItemOf(grid, notes.lineEdit);
    QVERIFY(item->layout());
    // The label and editor share one box. The box spans all 4 rows and both the label and editor
    // columns, so the next item starts at row 4.
    QCOMPARE(PlaceOf(grid, item), (CPlace{0, 0, 4, 2}));
    QCOMPARE(CmnLayoutWidgets(item->layout()).first(), LabelOf(grid, QStringLiteral("Notes")));
    QCOMPARE(PlaceOf(grid, GridItemOf(grid, after.lineEdit)).row, 4);
}

void CCmnLayoutUiTest::formBuddies()
{
    QWidget parent;
    CCmnRegFieldEditCtrls edit, shown, radios, emptyRadios;
    edit.fHasLabel = true;
    edit.labelText = QStringLiteral("Name");
    edit.lineEdit = new QLineEdit;
    shown.fHasLabel = true;
    shown.fBoldLabel = true;
    shown.labelText = QStringLiteral("ID");
    shown.renditionLabel = new QLabel;
    radios.fHasLabel = true;
    radios.labelText = QStringLiteral("Sex");
    auto* box = new QVBoxLayout;
    auto* male = new QRadioButton;
    box->addWidget(male);
    box->addWidget(new QRadioButton);
    radios.editorLayout = box;
    emptyRadios.fHasLabel = true;
    emptyRadios.labelText = QStringLiteral("Nothing");
    emptyRadios.editorLayout = new QVBoxLayout;
    // For an editor layout, the buddy is its first widget, and the main item is the layout, not a
    // widget.
    QCOMPARE(CmnFieldItemBuddy(&radios), male);
    QCOMPARE(CmnFieldItemMainItem(&radios).layout, box);
    QVERIFY(!CmnFieldItemMainItem(&radios).widget);
    CCmnGridLayoutEx* grid = CmnMakeFieldGridLayout(nullptr, {}, {&edit, &shown, &radios, &emptyRadios});
    parent.setLayout(grid);
    QCOMPARE(LabelOf(grid, QStringLiteral("Name"))->buddy(), edit.lineEdit);
    // A read-only rendition label is not a buddy, and an empty editor layout offers none.
    QVERIFY(!LabelOf(grid, QStringLiteral("ID"))->buddy());
    QCOMPARE(LabelOf(grid, QStringLiteral("Sex"))->buddy(), male);
    QVERIFY(!LabelOf(grid, QStringLiteral("Nothing"))->buddy());
    QCOMPARE(LabelOf(grid, QStringLiteral("Name"))->alignment() & Qt::AlignTop, 0); // label text alignment untouched
    // Top alignment is set on the grid item that holds the label, not on the label's text.
    QCOMPARE(grid->itemAt(0)->alignment(), Qt::Alignment(Qt::AlignTop));
}

void CCmnLayoutUiTest::formMultilineLast()
{
    QWidget parent;
    CCmnRegFieldEditCtrls first, notes;
    first.lineEdit = new QLineEdit;
    notes.textEdit = new QTextEdit;
    notes.renditionLabel = new QLabel; // the editor is tried before the read-only labels
    CCmnGridLayoutEx* grid = CmnMakeFieldGridLayout(nullptr, {}, {&first, &notes});
    parent.setLayout(grid);
    // The text editor is chosen over the rendition label. Its grid item is the widget itself, with
    // no stretch box, even though it is the last item of the column.
    QCOMPARE(CmnFieldItemMainItem(&notes).widget, notes.textEdit);
    QLayoutItem* item = GridItemOf(grid, notes.textEdit);
    QCOMPARE(item->widget(), notes.textEdit); // no stretch box
    // The rendition label was not placed in the grid and has no parent, so the test deletes it.
    delete notes.renditionLabel;
}

void CCmnLayoutUiTest::formWhatsThis()
{
    // Keys join the help page name and the field key with a colon. The table is shared across
    // tests, so the test clears it at the end.
    CmnWhatsThisTable().insert(QStringLiteral("CRecordTab.html:Colour"), QStringLiteral("<p>The coat colour.</p>"));
    CPage page;
    QWidget parent;
    CCmnRegFieldEditCtrls colour, radios, unnamed;
    colour.whatsThisKey = QStringLiteral("Colour");
    colour.lineEdit = new QLineEdit;
    radios.whatsThisKey = QStringLiteral("Colour");
    auto* box = new QVBoxLayout;
    auto* r1 = new QRadioButton;
    auto* r2 = new QRadioButton;
    box->addWidget(r1);
    box->addWidget(r2);
    radios.editorLayout = box;
    unnamed.lineEdit = new QLineEdit;
    // A context without a help page name gives nothing.
    CCmnGridLayoutEx* first = CmnMakeFieldGridLayout(&page, {}, {&colour});
    parent.setLayout(first);
    // The page has no help page name yet, so no key can be formed and the editor gets no text.
    QVERIFY(colour.lineEdit->whatsThis().isEmpty());
    page.SetHelpPageName(QStringLiteral("CRecordTab.html"));
    QWidget other;
    other.setLayout(CmnMakeFieldGridLayout(&page, {}, {&radios, &unnamed}));
    // Each button of an editor layout gets the field's text.
    QVERIFY(r1->whatsThis().contains(QStringLiteral("The coat colour.")));
    QVERIFY(r2->whatsThis().contains(QStringLiteral("The coat colour.")));
    // A field with no key gets nothing, while the page records that What's This text was set.
    QVERIFY(unnamed.lineEdit->whatsThis().isEmpty());
    QVERIFY(page.HasWhatsThis());
    CmnWhatsThisTable().clear();
}

VORLIN_TEST_MAIN(CCmnLayoutUiTest)
#include "CmnLayoutUiTest.moc"
