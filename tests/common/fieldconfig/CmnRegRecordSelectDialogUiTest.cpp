// The record select dialog: the preset choice, filtered lists, the refusal of
// excluded records, the side pane with key fields and its splitter, typing to find
// a name, and the typed-prefix search of the list model.
#include "support/VorlinTestUi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

#include "FieldFixture.h"
#include "common/fieldconfig/CmnRegIndexPrefix.h"
#include "common/fieldconfig/CmnRegRecordSelectDialog.h"
#include "common/fieldconfig/CmnRegRecordSelectDialogModel.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnElidedLabel.h"
#include "common/widgets/CmnFieldGridLayout.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnListView.h"
#include "common/widgets/CmnSplitter.h"
#include "common/widgets/CmnWindowPlacement.h"

namespace
{
// A register with a second index: the records whose names start with "M" (think
// of the males a sire is chosen from).
class CSelectReg : public CFieldReg
{
public:
    // Lists the inherited all index and males; none is in neither this list nor a record's list,
    // so filter 2 gives the list the empty-list test expects.
    QList<CCmnRegIndex*> AllIndexes() const override
    {
        return {const_cast<CCmnRegIndex*>(&all), const_cast<CCmnRegIndex*>(&males)};
    }
    QList<CCmnRegIndex*> IndexesOfRecord(const CCmnRegRecord* record) const override
    {
        // Every record joins all, and a name that starts with a capital M also joins males, since
        // startsWith is case-sensitive here: Mab, Morag and Mungo join males, while SM and sm stay
        // only in all.
        QList<CCmnRegIndex*> indexes{const_cast<CCmnRegIndex*>(&all)};
        if (record->Name().startsWith('M'))
            indexes.append(const_cast<CCmnRegIndex*>(&males));
        return indexes;
    }
    CCmnRegIndex* IndexForFilter(int filter) const override
    {
        // Filter 1 picks males, filter 2 picks none, and any other value, such as 0, picks all.
        return const_cast<CCmnRegIndex*>(filter == 1 ? &males : filter == 2 ? &none : &all);
    }

    CCmnRegIndex males;
    CCmnRegIndex none;
};

// The dialog as a subclass builds it: model, key fields in a side pane, layout.
class CSelectDialog : public CCmnRegRecordSelectDialog
{
public:
    // The steps run in a fixed order: model first, then the optional side pane in m_sideWidget1,
    // and only then CreateLayout. The tests show a splitter exists right after construction only
    // when the pane was given.
    CSelectDialog(CSelectReg* reg, int filter, bool sidePane, const QString& settingsName = QString())
        : CCmnRegRecordSelectDialog(CCmnWindowPlacement().RememberGeometry(settingsName), reg)
    {
        SetModel(new CCmnRegRecordSelectDialogModel(reg, filter));
        if (sidePane)
        {
            keyFields = new QGroupBox("Key Fields", this);
            QList<CCmnRegFieldEditCtrls*> ctrls;
            // The key fields are the Sex relation field and user field 1, which is Colour because
            // init adds it first. So keyCtrls holds two editors, Sex at 0 and Colour at 1.
            CreateFieldEditors(HelpKeysAll, reg, {CFieldReg::Sex, 1}, {}, ctrls, keyFields);
            keyFields->setLayout(CmnMakeFieldGridLayout(this, {}, ctrls));
            keyCtrls = ctrls;
            m_sideWidget1 = keyFields;
        }
        CreateLayout();
    }
    // Records each record number before the base class shows it, so a test can read which record
    // the pane last followed.
    void ShowKeyFields(int recNo) override
    {
        shownKeyFields.append(recNo);
        CCmnRegRecordSelectDialog::ShowKeyFields(recNo);
    }

    QGroupBox* keyFields = nullptr;
    QList<CCmnRegFieldEditCtrls*> keyCtrls;
    QList<int> shownKeyFields;
};

// A select dialog whose side pane holds many key fields and a photo, as a file with
// a long select layout gives it.
class CTallSelectDialog : public CCmnRegRecordSelectDialog
{
public:
    // Twenty-four label rows and a 200 by 200 photo make a side pane taller than the low screens
    // in lowScreen_data. The photo is the second side widget, beside the key fields.
    explicit CTallSelectDialog(CSelectReg* reg) : CCmnRegRecordSelectDialog(CCmnWindowPlacement(), reg)
    {
        SetModel(new CCmnRegRecordSelectDialogModel(reg, 0));
        keyFields = new QGroupBox("Key Fields", this);
        auto* rows = new QVBoxLayout(keyFields);
        for (int row = 0; row < 24; ++row)
            rows->addWidget(new QLabel(QStringLiteral("Key field %1: a value").arg(row + 1)));
        m_sideWidget1 = keyFields;
        photo = new QLabel("Photo", this);
        photo->setMinimumSize(200, 200);
        m_sideWidget2 = photo;
        CreateLayout();
    }

    QGroupBox* keyFields = nullptr;
    QLabel* photo = nullptr;
};

// A double click on the record's row, as the user makes it.
void DoubleClick(CCmnRegRecordSelectDialog& dialog, const CCmnReg& reg, int recNo)
{
    // Scrolling to the row first keeps its visual rect inside the viewport, so the clicks land on
    // the row and not outside the list.
    const QModelIndex index = dialog.Model()->index(dialog.Model()->RowOfRecord(&reg, recNo), 0);
    dialog.ListView()->scrollTo(index);
    const QPoint centre = dialog.ListView()->visualRect(index).center();
    // The first click of a double click presses the row; the second one is the
    // double click.
    QTest::mouseClick(dialog.ListView()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(dialog.ListView()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

// A current row counts only while it is also selected; otherwise the result is 0, the same as no
// choice.
int CurrentRecNo(CCmnRegRecordSelectDialog& dialog)
{
    const QModelIndex current = dialog.ListView()->currentIndex();
    return current.isValid() && dialog.ListView()->selectionModel()->isSelected(current)
               ? dialog.RecNoAtRow(current.row())
               : 0;
}
}

// Each slot with a _data partner runs once per row that the _data slot adds.
class CCmnRegRecordSelectDialogUiTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void presetChoice_data();
    void presetChoice();
    void emptyListGivesNothing();
    void excludedRecordRefused();
    void keyFieldsAndSplitter();
    void noSidePaneNoSplitter();
    void lowScreen_data();
    void lowScreen();
    void typingFindsName();
    void prefixSearch_data();
    void prefixSearch();
    void moreInformation();

private:
    // Shared by every test function and filled once by init, so all tests see the same nine
    // records.
    CSelectReg reg;
    QMap<QString, int> recNos;
};

// QtTest calls init before each test function; the early return keeps the records from being added
// again. Install runs again after AddUserField so that Colour is among the installed user fields.
// Mungo is the only record given a Colour value, Roan.
void CCmnRegRecordSelectDialogUiTest::init()
{
    if (!recNos.isEmpty())
        return;
    reg.AddUserField("Colour", CCmnRegFieldConf(CmnRegFieldType_Text, 0));
    reg.Install();
    for (const QString& name : QStringList{"Smithy", "Bramble", "Mab", "SM", "Morag", "Ash", "sm", "Mungo", "Sméagol"})
    {
        const int recNo = reg.Add(name);
        recNos.insert(name, recNo);
    }
    reg.GetRecord(recNos.value("Mungo"))->SetValue(1, CmnDataType_String, "Roan");
}

void CCmnRegRecordSelectDialogUiTest::presetChoice_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("selected");
    // With filter 0 the list is sorted by name, so Ash is the first row; with filter 1 it is Mab.
    QTest::newRow("preset record") << 0 << "Mab" << "Mab";
    // An empty preset is not a key in recNos, so QMap::value gives 0 and the dialog falls back to
    // the first row.
    QTest::newRow("no preset: the first row") << 0 << "" << "Ash";
    QTest::newRow("preset not in the filtered list: the first row") << 1 << "Bramble" << "Mab";
    QTest::newRow("deleted record: the first row") << 1 << "(deleted)" << "Mab";
}

void CCmnRegRecordSelectDialogUiTest::presetChoice()
{
    QFETCH(int, filter);
    QFETCH(QString, preset);
    QFETCH(QString, selected);

    CSelectDialog dialog(&reg, filter, false);
    // Record number 999 stands for a deleted record. A record that is missing, or filtered out as
    // Bramble is under filter 1, falls back to the first row.
    dialog.m_nRecNo = preset == "(deleted)" ? 999 : recNos.value(preset);
    CTestDialogDriver driver;
    int shown = -1;
    // The driver runs this while exec is running. The highlighted record is read before accepting,
    // so the test checks both what was shown and what m_nRecNo holds afterwards.
    driver.Then([&](QDialog& d) {
        shown = CurrentRecNo(dialog);
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(shown, recNos.value(selected));
    QCOMPARE(dialog.m_nRecNo, recNos.value(selected));
    QCOMPARE(driver.unexpected, 0);
}

void CCmnRegRecordSelectDialogUiTest::emptyListGivesNothing()
{
    // Filter 2 gives an empty list, so even with Mab preset no row is current, and accepting
    // leaves m_nRecNo at 0.
    CSelectDialog dialog(&reg, 2, false);
    dialog.m_nRecNo = recNos.value("Mab");
    CTestDialogDriver driver;
    bool fNothingSelected = false;
    driver.Then([&](QDialog& d) {
        fNothingSelected = !dialog.ListView()->currentIndex().isValid();
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(fNothingSelected);
    QCOMPARE(dialog.m_nRecNo, 0);
}

void CCmnRegRecordSelectDialogUiTest::excludedRecordRefused()
{
    CSelectDialog dialog(&reg, 0, false);
    // Two Ok answers are queued, one for the refusal after the double click and one for the
    // refusal after OK. answerer.unexpected at the end shows whether more message boxes came.
    dialog.m_excludedRecNos = {recNos.value("Mab")};
    dialog.m_exclusionReason = "it is the animal itself";
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    answerer.Answer(QMessageBox::Ok);
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        // A double click on an excluded record shows the refusal and keeps the
        // dialog open; so does OK.
        DoubleClick(dialog, reg, recNos.value("Mab"));
        const bool fStillOpen = d.result() == QDialog::Rejected;
        dialog.SelectRecNo(recNos.value("Mab"));
        const int ok = CTestDialogDriver::Accept(d);
        // QVERIFY and QCOMPARE return from the function they are in when they fail, so they sit in
        // a void lambda called at once. The outer lambda still returns a result code.
        [&] {
            QVERIFY(fStillOpen);
            // Accept reports Rejected here because the dialog stayed open: OK on an excluded
            // record is refused, just as the double click was.
            QCOMPARE(ok, int(QDialog::Rejected));
            QCOMPARE(answerer.shown.size(), 2);
            QCOMPARE(answerer.shown.first().text,
                     QString("<p>Sorry, this record cannot be used because it is the animal itself.</p>"));
        }();
        // Another record is taken by a double click.
        DoubleClick(dialog, reg, recNos.value("Morag"));
        // The double click on Morag has closed the dialog as accepted, and this result is what
        // exec returns.
        return d.result();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_nRecNo, recNos.value("Morag"));
    QCOMPARE(answerer.unexpected, 0);
}

void CCmnRegRecordSelectDialogUiTest::keyFieldsAndSplitter()
{
    const QString name = "testselectdialog";
    // Clearing the settings group first keeps state from an earlier run from passing the check
    // below.
    QSettings().remove(name);
    {
        CSelectDialog dialog(&reg, 0, true, name);
        QVERIFY(dialog.Splitter());
        QCOMPARE(dialog.Splitter()->count(), 2);
        dialog.m_nRecNo = recNos.value("Mungo");
        CTestDialogDriver driver;
        driver.Then([&](QDialog& d) {
            [&] {
                // The key fields show the highlighted record, read-only.
                QCOMPARE(dialog.keyCtrls.size(), 2);
                QVERIFY(dialog.keyCtrls.at(1)->elidedLabel);
                QCOMPARE(dialog.keyCtrls.at(1)->elidedLabel->Text(), QString("Roan"));
                // The fixture renders Female for any record that exists, so this text does not
                // depend on the record.
                QCOMPARE(dialog.keyCtrls.at(0)->elidedLabel->Text(), QString("Female"));
                dialog.SelectRecNo(recNos.value("Ash"));
                QCOMPARE(dialog.shownKeyFields.last(), recNos.value("Ash"));
                // Ash has no Colour value, so the Colour field goes blank when the selection
                // moves, even though Mungo's Roan was shown before.
                QCOMPARE(dialog.keyCtrls.at(1)->elidedLabel->Text(), QString());
            }();
            // Changing the sizes gives a state that the second dialog must restore, compared byte
            // for byte with the stored value.
            dialog.Splitter()->setSizes({300, 100});
            return CTestDialogDriver::Reject(d);
        });
        dialog.exec();
    }
    QVERIFY(!QSettings().value(name + "/splitterstate").toByteArray().isEmpty());
    CSelectDialog again(&reg, 0, true, name);
    QCOMPARE(again.Splitter()->saveState(), QSettings().value(name + "/splitterstate").toByteArray());
}

void CCmnRegRecordSelectDialogUiTest::noSidePaneNoSplitter()
{
    const QString name = "testselectnopane";
    QSettings().remove(name);
    {
        CSelectDialog dialog(&reg, 0, false, name);
        QVERIFY(!dialog.Splitter());
        QVERIFY(!dialog.findChild<QSplitter*>());
        // Without a splitter, the list layout is placed straight into the main layout as its first
        // item.
        QCOMPARE(dialog.MainLayout()->indexOf(dialog.ListLayout()), 0);
    }
    // No splitter means no splitterstate key is written, even with a settings name given.
    QVERIFY(!QSettings().contains(name + "/splitterstate"));
}

void CCmnRegRecordSelectDialogUiTest::lowScreen_data()
{
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<qreal>("textScale");
    // One screen is only 560 pixels high; the other is 768 pixels with text 1.5 times larger. Both
    // are lower than the 24 rows and the photo need.
    QTest::newRow("1024x560") << QSize(1024, 560) << qreal(1);
    QTest::newRow("1366x768, 1.5 times text") << QSize(1366, 768) << qreal(1.5);
}

// On a screen lower than its key fields and photo need, the window stays on the
// screen with its buttons, and the side pane scrolls to every key field.
void CCmnRegRecordSelectDialogUiTest::lowScreen()
{
    QFETCH(QSize, screenSize);
    QFETCH(qreal, textScale);
    // These objects keep the fixed screen, desktop font and text scale in place until the test
    // function returns.
    const CTestFixedScreen screen(QRect(QPoint(0, 0), screenSize));
    const CTestDesktopFont desktopFont;
    const CTestTextScale text(textScale);
    QWidget owner;
    owner.setGeometry(QRect(QPoint(0, 0), screenSize));
    owner.show();
    CTallSelectDialog dialog(&reg);
    // setParent with only a parent would reset the window flags; passing the dialog's own flags
    // keeps it a separate window over the owner.
    dialog.setParent(&owner, dialog.windowFlags());
    QStringList unseen;
    QRect frame;
    QRect ok;
    QStringList unreached;
    CTestDialogDriver driver;
    // All measuring happens while the dialog is shown. If splitter widget 1 is not a scroll area,
    // the callback rejects early and the check after exec reports it.
    driver.Then([&](QDialog& d) {
        unseen = TestUnseenReasons(&d, TestShownControls(&d));
        frame = d.frameGeometry();
        if (QPushButton* button = d.findChild<CCmnDialogButtonBox*>()->button(QDialogButtonBox::Ok))
            ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        auto* area = qobject_cast<QScrollArea*>(dialog.Splitter()->widget(1));
        if (!area)
            return CTestDialogDriver::Reject(d);
        for (QLabel* label : dialog.keyFields->findChildren<QLabel*>())
        {
            // Each label is scrolled into view with no margin. A label that still does not fit
            // wholly inside the viewport is listed as unreached.
            area->ensureWidgetVisible(label, 0, 0);
            const QRect inView(label->mapTo(area->viewport(), QPoint(0, 0)), label->size());
            if (!area->viewport()->rect().contains(inView))
                unreached << label->text();
        }
        return CTestDialogDriver::Reject(d);
    });
    dialog.exec();
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
    const QRect available = CmnAvailableScreenRect();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y())
                                                       .arg(frame.width()).arg(frame.height())));
    QVERIFY2(!ok.isEmpty() && available.contains(ok), "OK is not whole on the screen");
    QVERIFY(qobject_cast<QScrollArea*>(dialog.Splitter()->widget(1)));
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QStringLiteral("; "))));
}

void CCmnRegRecordSelectDialogUiTest::typingFindsName()
{
    CSelectDialog dialog(&reg, 0, false);
    CTestDialogDriver driver;
    QList<int> found;
    driver.Then([&](QDialog& d) {
        // Each pass adds the selected record, so three passes give three entries. After the
        // Backspace removes the i, the typed text becomes sm plus e.
        dialog.ListView()->setFocus();
        QTest::keyClicks(dialog.ListView(), "sm");
        found.append(CurrentRecNo(dialog));
        QTest::keyClicks(dialog.ListView(), "i");
        found.append(CurrentRecNo(dialog));
        QTest::keyClick(dialog.ListView(), Qt::Key_Backspace);
        QTest::keyClicks(dialog.ListView(), "e");
        found.append(CurrentRecNo(dialog));
        return CTestDialogDriver::Reject(d);
    });
    dialog.exec();
    // "sm" and "SM" sort first among the names that start with SM.
    QCOMPARE(found.size(), 3);
    QCOMPARE(found.at(0), recNos.value("SM"));
    QCOMPARE(found.at(1), recNos.value("Smithy"));
    QCOMPARE(found.at(2), recNos.value("Sméagol")); // accents folded in the key
}

void CCmnRegRecordSelectDialogUiTest::prefixSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QStringList>("names"); // the matching rows; the hit
    QTest::addColumn<QString>("hit");
    // Under filter 0 the rows run Ash, Bramble, Mab, Morag, Mungo, SM, sm, Sméagol, Smithy, from
    // row 0 to row 8.
    QTest::newRow("sm") << "sm" << 0 << true << QStringList{"SM", "sm", "Sméagol", "Smithy"} << "SM";
    QTest::newRow("upper case") << "SMI" << 0 << true << QStringList{"Smithy"} << "Smithy";
    // Row 4 is Mungo itself, so the match starting there finds it before going on.
    QTest::newRow("from inside the run") << "m" << 4 << true << QStringList{"Mab", "Morag", "Mungo"} << "Mungo";
    // Row 7 is Sméagol, past the last M name; with wrap the search goes round to Mab, and without
    // wrap it finds nothing.
    QTest::newRow("after the run, wrapping") << "m" << 7 << true << QStringList{"Mab", "Morag", "Mungo"} << "Mab";
    QTest::newRow("after the run, no wrap") << "m" << 7 << false << QStringList{"Mab", "Morag", "Mungo"} << "";
    QTest::newRow("none") << "zz" << 0 << true << QStringList() << "";
    // Blank input finds no prefix range and no match.
    QTest::newRow("blank") << "   " << 0 << true << QStringList() << "";
}

void CCmnRegRecordSelectDialogUiTest::prefixSearch()
{
    QFETCH(QString, typed);
    QFETCH(int, start);
    QFETCH(bool, wrap);
    QFETCH(QStringList, names);
    QFETCH(QString, hit);

    CCmnRegRecordSelectDialogModel model(&reg, 0);
    int first = -1, end = -1;
    // CmnRegIndexPrefixRange gives the half-open run of entries in the all index, from first up to
    // but not including end, whose keys start with the typed text. The keys keep their own case,
    // as SM and sm show, while the search ignores case and accents.
    const bool fFound = CmnRegIndexPrefixRange(reg.all, typed, first, end);
    QCOMPARE(fFound, !names.isEmpty());
    QStringList matched;
    // When nothing is found, the fFound test keeps the loop from reading first and end.
    for (int row = first; fFound && row < end; ++row)
        matched.append(reg.all.EntryAt(row).key.text);
    QCOMPARE(matched, names);

    const Qt::MatchFlags flags = Qt::MatchStartsWith | (wrap ? Qt::MatchWrap : Qt::MatchFlags());
    // The hit count of 1 makes match return at most one index, the first match at or after the
    // start row.
    const QModelIndexList hits = model.match(model.index(start, 0), Qt::DisplayRole, typed, 1, flags);
    QCOMPARE(hits.isEmpty() ? QString() : hits.first().data().toString(), hit);
}

void CCmnRegRecordSelectDialogUiTest::moreInformation()
{
    CSelectDialog dialog(&reg, 0, false);
    dialog.m_moreInfoText = "<p>Key fields are chosen in the settings.</p>";
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        // The button with the reset role is the one that opens the more-information message, and
        // the single Ok answer queued above closes it.
        for (QAbstractButton* button : dialog.ButtonBox()->buttons())
            if (dialog.ButtonBox()->buttonRole(button) == QDialogButtonBox::ResetRole)
                button->click();
        return CTestDialogDriver::Reject(d);
    });
    dialog.exec();
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().text, dialog.m_moreInfoText);
    QCOMPARE(answerer.shown.first().icon, QMessageBox::Information);
}

// The test class declares Q_OBJECT inside this .cpp, so the moc output for this file is included
// at its end.
VORLIN_TEST_MAIN(CCmnRegRecordSelectDialogUiTest)
#include "CmnRegRecordSelectDialogUiTest.moc"
