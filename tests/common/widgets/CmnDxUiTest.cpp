// The transfer and validation functions: both directions, their clamps, flags
// and the paired messages of every refusal.
#include "support/VorlinTestUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>

#include "common/dates/CmnDate.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnDx.h"

namespace
{
// A context for the load direction, from variable to widget.
CCmnDataExchange Load()
{
    return CCmnDataExchange(false);
}

// A context for the save direction, from widget to variable. Setting noChecks is what the "context
// without checks" row uses to pass two characters despite its flags.
CCmnDataExchange Save(bool fNoChecks = false)
{
    CCmnDataExchange context(true);
    context.noChecks = fNoChecks;
    return context;
}

// The warning a refused transfer showed, or an empty text when it showed none.
QString Shown(const CTestMessageBoxAnswerer& answerer)
{
    // Only the last warning is returned, so a row that expects one refusal compares a single text.
    return answerer.shown.isEmpty() ? QString() : answerer.shown.last().text;
}
}

class CCmnDxUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void buttons();
    void radioButtons();
    void groupBoxes();
    void buttonFlags();
    void checkStates();
    void lineEditCharLoad_data();
    void lineEditCharLoad();
    void lineEditCharSave_data();
    void lineEditCharSave();
    void lineEditLoad();
    void lineEditSave_data();
    void lineEditSave();
    void fileAndFolderQuestions_data();
    void fileAndFolderQuestions();
    void textEdit_data();
    void textEdit();
    void comboBoxText();
    void doubleSpinBoxText();
    void lineEditNumberLoad_data();
    void lineEditNumberLoad();
    void lineEditNumberSave_data();
    void lineEditNumberSave();
    void floatMembersWriteOnSuccessOnly();
    void lineEditIntegerSave_data();
    void lineEditIntegerSave();
    void lineEditIntegerLoad();
    void lineEditTypedTexts_data();
    void lineEditTypedTexts();
    void spinBoxesAndSliders();
    void doubleSpinBoxes();
    void comboBoxes_data();
    void comboBoxes();
    void dateLoad();
    void dateSave_data();
    void dateSave();
    void refusalFocusesAndSelects();
};

void CCmnDxUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
    CCmnSystemSettings::Create();
    // The user's date entry pattern. dateLoad and dateSave fall back to it when a call gives no
    // pattern of its own, and dateSave's note quotes it.
    CCmnSystemSettings::GetWritable()->SetDateEntryPattern(QStringLiteral("[[dd/]mm/]yyyy"));
}

void CCmnDxUiTest::cleanupTestCase()
{
    // Paired with the Create in initTestCase.
    CCmnSystemSettings::Destroy();
}

void CCmnDxUiTest::buttons()
{
    QCheckBox box;
    bool value = true;
    auto load = Load();
    auto save = Save();
    // Load copies true into the check box; saving after the box is unchecked writes false back.
    QVERIFY(CmnDxButton(load, value, &box));
    QVERIFY(box.isChecked());
    box.setChecked(false);
    QVERIFY(CmnDxButton(save, value, &box));
    QVERIFY(!value);
    // The inverted form loads false as a checked box and saves an unchecked box as true.
    QVERIFY(CmnDxButtonInverted(load, value, &box));
    QVERIFY(box.isChecked());
    box.setChecked(false);
    QVERIFY(CmnDxButtonInverted(save, value, &box));
    QVERIFY(value);
}

void CCmnDxUiTest::radioButtons()
{
    QWidget parent;
    auto* off = new QRadioButton(&parent);
    auto* on = new QRadioButton(&parent);
    auto load = Load();
    auto save = Save();
    bool value = true;
    // In a pair the first button stands for false and the second for true: loading true checks on,
    // and saving with off checked stores false.
    CmnDxRadioButtonPair(load, value, off, on);
    QVERIFY(on->isChecked() && !off->isChecked());
    off->setChecked(true);
    CmnDxRadioButtonPair(save, value, off, on);
    QVERIFY(!value);
    // Inverted, the roles swap: the false value now checks on, and saving with on checked stores
    // false again.
    CmnDxRadioButtonPairInverted(load, value, off, on);
    QVERIFY(on->isChecked());
    CmnDxRadioButtonPairInverted(save, value, off, on);
    QVERIFY(!value);

    auto* a = new QRadioButton(&parent);
    auto* b = new QRadioButton(&parent);
    auto* c = new QRadioButton(&parent);
    // Each value names the button that load must leave checked: 0 checks a, 2 checks b and 1
    // checks c. For 7, which matches none, c ends checked. Exactly one button is checked after
    // each load.
    for (const auto& [loaded, checked] : {std::pair<int, QRadioButton*>{0, a}, {2, b}, {1, c}, {7, c}})
    {
        int triple = loaded;
        CmnDxRadioButtonTriple(load, triple, a, b, c);
        QVERIFY(checked->isChecked());
        QCOMPARE(int(a->isChecked()) + int(b->isChecked()) + int(c->isChecked()), 1);
    }
    // Save maps back: a gives 0, b gives 2, c gives 1, each overwriting the -1 start.
    for (const auto& [checked, saved] : {std::pair<QRadioButton*, int>{a, 0}, {b, 2}, {c, 1}})
    {
        checked->setChecked(true);
        int triple = -1;
        CmnDxRadioButtonTriple(save, triple, a, b, c);
        QCOMPARE(triple, saved);
    }
}

void CCmnDxUiTest::groupBoxes()
{
    QGroupBox group;
    group.setCheckable(true);
    auto load = Load();
    auto save = Save();
    bool value = false;
    // Loading false leaves the group unchecked, and the inverted load of the same false checks it.
    // Save of the checked group then gives true, and the inverted save gives false.
    CmnDxGroupBox(load, value, &group);
    QVERIFY(!group.isChecked());
    CmnDxGroupBoxInverted(load, value, &group);
    QVERIFY(group.isChecked());
    CmnDxGroupBox(save, value, &group);
    QVERIFY(value);
    CmnDxGroupBoxInverted(save, value, &group);
    QVERIFY(!value);
}

void CCmnDxUiTest::buttonFlags()
{
    QCheckBox box;
    auto load = Load();
    auto save = Save();
    // 0xA5 has the 0x04 bit set, so load checks the box. Saving the unchecked box clears that bit
    // only: 0xA5 becomes 0xA1.
    quint8 byte = 0xA5;
    CmnDxButtonFlag(load, byte, &box, quint8(0x04));
    QVERIFY(box.isChecked());
    box.setChecked(false);
    CmnDxButtonFlag(save, byte, &box, quint8(0x04));
    QCOMPARE(byte, quint8(0xA1));
    // Inverted, an unchecked box sets the bit: 0xA1 with 0x02 becomes 0xA3, with the other bits
    // untouched.
    CmnDxButtonFlagInverted(save, byte, &box, quint8(0x02));
    QCOMPARE(byte, quint8(0xA3));

    // The same calls take 16-, 32- and 64-bit integers, with the mask typed like the variable.
    qint16 word = 0;
    box.setChecked(true);
    CmnDxButtonFlag(save, word, &box, qint16(0x4000));
    QCOMPARE(word, qint16(0x4000));
    quint32 dword = 0xFFFFFFFF;
    // Every bit of the word is set, so the inverted load of the top bit unchecks the box.
    CmnDxButtonFlagInverted(load, dword, &box, quint32(0x80000000));
    QVERIFY(!box.isChecked());
    qint64 qword = 0;
    box.setChecked(true);
    // A mask beyond 32 bits, bit 40, is written whole into the 64-bit word.
    CmnDxButtonFlag(save, qword, &box, qint64(1) << 40);
    QCOMPARE(qword, qint64(1) << 40);
}

void CCmnDxUiTest::checkStates()
{
    QCheckBox box;
    box.setTristate(true);
    auto load = Load();
    auto save = Save();
    // The int holds the check state by number: 1 loads as partially checked, and a checked box
    // saves as 2.
    int state = 1;
    CmnDxCheckState(load, state, &box);
    QCOMPARE(box.checkState(), Qt::PartiallyChecked);
    box.setCheckState(Qt::Checked);
    CmnDxCheckState(save, state, &box);
    QCOMPARE(state, 2);

    quint32 checked = 0x1;
    quint32 partial = 0x2;
    // A mask bit set in the partial word loads as partially checked. Set only in the checked word,
    // it loads as checked, and set in neither, as unchecked.
    CmnDxCheckStateFlags(load, checked, partial, &box, quint32(0x2));
    QCOMPARE(box.checkState(), Qt::PartiallyChecked);
    CmnDxCheckStateFlags(load, checked, partial, &box, quint32(0x1));
    QCOMPARE(box.checkState(), Qt::Checked);
    CmnDxCheckStateFlags(load, checked, partial, &box, quint32(0x4));
    QCOMPARE(box.checkState(), Qt::Unchecked);
    // Saving partially checked leaves the checked word alone.
    box.setCheckState(Qt::PartiallyChecked);
    CmnDxCheckStateFlags(save, checked, partial, &box, quint32(0x1));
    QCOMPARE(checked, quint32(0x1));
    // Partially checked sets the mask in the partial word, so 0x2 becomes 0x3.
    QCOMPARE(partial, quint32(0x3));
    box.setCheckState(Qt::Unchecked);
    // Unchecked clears the mask bit from both words: checked goes from 0x1 to 0x0, and partial
    // from 0x3 to 0x2.
    CmnDxCheckStateFlags(save, checked, partial, &box, quint32(0x1));
    QCOMPARE(checked, quint32(0x0));
    QCOMPARE(partial, quint32(0x2));
}

void CCmnDxUiTest::lineEditCharLoad_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");
    // Tab, newline and return load as two-character escapes only with the row's flag. Without it a
    // tab loads as an empty box, and the character 0 also loads empty.
    QTest::newRow("tab escaped") << 9 << 0x20 << QStringLiteral("\\t");
    QTest::newRow("tab without flag") << 9 << 0 << QString();
    QTest::newRow("newline") << 10 << 0x8 << QStringLiteral("\\n");
    QTest::newRow("return") << 13 << 0x10 << QStringLiteral("\\r");
    QTest::newRow("character") << int(';') << 0x38 << QStringLiteral(";");
    QTest::newRow("none") << 0 << 0x38 << QString();
}

void CCmnDxUiTest::lineEditCharLoad()
{
    QFETCH(int, value);
    QFETCH(int, flags);
    QFETCH(QString, text);
    QLineEdit edit(QStringLiteral("old"));
    QChar c(value);
    auto load = Load();
    // Every row asks to select all, so the selection equals the whole shown text, and is empty
    // when nothing is shown.
    QVERIFY(CmnDxLineEditChar(load, c, &edit, flags | CmnDx_SelectAll));
    QCOMPARE(edit.text(), text);
    QCOMPARE(edit.selectedText(), text);
}

void CCmnDxUiTest::lineEditCharSave_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("noChecks");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("value"); // -1: refused
    QTest::addColumn<QString>("message");

    // Going by the rows, the required rows refuse with "A single character", and the others refuse
    // an escape not allowed, or a second character, with "At most".
    const QString single = QStringLiteral("<p>A single character is required here</p>");
    const QString atMost = QStringLiteral("<p>At most a single character is required here</p>");
    QTest::newRow("one") << QStringLiteral(",") << 0 << false << QString() << int(',') << QString();
    QTest::newRow("tab with flag") << QStringLiteral("\\t") << 0x20 << false << QString() << 9 << QString();
    QTest::newRow("tab without flag") << QStringLiteral("\\t") << 0 << false << QString() << -1 << atMost;
    QTest::newRow("tab without flag, required") << QStringLiteral("\\t") << 1 << false << QString() << -1 << single;
    QTest::newRow("newline") << QStringLiteral("\\n") << 0x8 << false << QString() << 10 << QString();
    QTest::newRow("return") << QStringLiteral("\\r") << 0x10 << false << QString() << 13 << QString();
    // Two characters keep only the first, 'a', when checks are off, whether by flag or by context.
    QTest::newRow("two, no checks") << QStringLiteral("ab") << 0x40 << false << QString() << int('a') << QString();
    QTest::newRow("two, context without checks") << QStringLiteral("ab") << 1 << true << QString() << int('a')
                                                 << QString();
    QTest::newRow("two, labelled") << QStringLiteral("ab") << 0 << false << QStringLiteral("Quote") << -1
                                   << QStringLiteral("<p>At most a single character is required in the 'Quote' box</p>");
    // An empty box is accepted and stores the character 0. Blank text that the row trims also
    // stores 0, while a single untrimmed space is kept as 32.
    QTest::newRow("empty") << QString() << 0 << false << QString() << 0 << QString();
    QTest::newRow("empty, required") << QString() << 1 << false << QString() << -1 << single;
    QTest::newRow("empty, required, labelled")
        << QString() << 1 << false << QStringLiteral("Separator") << -1
        << QStringLiteral("<p>A single character is required in the 'Separator' box</p>");
    QTest::newRow("blank, trimmed") << QStringLiteral("  ") << 4 << false << QString() << 0 << QString();
    QTest::newRow("space kept") << QStringLiteral(" ") << 0 << false << QString() << 32 << QString();
}

void CCmnDxUiTest::lineEditCharSave()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(bool, noChecks);
    QFETCH(QString, label);
    QFETCH(int, value);
    QFETCH(QString, message);

    CTestMessageBoxAnswerer answerer;
    if (!message.isEmpty())
        answerer.Answer(QMessageBox::Ok);
    QLineEdit edit(text);
    // Starts from a character no row's text produces, so a refusal shows as that character kept.
    QChar c(0x2603);
    auto save = Save(noChecks);
    QCOMPARE(CmnDxLineEditChar(save, c, &edit, flags, label), value >= 0);
    QCOMPARE(Shown(answerer), message);
    // A refusal leaves the variable untouched; an accepted row stores its character.
    QCOMPARE(int(c.unicode()), value >= 0 ? value : 0x2603);
    QCOMPARE(answerer.unexpected, 0);
    if (!message.isEmpty())
    {
        // Refusals warn with the application's name as title and the warning icon.
        QCOMPARE(answerer.shown.at(0).title, QStringLiteral("Vorlin"));
        QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Warning);
    }
}

void CCmnDxUiTest::lineEditLoad()
{
    QLineEdit edit;
    QString value = QStringLiteral("/home/breeder/charts");
    auto load = Load();
    // Load writes the path with the platform's separators and selects all of it. A second load
    // without flags leaves nothing selected.
    QVERIFY(CmnDxLineEdit(load, value, &edit, CmnDx_NativeSeparators | CmnDx_SelectAll));
    QCOMPARE(edit.text(), QDir::toNativeSeparators(value));
    QCOMPARE(edit.selectedText(), edit.text());
    QVERIFY(CmnDxLineEdit(load, value, &edit, 0));
    QVERIFY(edit.selectedText().isEmpty());
}

void CCmnDxUiTest::lineEditSave_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    // Without flags the text is stored as typed, spaces and all; the trim flag drops the outer
    // spaces.
    QTest::newRow("as typed") << QStringLiteral(" Bramble ") << 0 << QString() << true << QStringLiteral(" Bramble ")
                              << QString();
    QTest::newRow("trimmed") << QStringLiteral(" Bramble ") << 4 << QString() << true << QStringLiteral("Bramble")
                             << QString();
    QTest::newRow("empty allowed") << QString() << 0 << QString() << true << QString() << QString();
    // Spaces alone count as empty once trimmed, so a required, trimmed box refuses them.
    QTest::newRow("required") << QStringLiteral("   ") << 5 << QString() << false << QString()
                              << QStringLiteral("<p>This box may not be empty</p>");
    QTest::newRow("required, labelled") << QString() << 1 << QStringLiteral("Name") << false << QString()
                                        << QStringLiteral("<p>The 'Name' box must be filled in</p>");
    // A label that looks like markup shows as written.
    QTest::newRow("required, labelled with markup")
        << QString() << 1 << QStringLiteral("<b>Coat</b> & Colour") << false << QString()
        << QStringLiteral("<p>The '&lt;b&gt;Coat&lt;/b&gt; &amp; Colour' box must be filled in</p>");
    // The file and folder rows change only the wording of the missing-value message, with or
    // without the label.
    QTest::newRow("file required") << QString() << 0x81 << QString() << false << QString()
                                   << QStringLiteral("<p>A file name is required here</p>");
    QTest::newRow("file required, labelled") << QString() << 0x81 << QStringLiteral("Photo") << false << QString()
                                             << QStringLiteral("<p>A file name is required in the 'Photo' box</p>");
    QTest::newRow("folder required") << QString() << 0x1001 << QString() << false << QString()
                                     << QStringLiteral("<p>A folder name is required here</p>");
    QTest::newRow("folder required, labelled")
        << QString() << 0x1001 << QStringLiteral("Folder") << false << QString()
        << QStringLiteral("<p>A folder name is required in the 'Folder' box</p>");
    // Rows without checks accept an empty required box and a missing file alike.
    QTest::newRow("required, no checks") << QString() << 0x41 << QString() << true << QString() << QString();
    QTest::newRow("missing file, no checks") << QStringLiteral("/no/such/file") << 0xC0 << QString() << true
                                             << QStringLiteral("/no/such/file") << QString();
    // The text "a/b" is stored just as typed.
    QTest::newRow("separators stored with slashes") << QStringLiteral("a/b") << 0x2000 << QString() << true
                                                    << QStringLiteral("a/b") << QString();
}

void CCmnDxUiTest::lineEditSave()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QString, label);
    QFETCH(bool, ok);
    QFETCH(QString, value);
    QFETCH(QString, message);

    CTestMessageBoxAnswerer answerer;
    if (!message.isEmpty())
        answerer.Answer(QMessageBox::Ok);
    QLineEdit edit(text);
    // Starts from a text no row expects, so every row's value shows that the save overwrote it.
    QString stored = QStringLiteral("before");
    auto save = Save();
    QCOMPARE(CmnDxLineEdit(save, stored, &edit, flags, label), ok);
    // The variable holds the entry even when it is refused.
    QCOMPARE(stored, value);
    QCOMPARE(Shown(answerer), message);
    QCOMPARE(answerer.unexpected, 0);
}

void CCmnDxUiTest::fileAndFolderQuestions_data()
{
    QTest::addColumn<QString>("entry"); // "file", "folder", "missing" or "odd" (missing, with markup in its name)
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("answer"); // 0: no question expected
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("question"); // %1 = the path

    // Rows that expect no question give 0 as the answer and expect nothing shown.
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    // A path that exists and is of the kind asked for raises no question. A missing path, or one
    // of the other kind, asks, and the answer decides: Yes accepts, No refuses.
    QTest::newRow("file is a file") << QStringLiteral("file") << 0x80 << 0 << true << QString();
    QTest::newRow("missing file, no") << QStringLiteral("missing") << 0x80 << no << false
                                      << QStringLiteral("File %1 not found (or cannot be accessed)");
    QTest::newRow("missing file, yes") << QStringLiteral("missing") << 0x80 << yes << true
                                       << QStringLiteral("File %1 not found (or cannot be accessed)");
    QTest::newRow("folder for a file") << QStringLiteral("folder") << 0x80 << no << false
                                       << QStringLiteral("%1 is a folder, but a file name is expected");
    QTest::newRow("folder is a folder") << QStringLiteral("folder") << 0x1000 << 0 << true << QString();
    QTest::newRow("missing folder") << QStringLiteral("missing") << 0x1000 << no << false
                                    << QStringLiteral("Folder %1 not found (or cannot be accessed)");
    QTest::newRow("file for a folder, yes") << QStringLiteral("file") << 0x1000 << yes << true
                                            << QStringLiteral("%1 is a file, but a folder name is expected");
    // A value holding both the file rows' flag and the folder rows' flag asks a folder only the
    // file question.
    QTest::newRow("file check wins") << QStringLiteral("folder") << 0x1080 << yes << true
                                     << QStringLiteral("%1 is a folder, but a file name is expected");
    // A typed name that looks like markup shows as typed.
    QTest::newRow("missing file with markup in its name")
        << QStringLiteral("odd") << 0x80 << no << false << QStringLiteral("File %1 not found (or cannot be accessed)");
}

void CCmnDxUiTest::fileAndFolderQuestions()
{
    QFETCH(QString, entry);
    QFETCH(int, flags);
    QFETCH(int, answer);
    QFETCH(bool, ok);
    QFETCH(QString, question);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A real empty file inside a temporary folder, so the "file" and "folder" entries point at
    // paths that exist and the others at names that do not.
    QFile file(dir.filePath(QStringLiteral("photo.jpg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = entry == QLatin1String("file")     ? dir.filePath(QStringLiteral("photo.jpg"))
                         : entry == QLatin1String("folder") ? dir.path()
                         : entry == QLatin1String("odd")    ? dir.filePath(QStringLiteral("gone & <br> soon"))
                                                            : dir.filePath(QStringLiteral("gone"));
    CTestMessageBoxAnswerer answerer;
    if (answer)
        answerer.Answer(QMessageBox::StandardButton(answer));
    QLineEdit edit(path);
    QString stored;
    auto save = Save();
    QCOMPARE(CmnDxLineEdit(save, stored, &edit, flags), ok);
    QCOMPARE(stored, path);
    QCOMPARE(answerer.unexpected, 0);
    if (!answer)
    {
        QVERIFY(answerer.shown.isEmpty());
        return;
    }
    QCOMPARE(answerer.shown.size(), 1);
    // The message's HTML carries the path escaped, so markup in a name shows as typed, while the
    // text on screen begins with the plain question holding the raw path.
    QCOMPARE(answerer.shown.at(0).text, QStringLiteral("<p><p>%1</p></p><p>Do you wish to continue anyway?</p>")
                                            .arg(question.arg(path.toHtmlEscaped())));
    QVERIFY2(answerer.shown.at(0).shownText.startsWith(question.arg(path)), qPrintable(answerer.shown.at(0).shownText));
    // No is the default button, and the icon is a question.
    QCOMPARE(answerer.shown.at(0).defaultButton, QMessageBox::No);
    QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Question);
}

void CCmnDxUiTest::textEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // Multi-line text is kept as typed without flags. With the trim flag it is trimmed at both
    // ends, including the final newline.
    QTest::newRow("kept") << QStringLiteral(" two\nlines ") << 0 << QString() << true
                          << QStringLiteral(" two\nlines ") << QString();
    QTest::newRow("trimmed") << QStringLiteral(" two\nlines \n") << 4 << QString() << true
                             << QStringLiteral("two\nlines") << QString();
    // A lone newline trims to empty, so the required box refuses it.
    QTest::newRow("required") << QStringLiteral("\n") << 5 << QString() << false << QString()
                              << QStringLiteral("<p>This box may not be empty</p>");
    QTest::newRow("required, labelled") << QString() << 1 << QStringLiteral("Notes") << false << QString()
                                        << QStringLiteral("<p>The 'Notes' box must be filled in</p>");
    QTest::newRow("required, no checks") << QString() << 0x41 << QString() << true << QString() << QString();
}

void CCmnDxUiTest::textEdit()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QString, label);
    QFETCH(bool, ok);
    QFETCH(QString, value);
    QFETCH(QString, message);
    CTestMessageBoxAnswerer answerer;
    if (!message.isEmpty())
        answerer.Answer(QMessageBox::Ok);
    QTextEdit edit;
    // Each row first loads its text into the edit, then saves it back into a reset variable.
    QString stored = text;
    auto load = Load();
    QVERIFY(CmnDxTextEdit(load, stored, &edit, flags, label));
    QCOMPARE(edit.toPlainText(), text);
    stored = QStringLiteral("before");
    auto save = Save();
    QCOMPARE(CmnDxTextEdit(save, stored, &edit, flags, label), ok);
    QCOMPARE(stored, value);
    QCOMPARE(Shown(answerer), message);
}

void CCmnDxUiTest::comboBoxText()
{
    QComboBox combo;
    // Item data may differ from its text: "System" holds "LOCALE".
    combo.addItem(QStringLiteral("UTF-8"), QStringLiteral("UTF-8"));
    combo.addItem(QStringLiteral("System"), QStringLiteral("LOCALE"));
    auto load = Load();
    auto save = Save();

    // By item data.
    QString value = QStringLiteral("LOCALE");
    // By item data, "LOCALE" selects index 1. A value matching no item's data clears the selection
    // to -1.
    QVERIFY(CmnDxComboBoxText(load, value, &combo, CmnDx_ItemData));
    QCOMPARE(combo.currentIndex(), 1);
    value = QStringLiteral("Latin-9");
    QVERIFY(CmnDxComboBoxText(load, value, &combo, CmnDx_ItemData));
    QCOMPARE(combo.currentIndex(), -1);
    combo.setCurrentIndex(0);
    // Saving index 0 by data stores "UTF-8".
    QVERIFY(CmnDxComboBoxText(save, value, &combo, CmnDx_ItemData | CmnDx_Required));
    QCOMPARE(value, QStringLiteral("UTF-8"));

    // By text: exact and case-sensitive; a non-editable combo keeps its selection.
    value = QStringLiteral("system");
    // "system" differs in case from "System", so the match fails and index 0 stays selected.
    QVERIFY(CmnDxComboBoxText(load, value, &combo, 0));
    QCOMPARE(combo.currentIndex(), 0);
    value = QStringLiteral("System");
    QVERIFY(CmnDxComboBoxText(load, value, &combo, 0));
    QCOMPARE(combo.currentIndex(), 1);

    // An editable combo shows a text that is not one of its items.
    combo.setEditable(true);
    value = QStringLiteral("Windows-1252");
    // An editable combo shows a text that is none of its items in its edit, and selects it there.
    QVERIFY(CmnDxComboBoxText(load, value, &combo, CmnDx_SelectAll));
    QCOMPARE(combo.currentText(), QStringLiteral("Windows-1252"));
    QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("Windows-1252"));
    combo.lineEdit()->setText(QStringLiteral("  "));
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    // Trimmed spaces leave a required box empty. It is refused with the label's message, and the
    // variable still gets the empty text.
    QVERIFY(!CmnDxComboBoxText(save, value, &combo, CmnDx_Trim | CmnDx_Required, QStringLiteral("Encoding")));
    QCOMPARE(value, QString());
    QCOMPARE(Shown(answerer), QStringLiteral("<p>The 'Encoding' box must be filled in</p>"));
    // Without the required flag the same blank text is accepted.
    QVERIFY(CmnDxComboBoxText(save, value, &combo, CmnDx_Trim));
}

void CCmnDxUiTest::doubleSpinBoxText()
{
    QDoubleSpinBox spin;
    spin.setSuffix(QStringLiteral(" mm"));
    spin.setDecimals(1);
    spin.setRange(0, 100);
    // The string carries the suffix: load reads 12.5 from it, and save writes the suffix back with
    // the box's one decimal.
    QString value = QStringLiteral("12.5 mm");
    auto load = Load();
    auto save = Save();
    QVERIFY(CmnDxDoubleSpinBoxText(load, value, &spin));
    QCOMPARE(spin.value(), 12.5);
    spin.setValue(7.5);
    QVERIFY(CmnDxDoubleSpinBoxText(save, value, &spin));
    QCOMPARE(value, QStringLiteral("7.5 mm"));
}

void CCmnDxUiTest::lineEditNumberLoad_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("text");
    // Decimals of -1 give three places. A percent load multiplies by 100 and adds the sign, so
    // 0.125 shows "12.5%".
    QTest::newRow("two decimals") << 3.14159 << 2 << false << QStringLiteral("3.14");
    QTest::newRow("default decimals") << 3.14159 << -1 << false << QStringLiteral("3.142");
    QTest::newRow("percent") << 0.125 << 1 << true << QStringLiteral("12.5%");
    QTest::newRow("negative") << -2.0 << 0 << false << QStringLiteral("-2");
}

void CCmnDxUiTest::lineEditNumberLoad()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, percent);
    QFETCH(QString, text);
    QLineEdit edit;
    auto load = Load();
    if (percent)
        QVERIFY(CmnDxLineEditPercent(load, value, &edit, CmnDx_SelectAll, QString(), decimals, 0, 0, 0));
    else
        QVERIFY(CmnDxLineEditDouble(load, value, &edit, CmnDx_SelectAll, QString(), decimals, 0, 0, 0));
    QCOMPARE(edit.text(), text);
    QCOMPARE(edit.selectedText(), text);
    // The float forms load the same text from the same value.
    float f = float(value);
    QVERIFY(percent ? CmnDxLineEditPercentFloat(load, f, &edit, 0, QString(), decimals, 0, 0, 0)
                    : CmnDxLineEditFloat(load, f, &edit, 0, QString(), decimals, 0, 0, 0));
    QCOMPARE(edit.text(), text);
}

void CCmnDxUiTest::lineEditNumberSave_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value"); // the double variable afterwards
    QTest::addColumn<QString>("message");

    // The test starts the variable at 99 and passes -1 as the empty value, so the value column
    // tells untouched, emptied and stored apart.
    const double before = 99.0; // the variable's value before the transfer
    const double empty = -1.0;  // the empty value of every row
    QTest::newRow("number") << QStringLiteral(" 2.5 ") << 0 << QString() << false << 0.0 << 10.0 << true << 2.5
                            << QString();
    QTest::newRow("empty") << QString() << 0 << QString() << false << 0.0 << 10.0 << true << empty << QString();
    // Text that is no number is refused as such, never taken for an empty box.
    QTest::newRow("letters") << QStringLiteral("abc") << 0 << QString() << false << 0.0 << 10.0 << false << before
                             << QStringLiteral("<p>Please enter a number in this box</p>");
    // "nan" is refused like letters, even with no range given.
    QTest::newRow("not a number word") << QStringLiteral("nan") << 0 << QString() << false << 0.0 << 0.0 << false
                                       << before << QStringLiteral("<p>Please enter a number in this box</p>");
    QTest::newRow("letters, no checks") << QStringLiteral("abc") << 0x40 << QString() << false << 0.0 << 10.0 << true
                                        << empty << QString();
    QTest::newRow("empty, required") << QString() << 1 << QString() << false << 0.0 << 10.0 << false << before
                                     << QStringLiteral("<p>A value is required here</p>");
    QTest::newRow("letters, required, labelled")
        << QStringLiteral("abc") << 1 << QStringLiteral("Weight") << false << 0.0 << 10.0 << false << before
        << QStringLiteral("<p>Please enter a number in the 'Weight' box</p>");
    QTest::newRow("empty, required, no checks") << QString() << 0x41 << QString() << false << 0.0 << 10.0 << true
                                                << empty << QString();
    // With a minimum and maximum of 0 no range is checked, so -5 passes. The "minimum only" and
    // "maximum only" rows check one bound of 0, shown with two decimals.
    QTest::newRow("no range") << QStringLiteral("-5") << 0 << QString() << false << 0.0 << 0.0 << true << -5.0
                              << QString();
    QTest::newRow("minimum only") << QStringLiteral("-5") << 0x400 << QString() << false << 0.0 << 0.0 << false
                                  << -5.0 << QStringLiteral("<p>Please enter at least 0.00 in this box</p>");
    QTest::newRow("maximum only") << QStringLiteral("5") << 0x800 << QString() << false << 0.0 << 0.0 << false
                                  << 5.0 << QStringLiteral("<p>Please enter at most 0.00 in this box</p>");
    QTest::newRow("maximum flag, minimum unchecked") << QStringLiteral("-5") << 0x800 << QString() << false << 0.0
                                                     << 0.0 << true << -5.0 << QString();
    // Out of range is refused, but the double has already taken the number: 0.5 stays in the
    // variable, as do 11 and the percent values.
    QTest::newRow("below") << QStringLiteral("0.5") << 0 << QString() << false << 1.0 << 10.0 << false << 0.5
                           << QStringLiteral("<p>Please enter at least 1.00 in this box</p>");
    QTest::newRow("above, labelled") << QStringLiteral("11") << 0 << QStringLiteral("Weight") << false << 1.0
                                     << 10.0 << false << 11.0
                                     << QStringLiteral("<p>Please enter at most 10.00 in the 'Weight' box</p>");
    QTest::newRow("above, no checks") << QStringLiteral("11") << 0x40 << QString() << false << 1.0 << 10.0 << true
                                      << 11.0 << QString();
    // Percent text is read as a fraction with or without the sign: "12%" is 0.12 and "50" is 0.5.
    // Bounds show as percentages, so 0.2 appears as "20.00%".
    QTest::newRow("percent below") << QStringLiteral("12%") << 0 << QString() << true << 0.2 << 1.0 << false << 0.12
                                   << QStringLiteral("<p>Please enter at least 20.00% in this box</p>");
    QTest::newRow("percent without sign") << QStringLiteral("50") << 0 << QString() << true << 0.2 << 1.0 << true
                                          << 0.5 << QString();
    QTest::newRow("percent above, labelled")
        << QStringLiteral("150 %") << 0 << QStringLiteral("Share") << true << 0.2 << 1.0 << false << 1.5
        << QStringLiteral("<p>Please enter at most 100.00% in the 'Share' box</p>");
}

void CCmnDxUiTest::lineEditNumberSave()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QString, label);
    QFETCH(bool, percent);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QFETCH(QString, message);

    CTestMessageBoxAnswerer answerer;
    if (!message.isEmpty())
        answerer.Answer(QMessageBox::Ok);
    QLineEdit edit(text);
    double number = 99.0;
    auto save = Save();
    // Two decimals, an empty value of -1.0 and the row's bounds.
    const bool result = percent
                            ? CmnDxLineEditPercent(save, number, &edit, flags, label, 2, -1.0, minimum, maximum)
                            : CmnDxLineEditDouble(save, number, &edit, flags, label, 2, -1.0, minimum, maximum);
    QCOMPARE(result, ok);
    // Compared with a tolerance because the percent results divide by 100.
    QVERIFY2(qAbs(number - value) < 1e-12, qPrintable(QString::number(number)));
    QCOMPARE(Shown(answerer), message);
    QCOMPARE(answerer.unexpected, 0);
}

void CCmnDxUiTest::floatMembersWriteOnSuccessOnly()
{
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    answerer.Answer(QMessageBox::Ok);
    QLineEdit edit(QStringLiteral("12%"));
    float fraction = 0.5f;
    auto save = Save();
    // Unlike the double forms, the float forms write only on success: 12% under the 20% minimum
    // leaves 0.5, 11 over 10 leaves 3.0, and 25% stores 0.25.
    QVERIFY(!CmnDxLineEditPercentFloat(save, fraction, &edit, 0, QString(), 2, 0, 0.2, 1.0));
    QCOMPARE(fraction, 0.5f);
    edit.setText(QStringLiteral("11"));
    float plain = 3.0f;
    QVERIFY(!CmnDxLineEditFloat(save, plain, &edit, 0, QString(), 1, 0, 0, 10));
    QCOMPARE(plain, 3.0f);
    edit.setText(QStringLiteral("25%"));
    QVERIFY(CmnDxLineEditPercentFloat(save, fraction, &edit, 0, QString(), 2, 0, 0.2, 1.0));
    QCOMPARE(fraction, 0.25f);
}

void CCmnDxUiTest::lineEditIntegerSave_data()
{
    QTest::addColumn<int>("width"); // 8, 16, 0 (Int), 32, 64
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value"); // the variable afterwards; it starts at 7
    QTest::addColumn<QString>("message");

    // The variable starts at 7 and the empty value is -3, so 7 afterwards means untouched and -3
    // means an empty box.
    QTest::newRow("16-bit over the maximum") << 16 << QStringLiteral("40000") << 0 << 0LL << 30000LL << QString()
                                             << false << 7LL
                                             << QStringLiteral("<p>Maximum value 30000 expected here</p>");
    // Past its width a number is refused with the width's limit, never clamped.
    QTest::newRow("16-bit past its width") << 16 << QStringLiteral("40000") << 0 << 0LL << 0LL << QString() << false
                                           << 7LL << QStringLiteral("<p>Maximum value 32767 expected here</p>");
    // The lowest value each width accepts is one above its type's minimum: -32767 for 16 bits,
    // -127 for 8 and -2147483647 for 32.
    QTest::newRow("16-bit past its width low") << 16 << QStringLiteral("-40000") << 0 << 0LL << 0LL << QString()
                                               << false << 7LL
                                               << QStringLiteral("<p>Minimum value -32767 expected here</p>");
    QTest::newRow("8-bit past its width") << 8 << QStringLiteral("-200") << 0 << 0LL << 0LL << QString() << false
                                          << 7LL << QStringLiteral("<p>Minimum value -127 expected here</p>");
    // The plain int form accepts -2147483648, which the 32-bit form refuses.
    QTest::newRow("int keeps its lowest") << 0 << QStringLiteral("-2147483648") << 0 << 0LL << 0LL << QString()
                                          << true << -2147483648LL << QString();
    QTest::newRow("32-bit past its width") << 32 << QStringLiteral("-2147483648") << 0 << 0LL << 0LL << QString()
                                           << false << 7LL
                                           << QStringLiteral("<p>Minimum value -2147483647 expected here</p>");
    QTest::newRow("int beyond its range") << 0 << QStringLiteral("99999999999") << 0 << 0LL << 0LL << QString()
                                          << false << 7LL
                                          << QStringLiteral("<p>Maximum value 2147483647 expected here</p>");
    // Twenty digits are past 64 bits and are refused with the qint64 maximum, naming the labelled
    // box.
    QTest::newRow("64-bit past its width") << 64 << QStringLiteral("99999999999999999999") << 0 << 0LL << 0LL
                                           << QStringLiteral("Count") << false << 7LL
                                           << QStringLiteral("<p>Maximum value 9223372036854775807 expected in "
                                                             "the 'Count' box</p>");
    QTest::newRow("64-bit") << 64 << QStringLiteral("99999999999") << 0 << 0LL << 0LL << QString() << true
                            << 99999999999LL << QString();
    // The 64-bit form stores the number before the range check, so a refused 99999999999 remains.
    // The narrower widths in this table keep 7 on refusal.
    QTest::newRow("64-bit stored before the checks")
        << 64 << QStringLiteral("99999999999") << 0 << 0LL << 10LL << QString() << false << 99999999999LL
        << QStringLiteral("<p>Maximum value 10 expected here</p>");
    QTest::newRow("below, labelled") << 0 << QStringLiteral("5") << 0 << 10LL << 20LL << QStringLiteral("Count")
                                     << false << 7LL
                                     << QStringLiteral("<p>Minimum value 10 expected in the 'Count' box</p>");
    QTest::newRow("minimum flag") << 32 << QStringLiteral("-1") << 0x400 << 0LL << 0LL << QString() << false << 7LL
                                  << QStringLiteral("<p>Minimum value 0 expected here</p>");
    QTest::newRow("above, no checks") << 0 << QStringLiteral("50") << 0x40 << 10LL << 20LL << QString() << true
                                      << 50LL << QString();
    // An empty box stores -3, the empty value, though 10 to 20 is the range.
    QTest::newRow("empty") << 0 << QString() << 0 << 10LL << 20LL << QString() << true << -3LL << QString();
    QTest::newRow("letters, required") << 8 << QStringLiteral("x") << 1 << 0LL << 0LL << QString() << false << 7LL
                                       << QStringLiteral("<p>Please enter a whole number in this box</p>");
    // A single space counts as empty for the required check, with a different message from
    // letters.
    QTest::newRow("empty, required") << 8 << QStringLiteral(" ") << 1 << 0LL << 0LL << QString() << false << 7LL
                                     << QStringLiteral("<p>A value is required here</p>");
    QTest::newRow("in range") << 16 << QStringLiteral("12") << 1 << 10LL << 20LL << QString() << true << 12LL
                              << QString();
}

void CCmnDxUiTest::lineEditIntegerSave()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(qint64, minimum);
    QFETCH(qint64, maximum);
    QFETCH(QString, label);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    QFETCH(QString, message);

    CTestMessageBoxAnswerer answerer;
    if (!message.isEmpty())
        answerer.Answer(QMessageBox::Ok);
    QLineEdit edit(text);
    auto save = Save();
    bool result = false;
    qint64 after = 0;
    // The width picks the function; 0 picks the plain int form. The bounds are narrowed to each
    // type by cast.
    switch (width)
    {
    case 8:
    {
        qint8 v = 7;
        result = CmnDxLineEditInt8(save, v, &edit, flags, -3, qint8(minimum), qint8(maximum), label);
        after = v;
        break;
    }
    case 16:
    {
        qint16 v = 7;
        result = CmnDxLineEditInt16(save, v, &edit, flags, -3, qint16(minimum), qint16(maximum), label);
        after = v;
        break;
    }
    case 32:
    {
        qint32 v = 7;
        result = CmnDxLineEditInt32(save, v, &edit, flags, -3, qint32(minimum), qint32(maximum), label);
        after = v;
        break;
    }
    case 64:
    {
        qint64 v = 7;
        result = CmnDxLineEditInt64(save, v, &edit, flags, -3, minimum, maximum, label);
        after = v;
        break;
    }
    default:
    {
        int v = 7;
        result = CmnDxLineEditInt(save, v, &edit, flags, -3, int(minimum), int(maximum), label);
        after = v;
        break;
    }
    }
    QCOMPARE(result, ok);
    QCOMPARE(after, value);
    QCOMPARE(Shown(answerer), message);
    QCOMPARE(answerer.unexpected, 0);
}

void CCmnDxUiTest::lineEditIntegerLoad()
{
    QLineEdit edit;
    auto load = Load();
    qint64 big = -9000000000LL;
    // Load writes the decimal text, minus sign included, and selects it when asked.
    QVERIFY(CmnDxLineEditInt64(load, big, &edit, CmnDx_SelectAll, 0, 0, 0));
    QCOMPARE(edit.text(), QStringLiteral("-9000000000"));
    QCOMPARE(edit.selectedText(), edit.text());
    qint8 small = -5;
    QVERIFY(CmnDxLineEditInt8(load, small, &edit, 0, 0, 0, 0));
    QCOMPARE(edit.text(), QStringLiteral("-5"));
}

void CCmnDxUiTest::lineEditTypedTexts_data()
{
    // Keys typed into a whole-number and a decimal line edit whose limits are 0 to
    // 5000, named by the label whose buddy it is, then OK: every key stays; the text
    // is read whole, in the box's number format; a number past a limit or past what
    // the variable holds is refused with the limit.
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored"); // NaN: refused
    QTest::addColumn<QString>("message");

    // NaN marks the rows that must be refused; it never equals a stored number.
    const double no = qQNaN();
    const QString twenty = QStringLiteral("99999999999999999999");
    const QString wholeNo = QStringLiteral("<p>Please enter a whole number in the 'Count' box</p>");
    const QString decimalNo = QStringLiteral("<p>Please enter a number in the 'Count' box</p>");
    // A misplaced separator, an exponent, a hex prefix, a word, an inner space or two points: both
    // forms refuse each, each with its own wording.
    for (const char* text : {"2,5", "5,", ",5", "1,0,0", "1e3", "0x10", "nan", "4 0", "2.5.1"})
    {
        QTest::addRow("whole %s", text) << true << QString(text) << no << wholeNo;
        QTest::addRow("decimal %s", text) << false << QString(text) << no << decimalNo;
    }
    // A grouped thousand is accepted by both forms as 1000. "10.0" and "1.000" have a decimal
    // part, so only the decimal form takes them, as 10 and 1.
    QTest::newRow("whole 1,000") << true << "1,000" << 1000.0 << "";
    QTest::newRow("decimal 1,000") << false << "1,000" << 1000.0 << "";
    QTest::newRow("whole 10.0") << true << "10.0" << no << wholeNo;
    QTest::newRow("decimal 10.0") << false << "10.0" << 10.0 << "";
    QTest::newRow("whole 1.000") << true << "1.000" << no << wholeNo;
    QTest::newRow("decimal 1.000") << false << "1.000" << 1.0 << "";
    // Group and decimal separators in the wrong order are refused.
    QTest::newRow("decimal 1.000,5") << false << "1.000,5" << no << decimalNo;
    // A digit from another script reads as its value, 3.
    QTest::newRow("whole arabic-indic 3") << true << QString(QChar(0x0663)) << 3.0 << "";
    QTest::newRow("decimal arabic-indic 3") << false << QString(QChar(0x0663)) << 3.0 << "";
    // Twenty digits pass both the limit and what the variable holds. Both forms report the 5000
    // limit, each in its own wording.
    QTest::newRow("whole 20 digits") << true << twenty << no
                                     << "<p>Maximum value 5000 expected in the 'Count' box</p>";
    QTest::newRow("decimal 20 digits") << false << twenty << no
                                       << "<p>Please enter at most 5000.00 in the 'Count' box</p>";
    // A negative twenty digits reports the minimum, 0.
    QTest::newRow("whole 20 digits below") << true << "-" + twenty << no
                                           << "<p>Minimum value 0 expected in the 'Count' box</p>";
    QTest::newRow("whole empty") << true << "" << -3.0 << "";
    QTest::newRow("decimal empty") << false << "" << -3.0 << "";
}

void CCmnDxUiTest::lineEditTypedTexts()
{
    QFETCH(bool, whole);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, message);

    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    QWidget window;
    // No label is passed to the calls below; the message names the box 'Count' through this buddy
    // label.
    auto* label = new QLabel(QStringLiteral("&Count:"), &window);
    auto* edit = new QLineEdit(&window);
    edit->move(0, 40);
    label->setBuddy(edit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    // Typed key by key, so the box sees every key; the text must stay exactly as typed.
    TestTypeText(edit, typed);
    QCOMPARE(edit->text(), typed);

    auto save = Save();
    double value = 7;
    bool fOk = false;
    if (whole)
    {
        int number = 7;
        fOk = CmnDxLineEditInt(save, number, edit, 0, -3, 0, 5000);
        value = number;
    }
    else
    {
        fOk = CmnDxLineEditDouble(save, value, edit, 0, QString(), 2, -3.0, 0.0, 5000.0);
    }
    QCOMPARE(fOk, message.isEmpty());
    QCOMPARE(Shown(answerer), message);
    QCOMPARE(answerer.unexpected, 0);
    // Accepted or refused, the typed text stays as it was.
    QCOMPARE(edit->text(), typed);
    if (fOk)
    {
        QCOMPARE(value, stored);
        return;
    }
    // A refused double keeps what it held unless the box read a number it holds
    // (the double members take the number before the checks).
    if (whole)
        QCOMPARE(value, 7.0);
    // A refusal selects the whole typed text.
    QCOMPARE(edit->selectedText(), typed);
}

void CCmnDxUiTest::spinBoxesAndSliders()
{
    QSpinBox spin;
    spin.setRange(-100000, 100000);
    auto load = Load();
    auto save = Save();
    int value = 42;
    QVERIFY(CmnDxSpinBox(load, value, &spin));
    QCOMPARE(spin.value(), 42);
    spin.setValue(300);
    qint8 small = 0;
    QVERIFY(CmnDxSpinBoxInt8(save, small, &spin));
    QCOMPARE(small, qint8(44)); // 300 truncated to 8 bits
    qint16 word = 0;
    spin.setValue(-7);
    QVERIFY(CmnDxSpinBoxInt16(save, word, &spin));
    QCOMPARE(word, qint16(-7));
    qint64 big = (qint64(1) << 32) + 5; // only the low 32 bits reach the box
    QVERIFY(CmnDxSpinBoxInt64(load, big, &spin));
    QCOMPARE(spin.value(), 5);
    QVERIFY(CmnDxSpinBoxInt64(save, big, &spin));
    QCOMPARE(big, qint64(5));
    qint32 dword = -9;
    QVERIFY(CmnDxSpinBoxInt32(load, dword, &spin));
    QCOMPARE(spin.value(), -9);

    QSlider slider;
    slider.setRange(0, 255);
    value = 200;
    QVERIFY(CmnDxSlider(load, value, &slider));
    QCOMPARE(slider.value(), 200);
    // 200 in 8 bits reads back as -56, that is 200 minus 256; the wider types hold 200.
    QVERIFY(CmnDxSliderInt8(save, small, &slider));
    QCOMPARE(small, qint8(-56));
    QVERIFY(CmnDxSliderInt16(save, word, &slider));
    QCOMPARE(word, qint16(200));
    QVERIFY(CmnDxSliderInt32(save, dword, &slider));
    QCOMPARE(dword, 200);
    QVERIFY(CmnDxSliderInt64(save, big, &slider));
    QCOMPARE(big, qint64(200));
}

void CCmnDxUiTest::doubleSpinBoxes()
{
    QDoubleSpinBox spin;
    spin.setRange(-1000, 1000);
    spin.setDecimals(4);
    auto load = Load();
    auto save = Save();
    double value = 1.25;
    // Decimals of -1 leave the box's 4 places. Decimals of 1 set the box to one place, which
    // rounds 1.25 to 1.3.
    QVERIFY(CmnDxDoubleSpinBox(load, value, &spin, QString(), -1));
    QCOMPARE(spin.decimals(), 4);
    QCOMPARE(spin.value(), 1.25);
    QVERIFY(CmnDxDoubleSpinBox(load, value, &spin, QString(), 1));
    QCOMPARE(spin.decimals(), 1);
    QCOMPARE(spin.value(), 1.3);

    value = 0.125;
    // The percent forms scale by 100: 0.125 shows as 12.5, and 40 saves as 0.4. The plain float
    // save further down keeps 50 unscaled.
    QVERIFY(CmnDxDoubleSpinBoxPercent(load, value, &spin, QString(), 2));
    QCOMPARE(spin.value(), 12.5);
    spin.setValue(40);
    QVERIFY(CmnDxDoubleSpinBoxPercent(save, value, &spin));
    QCOMPARE(value, 0.4);
    float f = 0.5f;
    QVERIFY(CmnDxDoubleSpinBoxPercentFloat(load, f, &spin));
    QCOMPARE(spin.value(), 50.0);
    QVERIFY(CmnDxDoubleSpinBoxFloat(save, f, &spin));
    QCOMPARE(f, 50.0f);
    // Scaled with true shows 0.4 as 40; with false it shows 0.4.
    QVERIFY(CmnDxDoubleSpinBoxScaled(load, value, &spin, true));
    QCOMPARE(spin.value(), 40.0);
    QVERIFY(CmnDxDoubleSpinBoxScaled(load, value, &spin, false));
    QCOMPARE(spin.value(), 0.4);
}

void CCmnDxUiTest::comboBoxes_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("index");
    // Without the flag the value is an index. With it the value is matched to item data, and 99,
    // matching none, ends at index 0 from the current 1.
    QTest::newRow("by index") << 0 << 2 << 2;
    QTest::newRow("by item data") << 2 << 30 << 2;
    QTest::newRow("data matches no item") << 2 << 99 << 0;
}

void CCmnDxUiTest::comboBoxes()
{
    QFETCH(int, flags);
    QFETCH(int, loaded);
    QFETCH(int, index);
    QComboBox combo;
    combo.addItem(QStringLiteral("ten"), 10);
    combo.addItem(QStringLiteral("text"), QStringLiteral("LOCALE"));
    combo.addItem(QStringLiteral("thirty"), 30);
    combo.setCurrentIndex(1);
    auto load = Load();
    auto save = Save();
    int value = loaded;
    QVERIFY(CmnDxComboBox(load, value, &combo, flags));
    QCOMPARE(combo.currentIndex(), index);

    combo.setCurrentIndex(2);
    qint64 big = 0;
    QVERIFY(CmnDxComboBoxInt64(save, big, &combo, flags));
    // Saving index 2 stores 2 by index, or its data 30.
    QCOMPARE(big, qint64(flags ? 30 : 2));
    qint8 small = 0;
    QVERIFY(CmnDxComboBoxInt8(save, small, &combo, flags));
    QCOMPARE(small, qint8(flags ? 30 : 2));

    // Nothing selected: -1 by index, 0 by item data.
    combo.setCurrentIndex(-1);
    qint16 word = 5;
    QVERIFY(CmnDxComboBoxInt16(save, word, &combo, flags));
    QCOMPARE(word, qint16(flags ? 0 : -1));
    qint32 dword = 5;
    QVERIFY(CmnDxComboBoxInt32(save, dword, &combo, flags));
    QCOMPARE(dword, flags ? 0 : -1);
}

void CCmnDxUiTest::dateLoad()
{
    CCmnDate date = CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 5, 3, 2021);
    QLineEdit edit(QStringLiteral("old"));
    auto load = Load();
    // The given pattern writes the date exactly as ToString writes it.
    QVERIFY(CmnDxLineEditDate(load, date, &edit, CmnDx_SelectAll, QStringLiteral("[mm/[dd/]]yyyy")));
    QCOMPARE(edit.text(), date.ToString(QStringLiteral("[mm/[dd/]]yyyy"), ECmnCalendar::Gregorian));
    QCOMPARE(edit.selectedText(), edit.text());
    // Without a pattern of its own the call takes the user's.
    QVERIFY(CmnDxLineEditDate(load, date, &edit, 0));
    QCOMPARE(edit.text(), date.ToString(QStringLiteral("[[dd/]mm/]yyyy"), ECmnCalendar::Gregorian));
    CCmnDate empty;
    // An empty date loads as an empty box.
    QVERIFY(CmnDxLineEditDate(load, empty, &edit, 0));
    QVERIFY(edit.text().isEmpty());
}

void CCmnDxUiTest::dateSave_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("message"); // %1: today written with the pattern

    // %1 is today's date written with the pattern; the test clock fixes it, so the example is
    // known.
    const QString plain = QStringLiteral("<p>Please enter a correctly formatted date, e.g. '%1'</p>");
    // Added only when the call uses the user's pattern, quoting that pattern.
    const QString note = QStringLiteral(
        "<p>NOTE: To change the date input format use <b>Preferences</b> (on the <b>File</b> menu). The current "
        "date format is 'dd/mm/yyyy'</p>");
    // Trimmed and parsed, a valid date is stored. A year alone fits the pattern's optional parts.
    QTest::newRow("valid") << QStringLiteral(" 05/03/2021 ") << 1 << QStringLiteral("[[dd/]mm/]yyyy") << QString()
                           << true << true << QString();
    QTest::newRow("year only") << QStringLiteral("1987") << 0 << QString() << QString() << true << true << QString();
    // An empty box is accepted and leaves the date unchanged unless it is required.
    QTest::newRow("empty") << QString() << 0 << QString() << QString() << true << false << QString();
    QTest::newRow("empty, required") << QString() << 1 << QStringLiteral("[[dd/]mm/]yyyy") << QString() << false
                                     << false << plain;
    QTest::newRow("garbage") << QStringLiteral("soon") << 0 << QStringLiteral("[[dd/]mm/]yyyy") << QString()
                             << false << false << plain;
    QTest::newRow("garbage, labelled")
        << QStringLiteral("soon") << 0 << QStringLiteral("[[dd/]mm/]yyyy") << QStringLiteral("Born") << false
        << false << QStringLiteral("<p>Please enter a correctly formatted date, e.g. '%1', in the 'Born' box</p>");
    QTest::newRow("garbage, user's pattern") << QStringLiteral("soon") << 0 << QString() << QString() << false
                                             << false << plain + note;
    // Without checks, text that is no date is accepted, but the date keeps its old value.
    QTest::newRow("garbage, no checks") << QStringLiteral("soon") << 0x41 << QString() << QString() << true << false
                                        << QString();
    // Written as the pattern asks, the day is what is wrong: the message says so, and
    // sends nobody to the date format.
    const QString missing = QStringLiteral("<p>February 2020 has 29 days: '31/02/2020' is not a date</p>");
    QTest::newRow("day past its month") << QStringLiteral("31/02/2020") << 0 << QStringLiteral("[[dd/]mm/]yyyy")
                                        << QString() << false << false << missing;
    QTest::newRow("day past its month, labelled")
        << QStringLiteral("31/02/2020") << 0 << QStringLiteral("[[dd/]mm/]yyyy") << QStringLiteral("Born") << false
        << false << QStringLiteral("<p>February 2020 has 29 days: '31/02/2020' in the 'Born' box is not a date</p>");
    // The spaces are trimmed first, so the message quotes the date without them.
    QTest::newRow("day past its month, user's pattern") << QStringLiteral(" 31/02/2020 ") << 0 << QString()
                                                        << QString() << false << false << missing;
    // Without checks the impossible day is accepted, and the date keeps its old value.
    QTest::newRow("day past its month, no checks") << QStringLiteral("31/02/2020") << 0x40 << QString() << QString()
                                                   << true << false << QString();
}

void CCmnDxUiTest::dateSave()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QString, pattern);
    QFETCH(QString, label);
    QFETCH(bool, ok);
    QFETCH(bool, changed);
    QFETCH(QString, message);

    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
    // Fixes today for CCmnDate::Today, so the example in the message can be compared.
    CTestClock clock(QDate(2024, 7, 9));
    CTestMessageBoxAnswerer answerer;
    if (!message.isEmpty())
        answerer.Answer(QMessageBox::Ok);
    const CCmnDate before = CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 1, 1, 1900);
    CCmnDate date = before;
    QLineEdit edit(text);
    auto save = Save();
    QCOMPARE(CmnDxLineEditDate(save, date, &edit, flags, pattern, label), ok);
    const QString used = pattern.isEmpty() ? QStringLiteral("[[dd/]mm/]yyyy") : pattern;
    // A changed date equals what Parse gives for the same text and pattern; otherwise it keeps its
    // starting value.
    if (changed)
        QVERIFY(date == CCmnDate::Parse(text, used, ECmnCalendar::Gregorian));
    else
        QVERIFY(date == before);
    const QString today = CCmnDate::Today().ToString(used, ECmnCalendar::Gregorian);
    QCOMPARE(today, QStringLiteral("09/07/2024"));
    // Only messages holding %1 are filled with today.
    QCOMPARE(Shown(answerer), message.contains(QLatin1String("%1")) ? message.arg(today) : message);
}

void CCmnDxUiTest::refusalFocusesAndSelects()
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* edit = new QLineEdit(QStringLiteral("abc"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    int value = 0;
    CCmnDataExchange save(true);
    // With a failure widget set, a refusal moves focus to the refused box and selects its text,
    // away from the box that had focus.
    save.failureWidget = &window;
    // "abc" is no whole number, so the required int is refused and stays 0.
    QVERIFY(!CmnDxLineEditInt(save, value, edit, CmnDx_Required, 0, 0, 0));
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QStringLiteral("abc"));
}

VORLIN_TEST_MAIN(CCmnDxUiTest)
#include "CmnDxUiTest.moc"
