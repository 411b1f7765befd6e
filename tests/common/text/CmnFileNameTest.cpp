/*
 * Checks the file-name helpers against tables of cases: where an extension's dot is, the extension
 * and the name without it, which extensions count as HTML, and whether dropped data names exactly
 * one local file with an accepted extension. Each data function feeds one check function row by
 * row. Dropped files are checked with a single extension and with a list, with and without a place
 * for the path.
 */
#include "support/VorlinTest.h"

#include "common/text/CmnFileName.h"

#include <QMimeData>

class CmnFileNameTest : public QObject
{
    Q_OBJECT

private slots:
    void extension_data();
    void extension();
    void htmlExtension_data();
    void htmlExtension();
    void droppedFile_data();
    void droppedFile();
    void droppedFileWithoutData();
};

void CmnFileNameTest::extension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("dot");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("removed");
    // The last dot counts only when something follows it that is not a slash, a backslash, a '#'
    // or a '€'. Letters of any script and digits pass. Otherwise the index is -1, the extension is
    // empty and the path comes back whole.
    QTest::newRow("plain") << "data.vor" << 4 << "vor" << "data";
    QTest::newRow("last dot") << "archive.tar.gz" << 11 << "gz" << "archive.tar";
    QTest::newRow("dot at end") << "notes." << -1 << "" << "notes.";
    QTest::newRow("slash after dot") << "v1.0/readme" << -1 << "" << "v1.0/readme";
    QTest::newRow("backslash after dot") << "C:\\dir.x\\name" << -1 << "" << "C:\\dir.x\\name";
    QTest::newRow("not a letter after dot") << "file.#1" << -1 << "" << "file.#1";
    // A leading dot still counts, so the name without the extension is empty.
    QTest::newRow("dot at start") << ".profile" << 0 << "profile" << "";
    QTest::newRow("no dot") << "README" << -1 << "" << "README";
    QTest::newRow("empty") << "" << -1 << "" << "";
    QTest::newRow("case kept") << "/home/a/Pedigree.VOR" << 16 << "VOR" << "/home/a/Pedigree";
    QTest::newRow("digit after dot") << "backup.1" << 6 << "1" << "backup";
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("x.é") << 1 << QString::fromUtf8("é") << "x";
    QTest::newRow("non-ASCII symbol") << QString::fromUtf8("x.€") << -1 << "" << QString::fromUtf8("x.€");
}

void CmnFileNameTest::extension()
{
    QFETCH(QString, path);
    QFETCH(int, dot);
    QFETCH(QString, extension);
    QFETCH(QString, removed);
    QCOMPARE(CmnExtensionDotIndex(path), dot);
    QCOMPARE(CmnFileExtension(path), extension);
    QCOMPARE(CmnRemoveFileExtension(path), removed);
}

void CmnFileNameTest::htmlExtension_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("expected");
    QTest::newRow("HTM") << "HTM" << true;
    QTest::newRow("Html") << "Html" << true;
    // The comparison ignores case, but a leading dot or extra letters are not accepted.
    QTest::newRow("with dot") << ".html" << false;
    QTest::newRow("xhtml") << "xhtml" << false;
    QTest::newRow("empty") << "" << false;
}

void CmnFileNameTest::htmlExtension()
{
    QFETCH(QString, extension);
    QFETCH(bool, expected);
    QCOMPARE(CmnIsHtmlExtension(extension), expected);
}

void CmnFileNameTest::droppedFile_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("accepted");
    const QUrl vor = QUrl::fromLocalFile("/home/breeder/My Dogs.VoR");
    // "VoR" matches the wanted "vor", so extensions are compared without regard to case.
    QTest::newRow("one local file, other case") << QList<QUrl>{vor} << true;
    QTest::newRow("two files") << QList<QUrl>{vor, vor} << false;
    QTest::newRow("no file") << QList<QUrl>{} << false;
    QTest::newRow("web address") << QList<QUrl>{QUrl("https://example.org/a.vor")} << false;
    QTest::newRow("other extension") << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.txt")} << false;
    QTest::newRow("no extension") << QList<QUrl>{QUrl::fromLocalFile("/tmp/vor")} << false;
    // A scheme written in capitals still counts as a local file.
    QTest::newRow("upper-case scheme") << QList<QUrl>{QUrl("FILE:///tmp/b.vor")} << true;
}

void CmnFileNameTest::droppedFile()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, accepted);
    QMimeData data;
    data.setUrls(urls);

    // On rejection the path is left as it was; on acceptance it gets the URL's local file path.
    QString path = "untouched";
    QCOMPARE(CmnGetDroppedLocalFile(&data, QString("vor"), &path), accepted);
    QCOMPARE(path, accepted ? urls.first().toLocalFile() : QString("untouched"));

    path = "untouched";
    QCOMPARE(CmnGetDroppedLocalFile(&data, QStringList{"kst", "VOR"}, &path), accepted);
    QCOMPARE(path, accepted ? urls.first().toLocalFile() : QString("untouched"));
    // A null pointer for the path is allowed and only the answer is given.
    QCOMPARE(CmnGetDroppedLocalFile(&data, QStringList{"vor"}, nullptr), accepted);
    // An empty list of extensions accepts nothing.
    QVERIFY(!CmnGetDroppedLocalFile(&data, QStringList(), nullptr));
}

void CmnFileNameTest::droppedFileWithoutData()
{
    QMimeData text;
    text.setText("/tmp/a.vor");
    QString path;
    // Plain text that looks like a path is not a dropped file. The path stays empty, and null data
    // is also turned down.
    QVERIFY(!CmnGetDroppedLocalFile(&text, QString("vor"), &path));
    QVERIFY(path.isEmpty());
    QVERIFY(!CmnGetDroppedLocalFile(nullptr, QString("vor"), &path));
}

VORLIN_TEST_MAIN(CmnFileNameTest)
#include "CmnFileNameTest.moc"
