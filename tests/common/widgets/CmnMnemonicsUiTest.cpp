// Automatic keyboard mnemonics: the cost model, the assignment solver, and the
// groups of menus and dialogs.
#include "support/VorlinTestUi.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWizard>

#include <cfloat>

#include "common/widgets/CmnMnemonics.h"

using CCostMatrix = QVector<QVector<double>>;
using CPairs = QVector<QPair<int, int>>;
// Both aliases are registered so that solver rows can hold a cost matrix and the expected (row,
// column) pairs.
Q_DECLARE_METATYPE(CCostMatrix)
Q_DECLARE_METATYPE(CPairs)

class CCmnMnemonicsUiTest : public QObject
{
    Q_OBJECT
private slots:
    void examples_data();
    void examples();
    void existingMnemonics_data();
    void existingMnemonics();
    void mnemonicLetter_data();
    void mnemonicLetter();
    void validity_data();
    void validity();
    void chooseWithLimitedLetters();
    void reservedLetters_data();
    void reservedLetters();
    void solver_data();
    void solver();
    void solverFindsMinimum();
    void menus();
    void menusKeepTheirLetters();
    void dialogWidgets();
    void pagesKeepClearOfWindowButtons_data();
    void pagesKeepClearOfWindowButtons();
    void widgetList();
};

void CCmnMnemonicsUiTest::examples_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("result");
    // Each row is a group of texts that compete for letters, and the lambda splits a '|'-separated
    // string into that group.
    auto list = [](const char* text) { return QString::fromUtf8(text).split(QLatin1Char('|')); };
    QTest::newRow("first letters win") << list("Open|Save|Save As") << list("&Open|&Save|Save &As");
    // Exit keeps its hand-given X, so Export is free to take its first letter E.
    QTest::newRow("letter taken") << list("E&xit|Export") << list("E&xit|&Export");
    // A doubled ampersand is a literal character, not a mnemonic, so the first letter T is still
    // free.
    QTest::newRow("literal ampersand") << list("Tom && Jerry") << list("&Tom && Jerry");
    // Two identical texts cannot both have A, so the first gets the digit 1 and the second gets A.
    QTest::newRow("equal costs") << list("A1|A1") << list("A&1|&A1");
    // Name and Number both start with N; Number gets N and Name falls back to a.
    QTest::newRow("more candidates weigh more") << list("Name|Number") << list("N&ame|&Number");
    // With a single letter shared by three texts, only the first text gets it and the other two
    // stay as they were.
    QTest::newRow("one letter for three") << list("A|A|A") << list("&A|A|A");
}

void CCmnMnemonicsUiTest::examples()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, result);
    QCOMPARE(CmnAssignMnemonics(texts), result);
    // Every result must also pass the validity check of distinct letters, all from the alphabet.
    QVERIFY(CmnMnemonicsAreValid(CmnAssignMnemonics(texts)));
}

void CCmnMnemonicsUiTest::existingMnemonics_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("result");
    auto list = [](const char* text) { return QString::fromUtf8(text).split(QLatin1Char('|')); };
    // A trailing ampersand marks no letter, so P is given and the trailing ampersand stays in the
    // text.
    QTest::newRow("ampersand at the end") << list("Print&") << list("&Print&");
    // Letters already given stay even when they clash, as Cut and Copy do on C; only Paste, which
    // has none, gets one.
    QTest::newRow("shared letters stay") << list("&Cut|&Copy|Paste") << list("&Cut|&Copy|&Paste");
    // Texts without any letter of the alphabet come back unchanged.
    QTest::newRow("no letter of the alphabet") << list("\u2026|--") << list("\u2026|--");
    // Print Preview takes P, and Page falls back to its inner letter a.
    QTest::newRow("capitalised word") << list("Page|Print Preview") << list("P&age|&Print Preview");
    // A lower-case word start still beats an inner letter: bank account gets b while Tab keeps T.
    QTest::newRow("word start beats inside") << list("Tab|bank account") << list("&Tab|&bank account");
    // Digits count as candidates: Page 2 takes P and Page 1 gets its digit 1.
    QTest::newRow("digits") << list("Page 1|Page 2") << list("Page &1|&Page 2");
    // An empty group gives an empty result.
    QTest::newRow("empty group") << QStringList() << QStringList();
}

void CCmnMnemonicsUiTest::existingMnemonics()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, result);
    QCOMPARE(CmnAssignMnemonics(texts), result);
}

void CCmnMnemonicsUiTest::mnemonicLetter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letter");
    // CmnMnemonicLetter returns the upper-case character after a single ampersand, or a null
    // character if there is none. CmnRemoveMnemonic gives the text as it is shown.
    QTest::addColumn<QString>("shown"); // the text as the screen shows it
    QTest::newRow("none") << QStringLiteral("Open") << QString() << QStringLiteral("Open");
    // The letter is reported in upper case even though the text has a lower-case o.
    QTest::newRow("first") << QStringLiteral("&open") << QStringLiteral("O") << QStringLiteral("open");
    QTest::newRow("inside") << QStringLiteral("Save &as") << QStringLiteral("A") << QStringLiteral("Save as");
    QTest::newRow("literal") << QStringLiteral("Tom && Jerry") << QString() << QStringLiteral("Tom & Jerry");
    // The literal && is skipped, so the J after the next single ampersand is the mnemonic.
    QTest::newRow("after a literal") << QStringLiteral("Tom && &Jerry") << QStringLiteral("J")
                                     << QStringLiteral("Tom & Jerry");
    // An ampersand with nothing after it marks no letter and is dropped from the shown text.
    QTest::newRow("last character") << QStringLiteral("Open&") << QString() << QStringLiteral("Open");
}

void CCmnMnemonicsUiTest::mnemonicLetter()
{
    QFETCH(QString, text);
    QFETCH(QString, letter);
    QFETCH(QString, shown);
    const QChar c = CmnMnemonicLetter(text);
    QCOMPARE(c.isNull() ? QString() : QString(c), letter);
    QCOMPARE(CmnRemoveMnemonic(text), shown);
}

void CCmnMnemonicsUiTest::validity_data()
{
    QTest::addColumn<QStringList>("texts");
    // A group is valid when its given letters are distinct, ignoring case, and each lies in the
    // alphabet; a group with no letters at all is valid.
    QTest::addColumn<bool>("valid");
    auto list = [](const char* text) { return QString::fromUtf8(text).split(QLatin1Char('|')); };
    QTest::newRow("distinct") << list("&Open|&Save|Close") << true;
    QTest::newRow("shared") << list("&Cut|&Copy") << false;
    QTest::newRow("shared in other case") << list("&cut|&Copy") << false;
    QTest::newRow("outside the alphabet") << list("&-1|&Open") << false;
    // An accented capital lies outside the alphabet as well.
    QTest::newRow("accented letter") << list("&\u00c9cole") << false;
    QTest::newRow("none") << list("Open|Save") << true;
}

void CCmnMnemonicsUiTest::validity()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, valid);
    QCOMPARE(CmnMnemonicsAreValid(texts), valid);
}

void CCmnMnemonicsUiTest::chooseWithLimitedLetters()
{
    // Only S and V may be used: Save takes S, so Save As has to take its v.
    const QSet<QChar> available{QLatin1Char('S'), QLatin1Char('V')};
    QCOMPARE(CmnChooseMnemonics({QStringLiteral("Save"), QStringLiteral("Save As")}, available),
             QStringList({QStringLiteral("&Save"), QStringLiteral("Sa&ve As")}));
    // No letter left at all: the texts come back unchanged.
    QCOMPARE(CmnChooseMnemonics({QStringLiteral("Open")}, QSet<QChar>()), QStringList({QStringLiteral("Open")}));
}

// Letters that other controls of the window already take are given to no text.
void CCmnMnemonicsUiTest::reservedLetters_data()
{
    QTest::addColumn<QStringList>("texts");
    // Each character of the reserved string is a letter that other controls already hold.
    QTest::addColumn<QString>("reserved");
    QTest::addColumn<QStringList>("result");
    auto list = [](const char* text) { return QString::fromUtf8(text).split(QLatin1Char('|')); };
    // H is reserved, so neither Has nor header can supply the mnemonic, and line gets l.
    QTest::newRow("first letter reserved") << list("Has header line (column labels)") << QStringLiteral("BNFH")
                                           << list("Has header &line (column labels)");
    // The group gives up another place so that Date format keeps a good one.
    QTest::newRow("word start reserved") << list("Delete|Date format:") << QStringLiteral("F")
                                         << list("D&elete|&Date format:");
    // With nothing reserved, both texts get word starts: Delete takes D and Date format takes f.
    QTest::newRow("nothing reserved") << list("Delete|Date format:") << QString()
                                      << list("&Delete|Date &format:");
    // When every letter of the text is reserved, it gets no mnemonic.
    QTest::newRow("every letter reserved") << list("Help") << QStringLiteral("HELP") << list("Help");
    // A letter the text was given by hand stays, as every given letter does.
    QTest::newRow("given by hand") << list("&Help text|Hint") << QStringLiteral("H") << list("&Help text|H&int");
}

void CCmnMnemonicsUiTest::reservedLetters()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, reserved);
    QFETCH(QStringList, result);
    QSet<QChar> letters;
    // Each reserved character goes into the set in the case written, and these rows use upper
    // case.
    for (const QChar c : reserved)
        letters.insert(c);
    QCOMPARE(CmnAssignMnemonics(texts, letters), result);
}

void CCmnMnemonicsUiTest::solver_data()
{
    QTest::addColumn<CCostMatrix>("costs");
    // The solver returns (row, column) pairs of least total cost, with each row paired to a
    // different column.
    QTest::addColumn<CPairs>("pairs");
    QTest::newRow("diagonal") << CCostMatrix{{1, 9}, {9, 1}} << CPairs{{0, 0}, {1, 1}};
    QTest::newRow("crossed") << CCostMatrix{{9, 1}, {1, 9}} << CPairs{{0, 1}, {1, 0}};
    // The pairs (0,1), (1,0) and (2,2) cost 1 + 2 + 2 = 5, below the diagonal's 4 + 0 + 2 = 6.
    QTest::newRow("three by three") << CCostMatrix{{4, 1, 3}, {2, 0, 5}, {3, 2, 2}}
                                    << CPairs{{0, 1}, {1, 0}, {2, 2}};
    // With one column, only one row can be paired: the cheapest, row 1 at 0.5.
    QTest::newRow("more rows than columns") << CCostMatrix{{1}, {0.5}, {2}} << CPairs{{1, 0}};
    // With one row, it takes its cheapest column, column 2 at 1.
    QTest::newRow("more columns than rows") << CCostMatrix{{5, 3, 1}} << CPairs{{0, 2}};
    // Row 0 has only column 0, so row 1 takes column 1 at cost 0, for a total of 1.
    QTest::newRow("ragged rows") << CCostMatrix{{1}, {3, 0}} << CPairs{{0, 0}, {1, 1}};
    // With all costs equal, the diagonal pairing comes back.
    QTest::newRow("equal costs starred left-most") << CCostMatrix{{1, 1}, {1, 1}} << CPairs{{0, 0}, {1, 1}};
    // Column 1 costs DBL_MAX in both rows, yet both rows are still paired, row 1 with that column.
    QTest::newRow("impossible cells") << CCostMatrix{{1, DBL_MAX}, {1, DBL_MAX}} << CPairs{{0, 0}, {1, 1}};
    QTest::newRow("empty") << CCostMatrix{} << CPairs{};
}

void CCmnMnemonicsUiTest::solver()
{
    QFETCH(CCostMatrix, costs);
    QFETCH(CPairs, pairs);
    QCOMPARE(CmnSolveAssignment(costs), pairs);
}

// For each matrix, the solver's total is checked against a brute-force minimum over all 4! = 24
// orders of columns.
void CCmnMnemonicsUiTest::solverFindsMinimum()
{
    // Against every permutation of a few fixed matrices.
    const QVector<CCostMatrix> matrices = {
        {{7, 53, 183, 439}, {497, 383, 563, 79}, {627, 343, 773, 959}, {447, 283, 463, 29}},
        {{10, 19, 8, 15}, {10, 18, 7, 17}, {13, 16, 9, 14}, {12, 19, 8, 18}},
        {{0.5, 0.25, 125000.5, 2}, {50.25, 0.25, 3, 1}, {1, 1, 1, 1}, {2500.5, 125001, 0.75, 51}},
    };
    for (const CCostMatrix& m : matrices)
    {
        // Starting from the sorted order 0, 1, 2, 3 lets std::next_permutation visit every
        // permutation before it returns false.
        QVector<int> permutation = {0, 1, 2, 3};
        double best = DBL_MAX;
        do
        {
            double sum = 0;
            for (int r = 0; r < 4; ++r)
                sum += m[r][permutation[r]];
            best = qMin(best, sum);
        } while (std::next_permutation(permutation.begin(), permutation.end()));
        // The solver must pair all four rows with four distinct columns, and its total must equal
        // the best brute-force sum.
        const CPairs pairs = CmnSolveAssignment(m);
        QCOMPARE(pairs.size(), 4);
        double sum = 0;
        QSet<int> columns;
        for (const auto& pair : pairs)
        {
            sum += m[pair.first][pair.second];
            columns.insert(pair.second);
        }
        QCOMPARE(columns.size(), 4);
        QCOMPARE(sum, best);
    }
}

void CCmnMnemonicsUiTest::menus()
{
    // Each menu is its own group and the bar's titles form another, so About can take A regardless
    // of the File menu.
    QMenuBar bar;
    QMenu* file = bar.addMenu(QStringLiteral("File"));
    QAction* open = file->addAction(QStringLiteral("Open..."));
    QAction* save = file->addAction(QStringLiteral("Save"));
    file->addSeparator();
    QMenu* recent = file->addMenu(QStringLiteral("Recent Files"));
    QAction* first = recent->addAction(QStringLiteral("dogs.vor"));
    // An entry with no text stays empty.
    QAction* blank = file->addAction(QString());
    QMenu* help = bar.addMenu(QStringLiteral("Help"));
    QAction* about = help->addAction(QStringLiteral("About"));

    // One call on the bar also reaches the submenu, where dogs.vor gets its lower-case d.
    CmnAssignMenuMnemonics(&bar);
    QCOMPARE(open->text(), QStringLiteral("&Open..."));
    QCOMPARE(save->text(), QStringLiteral("&Save"));
    QCOMPARE(recent->menuAction()->text(), QStringLiteral("&Recent Files"));
    QCOMPARE(first->text(), QStringLiteral("&dogs.vor"));
    QVERIFY(blank->text().isEmpty());
    QCOMPARE(about->text(), QStringLiteral("&About"));
    QCOMPARE(bar.actions().at(0)->text(), QStringLiteral("&File"));
    QCOMPARE(bar.actions().at(1)->text(), QStringLiteral("&Help"));
}

// Entries added to a menu after its letters were given, and entries whose texts
// changed, have letters as soon as the menu opens; the keys typed in it then choose
// them.
void CCmnMnemonicsUiTest::menusKeepTheirLetters()
{
    QWidget window;
    // The window holds the bar so that the menus can pop up and receive keys.
    auto* bar = new QMenuBar(&window);
    QMenu* record = bar->addMenu(QStringLiteral("Record"));
    QMenu* view = bar->addMenu(QStringLiteral("View"));
    // Owned elsewhere, as a panel's own show/hide entry is.
    auto* messages = new QAction(QStringLiteral("Messages"), &window);
    view->addAction(messages);
    CmnAssignMenuMnemonics(bar);
    // CmnKeepMenuMnemonics makes the menus give letters again when they open, as the checks below
    // show.
    CmnKeepMenuMnemonics(bar);
    CmnKeepMenuMnemonics(bar); // kept once, however often asked

    // Filled again, as for another file; one text changed, as for other terms.
    record->clear();
    QAction* add = record->addAction(QStringLiteral("New Dog..."));
    QAction* remove = record->addAction(QStringLiteral("Delete Dog..."));
    // QMenu::clear deletes only actions the menu owns, so the window-owned Messages action
    // survives to be added again.
    view->clear();
    QAction* panel = view->addAction(QStringLiteral("Hide Side Panel"));
    view->addSeparator();
    view->addAction(messages);
    // Setting the plain text drops the letter that Messages was given, so the letter must come
    // back when the menu opens.
    messages->setText(QStringLiteral("Messages"));
    int added = 0;
    QObject::connect(add, &QAction::triggered, [&added] { ++added; });

    // The window must be exposed before a menu can pop up and take key clicks.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    record->popup(QPoint(10, 10));
    QTRY_VERIFY(record->isVisible());
    // Letters are present once the menu is visible: N for New Dog and D for Delete Dog.
    QCOMPARE(CmnMnemonicLetter(add->text()), QLatin1Char('N'));
    QCOMPARE(CmnMnemonicLetter(remove->text()), QLatin1Char('D'));
    // Pressing N in the open menu triggers New Dog exactly once and closes the menu.
    QTest::keyClick(record, Qt::Key_N);
    QCOMPARE(added, 1);
    QTRY_VERIFY(!record->isVisible());

    view->popup(QPoint(10, 10));
    QTRY_VERIFY(view->isVisible());
    // Both View entries, the new one and the re-added one, must have letters, and those letters
    // must differ.
    const QStringList texts{panel->text(), messages->text()};
    QVERIFY2(!CmnMnemonicLetter(texts.at(0)).isNull() && !CmnMnemonicLetter(texts.at(1)).isNull(),
             qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(CmnMnemonicsAreValid(texts));
    // Escape closes the menu before the window is destroyed.
    QTest::keyClick(view, Qt::Key_Escape);
}

void CCmnMnemonicsUiTest::dialogWidgets()
{
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* nameLabel = new QLabel(QStringLiteral("Name:"));
    auto* nameEdit = new QLineEdit;
    // Name: has a buddy and gets a letter, while Notes has none and is left alone.
    nameLabel->setBuddy(nameEdit);
    auto* plainLabel = new QLabel(QStringLiteral("Notes"));
    auto* checkable = new QGroupBox(QStringLiteral("Margins"));
    // Only the checkable group box gets a letter; the plain Layout box is left alone.
    checkable->setCheckable(true);
    auto* plainGroup = new QGroupBox(QStringLiteral("Layout"));
    auto* button = new QPushButton(QStringLiteral("New"));
    auto* tool = new QToolButton;
    // The tool button is left alone, as the Next check shows.
    tool->setText(QStringLiteral("Next"));
    for (QWidget* w : QList<QWidget*>{nameLabel, nameEdit, plainLabel, checkable, plainGroup, button, tool})
        layout->addWidget(w);

    CmnAssignWidgetMnemonics(&dialog);
    // Labels first, then checkable group boxes, then buttons: N goes to Name.
    QCOMPARE(nameLabel->text(), QStringLiteral("&Name:"));
    QCOMPARE(plainLabel->text(), QStringLiteral("Notes"));
    QCOMPARE(checkable->title(), QStringLiteral("&Margins"));
    QCOMPARE(plainGroup->title(), QStringLiteral("Layout"));
    // New loses N to Name and takes its next letter e.
    QCOMPARE(button->text(), QStringLiteral("N&ew"));
    QCOMPARE(tool->text(), QStringLiteral("Next"));
}

// A page of a window gets letters that the window's own buttons do not take: a
// wizard's Back, Next, Finish and Help (Finish hidden until the last page), or those
// of a dialog's button box. The window's buttons keep theirs.
void CCmnMnemonicsUiTest::pagesKeepClearOfWindowButtons_data()
{
    QTest::addColumn<bool>("fWizard");
    QTest::newRow("wizard page") << true;
    QTest::newRow("part of a dialog with a button box") << false;
}

void CCmnMnemonicsUiTest::pagesKeepClearOfWindowButtons()
{
    QFETCH(bool, fWizard);
    // Both windows are built on each run, and the row decides which one holds the page.
    QWizard wizard;
    // The help option adds a Help button, the fourth window button checked below.
    wizard.setOption(QWizard::HaveHelpButton, true);
    QDialog dialog;
    auto* page = new QWizardPage;
    auto* layout = new QVBoxLayout(page);
    // The page's texts start with H, B and N, letters the window buttons hold, so the page must
    // find others.
    auto* header = new QCheckBox(QStringLiteral("Has header line (column labels)"));
    auto* dateLabel = new QLabel(QStringLiteral("Date format:"));
    auto* date = new QLineEdit;
    dateLabel->setBuddy(date);
    auto* back = new QPushButton(QStringLiteral("Back up"));
    auto* next = new QCheckBox(QStringLiteral("Next"));
    for (QWidget* w : QList<QWidget*>{header, dateLabel, date, back, next})
        layout->addWidget(w);
    QList<QAbstractButton*> windowButtons;
    if (fWizard)
    {
        wizard.addPage(page);
        for (const QWizard::WizardButton which :
             {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton, QWizard::HelpButton})
            windowButtons << wizard.button(which);
    }
    else
    {
        auto* dialogLayout = new QVBoxLayout(&dialog);
        auto* box = new QDialogButtonBox;
        // The button box gets the same four letters, given by hand, under the action role.
        for (const char* text : {"< &Back", "&Next >", "&Finish", "&Help"})
            windowButtons << box->addButton(QString::fromLatin1(text), QDialogButtonBox::ActionRole);
        dialogLayout->addWidget(page);
        dialogLayout->addWidget(box);
    }
    QStringList windowTexts;
    QSet<QChar> windowLetters;
    for (QAbstractButton* button : qAsConst(windowButtons))
    {
        windowTexts << button->text();
        windowLetters << CmnMnemonicLetter(button->text());
    }
    // Both branches must yield window buttons that hold B, N, F and H before the page is given
    // letters.
    QCOMPARE(windowLetters, QSet<QChar>({QLatin1Char('B'), QLatin1Char('N'), QLatin1Char('F'), QLatin1Char('H')}));

    // Only the page is passed, yet each of its letters must avoid all four window letters, which
    // the call finds by itself.
    CmnAssignWidgetMnemonics(page);
    const QStringList texts{dateLabel->text(), header->text(), back->text(), next->text()};
    for (const QString& text : texts)
    {
        const QChar letter = CmnMnemonicLetter(text);
        QVERIFY2(!letter.isNull() && !windowLetters.contains(letter), qPrintable(text));
    }
    QVERIFY(CmnMnemonicsAreValid(texts));
    QStringList windowTextsAfter;
    for (QAbstractButton* button : qAsConst(windowButtons))
        windowTextsAfter << button->text();
    // The window buttons' texts must be unchanged by the call.
    QCOMPARE(windowTextsAfter, windowTexts);
}

void CCmnMnemonicsUiTest::widgetList()
{
    QPushButton ok(QStringLiteral("Apply"));
    QPushButton other(QStringLiteral("Add"));
    QLabel label(QStringLiteral("Amount"));
    // The list forms one group: the null entry is skipped, and a label without a buddy gets no
    // letter.
    CmnAssignWidgetListMnemonics({&ok, nullptr, &label, &other});
    // Apply takes A, so Add moves to d.
    QCOMPARE(ok.text(), QStringLiteral("&Apply"));
    QCOMPARE(label.text(), QStringLiteral("Amount"));
    QCOMPARE(other.text(), QStringLiteral("A&dd"));
}

VORLIN_TEST_MAIN(CCmnMnemonicsUiTest)
#include "CmnMnemonicsUiTest.moc"
