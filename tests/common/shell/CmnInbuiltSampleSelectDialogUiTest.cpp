// The dialog that offers the sample data files: what it reads from the folder's
// config.txt and description files, the order of the entries and the chosen path.
#include "support/VorlinTestUi.h"

#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>

#include "common/shell/CmnInbuiltSampleSelectDialog.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnTextEdit.h"

namespace
{
// Writes the file and closes it when the QFile goes out of scope, so the text is on disk before a
// dialog reads the folder. If the open fails, QVERIFY records the failure and returns only from
// this helper, so the calling test keeps running.
void Write(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Returns the list's row texts in display order, which is what the ordering checks compare
// against.
QStringList Names(const CCmnInbuiltSampleSelectDialog& dialog)
{
    QStringList names;
    for (int row = 0; row < dialog.ListWidget()->count(); ++row)
        names.append(dialog.ListWidget()->item(row)->text());
    return names;
}
}

class CCmnInbuiltSampleSelectDialogUiTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void config_data();
    void config();
    void descriptionFiles();
    void order();
    void choosing();
    void openingSize_data();
    void openingSize();

private:
    // Recreated by init() before every test function and every data row, so files written for one
    // row never reach the next.
    QScopedPointer<QTemporaryDir> m_dir;
};

void CCmnInbuiltSampleSelectDialogUiTest::init()
{
    // reset() deletes the previous temporary folder and its files before the new one is made.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void CCmnInbuiltSampleSelectDialogUiTest::config_data()
{
    QTest::addColumn<QString>("configName");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // Without a config file, the title, label and half-screen fractions below are what the dialog
    // falls back to.
    QTest::newRow("none") << QString() << QByteArray() << "Examples" << "Select an example" << 0.5 << 0.5;
    QTest::newRow("shipped") << "config.txt"
                             << QByteArray("TITLE=Sample Pedigrees\nLABEL=Select a sample pedigree\n"
                                           "WIDTHPERCENT=40\nHEIGHTPERCENT=40\n")
                             << "Sample Pedigrees" << "Select a sample pedigree" << 0.4 << 0.4;
    // The percentages are held between bounds: 5 gives 0.1 and 150 gives 1.0.
    QTest::newRow("clamped") << "config.txt" << QByteArray("WIDTHPERCENT=5\nHEIGHTPERCENT=150\n") << "Examples"
                             << "Select an example" << 0.1 << 1.0;
    // A value that is not a number, or an empty one, yields the lower bound of 0.1 rather than the
    // 0.5 used when no config file exists.
    QTest::newRow("not numbers") << "config.txt" << QByteArray("WIDTHPERCENT=wide\nHEIGHTPERCENT=\n") << "Examples"
                                 << "Select an example" << 0.1 << 0.1;
    // The file name and the keys are matched regardless of case, and spaces around keys and values
    // are trimmed. Lines without '=' and unknown keys are skipped. The value is split at the first
    // '=' only, so "Pick:=one" stays whole.
    QTest::newRow("loose spelling") << "CONFIG.TXT"
                                    << QByteArray("  title =  Herds \nno equals sign\nCOLOUR=red\nLabel=Pick:=one\n")
                                    << "Herds" << "Pick:=one" << 0.5 << 0.5;
}

void CCmnInbuiltSampleSelectDialogUiTest::config()
{
    QFETCH(QString, configName);
    QFETCH(QByteArray, config);
    QFETCH(QString, title);
    QFETCH(QString, label);
    QFETCH(double, width);
    QFETCH(double, height);
    // An empty config name means the row writes no file at all.
    if (!configName.isEmpty())
        Write(*m_dir, configName, config);
    CCmnInbuiltSampleSelectDialog dialog(m_dir->path(), nullptr);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.Label(), label);
    QVERIFY(dialog.findChildren<QLabel*>().value(0));
    // value(0) is checked before at(0) so that a dialog without labels fails the test instead of
    // crashing it.
    QCOMPARE(dialog.findChildren<QLabel*>().at(0)->text(), label + QLatin1Char(':'));
    QCOMPARE(dialog.WidthFraction(), width);
    QCOMPARE(dialog.HeightFraction(), height);
    const QSize screen = CmnAvailableScreenSize();
    // The expected size is the fraction of the available screen, truncated to int; for example,
    // 0.4 of 1600x1000 gives 640x400.
    QCOMPARE(dialog.size(), QSize(int(width * screen.width()), int(height * screen.height())));
    // The config file alone adds no entry, because only .info files become entries.
    QVERIFY(dialog.Entries().isEmpty());
}

void CCmnInbuiltSampleSelectDialogUiTest::descriptionFiles()
{
    // The description starts at the first line not taken as NAME or DATA and runs to the end, so
    // the later "name Second" stays part of the text.
    Write(*m_dir, QStringLiteral("a.info"), "NAME First\nDATA a.vor\n<p>Line one</p>\nname Second\n<p>Line two</p>");
    // The upper-case extension is still read. The NAME value is trimmed to "Bee", SORT sets the
    // sort key, and the second DATA line is kept as description instead of replacing b.vor.
    Write(*m_dir, QStringLiteral("b.INFO"), "DATA b.vor\nSORT 1\nNAME   Bee  \nDATA other.vor\n");
    // This file, and the three after it, are dropped: one lacks DATA, one lacks NAME, one is empty
    // and one does not end in .info. That leaves two entries.
    Write(*m_dir, QStringLiteral("no-data.info"), "NAME Lonely\n<p>No data file</p>\n");
    Write(*m_dir, QStringLiteral("no-name.info"), "DATA c.vor\n");
    Write(*m_dir, QStringLiteral("empty.info"), "");
    Write(*m_dir, QStringLiteral("notes.txt"), "NAME Not a description\nDATA d.vor\n");
    CCmnInbuiltSampleSelectDialog dialog(m_dir->path(), nullptr);
    QCOMPARE(dialog.Entries().size(), 2);
    // "1" sorts before "First".
    QCOMPARE(Names(dialog), (QStringList{"Bee", "First"}));
    const CCmnInbuiltSampleSelectDialog::CEntry& bee = dialog.Entries().at(0);
    QCOMPARE(bee.dataFileName, QStringLiteral("b.vor"));
    QCOMPARE(bee.sortKey, QStringLiteral("1"));
    QCOMPARE(bee.description, QStringLiteral("DATA other.vor"));
    const CCmnInbuiltSampleSelectDialog::CEntry& first = dialog.Entries().at(1);
    // Without a SORT line, the name serves as the sort key.
    QCOMPARE(first.sortKey, QStringLiteral("First"));
    QCOMPARE(first.description, QStringLiteral("<p>Line one</p>\nname Second\n<p>Line two</p>"));

    // The first entry is selected and described; picking another shows its text.
    QCOMPARE(dialog.ListWidget()->currentRow(), 0);
    // On opening, the first row is current and its description is already shown, with no click
    // needed.
    QCOMPARE(dialog.DescriptionView()->toPlainText(), QStringLiteral("DATA other.vor"));
    // Changing the current row is enough to replace the text in the description view.
    dialog.ListWidget()->setCurrentRow(1);
    // The description is HTML.
    QVERIFY(dialog.DescriptionView()->toPlainText().contains(QLatin1String("Line two")));
    QVERIFY(!dialog.DescriptionView()->toPlainText().contains(QLatin1String("<p>")));
}

void CCmnInbuiltSampleSelectDialogUiTest::order()
{
    // The two sheep names differ only in case and both stay as separate entries. Case-sensitive
    // ordering places the small-letter one last.
    for (const char* name : {"Sheep Pedigree", "User Data Fields Example", "Bird Pedigree", "sheep pedigree"})
        Write(*m_dir, QString::fromLatin1(name) + QStringLiteral(".info"),
              QByteArray("NAME ") + name + "\nDATA x.vor\n");
    // SORT 0 puts "Zero Example" first, although by its name it would follow "Bird", "Sheep" and
    // "User".
    Write(*m_dir, QStringLiteral("zero.info"), "NAME Zero Example\nDATA z.vor\nSORT 0\n");
    CCmnInbuiltSampleSelectDialog dialog(m_dir->path(), nullptr);
    // Code-unit order: digits, then capitals, then small letters.
    QCOMPARE(Names(dialog), (QStringList{"Zero Example", "Bird Pedigree", "Sheep Pedigree", "User Data Fields Example",
                                         "sheep pedigree"}));
}

void CCmnInbuiltSampleSelectDialogUiTest::choosing()
{
    Write(*m_dir, QStringLiteral("a.info"), "NAME Alpha\nDATA alpha.vor\n");
    Write(*m_dir, QStringLiteral("b.info"), "NAME Beta\nDATA beta.vor\n");
    {
        CCmnInbuiltSampleSelectDialog dialog(m_dir->path(), nullptr);
        // The handler registered with Then() answers the dialog once CmnExecDialog runs it, in
        // place of a user.
        CTestDialogDriver driver;
        driver.Then([](QDialog& d) {
            auto& select = static_cast<CCmnInbuiltSampleSelectDialog&>(d);
            QListWidgetItem* item = select.ListWidget()->item(1);
            select.ListWidget()->setCurrentItem(item);
            // The signal is emitted directly. Returning the dialog's own result() shows that the
            // double-click alone accepted the dialog.
            emit select.ListWidget()->itemDoubleClicked(item);
            return select.result();
        });
        QCOMPARE(CmnExecDialog(&dialog), int(QDialog::Accepted));
        // The chosen path is the folder path plus '/' plus the DATA file name of the current
        // entry.
        QCOMPARE(dialog.SelectedPath(), m_dir->path() + QStringLiteral("/beta.vor"));
    }
    {
        CCmnInbuiltSampleSelectDialog dialog(m_dir->path(), nullptr);
        CTestDialogDriver driver;
        driver.Then([](QDialog& d) {
            // With no current row, accepting still returns Accepted, but no path is chosen.
            static_cast<CCmnInbuiltSampleSelectDialog&>(d).ListWidget()->setCurrentRow(-1);
            return CTestDialogDriver::Accept(d);
        });
        QCOMPARE(CmnExecDialog(&dialog), int(QDialog::Accepted));
        QVERIFY(dialog.SelectedPath().isEmpty());
    }
}

void CCmnInbuiltSampleSelectDialogUiTest::openingSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<bool>("grows");
    QTest::addColumn<bool>("fScrolls"); // the description needs its scroll bar
    // With 40 percent configured, this screen gives a share of 640x400.
    const QSize usual(1600, 1000);
    QTest::newRow("fits the share") << "Alpha" << QByteArray("<p>One line.</p>") << usual << false << false;
    // Three hundred paragraphs are taller than the screen, so the window grows to its limit and
    // the description still has to scroll.
    QTest::newRow("description higher than the screen")
        << "Alpha" << QByteArray("<p>A line of the description.</p>").repeated(300) << usual << true << true;
    // Four hundred W characters are wider than the screen, so the window grows, but the
    // description does not scroll.
    QTest::newRow("name wider than the screen") << QString(400, QLatin1Char('W')) << QByteArray("<p>One line.</p>")
                                                << usual << true << false;
    // One paragraph that takes more lines than a low screen holds at the share's
    // width, and fewer at the screen's: the window widens rather than scroll.
    QTest::newRow("low screen, widens for the description")
        << "Alpha" << "<p>" + QByteArray("Words of a long description. ").repeated(50) + "</p>" << QSize(1024, 560)
        << true << false;
}

// The window opens at the share of the screen config.txt asks for, grows where its
// texts need more and never beyond the screen: what does not fit then scrolls.
void CCmnInbuiltSampleSelectDialogUiTest::openingSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, description);
    QFETCH(QSize, screenSize);
    QFETCH(bool, grows);
    QFETCH(bool, fScrolls);
    Write(*m_dir, QStringLiteral("config.txt"), "WIDTHPERCENT=40\nHEIGHTPERCENT=40\n");
    Write(*m_dir, QStringLiteral("a.info"), "NAME " + name.toUtf8() + "\nDATA a.vor\n" + description);
    // Declared before the dialog so that it covers the dialog's whole construction and outlives
    // it.
    const CTestFixedScreen screen(QRect(QPoint(0, 0), screenSize));
    CCmnInbuiltSampleSelectDialog dialog(m_dir->path(), nullptr);
    QStringList unseen;
    QRect frame;
    bool fScrollBar = false;
    CTestDialogDriver driver;
    // The handler captures by reference and runs while exec() shows the dialog, so the geometry
    // and scroll bar state recorded are those of the visible window. Rejecting then ends exec().
    driver.Then([&](QDialog& d) {
        // Any strings returned become the failure message joined below; an empty list is what the
        // test expects.
        unseen = TestUnseenReasons(&d, {dialog.ListWidget(), dialog.DescriptionView()});
        frame = d.frameGeometry();
        fScrollBar = dialog.DescriptionView()->verticalScrollBar()->isVisible();
        return CTestDialogDriver::Reject(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
    const QString shown =
        QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    // The frame geometry includes the window decorations, and all of it must lie inside the
    // available screen.
    QVERIFY2(CmnAvailableScreenRect().contains(frame), qPrintable(shown));
    const QSize share = screenSize * 0.4;
    QVERIFY2(dialog.width() >= share.width() && dialog.height() >= share.height(), qPrintable(shown));
    // The window is at least the share in both directions, so a size different from the share
    // means it grew.
    QCOMPARE(dialog.size() != share, grows);
    QCOMPARE(fScrollBar, fScrolls);
}

VORLIN_TEST_MAIN(CCmnInbuiltSampleSelectDialogUiTest)
#include "CmnInbuiltSampleSelectDialogUiTest.moc"
