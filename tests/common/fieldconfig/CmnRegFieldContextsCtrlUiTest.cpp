// The "Default Field Usage" box: check boxes placed by the catalogue's groups, rows
// and columns, and the context bits moved to and from them.
#include "support/VorlinTestUi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "common/fieldconfig/CmnRegFieldContextsCtrl.h"
#include "common/register/CmnRegFieldContexts.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnGroupBox.h"

namespace
{
// The pedigree catalogue as the animal register offers it.
CCmnRegFieldContextCatalogue Pedigree()
{
    CCmnRegFieldContextCatalogue catalogue;
    const int pedigree = catalogue.AddGroup({0, "Pedigree"});
    // Each context reads as bit number, group, row within the group, column within the group, a
    // span, the box text and a last string. The layout test shows that the grid column is one more
    // than the given column, because column 0 holds the group label.
    catalogue.AddContext({33, pedigree, 0, 0, 1, "Title", "PedigreeTitle"});
    catalogue.AddContext({60, pedigree, 0, 1, 1, "Details", "PedigreeTitle"});
    catalogue.AddContext({34, pedigree, 0, 2, 1, "Photo", "PedigreePic"});
    const int ancestors = catalogue.AddGroup({1, "Ancestors"});
    // Six generations fill a three-row block column by column: G1 to G3 go down the first column
    // and G4 to G6 down the second. They use bits 50 to 55.
    for (int g = 1; g <= 6; ++g)
        catalogue.AddContext({49 + g, ancestors, (g - 1) % 3, (g - 1) / 3, 1, QString("G%1").arg(g), "AncestorsGen"});
    return catalogue;
}

// "row,column:text" of every widget of the box's grid, in row and column order.
QStringList Cells(CCmnRegFieldContextsCtrl& ctrl)
{
    auto* grid = qobject_cast<QGridLayout*>(ctrl.GroupBox()->layout());
    // Keying by (row, column) in a QMap sorts the cells row by row, whatever order the control
    // added them in. A second widget in the same cell would replace the first.
    QMap<QPair<int, int>, QString> cells;
    for (int i = 0; i < grid->count(); ++i)
    {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QWidget* widget = grid->itemAt(i)->widget();
        QString text;
        // Labels appear as written, including the colon the control appends to group names. Check
        // boxes are bracketed, and any other widget gives empty text.
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* box = qobject_cast<QCheckBox*>(widget))
            text = "[" + box->text() + "]";
        cells.insert(qMakePair(row, column), text);
    }
    QStringList out;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        out.append(QString("%1,%2:%3").arg(it.key().first).arg(it.key().second).arg(it.value()));
    return out;
}

// Lists the texts of checked boxes in CheckBoxes() order, which the bit test shows is the
// catalogue's order of contexts.
QStringList Checked(CCmnRegFieldContextsCtrl& ctrl)
{
    QStringList out;
    for (const auto& entry : ctrl.CheckBoxes())
        if (entry.second->isChecked())
            out.append(entry.second->text());
    return out;
}

struct CHost
{
    QWidget widget;
    // The layout is declared after the widget because members are built in declaration order and
    // the layout needs its parent to exist. The widget then owns the layout.
    QVBoxLayout* layout = new QVBoxLayout(&widget);
};
}

class CCmnRegFieldContextsCtrlUiTest : public QObject
{
    Q_OBJECT
private slots:
    void layoutOfThePedigreeCatalogue();
    void groupsBySortKey();
    void emptyCatalogue();
    void bitsToBoxesAndBack();
    void secondMask();
};

void CCmnRegFieldContextsCtrlUiTest::layoutOfThePedigreeCatalogue()
{
    const CCmnRegFieldContextCatalogue catalogue = Pedigree();
    CHost host;
    CCmnRegFieldContextsCtrl ctrl(&host.widget, &catalogue);
    host.layout->addLayout(ctrl.Layout());
    QCOMPARE(ctrl.GroupBox()->title(), QStringLiteral("Default Field Usage"));
    // Pedigree's three contexts fill row 0 at columns 1 to 3. Ancestors starts at row 1 because
    // Pedigree needs only one row, and its three-row block ends at row 3.
    QCOMPARE(Cells(ctrl), (QStringList{"0,0:Pedigree:", "0,1:[Title]", "0,2:[Details]", "0,3:[Photo]",
                                       "1,0:Ancestors:", "1,1:[G1]", "1,2:[G4]", "2,1:[G2]", "2,2:[G5]",
                                       "3,1:[G3]", "3,2:[G6]"}));
}

void CCmnRegFieldContextsCtrlUiTest::groupsBySortKey()
{
    // Equal keys keep the catalogue's order; a lower key added later comes first. A
    // group without contexts still takes its row.
    CCmnRegFieldContextCatalogue catalogue;
    const int b = catalogue.AddGroup({5, "B"});
    const int c = catalogue.AddGroup({5, "C"});
    // Sort keys 5, 5, 4 and 1 give the order A, Empty, B, C. A's context at row 1 makes A two rows
    // tall, so Empty gets row 2 but adds no widget, and B starts at row 3.
    catalogue.AddGroup({4, "Empty"});
    const int a = catalogue.AddGroup({1, "A"});
    catalogue.AddContext({1, c, 0, 0, 1, "c1", ""});
    catalogue.AddContext({2, b, 0, 0, 1, "b1", ""});
    catalogue.AddContext({3, a, 1, 0, 2, "a2", ""});
    CHost host;
    CCmnRegFieldContextsCtrl ctrl(&host.widget, &catalogue);
    host.layout->addLayout(ctrl.Layout());
    QCOMPARE(Cells(ctrl), (QStringList{"0,0:A:", "1,1:[a2]", "3,0:B:", "3,1:[b1]", "4,0:C:", "4,1:[c1]"}));
}

void CCmnRegFieldContextsCtrlUiTest::emptyCatalogue()
{
    CCmnRegFieldContextCatalogue catalogue;
    CHost host;
    // An empty catalogue and a null one must both give a control with no boxes that keeps its
    // title, reports success and leaves both masks unchanged on save.
    for (const CCmnRegFieldContextCatalogue* offered : {&catalogue, static_cast<CCmnRegFieldContextCatalogue*>(nullptr)})
    {
        CCmnRegFieldContextsCtrl ctrl(&host.widget, offered);
        host.layout->addLayout(ctrl.Layout());
        QVERIFY(ctrl.CheckBoxes().isEmpty());
        QCOMPARE(ctrl.GroupBox()->title(), QStringLiteral("Default Field Usage"));
        CCmnRegFieldContexts contexts(0x123, 0x456);
        CCmnDataExchange save(true);
        QVERIFY(ctrl.DataExchange(save, contexts));
        QCOMPARE(contexts, CCmnRegFieldContexts(0x123, 0x456));
    }
}

void CCmnRegFieldContextsCtrlUiTest::bitsToBoxesAndBack()
{
    const CCmnRegFieldContextCatalogue catalogue = Pedigree();
    CHost host;
    CCmnRegFieldContextsCtrl ctrl(&host.widget, &catalogue);
    host.layout->addLayout(ctrl.Layout());
    // Bits 33 and 50 are offered; bit 7 and bit 63 are not.
    const quint64 first = (quint64(1) << 33) | (quint64(1) << 50) | (quint64(1) << 7) | (quint64(1) << 63);
    // The second mask 0x5 holds no offered bit, so the save below must return it as it came.
    CCmnRegFieldContexts contexts(first, 0x5);
    CCmnDataExchange load(false);
    QVERIFY(ctrl.DataExchange(load, contexts));
    // Loading checks Title (bit 33) and G1 (bit 50). Bits 7 and 63 have no box and are ignored.
    QCOMPARE(Checked(ctrl), (QStringList{"Title", "G1"}));

    // Index 3 is G1 because boxes follow catalogue order: Title, Details, Photo, G1.
    ctrl.CheckBoxes().at(3).second->setChecked(false); // G1
    ctrl.CheckBoxes().at(2).second->setChecked(true);  // Photo
    CCmnDataExchange save(true);
    QVERIFY(ctrl.DataExchange(save, contexts));
    // Saving rewrites only offered bits: 50 is cleared, 34 set and 33 kept, while the unoffered
    // bits 7 and 63 survive.
    QCOMPARE(contexts.nFirstMask,
             (quint64(1) << 33) | (quint64(1) << 34) | (quint64(1) << 7) | (quint64(1) << 63));
    QCOMPARE(contexts.nSecondMask, quint64(0x5));
}

void CCmnRegFieldContextsCtrlUiTest::secondMask()
{
    CCmnRegFieldContextCatalogue catalogue;
    const int group = catalogue.AddGroup({0, "More"});
    // Bit 70 lies past the first 64 bits, so it maps to bit 6 of the second mask.
    catalogue.AddContext({70, group, 0, 0, 1, "Seventy", ""});
    CHost host;
    CCmnRegFieldContextsCtrl ctrl(&host.widget, &catalogue);
    host.layout->addLayout(ctrl.Layout());
    // Bit 6 is set in both masks, so only the second mask's bit 6 can be the one that checks the
    // box.
    CCmnRegFieldContexts contexts(quint64(1) << 6, quint64(1) << 6);
    CCmnDataExchange load(false);
    ctrl.DataExchange(load, contexts);
    QCOMPARE(Checked(ctrl), QStringList{"Seventy"});
    ctrl.CheckBoxes().first().second->setChecked(false);
    CCmnDataExchange save(true);
    ctrl.DataExchange(save, contexts);
    // Unchecking clears bit 6 of the second mask only. Bit 6 of the first mask is not offered and
    // stays set.
    QCOMPARE(contexts, CCmnRegFieldContexts(quint64(1) << 6, 0));
}

VORLIN_TEST_MAIN(CCmnRegFieldContextsCtrlUiTest)
#include "CmnRegFieldContextsCtrlUiTest.moc"
