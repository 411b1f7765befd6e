// What the chart decides before it asks about an ancestor cell: the cell's animal,
// whether an empty cell has animals to select, and the wording of its question and
// menu entries, names shown as typed.
#include "support/VorlinTest.h"

#include <QAction>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMenu>

#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegChartRecordOps.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioTerminology.h"
#include "common/forms/themes/CmnTheme.h"

namespace
{
// Animals named by letters with a sex each: "m" male, "f" female, "-" not set.
QSharedPointer<CBioReg> Register(const QString& sexes)
{
    auto reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
    for (int i = 0; i < sexes.size(); ++i)
    {
        const int recNo = reg->AddNewRecord(QString(QChar('A' + i)), true);
        CBioRegRecord copy(*reg->Animal(recNo));
        copy.SetSex(sexes.at(i) == QLatin1Char('m') ? BioSex_Male
                                                    : sexes.at(i) == QLatin1Char('f') ? BioSex_Female : BioSex_NotSet);
        reg->ReplaceRecord(recNo, QSharedPointer<CCmnRegRecord>(new CBioRegRecord(copy)), true);
    }
    return reg;
}

QStringList Texts(const QMenu& menu)
{
    QStringList texts;
    for (QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}
} // namespace

class BioRegChartRecordOpsUiTest : public QObject
{
    Q_OBJECT

private slots:
    void candidates_data()
    {
        // Relation 1 is a sire cell and 2 a dam cell; count is how many animals in the whole
        // register fit the cell by sex, and has tells whether any animal other than the child
        // fits.
        QTest::addColumn<QString>("sexes");
        QTest::addColumn<int>("relation");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("has");
        // The child is always the first animal.
        QTest::newRow("lone male, sire cell") << "m" << 1 << 1 << false;
        QTest::newRow("lone unset, sire cell") << "-" << 1 << 1 << false;
        QTest::newRow("lone male, dam cell") << "m" << 2 << 0 << false;
        QTest::newRow("lone female, dam cell") << "f" << 2 << 1 << false;
        QTest::newRow("lone female, sire cell") << "f" << 1 << 0 << false;
        QTest::newRow("female child, one male") << "fm" << 1 << 1 << true;
        QTest::newRow("male child, one female") << "mf" << 2 << 1 << true;
        // An unset sex fits either cell: the male child is left out of the dam count by sex,
        // leaving only the unset animal, while the next row counts both the unset child and the
        // male for the sire.
        QTest::newRow("male child, one unset") << "m-" << 2 << 1 << true;
        QTest::newRow("unset child and a male") << "-m" << 1 << 2 << true;
    }
    void candidates()
    {
        QFETCH(QString, sexes);
        QFETCH(int, relation);
        QFETCH(int, count);
        QFETCH(bool, has);
        const auto reg = Register(sexes);
        // The candidate check passes record 1 as the child, the first animal of each row.
        QCOMPARE(BioRegChartParentCandidateCount(*reg, relation), count);
        QCOMPARE(BioRegChartCellHasCandidates(*reg, 1, relation), has);
    }

    void selectableExcludesDescendants()
    {
        // Sex plays no part in this count: for child C the result is A, B and E, B being female,
        // because C and its descendant D are left out; for A only E remains, and child 0 leaves
        // all five selectable.
        const auto reg = Register(QStringLiteral("mfmfm"));
        // A is the sire of B and C; C the sire of D; E unrelated.
        QVERIFY(reg->SetParent(2, 1, 1));
        QVERIFY(reg->SetParent(3, 1, 1));
        QVERIFY(reg->SetParent(4, 1, 3));
        QCOMPARE(BioRegChartSelectableCount(*reg, 1), 1);
        QCOMPARE(BioRegChartSelectableCount(*reg, 3), 3);
        QCOMPARE(BioRegChartSelectableCount(*reg, 0), 5);
    }

    void cellAnimal()
    {
        const auto reg = Register(QStringLiteral("mmf"));
        QVERIFY(reg->SetParent(1, 1, 2));
        QGraphicsScene scene;
        // The paper item has the same 1100 by 850 size as the form and is passed to BuildBoxes.
        auto* paper = new QGraphicsRectItem(QRectF(0, 0, 1100, 850));
        scene.addItem(paper);
        auto settings = QSharedPointer<CBioRegPedigreeSettings>::create();
        auto state = QSharedPointer<CBioRegPedigreeStickyState>::create();
        // Record 1, A, is the subject, and its sire B was set just above, so the sire cell has an
        // animal and the dam cell has none.
        state->nSubjectRecNo = 1;
        CBioRegPedigree form(QPointF(0, 0), QSizeF(1100, 850), QSizeF(100, 100), reg, settings, state, nullptr);
        form.BuildBoxes(BioPedigreeDefaultTheme(), BioPedigreeDefaultTheme(), nullptr, paper);
        const int key = form.ContentBoxId();
        // With 0 as the last argument, the content box is not reported as a root cell.
        QVERIFY(!BioRegChartIsRootCell(form, key, 0));
        QCOMPARE(BioRegChartAncestorCellAnimal(*reg, form, key, 1, 1, 0), 2);
        QCOMPARE(BioRegChartAncestorCellAnimal(*reg, form, key, 1, 2, 0), 0);
        // Behind an empty cell, and for a child that is not a record.
        QCOMPARE(BioRegChartAncestorCellAnimal(*reg, form, key, 0, 1, 1), 0);
        // A child number with no record behind it, such as 99, gives 0 just as a child of 0 does.
        QCOMPARE(BioRegChartAncestorCellAnimal(*reg, form, key, 99, 1, 1), 0);
    }

    void menuEntries_data()
    {
        QTest::addColumn<int>("relation");
        QTest::addColumn<int>("parent");
        QTest::addColumn<int>("child");
        QTest::addColumn<bool>("root");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("selectable");
        QTest::addColumn<QStringList>("texts");
        // The expected wording is built from BioTermText, so these rows follow whatever the
        // terminology returns for sire and dam.
        const QString dam = BioTermText(BioTerm_Dam, 0);
        const QString sire = BioTermText(BioTerm_Sire, 0);
        // The display name Tom & Jerry appears as Tom && Jerry because Qt reads a single ampersand
        // in an action text as a shortcut marker; the filled non-root cell is the only row that
        // gets both Display and Remove.
        QTest::newRow("filled sire") << 1 << 5 << 1 << false << true << 3
                                     << QStringList{QStringLiteral("Edit %1 - Tom && Jerry...").arg(sire),
                                                    QStringLiteral("Display Pedigree Of %1 - Tom && Jerry").arg(sire),
                                                    QStringLiteral("-"),
                                                    QStringLiteral("Select Different (Existing) %1...").arg(sire),
                                                    QStringLiteral("New %1...").arg(sire),
                                                    QStringLiteral("Remove %1 - Tom && Jerry...").arg(sire)};
        // At the root with display off, Display and Remove drop out, while Edit, the separator,
        // Select Different and New remain.
        QTest::newRow("filled root dam, other state")
            << 2 << 5 << 0 << true << false << 3
            << QStringList{QStringLiteral("Edit %1 - Tom && Jerry...").arg(dam), QStringLiteral("-"),
                           QStringLiteral("Select Different (Existing) %1...").arg(dam),
                           QStringLiteral("New %1...").arg(dam)};
        QTest::newRow("empty dam") << 2 << 0 << 1 << false << true << 2
                                   << QStringList{QStringLiteral("Select %1...").arg(dam),
                                                  QStringLiteral("New %1...").arg(dam)};
        // With no selectable animals, an empty non-root cell offers only New.
        QTest::newRow("empty dam, all descendants") << 2 << 0 << 1 << false << true << 0
                                                    << QStringList{QStringLiteral("New %1...").arg(dam)};
        // An empty root cell still offers Select when its selectable count is 0, unlike the
        // non-root row above.
        QTest::newRow("empty root") << 1 << 0 << 0 << true << true << 0
                                    << QStringList{QStringLiteral("Select %1...").arg(sire),
                                                   QStringLiteral("New %1...").arg(sire)};
        // A cell that is not the root and has neither parent nor child gets no entries at all,
        // even with four selectable animals.
        QTest::newRow("behind an empty cell") << 1 << 0 << 0 << false << true << 4 << QStringList();
    }
    void menuEntries()
    {
        QFETCH(int, relation);
        QFETCH(int, parent);
        QFETCH(int, child);
        QFETCH(bool, root);
        QFETCH(bool, display);
        QFETCH(int, selectable);
        QFETCH(QStringList, texts);
        SBioRegChartCellMenuSpec spec;
        spec.relation = relation;
        spec.parent = parent;
        spec.child = child;
        spec.fRoot = root;
        spec.fOfferDisplay = display;
        spec.selectableCount = selectable;
        // The name carries an ampersand so the rows can check how it is escaped in the menu texts.
        spec.parentDisplayName = QStringLiteral("Tom & Jerry");
        QMenu menu;
        const SBioRegChartCellMenuEntries entries = BioRegChartAddCellEntries(menu, spec);
        QCOMPARE(Texts(menu), texts);
        // Edit is returned for a filled cell, Remove only for a filled cell that is not the root,
        // and New whenever the menu has any entry.
        QCOMPARE(entries.edit != nullptr, parent >= 1);
        QCOMPARE(entries.remove != nullptr, parent >= 1 && !root);
        QCOMPARE(entries.addNew != nullptr, !texts.isEmpty());
    }

    void questions()
    {
        const QString sire = BioTermText(BioTerm_Sire, 0);
        const QString lower = BioTermText(BioTerm_Sire, BioTermFlag_Lower);
        // The display name holds <, > and &, which must come out HTML-escaped inside the bold tag.
        const SBioRegChartQuestion filled = BioRegChartFilledCellQuestion(1, QStringLiteral("<Rex> & Co"), false);
        QCOMPARE(filled.title, QStringLiteral("Set %1").arg(sire));
        QVERIFY(filled.text.startsWith(QStringLiteral("<p>%1: <b>&lt;Rex&gt; &amp; Co</b></p>Do you want to:").arg(sire)));
        QVERIFY(filled.text.endsWith(QStringLiteral("- or <b>Remove</b> the %1?").arg(lower)));
        QStringList buttons;
        for (const CCmnMessageBoxButtonSpec& b : filled.buttons)
            buttons << b.text;
        // The fifth button has no text of its own and is the Cancel button, while Remove is the No
        // button.
        QCOMPARE(buttons, QStringList({"Edit", "Select", "Add New", "Remove", QString()}));
        QCOMPARE(filled.buttons.at(3).button, QMessageBox::No);
        QCOMPARE(filled.buttons.at(4).button, QMessageBox::Cancel);

        // For the root cell Remove is left out, four buttons remain, and the text ends on the New
        // choice.
        const SBioRegChartQuestion root = BioRegChartFilledCellQuestion(1, QStringLiteral("Rex"), true);
        QCOMPARE(root.buttons.size(), 4);
        QVERIFY(root.text.endsWith(QStringLiteral("<b>Add</b> a completely <b>New</b> %1?").arg(lower)));

        // An empty cell is only asked to Select or Add New; the second of its three buttons is the
        // No button.
        const SBioRegChartQuestion empty = BioRegChartEmptyCellQuestion(2);
        QCOMPARE(empty.title, QStringLiteral("Set %1").arg(BioTermText(BioTerm_Dam, 0)));
        QCOMPARE(empty.text, QStringLiteral("Do you want to:<br/>- <b>Select</b> an existing %1 in your file<br/>OR<br/>- "
                                            "<b>Add</b> a <b>New</b> %1?")
                                 .arg(BioTermText(BioTerm_Dam, BioTermFlag_Lower)));
        QCOMPARE(empty.buttons.size(), 3);
        QCOMPARE(empty.buttons.at(1).button, QMessageBox::No);
    }
};

VORLIN_TEST_MAIN(BioRegChartRecordOpsUiTest)
#include "BioRegChartRecordOpsUiTest.moc"
