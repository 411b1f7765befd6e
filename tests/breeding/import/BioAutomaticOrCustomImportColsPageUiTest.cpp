// The "Columns" page of the text import wizard as the user sees it: the deduced
// columns above the file's first lines, Customize with its editors, adding,
// deleting and moving columns, role changes, the check when the page is left,
// Return in a label editor, and what the caller's settings hold afterwards; and the
// wizard's every page whole on the screen, with usual and with larger text.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QTemporaryDir>

#include "../register/BioRegFixture.h"
#include "breeding/import/BioAutomaticOrCustomImportColsPage.h"
#include "breeding/import/BioAutomaticOrCustomImportColsPanel.h"
#include "common/exchange/CmnImportExportCSVWizardBase.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPerFileHiddenSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnKeyEventEater.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnTableWidget.h"
#include "common/widgets/CmnWheelFocusGuard.h"

namespace
{
const QByteArray kHerd("ID,Name,Sire,Dam,Sex,Born\n"
                       "101,Rex,103,104,M,3/4/2010\n"
                       "102,Bella,103,104,F,5/6/2011\n"
                       "103,Max,,,M,\n");

// Writes each column as role, type and label joined by commas, and joins the columns with
// semicolons, so a whole column list compares as one string. For example, a column with role 1,
// type 3 and label "ID" gives "1,3,ID". An empty list gives an empty string.
QString ColumnsText(const QList<CBioImportColsSpec::CColumn>& columns)
{
    QStringList parts;
    for (const CBioImportColsSpec::CColumn& column : columns)
        parts.append(QStringLiteral("%1,%2,%3").arg(column.Role).arg(column.Type).arg(column.Label));
    return parts.join(QLatin1Char(';'));
}

// The columns the table shows, written as ColumnsText writes them.
QString TableText(CBioAutomaticOrCustomImportColsPanel* panel)
{
    // Reads every column back through GetColumn, so the text shows what the panel reports for its
    // cells. It does not show the settings object; walkAutomatic shows the two differ in the
    // labels.
    QList<CBioImportColsSpec::CColumn> columns;
    for (int i = 0; i < panel->Table()->columnCount(); ++i)
        columns.append(panel->GetColumn(i));
    return ColumnsText(columns);
}

// Takes the row header texts, with an empty string for a row that has no header item, so the list
// always has one entry per row.
QStringList VerticalLabels(QTableWidget* table)
{
    QStringList labels;
    for (int r = 0; r < table->rowCount(); ++r)
        labels.append(table->verticalHeaderItem(r) ? table->verticalHeaderItem(r)->text() : QString());
    return labels;
}

// Takes the column header texts in order, for example "Col 1" to "Col 6" for the six columns of
// kHerd.
QStringList HorizontalLabels(QTableWidget* table)
{
    QStringList labels;
    for (int c = 0; c < table->columnCount(); ++c)
        labels.append(table->horizontalHeaderItem(c)->text());
    return labels;
}

// Returns the combo box set as the cell's index widget, or null when the cell holds a plain item
// or some other widget. Tests use the null to tell a fixed cell, such as the type of a Name
// column, from an editable box.
QComboBox* Editor(CBioAutomaticOrCustomImportColsPanel* panel, int row, int column)
{
    return qobject_cast<QComboBox*>(panel->Table()->indexWidget(panel->Table()->model()->index(row, column)));
}

// Chooses an item of an open role or type box as the user does.
void Choose(QComboBox* combo, const QString& text)
{
    // findText matches exactly and case-sensitively by default, so the text must equal a shown
    // item. A miss fails the check and leaves this helper, which records the failure.
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice.
    // Emitting it by hand makes the panel react as it would to a pick made with the mouse.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Every test writes its file under the same name in its own temporary directory. The path is
// returned whether or not the open succeeded.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("herd.csv"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// The import wizard with the column page, as the document's import builds it.
struct CImport
{
    // The head bytes are set before DeduceTextFileSettings so the deduction reads them. The page
    // gets pointers to the wizard's header labels and data rows rather than copies, so it sees
    // whatever the wizard holds when the page is entered. backAndOtherSeparator relies on this
    // when the separator is changed on an earlier page.
    CImport(const QString& path, const QByteArray& bytes, CBioImportColsSettings* settings)
        : wizard(path, 0, 28)
    {
        wizard.HeadBytes() = bytes;
        wizard.DeduceTextFileSettings(path);
        page = new CBioAutomaticOrCustomImportColsPage(settings, wizard.HeaderLabelsPointer(),
                                                       wizard.DataRowsPointer());
        wizard.AddPage(page);
    }
    // The panel belongs to the page; each test reaches the table, buttons and editors through it.
    CBioAutomaticOrCustomImportColsPanel* panel() const { return page->ColumnsPanel(); }
    // Next from the encoding page to the format page and on to the columns.
    void ToColumns()
    {
        // Two steps lead from the first page to the column page, which AddPage put after the
        // wizard's own encoding and format pages.
        wizard.next();
        wizard.next();
    }

    // Declared before page and built in the initializer list, so it exists before the constructor
    // body adds the page to it.
    CCmnImportCSVWizard wizard;
    CBioAutomaticOrCustomImportColsPage* page = nullptr;
};

// A file of the given number of columns (the first six those of a pedigree) and
// data lines.
QByteArray WideFile(int columns, int lines)
{
    // Column names past the sixth default to "Extra" and the column's 1-based number. For example,
    // eight columns end in "Born,Extra7,Extra8".
    const QStringList names{"ID", "Name", "Sire", "Dam", "Sex", "Born"};
    QStringList header;
    for (int c = 0; c < columns; ++c)
        header.append(names.value(c, QStringLiteral("Extra%1").arg(c + 1)));
    QByteArray bytes = header.join(QLatin1Char(',')).toUtf8() + "\n";
    for (int i = 0; i < lines; ++i)
    {
        QStringList fields;
        for (int c = 0; c < columns; ++c)
            fields.append(c == 0 ? QString::number(101 + i)
                                 : c == 4 ? QStringLiteral("M") : QStringLiteral("v%1.%2").arg(i).arg(c));
        bytes += fields.join(QLatin1Char(',')).toUtf8() + "\n";
    }
    return bytes;
}

// result() holds the code of the last close. If the page refuses Finish, the wizard stays open and
// result() still holds Rejected, which several tests compare against.
int Finish(QWizard& wizard)
{
    wizard.button(QWizard::FinishButton)->click();
    return wizard.result();
}

// A page on its own, loaded from the lists as the wizard does when it enters it.
struct CBarePage
{
    // Members are built in their declaration order, and page comes last. The pointers it gets to
    // settings, headers and lines therefore point at members already built; moving page above them
    // would hand it unbuilt objects.
    CBarePage(const QStringList& h, const QList<QStringList>& l)
        : headers(h)
        , lines(l)
        , page(&settings, &headers, &lines)
    {
        // A data exchange built with false loads the settings into the controls, the direction the
        // wizard uses on entering the page. Tests build one with true to save them back.
        CCmnDataExchange load(false);
        page.DataExchange(load);
    }
    // Like CImport::panel, but for a page that has no wizard around it.
    CBioAutomaticOrCustomImportColsPanel* panel() { return page.ColumnsPanel(); }
    // Ticks Customize as the user does.
    void Customize() { panel()->CheckBox()->setChecked(true); }

    // Default settings. Tests that need remembered custom columns change fields here and run a
    // second load.
    CBioImportColsSettings settings;
    QStringList headers;
    QList<QStringList> lines;
    CBioAutomaticOrCustomImportColsPage page;
};
}

// Each private slot runs as one test. init runs before every one of them; initTestCase and
// cleanupTestCase run once around them all.
class CBioAutomaticOrCustomImportColsPageUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void walkAutomatic();
    void columnsPageFitsAfterSmallPages();
    void columnsPageShowsTheFile_data();
    void columnsPageShowsTheFile();
    void pagesWhole_data();
    void pagesWhole();
    void inputRows_data();
    void inputRows();
    void customizeEnables();
    void customizeLeavesTheWheelToTheTable();
    void columnButtons();
    void roleChanges_data();
    void roleChanges();
    void typeChange();
    void optionsStored();
    void unofferedDatePattern();
    void finishRefusesInvalidColumns_data();
    void finishRefusesInvalidColumns();
    void typedNullId_data();
    void typedNullId();
    void backToAutomaticWarnsButSwitches();
    void returnEndsLabelEdit();
    void escapeClosesTheWizard_data();
    void escapeClosesTheWizard();
    void rememberedCustomColumns();
    void backAndOtherSeparator();
    void backingOutRestores();
};

// The application names set here appear later as the message box title "Vorlin" and in the page
// text "Vorlin has deduced the input columns".
void CBioAutomaticOrCustomImportColsPageUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetShortName(QStringLiteral("Vor"));
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnAppStartup(descriptor);
    // Creates the per-file hidden settings and the global terminology settings. cleanupTestCase
    // destroys them in the reverse order.
    CCmnFileSpecificHiddenSettings::Create();
    CBioTerminologySettings::CreateGlobal();
}

void CBioAutomaticOrCustomImportColsPageUiTest::init()
{
    // Every test starts from the same terminology set and from empty per-file hidden settings, so
    // no remembered value passes from one test to the next.
    BioRegTest::UseSet(BioTerminology_Other);
    CCmnFileSpecificHiddenSettings::Get()->SetAll({});
}

void CBioAutomaticOrCustomImportColsPageUiTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
    CCmnFileSpecificHiddenSettings::Destroy();
}

// The wizard opens at the size of its first, small pages. On the Columns page its
// text wraps to more lines than the window's minimum size allows for; the window
// must grow so that the table and the controls under it do not overlap.
void CBioAutomaticOrCustomImportColsPageUiTest::columnsPageFitsAfterSmallPages()
{
    // The file and the settings are declared before the wizard that points at them, so they
    // outlive it.
    QTemporaryDir dir;
    const QString path = WriteFile(dir, kHerd);
    CBioImportColsSettings settings;
    CImport import(path, kHerd, &settings);
    CTestDialogDriver driver;
    // The driver runs this callback while exec shows the wizard. The callback's return value ends
    // the run.
    driver.Then([&](QDialog&) {
        import.wizard.resize(import.wizard.minimumSizeHint());
        import.ToColumns();
        CBioAutomaticOrCustomImportColsPanel* panel = import.panel();
        QTableWidget* table = panel->Table();
        // Maps a widget's rectangle into the wizard's coordinates, so widgets with different
        // parents can be tested for overlap.
        const auto rectIn = [&](QWidget* widget) {
            return QRect(widget->mapTo(&import.wizard, QPoint(0, 0)), widget->size());
        };
        // The checks run in a lambda called at once. A failing QVERIFY then returns from the
        // lambda only, and the wizard is still rejected below, so exec returns instead of leaving
        // the dialog open.
        [&] {
            VORLIN_VERIFY_SEEN(&import.wizard, table, panel->AddButton(), panel->DateFormatCombo(),
                               import.wizard.button(QWizard::FinishButton));
            // QTRY_VERIFY polls because the window grows and lays out again after the page change,
            // not within next().
            QTRY_VERIFY(!rectIn(table).intersects(rectIn(panel->AddButton())));
            QVERIFY(!rectIn(panel->DateFormatCombo()).intersects(rectIn(import.wizard.button(QWizard::FinishButton))));
            QVERIFY(table->height() >= table->minimumHeight());
        }();
        return CTestDialogDriver::Reject(import.wizard);
    });
    import.wizard.exec();
    QCOMPARE(driver.unexpected, 0);
}

// An invalid rectangle in the screen column means the test runs on the real screen.
void CBioAutomaticOrCustomImportColsPageUiTest::columnsPageShowsTheFile_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QRect>("screen");
    QTest::newRow("3 columns, 2 lines") << 3 << 2 << QRect();
    QTest::newRow("6 columns, 8 lines") << 6 << 8 << QRect();
    QTest::newRow("14 columns, 30 lines") << 14 << 30 << QRect();
    QTest::newRow("14 columns, 30 lines, smaller screen") << 14 << 30 << QRect(20, 10, 760, 560);
}

// The wizard opens at the size of its first, small pages; on the Columns page it
// grows so that the table shows the file's columns and its first lines, as far as the
// screen allows, and stays inside the screen. A role's drop-down list opens inside
// the screen too, even for the last role of the last column.
void CBioAutomaticOrCustomImportColsPageUiTest::columnsPageShowsTheFile()
{
    QFETCH(int, columns);
    QFETCH(int, lines);
    QFETCH(QRect, screen);
    // A screen smaller than the real one, where the row gives one.
    const QScopedPointer<CTestFixedScreen> small(screen.isValid() ? new CTestFixedScreen(screen) : nullptr);
    const QByteArray bytes = WideFile(columns, lines);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, bytes);
    CBioImportColsSettings settings;
    CImport import(path, bytes, &settings);
    CTestDialogDriver driver;
    driver.Then([&](QDialog&) {
        QWizard& wizard = import.wizard;
        // Taken before moving to the column page, so the later check can prove that the window
        // grew there.
        const QSize firstSize = wizard.size();
        import.ToColumns();
        CBioAutomaticOrCustomImportColsPanel* panel = import.panel();
        QTableWidget* table = panel->Table();
        // Taken after ToColumns, on the same screen the checks below use.
        const QRect available = CmnAvailableScreenRect();
        [&] {
            // The table has one column per field of the generated file.
            QCOMPARE(table->columnCount(), columns);
            QTRY_VERIFY(wizard.size() != firstSize);
            // The window has settled once the table is laid out at its new size.
            QTest::qWait(50);
            VORLIN_VERIFY_SEEN(&wizard, table, table->viewport(), panel->AddButton(), panel->DateFormatCombo(),
                               wizard.button(QWizard::FinishButton));
            // The failure text gives the frame's position and size.
            QVERIFY2(available.contains(wizard.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(wizard.frameGeometry().x()).arg(
                         wizard.frameGeometry().y()).arg(wizard.frameGeometry().width()).arg(
                         wizard.frameGeometry().height())));
            // Leave room for a title bar and border the window system has not told of.
            const bool fFullWidth = wizard.frameGeometry().width() >= available.width() - 16;
            // The 48-pixel margin for height is wider than the 16 for width, since a title bar
            // adds to the height.
            const bool fFullHeight = wizard.frameGeometry().height() >= available.height() - 48;
            // The counts below test against the viewport, the part of the table that scrolls, and
            // not the whole widget with its headers.
            const QRect viewport = table->viewport()->rect();
            // Counts only columns lying wholly in the viewport. For example, a column starting at
            // 600 and 100 wide is not counted in a viewport 650 wide.
            int shownColumns = 0;
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->columnViewportPosition(c) >= 0
                    && table->columnViewportPosition(c) + table->columnWidth(c) <= viewport.width())
                    ++shownColumns;
            // Counts only the wholly visible data rows. The "..." row that stands for further
            // lines is left out.
            int shownLines = 0;
            for (int r = 0; r < table->rowCount(); ++r)
                if (table->verticalHeaderItem(r)->text() == QStringLiteral("Input Data")
                    && table->item(r, 0)->text() != QStringLiteral("...") && table->rowViewportPosition(r) >= 0
                    && table->rowViewportPosition(r) + table->rowHeight(r) <= viewport.height())
                    ++shownLines;
            const QString seen = QStringLiteral(" (%1 columns and %2 lines shown, wizard %3x%4, screen %5x%6)")
                                     .arg(shownColumns)
                                     .arg(shownLines)
                                     .arg(wizard.frameGeometry().width())
                                     .arg(wizard.frameGeometry().height())
                                     .arg(available.width())
                                     .arg(available.height());
            // Either every column shows or the window has reached the full width; either at least
            // min(lines, 6) lines show or it has reached the full height. For example, 2 lines
            // need both shown, while 30 lines need 6.
            QVERIFY2(shownColumns == columns || fFullWidth, qPrintable(QStringLiteral("columns hidden") + seen));
            QVERIFY2(shownLines >= qMin(lines, 6) || fFullHeight, qPrintable(QStringLiteral("lines hidden") + seen));
            // Holds even on the smaller screen, where width runs out first.
            QVERIFY2(shownColumns >= 1, qPrintable(seen));

            // The last role of the last column: its list opens upwards over the box.
            panel->CheckBox()->setChecked(true);
            // Scrolls the last column into view before its role editor is used, since Customize
            // has just made the editors usable.
            table->scrollTo(table->model()->index(0, columns - 1));
            QComboBox* role = Editor(panel, 0, columns - 1);
            QVERIFY(role);
            Choose(role, QStringLiteral("Suffix"));
            role->showPopup();
            // The drop-down list is shown in its own top-level window, whose frame is the
            // rectangle tested against the screen.
            QWidget* popup = role->view()->window();
            QTRY_VERIFY(popup->isVisible());
            const QRect list = popup->frameGeometry();
            const QRect screenRect = role->screen()->availableGeometry();
            QVERIFY2(screenRect.contains(list), qPrintable(QStringLiteral("list at %1,%2 %3x%4")
                                                               .arg(list.x())
                                                               .arg(list.y())
                                                               .arg(list.width())
                                                               .arg(list.height())));
            // The selected item has a visible height in the opened list, so the user can see the
            // current role.
            QVERIFY(role->view()->visualRect(role->view()->currentIndex()).height() > 0);
            role->hidePopup();
        }();
        return CTestDialogDriver::Reject(import.wizard);
    });
    import.wizard.exec();
    QCOMPARE(driver.unexpected, 0);
}

void CBioAutomaticOrCustomImportColsPageUiTest::pagesWhole_data()
{
    // Each scale gives six rows: the two first pages with and without Customize, the column page
    // with 6 columns untouched, and with 40 columns and Customize.
    QTest::addColumn<int>("page");     // 0 the encoding, 1 the format, 2 the columns
    QTest::addColumn<bool>("fCustom"); // Customize ticked there
    QTest::addColumn<int>("columns");  // of the file
    QTest::addColumn<qreal>("scale");  // of the text
    for (const qreal scale : {1.0, 1.5})
    {
        const char* text = scale > 1 ? "1.5 times text" : "usual text";
        QTest::addRow("encoding, %s", text) << 0 << false << 6 << scale;
        QTest::addRow("encoding, Customize, %s", text) << 0 << true << 6 << scale;
        QTest::addRow("format, %s", text) << 1 << false << 6 << scale;
        QTest::addRow("format, Customize, %s", text) << 1 << true << 6 << scale;
        QTest::addRow("columns, 6 columns, %s", text) << 2 << false << 6 << scale;
        QTest::addRow("columns, 40 columns, Customize, %s", text) << 2 << true << 40 << scale;
    }
}

// Every page of the import wizard on a screen of the usual size, at the usual text
// size and at 1.5 times: inside the screen and every label, box and button whole, as
// the page first appears and once Customize was ticked. A page that needs more room
// grows the wizard about the place it opened on, not into the screen's edges; a file
// of many columns scrolls in the table rather than growing the wizard past the screen.
void CBioAutomaticOrCustomImportColsPageUiTest::pagesWhole()
{
    QFETCH(int, page);
    QFETCH(bool, fCustom);
    QFETCH(int, columns);
    QFETCH(qreal, scale);
    // The fixed screen and the text scale last for the whole test, around the wizard's exec.
    const CTestFixedScreen screen(QRect(0, 0, 1600, 1000));
    const CTestTextScale text(scale);
    // Twelve data lines for every row, so only the column count changes the column page's needs.
    const QByteArray bytes = WideFile(columns, 12);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, bytes);
    CBioImportColsSettings settings;
    CImport import(path, bytes, &settings);
    CTestDialogDriver driver;
    driver.Then([&](QDialog&) {
        QWizard& wizard = import.wizard;
        // The toolkit centred the wizard on its own, smaller screen; the program opens
        // it in the middle of the main window, which fills the screen here.
        const QPoint middle = screen.AvailableRect().center();
        // Moves the frame's centre onto the screen's middle. For example, a frame centred at
        // (400,300) and a middle at (800,500) move the window by (400,200).
        wizard.move(middle - wizard.frameGeometry().center() + wizard.pos());
        [&] {
            // Row 2 steps through the two earlier pages and checks the controls on each one on the
            // way.
            for (int i = 0; i < page; ++i)
            {
                wizard.next();
                VORLIN_VERIFY_SEEN(&wizard, TestShownControls(&wizard));
            }
            // Every page of this wizard is expected to hold an automatic-or-custom panel. If it
            // does not, panel stays null and the check below fails.
            auto* shown = dynamic_cast<CCmnWizardPanelPage*>(wizard.currentPage());
            auto* panel = shown ? dynamic_cast<CCmnAutomaticOrCustomPanel*>(shown->Panel()) : nullptr;
            QVERIFY(panel);
            // The waits let the layout settle after the page change and again after Customize
            // changes the enabled controls.
            QTest::qWait(50);
            panel->CheckBox()->setChecked(fCustom);
            QTest::qWait(50);
            VORLIN_VERIFY_SEEN(&wizard, TestShownControls(&wizard));
            const QRect frame = wizard.frameGeometry();
            // Checked after Customize, whose controls may have grown the window.
            QVERIFY(screen.AvailableRect().contains(frame));
            // The wizard stays in the middle of the screen.
            VORLIN_VERIFY_CENTRED(frame, middle, 2);
        }();
        // Every row closes the wizard the same way, whatever page it reached.
        return CTestDialogDriver::Reject(wizard);
    });
    import.wizard.exec();
    QCOMPARE(driver.unexpected, 0);
}

void CBioAutomaticOrCustomImportColsPageUiTest::walkAutomatic()
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, kHerd);
    CBioImportColsSettings settings;
    CImport import(path, kHerd, &settings);
    CTestDialogDriver driver;
    driver.Then([&](QDialog&) {
        import.ToColumns();
        CBioAutomaticOrCustomImportColsPanel* panel = import.panel();
        QTableWidget* table = panel->Table();
        [&] {
            // The two next() calls in ToColumns land on the page added in CImport.
            QCOMPARE(import.wizard.currentPage(), import.page);
            QCOMPARE(import.page->title(), QStringLiteral("Columns"));
            VORLIN_VERIFY_SEEN(&import.wizard, panel->CheckBox(), table, Editor(panel, 0, 0), Editor(panel, 1, 0),
                               panel->AddButton(), panel->DeleteButton(), panel->LeftButton(), panel->RightButton(),
                               panel->CaseSensitiveCheck(), panel->NullIdEdit(), panel->MaleEdit(),
                               panel->FemaleEdit(), panel->DateFormatCombo(), panel->AddIdFieldCheck(),
                               panel->AddLineNumberFieldCheck(), import.wizard.button(QWizard::FinishButton));
            // The explanatory text is one of the page's labels. It is found by the start of its
            // text, which is rich text beginning with a paragraph tag.
            const QList<QLabel*> labels = import.page->findChildren<QLabel*>();
            QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
                return label->text().startsWith(QStringLiteral("<p>Vorlin has deduced the input columns"));
            }));
            // TestShownCaption is compared rather than the raw text, so the caption check does not
            // depend on how the button text is marked.
            QCOMPARE(TestShownCaption(panel->CheckBox()->text()), QStringLiteral("Customize"));
            QVERIFY(!panel->CheckBox()->isChecked());
            // The deduced columns over the file's lines.
            QCOMPARE(TableText(panel), QStringLiteral("1,3,N/A;6,1,N/A;2,3,N/A;3,3,N/A;4,1,N/A;5,2,N/A"));
            QCOMPARE(HorizontalLabels(table), (QStringList{"Col 1", "Col 2", "Col 3", "Col 4", "Col 5", "Col 6"}));
            // Three rows for role, type and label, then the header line and the three data lines
            // of kHerd.
            QCOMPARE(VerticalLabels(table), (QStringList{"Field", "Type", "Label", "Input Header", "Input Data",
                                                         "Input Data", "Input Data"}));
            // Column 1 of kHerd, headed "Name", is deduced with the Name role.
            QCOMPARE(Editor(panel, 0, 1)->currentText(), QStringLiteral("Name"));
            QCOMPARE(Editor(panel, 1, 0)->currentText(), QStringLiteral("Integer"));
            // Where the type cannot change, the cell is a plain item showing the type's text, and
            // no box sits in it.
            QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Text"));
            QVERIFY(!Editor(panel, 1, 1)); // a name is always text
            // Row 3 is the header line, so column 5 shows "Born". Row 5 is the second data line
            // and row 6 the third, whose Dam field is empty.
            QCOMPARE(table->item(3, 5)->text(), QStringLiteral("Born"));
            QCOMPARE(table->item(5, 1)->text(), QStringLiteral("Bella"));
            QCOMPARE(table->item(6, 3)->text(), QString());
            // Data cells are drawn in this fixed blue.
            QCOMPARE(table->item(4, 0)->foreground().color(), QColor(0, 0, 192));
            // Automatic: the deduced columns can be read and scrolled, not changed.
            QVERIFY(table->isEnabled());
            QVERIFY(!Editor(panel, 0, 0)->isEnabled());
            // Cast to int because QCOMPARE needs the same type on both sides of the edit-trigger
            // flags.
            QCOMPARE(int(table->editTriggers()), int(QAbstractItemView::NoEditTriggers));
            for (QWidget* w : QList<QWidget*>{panel->AddButton(), panel->DeleteButton(), panel->LeftButton(),
                                              panel->RightButton(), panel->MaleEdit(), panel->DateFormatCombo()})
                QVERIFY(!w->isEnabled());
            // Column 0 is selected even while the page is automatic.
            QCOMPARE(panel->SelectedColumn(), 0);
            // The male words box shows the deduced words.
            QCOMPARE(panel->MaleEdit()->text(), QStringLiteral("M,MALE"));
            QVERIFY(import.wizard.button(QWizard::HelpButton)->isEnabled());
        }();
        // In automatic mode Finish is accepted without any column check.
        return Finish(import.wizard);
    });
    QCOMPARE(import.wizard.exec(), int(QDialog::Accepted));
    QCOMPARE(driver.unexpected, 0);
    // Finishing in automatic mode keeps Automatic set and stores the deduced columns with their
    // header names as labels.
    QVERIFY(settings.Automatic);
    QCOMPARE(ColumnsText(settings.Deduced.Columns), QStringLiteral("1,3,ID;6,1,Name;2,3,Sire;3,3,Dam;4,1,Sex;5,2,Born"));
    // While it follows the deduction, the custom column specification is the same.
    QVERIFY(settings.Custom == settings.Deduced);
}

void CBioAutomaticOrCustomImportColsPageUiTest::inputRows_data()
{
    // Each row gives whether the file has a header line, how many data lines it has, and the row
    // labels the table should show.
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("labels");
    // The table always shows at most ten data rows, and adds one more row when the file has more
    // lines than that. For example, 500 lines without a header give 3 + 10 + 1 = 14 rows.
    const QStringList top{"Field", "Type", "Label"};
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << "Input Data";
    QTest::newRow("no header") << false << 2 << top + QStringList{"Input Data", "Input Data"};
    QTest::newRow("header only") << true << 0 << top + QStringList{"Input Header"};
    QTest::newRow("10 lines") << true << 10 << top + QStringList{"Input Header"} + ten;
    QTest::newRow("11 lines") << true << 11 << top + QStringList{"Input Header"} + ten + QStringList{"Input Data"};
    QTest::newRow("500 lines, no header") << false << 500 << top + ten + QStringList{"Input Data"};
}

void CBioAutomaticOrCustomImportColsPageUiTest::inputRows()
{
    QFETCH(bool, header);
    QFETCH(int, lines);
    QFETCH(QStringList, labels);
    QList<QStringList> data;
    for (int i = 0; i < lines; ++i)
        data.append(QStringList{QString::number(101 + i), QStringLiteral("Name%1").arg(i), QStringLiteral("x")});
    // The header names four fields while each data line has three. With a header, the table's
    // width follows the header; without one, it follows the data lines.
    CBarePage bare(header ? QStringList{"ID", "NAME", "COLOUR", "EXTRA"} : QStringList(), data);
    QTableWidget* table = bare.panel()->Table();
    QCOMPARE(VerticalLabels(table), labels);
    // The table has the layout's columns; fields beyond them are not shown.
    QCOMPARE(table->columnCount(), header ? 4 : 3);
    // The first data row comes right after the header row (row 3) when there is one, and right
    // after the label row (row 2) when there is none.
    const int first = header ? 4 : 3;
    if (lines > 0)
        QCOMPARE(table->item(first, 0)->text(), QStringLiteral("101"));
    if (lines > 10)
    {
        // Past ten lines, the extra last row shows "..." and can be resized by the user, while the
        // first row keeps a fixed height.
        QCOMPARE(table->item(table->rowCount() - 1, 1)->text(), QStringLiteral("..."));
        QCOMPARE(table->verticalHeader()->sectionResizeMode(table->rowCount() - 1), QHeaderView::Interactive);
    }
    QCOMPARE(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

void CBioAutomaticOrCustomImportColsPageUiTest::customizeEnables()
{
    // Four header fields and one data line, so column 3 is the last column.
    CBarePage bare({"ID", "NAME", "SIRE", "DAM"}, {{"101", "Rex", "103", "104"}});
    CBioAutomaticOrCustomImportColsPanel* panel = bare.panel();
    // Ticking Customize enables every editor at once, including the type box of column 0.
    bare.Customize();
    QVERIFY(Editor(panel, 0, 0)->isEnabled());
    QVERIFY(Editor(panel, 1, 0)->isEnabled());
    QVERIFY(panel->MaleEdit()->isEnabled());
    // editTriggers is a flag set, so the test asks for the double-click bit and allows other
    // triggers.
    QVERIFY(panel->Table()->editTriggers() & QAbstractItemView::DoubleClicked);
    // Column 0 is selected: nothing to its left.
    QVERIFY(panel->AddButton()->isEnabled());
    QVERIFY(panel->DeleteButton()->isEnabled());
    QVERIFY(!panel->LeftButton()->isEnabled());
    QVERIFY(panel->RightButton()->isEnabled());
    // Selecting the last of the four columns turns Left on and Right off.
    panel->Table()->selectColumn(3);
    QVERIFY(panel->LeftButton()->isEnabled());
    QVERIFY(!panel->RightButton()->isEnabled());
    // Unticking shows the deduced columns again, greyed.
    panel->CheckBox()->setChecked(false);
    QVERIFY(!Editor(panel, 0, 0)->isEnabled());
    QVERIFY(!panel->AddButton()->isEnabled());
    QVERIFY(!panel->RightButton()->isEnabled());
}

// Ticking Customize enables the column editors but gives none of them the focus: the
// wheel turned over them scrolls the table and changes no column's role, until the
// user clicks into one.
void CBioAutomaticOrCustomImportColsPageUiTest::customizeLeavesTheWheelToTheTable()
{
    // Installs the wheel guard on the whole application, as the program does, before the page is
    // built.
    CCmnWheelFocusGuard::Install(qApp);
    CBarePage bare({"ID", "Name", "Sire", "Dam", "Sex", "Born"}, {{"101", "Rex", "103", "104", "M", "2001"}});
    // The page is shown alone and at a fixed size so that real mouse events reach its widgets.
    bare.page.resize(700, 420);
    bare.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare.page));
    CBioAutomaticOrCustomImportColsPanel* panel = bare.panel();
    QCheckBox* customize = panel->CheckBox();
    // On its box, at the left: the box's row is wider than what takes the click.
    QTest::mouseClick(customize, Qt::LeftButton, Qt::NoModifier, QPoint(8, customize->height() / 2));
    QVERIFY(customize->isChecked());
    // Lets the events queued by the tick, including any change of focus, run before focus is
    // checked.
    QCoreApplication::processEvents();
    QComboBox* role = Editor(panel, 0, 0);
    QVERIFY(role && role->isEnabled());
    // The failure message names the class of the widget that holds the focus, or "nothing".
    QVERIFY2(!role->hasFocus(), qPrintable(QStringLiteral("the focus is in %1").arg(
                                    QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                                : "nothing")));
    // The box's value is read before and after the wheel turn. It must be unchanged, since the box
    // lacks focus.
    const QString before = TestControlValue(role);
    TestTurnWheel(&bare.page, role->mapTo(&bare.page, role->rect().center()));
    QCOMPARE(TestControlValue(role), before);
}

void CBioAutomaticOrCustomImportColsPageUiTest::columnButtons()
{
    // Three columns with one data line "A,B,C", so each column's sample is one letter.
    CBarePage bare({"ID", "SIRE", "DAM"}, {{"A", "B", "C"}});
    CBioAutomaticOrCustomImportColsPanel* panel = bare.panel();
    QTableWidget* table = panel->Table();
    bare.Customize();
    // All three columns are deduced with type 1 in this file, and their labels show as N/A.
    QCOMPARE(TableText(panel), QStringLiteral("1,1,N/A;2,1,N/A;3,1,N/A"));

    // Add goes after the selected column and becomes selected.
    panel->AddButton()->click();
    // The new column takes role 12, type 1 and the label "New Column". It is inserted after the
    // selected column 0 and becomes column 1.
    QCOMPARE(TableText(panel), QStringLiteral("1,1,N/A;12,1,New Column;2,1,N/A;3,1,N/A"));
    QCOMPARE(panel->SelectedColumn(), 1);
    // Column headers are numbered by position, so adding a column gives "Col 4" at the end rather
    // than moving the numbers.
    QCOMPARE(HorizontalLabels(table).last(), QStringLiteral("Col 4"));
    // The sample stays where it is in the file.
    QCOMPARE(table->item(4, 1)->text(), QStringLiteral("B"));
    QVERIFY(Editor(panel, 0, 1)->isEnabled());
    // The new column's type box offers four types.
    QCOMPARE(Editor(panel, 1, 1)->count(), 4);

    // The selection moves with the column, from 1 to 2, and then to 3 on the next click.
    panel->RightButton()->click();
    QCOMPARE(TableText(panel), QStringLiteral("1,1,N/A;2,1,N/A;12,1,New Column;3,1,N/A"));
    QCOMPARE(panel->SelectedColumn(), 2);
    panel->RightButton()->click();
    QCOMPARE(TableText(panel), QStringLiteral("1,1,N/A;2,1,N/A;3,1,N/A;12,1,New Column"));
    // At the last column Right turns off.
    QVERIFY(!panel->RightButton()->isEnabled());
    panel->LeftButton()->click();
    QCOMPARE(TableText(panel), QStringLiteral("1,1,N/A;2,1,N/A;12,1,New Column;3,1,N/A"));
    // After moving back to position 2, the moved column's role box still shows "User Field".
    QCOMPARE(Editor(panel, 0, 2)->currentText(), QStringLiteral("User Field"));

    // Deleting the last column selects the new last one.
    table->selectColumn(3);
    // Deleting column 3 of four leaves three, and the selection goes to the new last column, 2.
    panel->DeleteButton()->click();
    QCOMPARE(TableText(panel), QStringLiteral("1,1,N/A;2,1,N/A;12,1,New Column"));
    QCOMPARE(panel->SelectedColumn(), 2);
    // Deleting in the middle keeps the position.
    table->selectColumn(1);
    // Deleting column 1 leaves the selection at 1, now the column that was at 2.
    panel->DeleteButton()->click();
    QCOMPARE(TableText(panel), QStringLiteral("1,1,N/A;12,1,New Column"));
    QCOMPARE(panel->SelectedColumn(), 1);
    // From "1;12" with column 1 selected, the first delete leaves one column and selects it at 0;
    // the second delete empties the table, and nothing stays selected.
    panel->DeleteButton()->click();
    panel->DeleteButton()->click();
    QCOMPARE(table->columnCount(), 0);
    QCOMPARE(panel->SelectedColumn(), -1);
    QVERIFY(!panel->DeleteButton()->isEnabled());
    QVERIFY(!panel->LeftButton()->isEnabled());
    QVERIFY(!panel->RightButton()->isEnabled());
    // With no columns Add inserts at 0.
    panel->AddButton()->click();
    QCOMPARE(TableText(panel), QStringLiteral("12,1,New Column"));
    // The table keeps its three specification rows, the header row and the one data row, even
    // after all columns were removed and one added back.
    QCOMPARE(VerticalLabels(table).size(), 5);
}

void CBioAutomaticOrCustomImportColsPageUiTest::roleChanges_data()
{
    // before and after are ColumnsText forms of the single column. typeBox says whether a type box
    // stays after the role change.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("typeBox");
    QTest::newRow("integer sex to self ID keeps Integer") << "4,3,N/A" << "Animal ID" << "1,3,N/A" << true;
    QTest::newRow("integer sex to name: text, read-only") << "4,3,N/A" << "Name" << "6,1,N/A" << false;
    QTest::newRow("name to user field: N/A label") << "6,1,N/A" << "User Field" << "12,1,N/A" << true;
    QTest::newRow("user field date to birth") << "12,2,Shown" << "Date of Birth" << "5,2,N/A" << false;
    QTest::newRow("user field number to ID: first allowed") << "12,4,Weight" << "Sire ID" << "2,1,N/A" << true;
    QTest::newRow("user field to ignore keeps type and label") << "12,4,Weight" << "Ignore" << "13,4,N/A" << true;
}

void CBioAutomaticOrCustomImportColsPageUiTest::roleChanges()
{
    QFETCH(QString, before);
    QFETCH(QString, role);
    QFETCH(QString, after);
    QFETCH(bool, typeBox);
    CBarePage bare({}, {});
    // With Automatic and CustomFromDeduced both off, the load shows the one column given here, and
    // Customize is ticked, as checked below.
    bare.settings.Automatic = false;
    bare.settings.CustomFromDeduced = false;
    const QStringList parts = before.split(QLatin1Char(','));
    // Splits "role,type,label" into the one column of the custom specification.
    bare.settings.Custom.Columns = {CBioImportColsSpec::CColumn{parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2)}};
    // The page was already loaded once in CBarePage with empty settings. This second load shows
    // the changed ones.
    CCmnDataExchange load(false);
    bare.page.DataExchange(load);
    CBioAutomaticOrCustomImportColsPanel* panel = bare.panel();
    QVERIFY(panel->CheckBox()->isChecked());
    Choose(Editor(panel, 0, 0), role);
    QCOMPARE(TableText(panel), after);
    // The role cell's item shows the chosen role's text, alongside the box.
    QCOMPARE(panel->Table()->item(0, 0)->text(), role);
    // A type box is present exactly when the type cell's item is editable.
    QCOMPARE(Editor(panel, 1, 0) != nullptr, typeBox);
    QCOMPARE(bool(panel->Table()->item(1, 0)->flags() & Qt::ItemIsEditable), typeBox);
    if (typeBox)
        QVERIFY(Editor(panel, 1, 0)->isEnabled());
    // Only the column whose new role is written 12, the one the User Field row gives, has an
    // editable label cell.
    const bool fUserField = after.startsWith(QStringLiteral("12,"));
    QCOMPARE(bool(panel->Table()->item(2, 0)->flags() & Qt::ItemIsEditable), fUserField);
}

void CBioAutomaticOrCustomImportColsPageUiTest::typeChange()
{
    // The fourth column, WEIGHT, gets a user field role. Its type box offers the same four types
    // seen in columnButtons.
    CBarePage bare({"ID", "SIRE", "DAM", "WEIGHT"}, {{"A", "B", "C", "x"}});
    CBioAutomaticOrCustomImportColsPanel* panel = bare.panel();
    bare.Customize();
    QCOMPARE(Editor(panel, 1, 3)->count(), 4);
    Choose(Editor(panel, 1, 3), QStringLiteral("Number"));
    // Choosing Number gives type 4 and keeps role 12. The label is the file's header text, WEIGHT,
    // and not N/A.
    QCOMPARE(TableText(panel), QStringLiteral("1,1,N/A;2,1,N/A;3,1,N/A;12,4,WEIGHT"));
    QCOMPARE(panel->Table()->item(1, 3)->text(), QStringLiteral("Number"));
}

// Every option is set on the controls, then saved through a data exchange built with true.
void CBioAutomaticOrCustomImportColsPageUiTest::optionsStored()
{
    CBarePage bare({"ID", "SIRE", "DAM"}, {{"101", "102", "103"}});
    CBioAutomaticOrCustomImportColsPanel* panel = bare.panel();
    bare.Customize();
    panel->CaseSensitiveCheck()->setChecked(true);
    panel->AddLineNumberFieldCheck()->setChecked(true);
    // Leading and trailing spaces are trimmed on saving: "  0 " becomes "0", and "F,female "
    // becomes "F,female".
    panel->NullIdEdit()->setText(QStringLiteral("  0 "));
    panel->MaleEdit()->setText(QString());
    panel->FemaleEdit()->setText(QStringLiteral("F,female "));
    // The date format is chosen by its item data, the pattern, and not by the text shown.
    panel->DateFormatCombo()->setCurrentIndex(panel->DateFormatCombo()->findData(QStringLiteral("[mm/[dd/]]yyyy")));
    CCmnDataExchange save(true);
    // A save returns true when the page accepts the values.
    QVERIFY(bare.page.DataExchange(save));
    const CBioImportColsSpec& custom = bare.settings.Custom;
    QVERIFY(!bare.settings.Automatic);
    // The add-ID-field option was never ticked, so it stays off.
    QVERIFY(custom.CaseSensitiveIDs && !custom.AddIDField && custom.AddLineNumberField);
    QCOMPARE(custom.NullID, QStringLiteral("0"));
    QCOMPARE(custom.FemaleWords, QStringLiteral("F,female"));
    QCOMPARE(custom.DateFormat, QStringLiteral("[mm/[dd/]]yyyy"));
    // A cleared male box means no male words at all, not an empty one.
    QCOMPARE(custom.MaleWords, QString());
    QVERIFY(custom.MaleWordList().isEmpty());
    // Changing options alone leaves the deduced columns as they were.
    QCOMPARE(ColumnsText(custom.Columns), QStringLiteral("1,3,N/A;2,3,N/A;3,3,N/A"));
    // The deduced column specification is untouched.
    QCOMPARE(bare.settings.Deduced.MaleWords, QStringLiteral("M,MALE"));
}

void CBioAutomaticOrCustomImportColsPageUiTest::unofferedDatePattern()
{
    // Read back from a remembered text form that lost its ':' separators.
    CBarePage bare({}, {});
    // Automatic and CustomFromDeduced are turned off, so the load shows the custom specification
    // just read from text.
    bare.settings.Automatic = false;
    bare.settings.CustomFromDeduced = false;
    // FromText returns true when it could read the text.
    QVERIFY(bare.settings.Custom.FromText(QStringLiteral("0;1:1,1,;2:2,1,;3:3,1,;dateformat:[mm[dd]]yyyy")));
    CCmnDataExchange load(false);
    bare.page.DataExchange(load);
    QComboBox* combo = bare.panel()->DateFormatCombo();
    // A pattern that is not among the offered items is shown as an extra item, with the text
    // "mmddyyyy".
    QCOMPARE(combo->currentText(), QStringLiteral("mmddyyyy"));
    CCmnDataExchange save(true);
    QVERIFY(bare.page.DataExchange(save));
    // Saving returns the same pattern, unchanged.
    QCOMPARE(bare.settings.Custom.DateFormat, QStringLiteral("[mm[dd]]yyyy"));
    // The next column specification shown does not keep that item.
    const int offered = combo->count() - 1;
    bare.settings.Custom.DateFormat = QStringLiteral("[mm/[dd/]]yyyy");
    // Reloading with an offered pattern drops the extra item and selects the offered one by its
    // data.
    bare.page.DataExchange(load);
    QCOMPARE(combo->count(), offered);
    QCOMPARE(combo->currentData().toString(), QStringLiteral("[mm/[dd/]]yyyy"));
}

void CBioAutomaticOrCustomImportColsPageUiTest::finishRefusesInvalidColumns_data()
{
    // column is the index whose role is changed, role the role chosen, and message the text of the
    // refusal box.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("message");
    QTest::newRow("no self ID") << "0" << "Ignore" << "There is no 'Animal ID' ID column. This column is required.";
    // Column 5, deduced as the birth date, is made a second Animal ID column.
    QTest::newRow("two self IDs") << "5" << "Animal ID"
                                  << "The 'Animal ID' column appears more than once. You can only have one "
                                     "'Animal ID' column.";
}

void CBioAutomaticOrCustomImportColsPageUiTest::finishRefusesInvalidColumns()
{
    QFETCH(QString, column);
    QFETCH(QString, role);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, kHerd);
    CBioImportColsSettings settings;
    CImport import(path, kHerd, &settings);
    // One Ok is queued for the refusal box, and only one box is expected in the whole run.
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CTestDialogDriver driver;
    // Starts at -1 so that a callback that never reached Finish shows in the check.
    int refused = -1;
    bool stayed = false;
    bool tableFocused = false;
    driver.Then([&](QDialog&) {
        import.ToColumns();
        CBioAutomaticOrCustomImportColsPanel* panel = import.panel();
        panel->CheckBox()->setChecked(true);
        Choose(Editor(panel, 0, column.toInt()), role);
        // The wizard refuses and stays open, so Finish returns the Rejected result it still holds.
        refused = Finish(import.wizard);
        stayed = import.wizard.isVisible() && import.wizard.currentPage() == import.page;
        QWidget* focus = import.wizard.focusWidget();
        // The focus may sit in an editor inside the table and not in the table itself, so both are
        // accepted.
        tableFocused = focus == panel->Table() || panel->Table()->isAncestorOf(focus);
        // Put right, it finishes.
        Choose(Editor(panel, 0, column.toInt()), column == QStringLiteral("0") ? QStringLiteral("Animal ID")
                                                                               : QStringLiteral("Date of Birth"));
        return Finish(import.wizard);
    });
    QCOMPARE(import.wizard.exec(), int(QDialog::Accepted));
    QCOMPARE(refused, int(QDialog::Rejected));
    QVERIFY(stayed);
    QVERIFY(tableFocused);
    // Only the first Finish showed a box; the second found valid columns.
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().title, QStringLiteral("Vorlin"));
    QCOMPARE(answerer.shown.first().shownText, message);
    QVERIFY(!settings.Automatic);
    // The saved custom columns match the deduced roles and types, with N/A labels, since every
    // change was put back.
    QCOMPARE(ColumnsText(settings.Custom.Columns), QStringLiteral("1,3,N/A;6,1,N/A;2,3,N/A;3,3,N/A;4,1,N/A;5,2,N/A"));
}

void CBioAutomaticOrCustomImportColsPageUiTest::typedNullId_data()
{
    // typed is what the user enters in the Null ID box. The three columns together say how the
    // page should treat it.
    QTest::addColumn<QString>("typed");
    // Empty when the page takes the text.
    QTest::addColumn<QString>("refusal");
    // The ID the import then reads from the layout the page keeps.
    QTest::addColumn<qint64>("id");
    const QString notWhole = QStringLiteral("Please enter a whole number in the 'Null ID' box");
    const struct
    {
        const char* typed;
        QString refusal;
        qint64 id;
    } rows[] = {
        {"2,5", notWhole, 0},
        {"5,", notWhole, 0},
        {",5", notWhole, 0},
        {"1,000", QString(), 1000},
        {"1.000", notWhole, 0},
        {"1,0,0", notWhole, 0},
        {"10.0", notWhole, 0},
        {"1000.0", notWhole, 0},
        {"1e3", notWhole, 0},
        {"0x10", notWhole, 0},
        {"\u0663", QString(), 3},
        {"12345678901234567890", QStringLiteral("Maximum value 9223372036854775807 expected in the 'Null ID' box"),
         0},
        {"nan", notWhole, 0},
        {"abc", notWhole, 0},
        // No null ID: the IDs' 0.
        {"", QString(), 0},
        {"-1", QString(), -1},
    };
    // The typed text is also the row's name, so the empty row has an empty name.
    for (const auto& row : rows)
        QTest::newRow(row.typed) << QString::fromUtf8(row.typed) << row.refusal << row.id;
}

void CBioAutomaticOrCustomImportColsPageUiTest::typedNullId()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(qint64, id);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, kHerd);
    CBioImportColsSettings settings;
    CImport import(path, kHerd, &settings);
    CTestMessageBoxAnswerer answerer;
    CTestDialogDriver driver;
    int finished = -1;
    bool stayed = false;
    QString kept;
    QString selected;
    bool focused = false;
    driver.Then([&](QDialog&) {
        import.ToColumns();
        CBioAutomaticOrCustomImportColsPanel* panel = import.panel();
        panel->CheckBox()->setChecked(true);
        QLineEdit* edit = panel->NullIdEdit();
        // Focuses the box, selects everything and deletes it, then types the text key by key as a
        // user would.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TestTypeText(edit, typed);
        finished = Finish(import.wizard);
        stayed = import.wizard.isVisible() && import.wizard.currentPage() == import.page;
        kept = edit->text();
        selected = edit->selectedText();
        focused = import.wizard.focusWidget() == edit;
        // An accepted Finish has closed the wizard. After a refusal it is still open, so it is
        // rejected here to end exec.
        if (finished == int(QDialog::Accepted))
            return finished;
        import.wizard.reject();
        return int(QDialog::Rejected);
    });
    import.wizard.exec();
    // The box keeps exactly what was typed, whether the page accepted it or not.
    QCOMPARE(kept, typed);
    if (refusal.isEmpty())
    {
        QCOMPARE(answerer.shown.size(), 0);
        QCOMPARE(finished, int(QDialog::Accepted));
        // The null ID is stored as the typed text. IntegerNullId reads it as a number; starting
        // from -2 shows whether it wrote a value.
        QCOMPARE(settings.Custom.NullID, typed);
        qint64 read = -2;
        QVERIFY(settings.Custom.IntegerNullId(&read));
        QCOMPARE(read, id);
        return;
    }
    QCOMPARE(finished, int(QDialog::Rejected));
    QVERIFY(stayed);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().shownText, refusal);
    // After a refusal, the focus returns to the box with all of its text selected, ready to be
    // typed over.
    QVERIFY(focused);
    QCOMPARE(selected, typed);
}

void CBioAutomaticOrCustomImportColsPageUiTest::backToAutomaticWarnsButSwitches()
{
    // Three columns with one data line, loaded without a wizard.
    CBarePage bare({"ID", "SIRE", "DAM"}, {{"101", "102", "103"}});
    CBioAutomaticOrCustomImportColsPanel* panel = bare.panel();
    bare.Customize();
    // Giving column 0 the Name role leaves the custom columns with no Animal ID.
    Choose(Editor(panel, 0, 0), QStringLiteral("Name"));
    panel->MaleEdit()->setText(QStringLiteral("HE"));
    CTestMessageBoxAnswerer answerer;
    // Two Oks are queued: one for this untick, and one for the second untick below, which meets
    // the same custom columns.
    answerer.Answer(QMessageBox::Ok);
    answerer.Answer(QMessageBox::Ok);
    // Unticking checks the custom columns and shows the refusal, but still switches to the deduced
    // columns.
    panel->CheckBox()->setChecked(false);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().shownText,
             QStringLiteral("There is no 'Animal ID' ID column. This column is required."));
    // The deduced columns are shown; the custom columns kept, the refused options not.
    QCOMPARE(TableText(panel), QStringLiteral("1,3,N/A;2,3,N/A;3,3,N/A"));
    // The custom columns keep the Name role. The male words go back to the deduced "M,MALE"
    // instead of "HE".
    QCOMPARE(ColumnsText(bare.settings.Custom.Columns), QStringLiteral("6,1,N/A;2,3,N/A;3,3,N/A"));
    QCOMPARE(bare.settings.Custom.MaleWords, QStringLiteral("M,MALE"));
    // Ticking again shows them.
    bare.Customize();
    QCOMPARE(TableText(panel), QStringLiteral("6,1,N/A;2,3,N/A;3,3,N/A"));
    // Leaving in automatic mode checks nothing.
    panel->CheckBox()->setChecked(false);
    CCmnDataExchange save(true);
    QVERIFY(bare.page.DataExchange(save));
    QVERIFY(bare.settings.Automatic);
    QCOMPARE(answerer.shown.size(), 2);
    // No box appeared beyond the two that were queued.
    QCOMPARE(answerer.unexpected, 0);
}

void CBioAutomaticOrCustomImportColsPageUiTest::returnEndsLabelEdit()
{
    // The fourth column, COLOUR, is deduced as a user field, so its label can be edited.
    const QByteArray bytes("ID,SIRE,DAM,COLOUR\n101,102,103,black\n");
    QTemporaryDir dir;
    const QString path = WriteFile(dir, bytes);
    CBioImportColsSettings settings;
    CImport import(path, bytes, &settings);
    CTestDialogDriver driver;
    bool stillOpen = false;
    bool armedWhileEditing = false;
    QString shownLabel;
    driver.Then([&](QDialog&) {
        import.ToColumns();
        CBioAutomaticOrCustomImportColsPanel* panel = import.panel();
        panel->CheckBox()->setChecked(true);
        QTableWidget* table = panel->Table();
        table->setFocus();
        // Row 2 is the label row; column 3 is COLOUR.
        table->setCurrentCell(2, 3);
        table->editItem(table->item(2, 3));
        // While an item is being edited, indexWidget returns its editor. Without one the callback
        // rejects, and the Accepted check after exec fails.
        auto* edit = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(2, 3)));
        if (!edit)
            return int(QDialog::Rejected);
        // The key event eater is active while the label editor is open.
        armedWhileEditing = panel->KeyEventEater()->m_fActive;
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Coat"));
        QTest::keyClick(edit, Qt::Key_Return);
        // Runs the queued events and the deferred deletes, so the editor that Return closed is
        // gone before the checks.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Return went to the editor, so the wizard is still open and not accepted.
        stillOpen = import.wizard.isVisible() && import.wizard.result() != QDialog::Accepted;
        shownLabel = table->item(2, 3)->text();
        // Once the editor is gone Return is the wizard's again.
        if (panel->KeyEventEater()->m_fActive)
            return int(QDialog::Rejected);
        return Finish(import.wizard);
    });
    QCOMPARE(import.wizard.exec(), int(QDialog::Accepted));
    QVERIFY(armedWhileEditing);
    QVERIFY(stillOpen);
    QCOMPARE(shownLabel, QStringLiteral("Coat"));
    // The new label is saved with the user-field column.
    QCOMPARE(ColumnsText(settings.Custom.Columns), QStringLiteral("1,3,N/A;2,3,N/A;3,3,N/A;12,1,Coat"));
}

void CBioAutomaticOrCustomImportColsPageUiTest::escapeClosesTheWizard_data()
{
    // -1 puts the keyboard in the table itself. The other rows name the row of the box in column 3
    // that takes the focus.
    QTest::addColumn<int>("row");
    QTest::newRow("the table") << -1;
    QTest::newRow("a role box") << int(CBioAutomaticOrCustomImportColsPanel::Row_Role);
    QTest::newRow("a type box") << int(CBioAutomaticOrCustomImportColsPanel::Row_Type);
}

// Escape cancels the wizard wherever the keyboard is on the Columns page, as on
// every other page; only a label being typed takes it back first.
void CBioAutomaticOrCustomImportColsPageUiTest::escapeClosesTheWizard()
{
    QFETCH(int, row);
    const QByteArray bytes("ID,SIRE,DAM,COLOUR\n101,102,103,black\n");
    QTemporaryDir dir;
    const QString path = WriteFile(dir, bytes);
    CBioImportColsSettings settings;
    CImport import(path, bytes, &settings);
    CTestDialogDriver driver;
    QString focus;
    bool stillOpen = true;
    driver.Then([&](QDialog&) {
        import.ToColumns();
        CBioAutomaticOrCustomImportColsPanel* panel = import.panel();
        panel->CheckBox()->setChecked(true);
        // Boxes replaced when Customize was ticked are deleted first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTableWidget* table = panel->Table();
        // Column 3 is COLOUR, whose role and type cells both hold boxes once Customize is ticked.
        QWidget* target = table;
        if (row >= 0)
            target = Editor(panel, row, 3); // the colour, a field of the user's own
        // Returning Accepted when the box is missing makes the Rejected check after exec fail.
        if (!target)
            return int(QDialog::Accepted);
        target->setFocus();
        QCoreApplication::processEvents();
        // The class name of the focused widget goes into the failure message.
        focus = QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : QString();
        QTest::keyClick(target, Qt::Key_Escape);
        QCoreApplication::processEvents();
        stillOpen = import.wizard.isVisible();
        // A wizard still open returns Accepted so that the test fails. Otherwise the result the
        // wizard closed with is passed on.
        return stillOpen ? int(QDialog::Accepted) : import.wizard.result();
    });
    QCOMPARE(import.wizard.exec(), int(QDialog::Rejected));
    QVERIFY2(!stillOpen, qPrintable(focus));
}

void CBioAutomaticOrCustomImportColsPageUiTest::rememberedCustomColumns()
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, kHerd);
    CBioImportColsSettings settings;
    // As the import does with a remembered column specification.
    QVERIFY(settings.Custom.FromText(QStringLiteral("0;1:1,1,;2:2,1,;3:3,1,;4:12,1,Where;cs:1")));
    // With Automatic and CustomFromDeduced off, the page shows these columns and not the deduced
    // ones.
    settings.Automatic = false;
    settings.CustomFromDeduced = false;
    CImport import(path, kHerd, &settings);
    CTestDialogDriver driver;
    QString shown;
    bool ticked = false;
    bool caseSensitive = false;
    driver.Then([&](QDialog&) {
        import.ToColumns();
        shown = TableText(import.panel());
        ticked = import.panel()->CheckBox()->isChecked();
        caseSensitive = import.panel()->CaseSensitiveCheck()->isChecked();
        return Finish(import.wizard);
    });
    QCOMPARE(import.wizard.exec(), int(QDialog::Accepted));
    // The page shows the four remembered columns, not the six of the file, with the remembered
    // label "Where".
    QCOMPARE(shown, QStringLiteral("1,1,N/A;2,1,N/A;3,1,N/A;12,1,Where"));
    QVERIFY(ticked);
    QVERIFY(caseSensitive);
    QVERIFY(!settings.Automatic);
    QVERIFY(!settings.CustomFromDeduced);
    // The deduction still runs on the file and keeps its header names as labels, beside the
    // remembered custom columns.
    QCOMPARE(ColumnsText(settings.Deduced.Columns), QStringLiteral("1,3,ID;6,1,Name;2,3,Sire;3,3,Dam;4,1,Sex;5,2,Born"));
}

void CBioAutomaticOrCustomImportColsPageUiTest::backAndOtherSeparator()
{
    // A tab-separated file, so the first deduction sees four fields.
    const QByteArray bytes("ID\tName\tSire\tDam\n101\tRex\t103\t104\n");
    QTemporaryDir dir;
    const QString path = WriteFile(dir, bytes);
    CBioImportColsSettings settings;
    CImport import(path, bytes, &settings);
    CTestDialogDriver driver;
    QString first;
    QString second;
    driver.Then([&](QDialog&) {
        import.ToColumns();
        first = TableText(import.panel());
        import.wizard.back();
        CCmnImportExportCSVFormatBasePanel* format = import.wizard.FormatPage()->FormatPanel();
        format->CheckBox()->setChecked(true);
        format->SeparatorEdit()->setText(QStringLiteral(","));
        import.wizard.next();
        second = TableText(import.panel());
        return Finish(import.wizard);
    });
    QCOMPARE(import.wizard.exec(), int(QDialog::Accepted));
    QCOMPARE(first, QStringLiteral("1,3,N/A;6,1,N/A;2,3,N/A;3,3,N/A"));
    // Split at commas each line is one field: no header names an ID, and the one
    // column of text cells holds the IDs.
    QCOMPARE(second, QStringLiteral("1,1,N/A"));
    // Still automatic, so the saved custom columns equal the deduced ones.
    QCOMPARE(ColumnsText(settings.Custom.Columns), ColumnsText(settings.Deduced.Columns));
}

void CBioAutomaticOrCustomImportColsPageUiTest::backingOutRestores()
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, kHerd);
    CBioImportColsSettings settings;
    // A remembered custom specification that the run must not change.
    QVERIFY(settings.Custom.FromText(QStringLiteral("0;1:1,1,;2:2,1,;3:3,1,")));
    settings.CustomFromDeduced = false;
    // A copy of the settings taken before the wizard, compared in full at the end.
    const CBioImportColsSettings before = settings;
    CImport import(path, kHerd, &settings);
    // The import could let the user finish early; the column page is then left out.
    import.wizard.setOption(QWizard::HaveFinishButtonOnEarlyPages, true);
    import.wizard.FormatPage()->setFinalPage(true);
    CTestDialogDriver driver;
    bool deducedOnEntry = false;
    driver.Then([&](QDialog&) {
        import.ToColumns();
        // Entering the column page filled the deduced columns in the caller's settings.
        deducedOnEntry = !settings.Deduced.Columns.isEmpty();
        import.panel()->CheckBox()->setChecked(true);
        import.wizard.back();
        // Finish from the format page leaves the column page out, and the settings, including the
        // deduced columns filled on entry, are back as they were before the run.
        return Finish(import.wizard);
    });
    QCOMPARE(import.wizard.exec(), int(QDialog::Accepted));
    QVERIFY(deducedOnEntry);
    QCOMPARE(settings.Automatic, before.Automatic);
    QVERIFY(settings.Deduced == before.Deduced);
    QVERIFY(settings.Custom == before.Custom);
}

VORLIN_TEST_MAIN(CBioAutomaticOrCustomImportColsPageUiTest)
#include "BioAutomaticOrCustomImportColsPageUiTest.moc"
