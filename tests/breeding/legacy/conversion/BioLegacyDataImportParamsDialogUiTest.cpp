// The import options of an older file as the user sees them: the fixed fields, the
// offered fields in columns by group, the two text options and the window title by
// program; the ticks start as the parameters say, OK writes back exactly what is
// ticked, and through the parameters' stored choices the next import of the same file
// starts with them.
#include "support/VorlinTestUi.h"

#include <QBuffer>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>

#include <memory>

#include "../BioLegacyTestFiles.h"
#include "breeding/legacy/conversion/BioLegacyDataImportParamsDialog.h"
#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnGroupBox.h"

namespace
{
// Uses the caption as TestShownCaption gives it for the button's text, the form every name
// comparison in this file uses.
QString Caption(const QAbstractButton* box)
{
    return TestShownCaption(box->text());
}

// A loaded fixture file of the edition: a few animals with values in every type.
std::unique_ptr<CBioLegacyDataImport_KvDoc> LoadFile(const QByteArray& edition)
{
    // Editions starting with "lm" take the Lothmere fixture; every other edition takes the
    // Kestrova fixture built for that edition.
    QByteArray bytes = edition.startsWith("lm") ? BioLegacyTestLothmereFile() : BioLegacyTestKestrovaFile(40, 3, edition);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<CBioLegacyDataImport_KvDoc> doc(new CBioLegacyDataImport_KvDoc);
    // Null when the reader reports an error, which the caller's QVERIFY(doc) then stops on.
    return doc->LoadFile(&buffer).isEmpty() ? std::move(doc) : nullptr;
}

// Parameters filled from the doc, with a different non-empty context given for each of the three
// context arguments.
CBioLegacyDataImportParams Filled(const CBioLegacyDataImport_KvDoc& doc)
{
    CBioLegacyDataImportParams params;
    params.InitFromDoc(doc, CCmnRegFieldContexts(0x100, 0), CCmnRegFieldContexts(0x1000, 0),
                       CCmnRegFieldContexts(0x10000, 0));
    return params;
}

// Parameters with text candidates in groups of the given sizes, named "g<group>.<order>".
CBioLegacyDataImportParams Groups(const QList<int>& sizes)
{
    CBioLegacyDataImportParams params;
    // Field numbers run on from 1 across all groups, so every candidate has its own field whatever
    // its group.
    int field = 1;
    for (int g = 0; g < sizes.size(); ++g)
        for (int order = sizes.at(g); order >= 1; --order)
        {
            CBioLegacyDataImportTargetField candidate;
            candidate.m_field = field++;
            candidate.m_spec.strName = QStringLiteral("g%1.%2").arg(g + 1).arg(order);
            candidate.m_group = g + 1;
            candidate.m_order = order;
            params.m_textCandidates.append(candidate);
        }
    return params;
}

// Each check box's caption with its row and column in the fields grid.
QMap<QString, QPoint> Cells(const QDialog& dialog)
{
    // Each point is QPoint(column, row), with x the grid column and y the row. The map is empty
    // when the dialog has no grid layout.
    QMap<QString, QPoint> cells;
    // findChild returns the first grid layout among the dialog's children, and the checks rely on
    // that being the fields grid.
    auto* grid = dialog.findChild<QGridLayout*>();
    if (!grid)
        return cells;
    for (int i = 0; i < grid->count(); ++i)
    {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        // Spacers and other non-button items are skipped. When a caption repeats, the last
        // position found is kept.
        if (auto* box = qobject_cast<QAbstractButton*>(grid->itemAt(i)->widget()))
            cells.insert(Caption(box), QPoint(column, row));
    }
    return cells;
}

// The ticked fields of one candidate list, in list order.
QList<int> Ticked(const CBioLegacyDataImportParams& params, int list)
{
    QList<int> fields;
    for (const CBioLegacyDataImportTargetField& candidate : params.Candidates(list))
        if (candidate.IsSelected())
            fields.append(candidate.m_field);
    return fields;
}

// Finds the box made for the candidate with this field in this list, resolving each entry's index
// through the dialog's own parameters; null when there is none.
CCmnCheckBox* BoxOf(const CBioLegacyDataImportParamsDialog& dialog, int list, int field)
{
    for (const auto& entry : dialog.CandidateBoxes())
        if (entry.list == list && dialog.Params().Candidates(list).at(entry.index).m_field == field)
            return entry.checkBox;
    return nullptr;
}
}

class CBioLegacyDataImportParamsDialogUiTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void whatTheUserSees_data();
    void whatTheUserSees();
    void columnsByGroup_data();
    void columnsByGroup();
    void okWritesBackTheTicks();
    void choicesRememberedPerFile();
};

void CBioLegacyDataImportParamsDialogUiTest::init()
{
    // Stored choices live in QSettings, so clearing them before each test keeps choices saved by
    // one test from seeding the next.
    QSettings().clear();
}

void CBioLegacyDataImportParamsDialogUiTest::whatTheUserSees_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("fixed");
    // Kestrova shows six fixed fields and offers a long-title box. Lothmere shows four fixed
    // fields and has no such box, as the check on UseLongTitleBox below expects.
    QTest::newRow("Kestrova") << QByteArray("generic") << QStringLiteral("Kestrova Import Options")
                              << QStringList{"Title", "Name", "Name Suffix", "Sex", "Date of Birth", "Date of Death"};
    QTest::newRow("Lothmere") << QByteArray("lmgeneric") << QStringLiteral("Lothmere Import Options")
                              << QStringList{"Title", "Name", "Sex", "Date of Birth"};
}

void CBioLegacyDataImportParamsDialogUiTest::whatTheUserSees()
{
    QFETCH(QByteArray, edition);
    QFETCH(QString, title);
    QFETCH(QStringList, fixed);
    const auto doc = LoadFile(edition);
    QVERIFY(doc);
    CBioLegacyDataImportParams params = Filled(*doc);
    // Set to true so that, after Accept, the check can show that Lothmere's dialog, which has no
    // box for this option, leaves the value as it was.
    params.m_useLongTitle = true;
    CBioLegacyDataImportParamsDialog dialog(params, nullptr);
    QCOMPARE(dialog.windowTitle(), title);
    QVERIFY(dialog.HasHelp());
    const bool kestrova = edition == "generic";
    QCOMPARE(dialog.UseLongTitleBox() != nullptr, kestrova);

    CTestDialogDriver driver;
    // Runs once the dialog is shown. The checks sit in an inner lambda, so a failing QCOMPARE
    // returns only from that lambda, the dialog is still accepted, and exec returns.
    driver.Then([&](QDialog& shown) {
        // The test screen (800x600) is smaller than the columns: they scroll, and the
        // options and buttons stay on the screen.
        QList<QWidget*> children{dialog.StripEscapesBox(), dialog.FieldsArea(),
                                 dialog.CandidateBoxes().first().checkBox};
        if (dialog.UseLongTitleBox())
            children.append(dialog.UseLongTitleBox());
        for (QPushButton* button : shown.findChildren<QPushButton*>())
            children.append(button);
        [&] {
            VORLIN_VERIFY_SEEN(&shown, children);
            // The inbuilt fields head the first column, ticked and greyed.
            const QMap<QString, QPoint> cells = Cells(shown);
            // Fixed field n sits in column 0, row n, in the order of the data row.
            for (int row = 0; row < fixed.size(); ++row)
                QCOMPARE(cells.value(fixed.at(row), QPoint(-1, -1)), QPoint(0, row));
            for (QAbstractButton* box : shown.findChildren<QAbstractButton*>())
                if (fixed.contains(Caption(box)))
                    QVERIFY(box->isChecked() && !box->isEnabled());
            // One box per offered field, ticked as the parameters say.
            int offered = 0;
            // Counts the candidates of every list, since the dialog makes one box for each.
            for (int list = 0; list < CBioLegacyDataImportParams::ListCount; ++list)
                offered += params.Candidates(list).size();
            QCOMPARE(dialog.CandidateBoxes().size(), offered);
            for (const auto& entry : dialog.CandidateBoxes())
                QVERIFY(dialog.FieldsArea()->widget()->isAncestorOf(entry.checkBox));
            // Makes sure the fixture offers enough fields for the scrolling and column checks to
            // mean something.
            QVERIFY(offered > 10);
            for (const auto& entry : dialog.CandidateBoxes())
            {
                const CBioLegacyDataImportTargetField& candidate = params.Candidates(entry.list).at(entry.index);
                QCOMPARE(Caption(entry.checkBox), candidate.m_spec.strName);
                QCOMPARE(entry.checkBox->isChecked(), candidate.IsSelected());
                QVERIFY(entry.checkBox->isEnabled());
            }
            // The strip option starts ticked with parameters from Filled; the long-title box is
            // ticked because the option was set true above.
            QCOMPARE(dialog.StripEscapesBox()->isChecked(), true);
            if (dialog.UseLongTitleBox())
                QCOMPARE(dialog.UseLongTitleBox()->isChecked(), true);
            auto* group = shown.findChild<CCmnGroupBox*>();
            QVERIFY(group);
            QCOMPARE(group->title(), QStringLiteral("Select Fields To Import"));
        }();
        return CTestDialogDriver::Accept(shown);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(driver.unexpected, 0);
    // A program without long titles keeps the value the parameters had.
    QCOMPARE(dialog.Params().m_useLongTitle, true);
}

void CBioLegacyDataImportParamsDialogUiTest::columnsByGroup_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<QList<int>>("sizes");
    // The first and last field of each group: column and row.
    QTest::addColumn<QList<QPoint>>("spans");
    // Six fixed rows leave 14: a group of 13 fits after a spacer, the next starts a column.
    QTest::newRow("13 then 2") << QByteArray("generic") << QList<int>{13, 2}
                               << QList<QPoint>{{0, 7}, {0, 19}, {1, 0}, {1, 1}};
    // Fixed fields take rows 0 to 5 and a spacer takes row 6, so 14 fields fill rows 7 to 20, the
    // last row of a column here. In "13 then 2", the second group would need a spacer at row 20
    // and rows 21 to 22, so it starts column 1 at row 0.
    QTest::newRow("14 ends at row 20") << QByteArray("generic") << QList<int>{14} << QList<QPoint>{{0, 7}, {0, 20}};
    // 15 fields would end at row 21, past row 20, so the group starts the next column and runs
    // from row 0 to row 14.
    QTest::newRow("15 moves on") << QByteArray("generic") << QList<int>{15} << QList<QPoint>{{1, 0}, {1, 14}};
    // No column can hold 25 rows, yet the group stays whole in column 1, rows 0 to 24. The next
    // group, of one field, starts column 2, where its first and last field share row 0.
    QTest::newRow("25 in a column of its own")
        << QByteArray("generic") << QList<int>{25, 1} << QList<QPoint>{{1, 0}, {1, 24}, {2, 0}, {2, 0}};
    // Four fixed rows: 16 still fit after the spacer.
    QTest::newRow("Lothmere 16") << QByteArray("lmgeneric") << QList<int>{16} << QList<QPoint>{{0, 5}, {0, 20}};
    // Lothmere's fixed fields take rows 0 to 3 and a spacer takes row 4, so "Lothmere 16" runs
    // from row 5 to row 20. Here the group of 3 takes rows 5 to 7, a spacer takes row 8, and the
    // group of 4 takes rows 9 to 12.
    QTest::newRow("spacer between groups")
        << QByteArray("lmgeneric") << QList<int>{3, 4} << QList<QPoint>{{0, 5}, {0, 7}, {0, 9}, {0, 12}};
}

void CBioLegacyDataImportParamsDialogUiTest::columnsByGroup()
{
    QFETCH(QByteArray, edition);
    QFETCH(QList<int>, sizes);
    QFETCH(QList<QPoint>, spans);
    // There is no doc here; the edition alone decides which fixed fields the dialog places before
    // the groups, and so the rows expected above.
    BioLegacyTestUseEdition(edition);
    // The grid is read straight after construction, without showing the dialog.
    CBioLegacyDataImportParamsDialog dialog(Groups(sizes), nullptr);
    const QMap<QString, QPoint> cells = Cells(dialog);
    for (int g = 0; g < sizes.size(); ++g)
    {
        // spans holds two points per group: the first field's and then the last field's.
        QCOMPARE(cells.value(QStringLiteral("g%1.1").arg(g + 1)), spans.at(2 * g));
        QCOMPARE(cells.value(QStringLiteral("g%1.%2").arg(g + 1).arg(sizes.at(g))), spans.at(2 * g + 1));
        // In order within the group, one under the other.
        for (int order = 2; order <= sizes.at(g); ++order)
            QCOMPARE(cells.value(QStringLiteral("g%1.%2").arg(g + 1).arg(order)),
                     cells.value(QStringLiteral("g%1.%2").arg(g + 1).arg(order - 1)) + QPoint(0, 1));
    }
}

void CBioLegacyDataImportParamsDialogUiTest::okWritesBackTheTicks()
{
    const auto doc = LoadFile("generic");
    QVERIFY(doc);
    CBioLegacyDataImportParams params = Filled(*doc);
    // A placement flag is not the dialog's to change.
    for (CBioLegacyDataImportTargetField& candidate : params.m_boolCandidates)
        candidate.m_flags |= CBioLegacyDataImportTargetField::Placed;
    // A copy taken before any dialog runs, used as the baseline for the checks.
    const CBioLegacyDataImportParams before = params;
    // The dialog is rejected first and then accepted; both dialogs start from the same params.
    for (const bool accept : {false, true})
    {
        CBioLegacyDataImportParamsDialog dialog(params, nullptr);
        CTestDialogDriver driver;
        driver.Then([&](QDialog& shown) {
            // Ticks every bool candidate's box and unticks all the others, so the expected tick of
            // every box is known.
            for (const auto& entry : dialog.CandidateBoxes())
                entry.checkBox->setChecked(entry.list == CBioLegacyDataImportParams::BoolList);
            dialog.UseLongTitleBox()->setChecked(true);
            dialog.StripEscapesBox()->setChecked(false);
            return accept ? CTestDialogDriver::Accept(shown) : CTestDialogDriver::Reject(shown);
        });
        QCOMPARE(dialog.exec(), accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // A rejected dialog's parameters are not examined.
        if (!accept)
            continue;
        const CBioLegacyDataImportParams& edited = dialog.Params();
        QVERIFY(edited.m_useLongTitle);
        QVERIFY(!edited.m_stripEscapes);
        for (int list = 0; list < CBioLegacyDataImportParams::ListCount; ++list)
        {
            QCOMPARE(edited.Candidates(list).size(), before.Candidates(list).size());
            for (int i = 0; i < edited.Candidates(list).size(); ++i)
            {
                const CBioLegacyDataImportTargetField& candidate = edited.Candidates(list).at(i);
                QCOMPARE(candidate.IsSelected(), list == CBioLegacyDataImportParams::BoolList);
                // Every flag except Selected must come back unchanged, so the Placed flags set
                // above have to survive.
                QCOMPARE(candidate.m_flags & ~CBioLegacyDataImportTargetField::Selected,
                         before.Candidates(list).at(i).m_flags & ~CBioLegacyDataImportTargetField::Selected);
                QCOMPARE(candidate.m_spec.strName, before.Candidates(list).at(i).m_spec.strName);
            }
        }
    }
    // The dialog worked on its copy.
    for (int list = 0; list < CBioLegacyDataImportParams::ListCount; ++list)
        QCOMPARE(Ticked(params, list), Ticked(before, list));
}

void CBioLegacyDataImportParamsDialogUiTest::choicesRememberedPerFile()
{
    const auto doc = LoadFile("generic");
    QVERIFY(doc);
    // The two paths serve only as keys for the stored choices and are never opened.
    const QString fileA = QStringLiteral("/data/kennel/a.kvd");
    const QString fileB = QStringLiteral("/data/kennel/b.kvd");
    const CBioLegacyDataImportParams fill = Filled(*doc);
    QVERIFY(!fill.m_textCandidates.isEmpty());
    // The first text candidate's field and its tick as filled, before any stored choice is
    // applied.
    const int firstText = fill.m_textCandidates.first().m_field;
    const bool firstTextAtFirst = fill.m_textCandidates.first().IsSelected();

    // An import of A: the user flips the first text field and strips nothing.
    const auto runImport = [&](const QString& path, bool flip, bool* shownTick) {
        // Each import starts from the same filled parameters, and ExchangeSettings(false, path)
        // then lays the choices stored for that path over them.
        CBioLegacyDataImportParams params = fill;
        params.ExchangeSettings(false, path);
        CBioLegacyDataImportParamsDialog dialog(params, nullptr);
        CTestDialogDriver driver;
        driver.Then([&](QDialog& shown) {
            CCmnCheckBox* box = BoxOf(dialog, CBioLegacyDataImportParams::TextList, firstText);
            *shownTick = box && box->isChecked();
            if (flip)
            {
                box->setChecked(!box->isChecked());
                dialog.StripEscapesBox()->setChecked(false);
            }
            return CTestDialogDriver::Accept(shown);
        });
        if (dialog.exec() != QDialog::Accepted)
            return false;
        params = dialog.Params();
        // Stores the accepted choices under the path for the next ExchangeSettings(false) of that
        // same path.
        params.ExchangeSettings(true, path);
        return true;
    };
    bool tick = false;
    // Nothing is stored for A yet, since init cleared the settings, so the first import shows the
    // fill's tick.
    QVERIFY(runImport(fileA, true, &tick));
    QCOMPARE(tick, firstTextAtFirst);
    // The next import of A starts with the user's choice ...
    QVERIFY(runImport(fileA, false, &tick));
    // The second import of A shows the tick as flipped by the first import.
    QCOMPARE(tick, !firstTextAtFirst);
    CBioLegacyDataImportParams again = fill;
    again.ExchangeSettings(false, fileA);
    // The cleared strip option was stored along with the ticks.
    QVERIFY(!again.m_stripEscapes);
    // ... and B, another file, with the fill's.
    QVERIFY(runImport(fileB, false, &tick));
    // Nothing is stored for B, so it shows the fill's tick.
    QCOMPARE(tick, firstTextAtFirst);
}

VORLIN_TEST_MAIN(CBioLegacyDataImportParamsDialogUiTest)
#include "BioLegacyDataImportParamsDialogUiTest.moc"
