// File-dialog filters, the image, PDF and PostScript save types, and the check of a
// chosen file name's extension with its warning.
#include "support/VorlinTestUi.h"

#include "common/shell/CmnFileTypes.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"

class CCmnFileTypesUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void filters();
    void dataFileTypesOfTheDescriptor();
    void imageFileTypes_data();
    void imageFileTypes();
    void imageFileTypesOfThisToolkit();
    void pdfAndPostScriptFileTypes();
    void checkFileNameExtension_data();
    void checkFileNameExtension();
};

// Lets a QTest data column hold lists of format names.
Q_DECLARE_METATYPE(QList<QByteArray>)

void CCmnFileTypesUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    // The descriptor's "vor" type and the name "Vorlin" give the data file filters checked below.
    descriptor.AddAppOpenFileType(QStringLiteral("vor"));
    descriptor.SetAppSaveFileType(QStringLiteral("vor"));
    CmnAppStartup(descriptor);
}

void CCmnFileTypesUiTest::filters()
{
    QCOMPARE(CmnTextFileDialogFilter(), QStringLiteral("Text files (*.txt *.csv)"));
    // The extension is lowercased in the pattern: "PDF" gives "*.pdf".
    QCOMPARE(CmnFileDialogFilterForExtension(QStringLiteral("PDF"), QStringLiteral("PDF files")),
             QStringLiteral("PDF files (*.pdf)"));
}

void CCmnFileTypesUiTest::dataFileTypesOfTheDescriptor()
{
    const CCmnApplicationDescriptor* descriptor = CmnAppDescriptor();
    QCOMPARE(descriptor->OpenFilter(), QStringLiteral("Vorlin files (*.vor)"));
    QCOMPARE(descriptor->SaveFilter(), QStringLiteral("Vorlin files (*.vor)"));
    QCOMPARE(descriptor->OpenExtensions(), QStringList{QStringLiteral("vor")});
    QCOMPARE(descriptor->SaveExtension(), QStringLiteral("vor"));
}

void CCmnFileTypesUiTest::imageFileTypes_data()
{
    QTest::addColumn<QList<QByteArray>>("formats");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QStringList>("extensions");

    // Formats are grouped as JPEG, Tagged Image, PNG and then the rest; each type's extension is
    // the first pattern of its filter, so "jpg" although "jpeg" comes first among the formats.
    QTest::newRow("toolkit set")
        << QList<QByteArray>{"bmp", "jpeg", "jpg", "png", "ppm", "tif", "tiff", "xbm"}
        << QStringList{"JPEG files (*.jpg *.jpeg)", "Tagged Image files (*.tif *.tiff)",
                       "Portable Network Graphics files (*.png)", "Other image files (*.bmp *.ppm *.xbm)"}
        << QStringList{"jpg", "tif", "png", "bmp"};
    QTest::newRow("jpeg alone") << QList<QByteArray>{"jpeg"} << QStringList{"JPEG files (*.jpeg)"}
                                << QStringList{"jpeg"};
    // Format names are lowercased: "JPG" gives "*.jpg".
    QTest::newRow("jpg alone, capitals") << QList<QByteArray>{"JPG"} << QStringList{"JPEG files (*.jpg)"}
                                         << QStringList{"jpg"};
    QTest::newRow("tiff alone") << QList<QByteArray>{"tiff"} << QStringList{"Tagged Image files (*.tiff)"}
                                << QStringList{"tiff"};
    // The other-image type keeps the input order and takes its first format, "xpm", as its
    // extension.
    QTest::newRow("others keep their order") << QList<QByteArray>{"xpm", "bmp", "ico"}
                                             << QStringList{"Other image files (*.xpm *.bmp *.ico)"}
                                             << QStringList{"xpm"};
    // A name ends at its first zero byte: "png\0x" counts as "png", and "webp\0" as "webp".
    QTest::newRow("name up to a zero byte") << QList<QByteArray>{QByteArray("png\0x", 5), QByteArray("webp\0", 5)}
                                            << QStringList{"Portable Network Graphics files (*.png)",
                                                           "Other image files (*.webp)"}
                                            << QStringList{"png", "webp"};
    // No writable formats give no types at all.
    QTest::newRow("nothing writable") << QList<QByteArray>() << QStringList() << QStringList();
}

void CCmnFileTypesUiTest::imageFileTypes()
{
    QFETCH(QList<QByteArray>, formats);
    QFETCH(QStringList, filters);
    QFETCH(QStringList, extensions);
    const QList<CCmnFileType> types = CmnSaveImageFileTypes(formats);
    QStringList gotFilters, gotExtensions;
    for (const CCmnFileType& type : types) {
        gotFilters << type.filter;
        gotExtensions << type.extension;
        // Each filter is its description followed by " (*." and its patterns.
        QVERIFY(type.filter.startsWith(type.description + QStringLiteral(" (*.")));
    }
    QCOMPARE(gotFilters, filters);
    QCOMPARE(gotExtensions, extensions);
}

void CCmnFileTypesUiTest::imageFileTypesOfThisToolkit()
{
    // Every toolkit build writes PNG; the filters list follows the types.
    const QList<CCmnFileType> types = CmnSaveImageFileTypes();
    const QStringList filters = CmnSaveImageFileFilters();
    // The filters match the types one for one.
    QCOMPARE(filters.size(), types.size());
    QVERIFY(filters.contains(QStringLiteral("Portable Network Graphics files (*.png)")));
}

void CCmnFileTypesUiTest::pdfAndPostScriptFileTypes()
{
    // PDF and PostScript each give exactly one type.
    const QList<CCmnFileType> pdf = CmnSavePdfFileTypes();
    QCOMPARE(pdf.size(), 1);
    QCOMPARE(pdf.first().filter, QStringLiteral("PDF files (*.pdf)"));
    QCOMPARE(pdf.first().description, QStringLiteral("PDF files"));
    QCOMPARE(pdf.first().extension, QStringLiteral("pdf"));
    const QList<CCmnFileType> ps = CmnSavePostScriptFileTypes();
    QCOMPARE(ps.size(), 1);
    QCOMPARE(ps.first().filter, QStringLiteral("PostScript files (*.ps)"));
    QCOMPARE(ps.first().description, QStringLiteral("PostScript files"));
    QCOMPARE(ps.first().extension, QStringLiteral("ps"));
}

void CCmnFileTypesUiTest::checkFileNameExtension_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("filters");
    QTest::addColumn<QString>("message"); // empty: accepted without a word

    // Filters are separated by ";;", and the patterns of every filter are gathered into one list
    // of allowed extensions.
    const QString images = QStringLiteral("JPEG files (*.jpg *.jpeg);;Portable Network Graphics files (*.png)");
    QTest::newRow("listed") << "png" << images << "";
    QTest::newRow("listed, other case") << "JPG" << images << "";
    QTest::newRow("data file") << "vor" << "Vorlin files (*.vor)" << "";
    // "*" accepts any name, even one without an extension, and a filter with no pattern accepts
    // any suffix.
    QTest::newRow("all files") << "" << "All files (*)" << "";
    QTest::newRow("no pattern at all") << "xyz" << "Anything" << "";
    // The warning lists every allowed extension: one as "extension 'x'", two as "'a' or 'b'", and
    // three or more as "one of the following extensions: 'a', 'b' or 'c'".
    QTest::newRow("no extension, three allowed")
        << "" << images
        << "The filename has no extension. Please choose a filename with one of the following extensions: "
           "'jpg', 'jpeg' or 'png'.";
    QTest::newRow("no extension, one allowed")
        << "" << "Vorlin files (*.vor)"
        << "The filename has no extension. Please choose a filename with extension 'vor'.";
    QTest::newRow("wrong extension, two allowed")
        << "png" << "Other image files (*.bmp *.ico)"
        << "The filename does not have a valid extension. Please choose a filename with extension 'bmp' or 'ico'.";
    // A pattern that appears in two filters is listed as often as it occurs.
    QTest::newRow("repeats counted")
        << "gif" << "Text files (*.txt *.csv);;Comma separated (*.csv)"
        << "The filename does not have a valid extension. Please choose a filename with one of the following "
           "extensions: 'txt', 'csv' or 'csv'.";
    // Only the last parentheses hold patterns, so "(2 gen)" is not read as one.
    QTest::newRow("patterns in the last parentheses")
        << "doc" << "Pedigree (2 gen) (*.ped)"
        << "The filename does not have a valid extension. Please choose a filename with extension 'ped'.";
    // A bare pattern list and a double blank between patterns still let a listed suffix through.
    QTest::newRow("filter without parentheses") << "txt" << "*.txt *.csv" << "";
    QTest::newRow("double blank keeps patterns") << "csv" << "Text files (*.txt  *.csv)" << "";
}

void CCmnFileTypesUiTest::checkFileNameExtension()
{
    QFETCH(QString, suffix);
    QFETCH(QString, filters);
    QFETCH(QString, message);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    QWidget parent;
    // Returns true exactly when no warning is expected.
    QCOMPARE(CmnCheckFileNameExtension(suffix, filters, &parent), message.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(answerer.shown.isEmpty());
        return;
    }
    QCOMPARE(answerer.shown.size(), 1);
    const auto& shown = answerer.shown.first();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.title, QStringLiteral("Vorlin"));
    QCOMPARE(shown.icon, QMessageBox::Warning);
    // The warning carries only an Ok button and the application name as its title.
    QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

VORLIN_TEST_MAIN(CCmnFileTypesUiTest)
#include "CmnFileTypesUiTest.moc"
