// The text import and export wizards as the user sees them: the encoding and
// format pages deduced from a file's first bytes, Customize and its checks, the
// choices remembered per file path, the options file beside an imported file, and
// files that are not text.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QFile>
#include <QTextCodec>
#include <QTemporaryDir>

#include "common/exchange/CmnImportExportCSVWizardBase.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPerFileHiddenSettings.h"
#include "common/text/CmnTextEncoding.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnRadioButton.h"

namespace
{
// The sample starts with the UTF-8 byte order mark and ends its lines with CRLF. It has a quoted
// field with a comma and a field with a doubled quote. importWalk expects UTF-8, CRLF, the mark,
// comma, quote and doubling to be deduced from it.
const QByteArray kCommaFile("\xEF\xBB\xBFName,Sire,Dam\r\n\"Smith, John\",Max,\"Bel\"\"la\"\r\nRex,,Bella\r\n");

// The path is returned even when the file cannot be opened. A failed write then shows up later as
// a wrong deduction, not here.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A wizard for the file as the document's import makes it: head bytes, then the
// options file.
struct CImport
{
    // HeadBytes must be filled before DeduceTextFileSettings runs. Only the first kHeadSize bytes
    // are given, as an import that reads just the file's head would give them.
    CImport(const QString& path, const QByteArray& bytes)
        : wizard(path, 0, 28)
    {
        wizard.HeadBytes() = bytes.left(CCmnImportCSVWizard::kHeadSize);
        wizard.DeduceTextFileSettings(path);
    }
    CCmnImportExportTextEncodingBasePanel* encoding() { return wizard.EncodingPage()->EncodingPanel(); }
    CCmnImportExportCSVFormatBasePanel* format() { return wizard.FormatPage()->FormatPanel(); }
    CCmnImportCSVWizard wizard;
};

// Presses the wizard's Finish button, which checks the page before closing.
int Finish(QWizard& wizard)
{
    // result() is read right after the click. If the page check refuses to finish, the dialog
    // stays open and the result is not Accepted, which formatEntries relies on.
    wizard.button(QWizard::FinishButton)->click();
    return wizard.result();
}
}

class CCmnImportExportCSVWizardUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void importWalk();
    void encodingCustomToggle();
    void formatEntries_data();
    void formatEntries();
    void uncheckingWithBadSeparator();
    void rememberedPerPath();
    void backAndOtherCharset();
    void charsetNote_data();
    void charsetNote();
    void notText();
    void optionsFile_data();
    void optionsFile();
    void optionsFilePath_data();
    void optionsFilePath();
    void hiddenWizardDeduces();
    void exportWizard();
    void exportQuoteNote_data();
    void exportQuoteNote();
};

// Publishes an application descriptor and creates the per-file settings store once for the whole
// run. cleanupTestCase pairs Create with Destroy.
void CCmnImportExportCSVWizardUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetShortName(QStringLiteral("Vor"));
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
    CCmnFileSpecificHiddenSettings::Create();
}

void CCmnImportExportCSVWizardUiTest::init()
{
    // Clears every remembered choice before each test. A csvformat or textencoding stored by one
    // test would otherwise change the next test's deduction.
    CCmnFileSpecificHiddenSettings::Get()->SetAll({});
}

void CCmnImportExportCSVWizardUiTest::cleanupTestCase()
{
    CCmnFileSpecificHiddenSettings::Destroy();
}

void CCmnImportExportCSVWizardUiTest::importWalk()
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("herd.csv"), kCommaFile);
    CImport import(path, kCommaFile);
    // With no options file beside the CSV, the wizard is to be shown.
    QVERIFY(import.wizard.ShowWizard());
    CTestDialogDriver driver;
    // The callback drives the open dialog and returns the value that ends exec. Checks made inside
    // it are reported through the test's own macros.
    driver.Then([&](QDialog&) {
        CCmnImportCSVWizard& w = import.wizard;
        CCmnImportExportTextEncodingBasePanel* encoding = import.encoding();
        // QVERIFY and QCOMPARE return from the enclosing function on failure. They therefore sit
        // in lambdas that return void and are called at once, while the outer callback, which
        // returns an int, goes on to finish the wizard.
        [&] {
            VORLIN_VERIFY_SEEN(&w, encoding->CheckBox(), encoding->CharsetCombo(), encoding->LineEndingCombo(),
                               encoding->BomCheck(), w.button(QWizard::NextButton));
            QCOMPARE(w.currentPage()->title(), QStringLiteral("Character Encoding"));
            QCOMPARE(w.windowTitle(), QStringLiteral("Import CSV"));
            // On a UTF-8 locale the locale's item stands for UTF-8.
            QCOMPARE(CmnTextCodecForEncodingName(encoding->CharsetCombo()->currentData().toString())->name(),
                     QByteArray("UTF-8"));
            QCOMPARE(encoding->LineEndingCombo()->currentData().toString(), QStringLiteral("CRLF"));
            QVERIFY(encoding->BomCheck()->isChecked());
            // Customize is unticked, so the automatic encoding is in force and the charset box
            // cannot be edited.
            QVERIFY(!encoding->CheckBox()->isChecked());
            QVERIFY(!encoding->CharsetCombo()->isEnabled());
            QVERIFY(w.button(QWizard::HelpButton)->isEnabled());
        }();
        w.next();
        CCmnImportExportCSVFormatBasePanel* format = import.format();
        [&] {
            VORLIN_VERIFY_SEEN(&w, format->SeparatorEdit(), format->QuoteEdit(), format->DoubledRadio(),
                               format->BackslashRadio(), format->CommentEdit(), format->HeaderCheck(),
                               format->StripCheck(), w.button(QWizard::FinishButton));
            QCOMPARE(w.currentPage()->title(), QStringLiteral("Column Formatting"));
            QCOMPARE(format->SeparatorEdit()->text(), QStringLiteral(","));
            QCOMPARE(format->QuoteEdit()->text(), QStringLiteral("\""));
            QVERIFY(format->DoubledRadio()->isChecked());
            QCOMPARE(format->CommentEdit()->text(), QStringLiteral("#"));
            // The quote note exists only on the export's format page, so the import panel returns
            // null.
            QVERIFY(!format->QuoteNote()); // the export's page only
            QCOMPARE(TestShownCaption(format->HeaderCheck()->text()), QStringLiteral("Has header line (column labels)"));
            QVERIFY(format->HeaderCheck()->isChecked());
            QVERIFY(!format->SeparatorEdit()->isEnabled());
        }();
        return Finish(w);
    });
    QCOMPARE(import.wizard.exec(), int(QDialog::Accepted));
    // unexpected counts dialogs the driver had no step for. It must stay 0.
    QCOMPARE(driver.unexpected, 0);
    // The sample lost its mark; the column page gets labels and rows.
    QCOMPARE(import.wizard.SampleLines().first(), QStringLiteral("Name,Sire,Dam"));
    QCOMPARE(import.wizard.HeaderLabels(), (QStringList{"Name", "Sire", "Dam"}));
    // Quoted fields are split correctly: the comma inside quotes stays in the value, and the
    // doubled quote becomes a single one.
    QCOMPARE(import.wizard.DataRows(), (QList<QStringList>{{"Smith, John", "Max", "Bel\"la"}, {"Rex", "", "Bella"}}));
    // Automatic choices are not remembered.
    QVERIFY(!CCmnFileSpecificHiddenSettings::Get()->Value(path, QStringLiteral("csvformat")).isValid());
    QVERIFY(!CCmnFileSpecificHiddenSettings::Get()->Value(path, QStringLiteral("textencoding")).isValid());
}

void CCmnImportExportCSVWizardUiTest::encodingCustomToggle()
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("herd.csv"), kCommaFile);
    CImport import(path, kCommaFile);
    CTestDialogDriver driver;
    QString shownAfterUntick;
    QString shownAfterTick;
    driver.Then([&](QDialog&) {
        CCmnImportExportTextEncodingBasePanel* panel = import.encoding();
        // Ticking Customize makes the line ending box editable. The lambda right after this checks
        // that before CR is chosen.
        panel->CheckBox()->setChecked(true);
        [&] { QVERIFY(panel->LineEndingCombo()->isEnabled()); }();
        panel->LineEndingCombo()->setCurrentIndex(panel->LineEndingCombo()->findData(QStringLiteral("CR")));
        panel->CheckBox()->setChecked(false);
        // Unticking shows the automatic value again, and ticking brings back the custom CR. The
        // box therefore holds both values, and only displays one of them.
        shownAfterUntick = panel->LineEndingCombo()->currentData().toString();
        panel->CheckBox()->setChecked(true);
        shownAfterTick = panel->LineEndingCombo()->currentData().toString();
        panel->CheckBox()->setChecked(false);
        import.wizard.next();
        return Finish(import.wizard);
    });
    QCOMPARE(import.wizard.exec(), int(QDialog::Accepted));
    QCOMPARE(shownAfterUntick, QStringLiteral("CRLF"));
    QCOMPARE(shownAfterTick, QStringLiteral("CR"));
    // Left unticked: the automatic value is in force, the custom one kept.
    QVERIFY(import.wizard.EncodingChoice().fAutomatic);
    QCOMPARE(import.wizard.Encoding().lineEndings, QStringLiteral("CRLF"));
    QCOMPARE(import.wizard.EncodingChoice().custom.lineEndings, QStringLiteral("CR"));
}

void CCmnImportExportCSVWizardUiTest::formatEntries_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("quote");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("settings");
    // The settings column is the csvformat string stored for the path. Going by these rows, a
    // typed \t is stored as tab, and an empty or blank quote or comment as none. An empty settings
    // column means nothing is stored.
    QTest::newRow("TAB") << "\\t" << "'" << "%" << "" << "',0,tab,%,1,1";
    // A blank separator is accepted as it is. A blank quote is stored as none.
    QTest::newRow("blank separator stays") << " " << " " << "" << "" << "none,0, ,none,1,1";
    // Empty, two-character and escaped-newline separators are all refused with the same message.
    // Only the comment box accepts an empty entry.
    QTest::newRow("empty separator") << "" << "\"" << "#" << "A single character is required here" << "";
    QTest::newRow("two characters") << ";;" << "\"" << "#" << "A single character is required here" << "";
    QTest::newRow("newline escape") << "\\n" << "\"" << "#" << "A single character is required here" << "";
    QTest::newRow("two comment characters") << ";" << "\"" << "##" << "At most a single character is required here"
                                            << "";
}

void CCmnImportExportCSVWizardUiTest::formatEntries()
{
    QFETCH(QString, separator);
    QFETCH(QString, quote);
    QFETCH(QString, comment);
    QFETCH(QString, message);
    QFETCH(QString, settings);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("herd.csv"), kCommaFile);
    CImport import(path, kCommaFile);
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    int pageAfterFinish = -1;
    driver.Then([&](QDialog&) {
        import.wizard.next();
        CCmnImportExportCSVFormatBasePanel* panel = import.format();
        panel->CheckBox()->setChecked(true);
        panel->SeparatorEdit()->setText(separator);
        panel->QuoteEdit()->setText(quote);
        panel->CommentEdit()->setText(comment);
        const int result = Finish(import.wizard);
        pageAfterFinish = import.wizard.currentId();
        // A refused Finish leaves the dialog open, so the driver rejects it to end exec.
        // pageAfterFinish records the page the wizard stayed on.
        return result == QDialog::Accepted ? result : CTestDialogDriver::Reject(import.wizard);
    });
    const int result = import.wizard.exec();
    if (message.isEmpty())
    {
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(answerer.shown.size(), 0);
        QCOMPARE(CCmnFileSpecificHiddenSettings::Get()->Value(path, QStringLiteral("csvformat")).toString(),
                 settings);
        return;
    }
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().shownText, message);
    // The wizard stays on the second page, the Column Formatting page.
    QCOMPARE(pageAfterFinish, import.wizard.pageIds().at(1));
    // A refused format is not remembered for the path.
    QVERIFY(!CCmnFileSpecificHiddenSettings::Get()->Value(path, QStringLiteral("csvformat")).isValid());
}

void CCmnImportExportCSVWizardUiTest::uncheckingWithBadSeparator()
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("herd.csv"), kCommaFile);
    CImport import(path, kCommaFile);
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    QString shown;
    driver.Then([&](QDialog&) {
        import.wizard.next();
        CCmnImportExportCSVFormatBasePanel* panel = import.format();
        panel->CheckBox()->setChecked(true);
        panel->SeparatorEdit()->clear();
        // Unticking with an empty separator. By the end, one message has been shown and the box
        // holds the automatic comma again.
        panel->CheckBox()->setChecked(false);
        shown = panel->SeparatorEdit()->text();
        return CTestDialogDriver::Reject(import.wizard);
    });
    import.wizard.exec();
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().shownText, QStringLiteral("A single character is required here"));
    QCOMPARE(shown, QStringLiteral(","));
}

void CCmnImportExportCSVWizardUiTest::rememberedPerPath()
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("herd.csv"), kCommaFile);
    {
        CImport first(path, kCommaFile);
        CTestDialogDriver driver;
        driver.Then([&](QDialog&) {
            first.wizard.next();
            first.format()->CheckBox()->setChecked(true);
            first.format()->SeparatorEdit()->setText(QStringLiteral(";"));
            // Finishing with Customize ticked stores the format for this path, unlike the
            // automatic finish in importWalk.
            return Finish(first.wizard);
        });
        QCOMPARE(first.wizard.exec(), int(QDialog::Accepted));
        QCOMPARE(first.wizard.Format().chSeparator, QChar(';'));
    }
    // The string stored after the first run: a double quote, 0, the new separator, #, 1, 1.
    const QString remembered = QStringLiteral("\",0,;,#,1,1");
    QCOMPARE(CCmnFileSpecificHiddenSettings::Get()->Value(path, QStringLiteral("csvformat")).toString(), remembered);
    {
        // The second run opens in Custom mode with that format; the automatic value
        // is the fresh deduction. Finishing with Automatic keeps what was remembered.
        CImport second(path, kCommaFile);
        CTestDialogDriver driver;
        QString custom, automatic;
        bool fTicked = false;
        driver.Then([&](QDialog&) {
            second.wizard.next();
            fTicked = second.format()->CheckBox()->isChecked();
            custom = second.format()->SeparatorEdit()->text();
            second.format()->CheckBox()->setChecked(false);
            automatic = second.format()->SeparatorEdit()->text();
            return Finish(second.wizard);
        });
        QCOMPARE(second.wizard.exec(), int(QDialog::Accepted));
        QVERIFY(fTicked);
        // The remembered semicolon opens in the custom box. Unticking shows the fresh comma
        // deduction, and that comma is what Format returns.
        QCOMPARE(custom, QStringLiteral(";"));
        QCOMPARE(automatic, QStringLiteral(","));
        QCOMPARE(second.wizard.Format().chSeparator, QChar(','));
    }
    // Finishing in automatic mode neither clears nor overwrites the remembered format.
    QCOMPARE(CCmnFileSpecificHiddenSettings::Get()->Value(path, QStringLiteral("csvformat")).toString(), remembered);
    {
        CImport third(path, kCommaFile);
        CTestDialogDriver driver;
        bool fTicked = false;
        driver.Then([&](QDialog&) {
            third.wizard.next();
            fTicked = third.format()->CheckBox()->isChecked();
            return CTestDialogDriver::Reject(third.wizard);
        });
        third.wizard.exec();
        // A third run still opens in Custom mode, because the remembered value survived the second
        // run.
        QVERIFY(fTicked);
    }
    // Another spelling of the path is another file.
    CImport other(path.toUpper(), kCommaFile);
    CTestDialogDriver driver;
    driver.Then([&](QDialog&) {
        other.wizard.next();
        return Finish(other.wizard);
    });
    QCOMPARE(other.wizard.exec(), int(QDialog::Accepted));
    // The upper-case path finds nothing remembered, so the format stays automatic.
    QVERIFY(other.wizard.FormatChoice().fAutomatic);
}

void CCmnImportExportCSVWizardUiTest::backAndOtherCharset()
{
    // Latin-1 bytes, which are not UTF-8: the page deduces the locale's 8-bit
    // charset. Going back, choosing the locale's (UTF-8) and coming forward again
    // decodes the sample anew and deduces the format from the new lines.
    QTemporaryDir dir;
    // The single high byte is not valid UTF-8. That is why the locale's 8-bit charset is deduced
    // first.
    const QByteArray bytes("Name\tSire\tDam\nK\xF6nig\tMax\tBella\n");
    const QString path = WriteFile(dir, QStringLiteral("latin.txt"), bytes);
    CImport import(path, bytes);
    CTestDialogDriver driver;
    QString before;
    QByteArray shownCharset;
    driver.Then([&](QDialog&) {
        CCmnImportCSVWizard& w = import.wizard;
        shownCharset = CmnTextCodecForEncodingName(import.encoding()->CharsetCombo()->currentData().toString())->name();
        w.next();
        before = w.SampleLines().value(1);
        // Going back and changing the charset makes the next page decode the head bytes again and
        // redo the format deduction.
        w.back();
        import.encoding()->CheckBox()->setChecked(true);
        import.encoding()->CharsetCombo()->setCurrentIndex(
            import.encoding()->CharsetCombo()->findData(QStringLiteral("LOCALE")));
        w.next();
        return Finish(w);
    });
    QCOMPARE(import.wizard.exec(), int(QDialog::Accepted));
    QCOMPARE(shownCharset, QByteArray("windows-1252"));
    QCOMPARE(before, QStringLiteral("König\tMax\tBella"));
    // Read as UTF-8, the high byte becomes the replacement character U+FFFD.
    QCOMPARE(import.wizard.DataRows(), (QList<QStringList>{{"K\uFFFDnig", "Max", "Bella"}}));
    // The tab separator is deduced again from the new lines, not carried over.
    QCOMPARE(import.wizard.Format().chSeparator, QChar(9));
    // The stored encoding string is charset, line endings and the byte order mark flag: LOCALE as
    // chosen, the deduced LF, and 0.
    QCOMPARE(CCmnFileSpecificHiddenSettings::Get()->Value(path, QStringLiteral("textencoding")).toString(),
             QStringLiteral("LOCALE,LF,0"));
    // The user chose the charset: no note about a deduced one.
    QCOMPARE(import.wizard.CharsetNote(), QString());
}

// A file that is not text in the locale's charset is read in its 8-bit charset, and
// the import's messages say so; a charset fixed by the options file gets no note.
void CCmnImportExportCSVWizardUiTest::charsetNote_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<bool>("fNote");

    // The literal is split after \xE9 so that the next e is not read as more hex digits of the
    // same escape.
    const QByteArray latin1("Name,Sire,Dam\r\nRen\xE9" "e,K\xF6nig,\xC6r\xF8\r\n");
    // The Latin-1 row expects windows-1252 and a note. The UTF-8 row expects no note. With the
    // same Latin-1 bytes, an options file that fixes ISO-8859-1 suppresses the note.
    QTest::newRow("Latin-1") << latin1 << QByteArray() << "windows-1252" << QStringList{"Renée", "König", "Ærø"}
                             << true;
    QTest::newRow("UTF-8") << kCommaFile << QByteArray() << "UTF-8" << QStringList{"Smith, John", "Max", "Bel\"la"}
                           << false;
    QTest::newRow("charset fixed by the options file")
        << latin1 << QByteArray("textencoding:ISO-8859-1,CRLF,0\n") << "ISO-8859-1"
        << QStringList{"Renée", "König", "Ærø"} << false;
}

void CCmnImportExportCSVWizardUiTest::charsetNote()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, options);
    QFETCH(QString, charset);
    QFETCH(QStringList, firstRow);
    QFETCH(bool, fNote);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("herd.csv"), bytes);
    // Every row hides the wizard through the options file. A row's options are appended after
    // showwizard:0.
    WriteFile(dir, QStringLiteral("herd-vor.txt"), "showwizard:0\n" + options);
    CImport import(path, bytes);
    QVERIFY(!import.wizard.ShowWizard());
    import.wizard.DeduceWithoutShowing();
    QCOMPARE(import.wizard.Encoding().charset, charset);
    QCOMPARE(import.wizard.DataRows().value(0), firstRow);
    const QString note = import.wizard.CharsetNote();
    QCOMPARE(!note.isEmpty(), fNote);
    if (fNote)
        QCOMPARE(note, QStringLiteral("The file is not UTF-8 text, so it was read in the character set windows-1252. "
                                      "If letters look wrong, import it again and choose its character set under "
                                      "Customize on the Character Encoding page."));
}

void CCmnImportExportCSVWizardUiTest::notText()
{
    // UTF-16 without a mark, read in the locale's character set: Next warns and
    // keeps the page.
    QTemporaryDir dir;
    QByteArray bytes;
    // Each byte is followed by a NUL, which gives UTF-16LE text with no byte order mark.
    for (const char c : QByteArray("Name,Sire,Dam\nRex,Max,Bella\n"))
        bytes.append(c).append('\0');
    const QString path = WriteFile(dir, QStringLiteral("wide.csv"), bytes);
    CImport import(path, bytes);
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    int page = -1;
    QList<QStringList> rows;
    driver.Then([&](QDialog&) {
        import.wizard.next();
        // Next warns about NUL characters and stays on the first page. page records that.
        page = import.wizard.currentId();
        import.encoding()->CheckBox()->setChecked(true);
        import.encoding()->CharsetCombo()->setCurrentIndex(
            import.encoding()->CharsetCombo()->findData(QStringLiteral("UTF-16LE")));
        import.wizard.next();
        return Finish(import.wizard);
    });
    QCOMPARE(import.wizard.exec(), int(QDialog::Accepted));
    QCOMPARE(page, import.wizard.pageIds().at(0));
    QCOMPARE(answerer.shown.size(), 1);
    QVERIFY(answerer.shown.first().shownText.contains(QStringLiteral("NUL characters")));
    // The header line is taken as labels, so DataRows holds just the one record.
    QCOMPARE(import.wizard.DataRows(), (QList<QStringList>{{"Rex", "Max", "Bella"}}));
}

void CCmnImportExportCSVWizardUiTest::optionsFile_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<bool>("fShow");
    QTest::addColumn<QString>("encoding");  // the custom encoding in force, empty: automatic
    QTest::addColumn<QString>("format");    // the custom format in force, empty: automatic
    QTest::addColumn<QString>("columns");

    QTest::newRow("none") << QByteArray() << true << "" << "" << "";
    // Every key is read. Lines starting with # are comments, and showwizard:1 keeps the wizard
    // shown.
    QTest::newRow("all keys") << QByteArray("# made by hand\ntextencoding:UTF-8,CRLF,1\ncsvformat:none,1,tab,#,1,1\n"
                                            "showwizard:1\ncolumns:a\n")
                              << true << "UTF-8,CRLF,1" << "none,1,tab,#,1,1" << "a";
    QTest::newRow("hidden") << QByteArray("showwizard:0\n") << false << "" << "" << "";
    // Any value that is not a number hides the wizard, just as 0 does.
    QTest::newRow("not a number hides") << QByteArray("showwizard:no\n") << false << "" << "" << "";
    // An empty value counts as if the key were absent.
    QTest::newRow("empty value is absent") << QByteArray("showwizard:\ncsvformat:\n") << true << "" << "" << "";
    // Keys are matched case-sensitively, so Showwizard is ignored.
    QTest::newRow("key case matters") << QByteArray("Showwizard:0\n") << true << "" << "" << "";
    // The leading blank is kept, so it becomes the quote character, and ToString shows it as a
    // blank.
    QTest::newRow("value not trimmed") << QByteArray("csvformat: none,1,tab,#,1,1\n") << true << ""
                                       << " ,1,tab,#,1,1" << "";
    // A csvformat with five parts, or a textencoding with four, is ignored completely.
    QTest::newRow("five parts ignored") << QByteArray("csvformat:none,1,tab,#,1\n") << true << "" << "" << "";
    QTest::newRow("four encoding parts ignored") << QByteArray("textencoding:UTF-8,CRLF,1,x\n") << true << "" << ""
                                                 << "";
    // When a key repeats, the first entry wins.
    QTest::newRow("first entry counts") << QByteArray("csvformat:',0,;,#,0,1\ncsvformat:none,1,tab,#,1,1\n")
                                        << true << "" << "',0,;,#,0,1" << "";
    // A line starting with + continues the previous value, and a comment line between the parts is
    // skipped. In the continuation-first row, the + before the first key is dropped.
    QTest::newRow("continued lines") << QByteArray("columns:one,\n# between\n+two,\n+three\n") << true << "" << ""
                                     << "one,two,three";
    QTest::newRow("continuation first") << QByteArray("+columns:x\n") << true << "" << "" << "x";
    // A line starting with a blank and then # is not a comment. Having no key, it still does not
    // disturb the next line.
    QTest::newRow("indented hash is no comment") << QByteArray(" #x\ncolumns:c\n") << true << "" << "" << "c";
}

void CCmnImportExportCSVWizardUiTest::optionsFile()
{
    QFETCH(QByteArray, options);
    QFETCH(bool, fShow);
    QFETCH(QString, encoding);
    QFETCH(QString, format);
    QFETCH(QString, columns);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("herd.csv"), kCommaFile);
    if (!options.isEmpty())
        WriteFile(dir, QStringLiteral("herd-vor.txt"), options);
    // Remembered choices rank below the options file.
    CCmnFileSpecificHiddenSettings::Get()->SetValue(path, QStringLiteral("csvformat"), QStringLiteral("|,0,|,#,0,0"));
    CImport import(path, kCommaFile);
    QCOMPARE(import.wizard.ShowWizard(), fShow);
    QCOMPARE(import.wizard.DeducedValue(QStringLiteral("columns")), columns);
    // The encoding is automatic, with fCustomFollows set, exactly in the rows whose options file
    // gives no encoding.
    QCOMPARE(import.wizard.EncodingChoice().fAutomatic, encoding.isEmpty());
    QCOMPARE(import.wizard.EncodingChoice().fCustomFollows, encoding.isEmpty());
    if (!encoding.isEmpty())
        QCOMPARE(import.wizard.EncodingChoice().custom.ToString(), encoding);
    QCOMPARE(import.wizard.FormatChoice().fCustomFollows, format.isEmpty());
    if (!format.isEmpty())
        QCOMPARE(import.wizard.Format().ToString(), format);
    if (!fShow)
        return;

    CTestDialogDriver driver;
    bool fFormatTicked = false;
    driver.Then([&](QDialog&) {
        import.wizard.next();
        fFormatTicked = import.format()->CheckBox()->isChecked();
        return Finish(import.wizard);
    });
    QCOMPARE(import.wizard.exec(), int(QDialog::Accepted));
    // Each shown row opens the format page with Customize ticked, because there is a format either
    // from the options file or from the remembered value.
    QVERIFY(fFormatTicked);
    // The page shows a blank quote character as it is, and a blank quote box means
    // no quote.
    QString after = format.isEmpty() ? QStringLiteral("|,0,|,#,0,0") : format;
    // The page turns a blank quote box into no quote, so the finished format starts with none
    // where the options file had a blank.
    if (after.startsWith(QLatin1Char(' ')))
        after = QStringLiteral("none") + after.mid(1);
    QCOMPARE(import.wizard.Format().ToString(), after);
}

void CCmnImportExportCSVWizardUiTest::optionsFilePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("options");
    // The options file path takes the last extension off the file name and adds -vor.txt. A dot in
    // a folder name is left alone.
    QTest::newRow("extension") << "/data/herd.csv" << "/data/herd-vor.txt";
    QTest::newRow("no extension") << "/data/herd" << "/data/herd-vor.txt";
    QTest::newRow("two dots") << "/data/herd.data.csv" << "/data/herd.data-vor.txt";
    QTest::newRow("dot in a folder") << "/data/stock.old/herd" << "/data/stock.old/herd-vor.txt";
}

void CCmnImportExportCSVWizardUiTest::optionsFilePath()
{
    QFETCH(QString, path);
    QFETCH(QString, options);
    QCOMPARE(CCmnWizardEx::OptionsFilePath(path), options);
}

void CCmnImportExportCSVWizardUiTest::hiddenWizardDeduces()
{
    // With showwizard:0 and no format in the options file, the file is still read
    // with the encoding and format deduced from it, not with the defaults.
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("herd.csv"), kCommaFile);
    WriteFile(dir, QStringLiteral("herd-vor.txt"), "showwizard:0\n");
    CImport import(path, kCommaFile);
    QVERIFY(!import.wizard.ShowWizard());
    import.wizard.DeduceWithoutShowing();
    QCOMPARE(import.wizard.Encoding().charset, QStringLiteral("UTF-8"));
    QCOMPARE(import.wizard.Format().chSeparator, QChar(','));
    QCOMPARE(import.wizard.HeaderLabels(), (QStringList{"Name", "Sire", "Dam"}));
    // The deduced comma splits the quoted field correctly, and the first line becomes the labels.
    QCOMPARE(import.wizard.DataRows().first(), (QStringList{"Smith, John", "Max", "Bel\"la"}));

    // A format fixed by the options file stays in force.
    WriteFile(dir, QStringLiteral("herd-vor.txt"), "showwizard:0\ncsvformat:none,1,tab,#,0,1\n");
    CImport fixed(path, kCommaFile);
    fixed.wizard.DeduceWithoutShowing();
    QCOMPARE(fixed.wizard.Format().ToString(), QStringLiteral("none,1,tab,#,0,1"));
    // The fixed format is tab-separated with no quote and no header, so the whole comma line
    // becomes a single field.
    QCOMPARE(fixed.wizard.DataRows().first(), (QStringList{"Name,Sire,Dam"}));
}

void CCmnImportExportCSVWizardUiTest::exportWizard()
{
    const QString path = QStringLiteral("/tmp/out.csv");
    // Both runs use the same path. The second run must start from the separator the first run
    // chose by hand.
    for (int run = 0; run < 2; ++run)
    {
        CCmnExportCSVWizard wizard(path, 0, 20);
        CCmnCSVFormat prepared;
        prepared.SetCommaSeparated(true);
        // The export supplies its deduced format itself, here a comma format, instead of reading a
        // file.
        wizard.FormatChoice().SetDeduced(prepared);
        CTestDialogDriver driver;
        bool fCustomEncoding = true;
        QString charset, lineEndings, separator;
        bool fBom = false;
        driver.Then([&](QDialog&) {
            CCmnExportTextEncodingPanel* encoding = wizard.EncodingPage()->EncodingPanel();
            [&] {
                VORLIN_VERIFY_SEEN(&wizard, encoding->CheckBox(), encoding->CharsetCombo(),
                                   encoding->LineEndingCombo());
            }();
            fCustomEncoding = encoding->CheckBox()->isChecked();
            charset = encoding->CharsetCombo()->currentData().toString();
            lineEndings = encoding->LineEndingCombo()->currentText();
            fBom = encoding->BomCheck()->isChecked();
            wizard.next();
            CCmnExportCSVFormatPanel* format = wizard.FormatPage()->FormatPanel();
            [&] {
                VORLIN_VERIFY_SEEN(&wizard, format->SeparatorEdit(), format->HeaderCheck(), format->StripCheck());
                // The export's format page has no comment box.
                QVERIFY(!format->CommentEdit());
                QCOMPARE(TestShownCaption(format->HeaderCheck()->text()),
                         QStringLiteral("Write header line (column labels)"));
            }();
            separator = format->SeparatorEdit()->text();
            if (run == 0)
            {
                format->CheckBox()->setChecked(true);
                format->SeparatorEdit()->setText(QStringLiteral("|"));
            }
            return Finish(wizard);
        });
        QCOMPARE(wizard.exec(), int(QDialog::Accepted));
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Export CSV"));
        // The export encoding opens automatic, with the LOCALE charset, Default line endings and
        // the byte order mark ticked.
        QVERIFY(!fCustomEncoding);
        QCOMPARE(charset, QStringLiteral("LOCALE"));
        QCOMPARE(lineEndings, QStringLiteral("Default"));
        QVERIFY(fBom);
        // The second run shows the remembered pipe instead of the prepared comma.
        QCOMPARE(separator, run == 0 ? QStringLiteral(",") : QStringLiteral("|"));
        // Both runs write with the pipe: the first because it was typed in, the second because it
        // was remembered.
        QCOMPARE(wizard.Format().chSeparator, QChar('|'));
    }
}

// The export's Column Formatting page says what an empty quote box writes: the
// note stands under the settings exactly while the box is empty, readable in
// automatic and custom mode alike, and the escape style shown is the one written.
void CCmnImportExportCSVWizardUiTest::exportQuoteNote_data()
{
    QTest::addColumn<bool>("fComma");   // the automatic value, as the export prepares it for the file name
    QTest::addColumn<bool>("fCustom");  // Customize ticked
    QTest::addColumn<QString>("quote"); // typed into the quote box after ticking Customize
    QTest::addColumn<bool>("fNote");
    QTest::addColumn<bool>("fDoubled");
    QTest::newRow("automatic tab preset") << false << false << QString() << true << true;
    QTest::newRow("automatic comma preset") << true << false << QString() << false << true;
    // Customize starts from the default value: no quote, escaped with a backslash.
    QTest::newRow("custom, quote box left empty") << false << true << QString() << true << false;
    QTest::newRow("custom, quote box emptied") << true << true << QString("") << true << false;
    QTest::newRow("custom, quote typed") << false << true << QString("'") << false << false;
    QTest::newRow("custom, a blank is no quote") << false << true << QString(" ") << true << false;
}

void CCmnImportExportCSVWizardUiTest::exportQuoteNote()
{
    QFETCH(bool, fComma);
    QFETCH(bool, fCustom);
    QFETCH(QString, quote);
    QFETCH(bool, fNote);
    QFETCH(bool, fDoubled);
    // The wizard is built fresh for each row, so the automatic format set next is the only preset.
    CCmnExportCSVWizard wizard(QStringLiteral("/tmp/herd.txt"), 0, 20);
    if (fComma)
        wizard.FormatChoice().automatic.SetCommaSeparated(true);
    else
        wizard.FormatChoice().automatic.SetTabSeparated(true);
    CTestDialogDriver driver;
    driver.Then([&](QDialog&) {
        wizard.next();
        CCmnExportCSVFormatPanel* format = wizard.FormatPage()->FormatPanel();
        [&] {
            // The export's format page always creates the note. Only whether it is visible
            // changes.
            QVERIFY(format->QuoteNote());
            if (fCustom)
            {
                format->CheckBox()->setChecked(true);
                // A null quote means the box is left as Customize filled it. An empty but non-null
                // string means the box is emptied on purpose after a quote has been typed.
                if (!quote.isNull())
                {
                    // A quote typed first hides the note; then the row's entry.
                    format->QuoteEdit()->setText(QStringLiteral("'"));
                    QVERIFY(format->QuoteNote()->isHidden());
                    format->QuoteEdit()->setText(quote);
                }
            }
            // The note is shown exactly when the trimmed quote box is empty, so a single blank
            // counts as no quote.
            QCOMPARE(format->QuoteEdit()->text().trimmed().isEmpty(), fNote);
            QCOMPARE(format->DoubledRadio()->isChecked(), fDoubled);
            QCOMPARE(format->BackslashRadio()->isChecked(), !fDoubled);
            if (fNote)
            {
                VORLIN_VERIFY_SEEN(&wizard, format->QuoteNote(), format->StripCheck(), format->QuoteEdit());
                QVERIFY(format->QuoteNote()->isEnabled());
                QVERIFY(format->QuoteNote()->text().startsWith(QStringLiteral("With no quote character")));
                // Below the last setting, not over it.
                QVERIFY(format->QuoteNote()->geometry().top() >= format->StripCheck()->geometry().bottom());
            }
            else
            {
                VORLIN_VERIFY_SEEN(&wizard, format->StripCheck(), format->QuoteEdit());
                QVERIFY(!format->QuoteNote()->isVisible());
            }
        }();
        return Finish(wizard);
    });
    QCOMPARE(wizard.exec(), int(QDialog::Accepted));
    // What the page showed is what is written.
    QCOMPARE(wizard.Format().fBackslashEscapes, !fDoubled);
    QCOMPARE(wizard.Format().chQuote.isNull(), fNote);
}

VORLIN_TEST_MAIN(CCmnImportExportCSVWizardUiTest)
#include "CmnImportExportCSVWizardUiTest.moc"
