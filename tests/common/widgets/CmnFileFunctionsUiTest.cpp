// Offering to open a created file, and listing the files below a folder.
#include "support/VorlinTestUi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnFileFunctionsUi.h"
#include "common/widgets/CmnProgressDialog.h"

namespace
{
// Creates any missing parent folders, then opens the path for writing, which leaves an empty file
// there.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

// Takes the list by value and sorts that copy, so checks do not depend on the order in which the
// directory is listed.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}
}

// CTestMessageBoxAnswerer is given answers in advance and records each box shown, and
// CTestUrlOpener records each URL opened and returns its result field. Together they let the offer
// run with no user.
class CCmnFileFunctionsUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void offerAsksAndOpens_data();
    void offerAsksAndOpens();
    void offerRemembersAnswer();
    void offerForMissingFileAsksNothing();
    void listFiles();
    void listFilesCancelled();

private:
    // One temporary folder serves every test and is removed with the test object; each test uses
    // its own names inside it.
    QTemporaryDir m_dir;
};

void CCmnFileFunctionsUiTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The system settings are created once before any test and destroyed in cleanupTestCase.
    CCmnSystemSettings::Create();
}

void CCmnFileFunctionsUiTest::cleanupTestCase()
{
    CCmnSystemSettings::Destroy();
}

// A dontAskId of 0 gives a plain Yes/No box, and the nonzero id 7 adds Cancel. opened says whether
// the file must reach the opener, and fViewer is what the opener returns. A Yes with no viewer
// must be followed by a second, explaining box.
void CCmnFileFunctionsUiTest::offerAsksAndOpens_data()
{
    QTest::addColumn<int>("dontAskId");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("fViewer"); // whether the desktop has a viewer for it

    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    const int yesNoCancel = yesNo | QMessageBox::Cancel;
    QTest::newRow("yes") << 0 << int(QMessageBox::Yes) << yesNo << true << true;
    QTest::newRow("no") << 0 << int(QMessageBox::No) << yesNo << false << true;
    QTest::newRow("remembering box, yes") << 7 << int(QMessageBox::Yes) << yesNoCancel << true << true;
    QTest::newRow("remembering box, cancel") << 7 << int(QMessageBox::Cancel) << yesNoCancel << false << true;
    QTest::newRow("remembering box, no") << 7 << int(QMessageBox::No) << yesNoCancel << false << true;
    QTest::newRow("yes, no viewer") << 0 << int(QMessageBox::Yes) << yesNo << true << false;
    QTest::newRow("remembering box, yes, no viewer") << 7 << int(QMessageBox::Yes) << yesNoCancel << true << false;
    QTest::newRow("no, no viewer") << 0 << int(QMessageBox::No) << yesNo << false << false;
}

void CCmnFileFunctionsUiTest::offerAsksAndOpens()
{
    QFETCH(int, dontAskId);
    QFETCH(int, answer);
    QFETCH(int, buttons);
    QFETCH(bool, opened);
    QFETCH(bool, fViewer);
    // The folder name has a space and angle brackets; the explanation must still contain the
    // native path exactly.
    const QString path = m_dir.filePath(QStringLiteral("Dogs <2024>/chart.pdf"));
    Touch(path);

    CTestMessageBoxAnswerer answerer;
    CTestUrlOpener opener;
    opener.result = fViewer;
    // Answers are queued in the order the boxes appear: first the question, then an Ok for the
    // explanation when one is expected.
    answerer.Answer(QMessageBox::StandardButton(answer));
    // The explanation appears only when the user said Yes and opening failed.
    const bool fExplained = opened && !fViewer;
    if (fExplained)
        answerer.Answer(QMessageBox::Ok);
    CmnOfferToOpenCreatedFile(nullptr, path, dontAskId, QPoint(-1, -1));

    QCOMPARE(answerer.shown.size(), fExplained ? 2 : 1);
    QCOMPARE(answerer.shown.first().text, QStringLiteral("Would you like to view the file you just created?"));
    QCOMPARE(answerer.shown.first().icon, QMessageBox::Question);
    QCOMPARE(int(answerer.shown.first().buttons), buttons);
    // No is the default button in every row. unexpected counts boxes shown without a queued answer
    // and must stay 0.
    QCOMPARE(answerer.shown.first().defaultButton, QMessageBox::No);
    QCOMPARE(answerer.unexpected, 0);
    QCOMPARE(opener.opened, opened ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>{});
    if (!fExplained)
        return;
    // The file the user wanted to see is named, so that it can be opened another way.
    const QString text = answerer.shown.last().shownText;
    QVERIFY2(text.contains(QStringLiteral("could not open this file, because no web browser or viewer is set up")),
             qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
    QCOMPARE(answerer.shown.last().icon, QMessageBox::Information);
}

void CCmnFileFunctionsUiTest::offerRemembersAnswer()
{
    const QString path = m_dir.filePath(QStringLiteral("export.html"));
    Touch(path);
    CTestMessageBoxAnswerer answerer;
    CTestUrlOpener opener;
    // The true argument ticks the box's check box, which stores the Yes under id 12.
    answerer.Answer(QMessageBox::Yes, true);
    CmnOfferToOpenCreatedFile(nullptr, path, 12, QPoint(-1, -1));
    QVERIFY(!answerer.shown.first().checkBoxText.isEmpty());
    // The remembered answer is used without asking.
    CmnOfferToOpenCreatedFile(nullptr, path, 12, QPoint(-1, -1));
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(opener.opened.size(), 2);

    // Without an id the box offers no check box and remembers nothing.
    answerer.Answer(QMessageBox::No);
    CmnOfferToOpenCreatedFile(nullptr, path, 0, QPoint(-1, -1));
    QCOMPARE(answerer.shown.size(), 2);
    QVERIFY(answerer.shown.last().checkBoxText.isEmpty());
}

void CCmnFileFunctionsUiTest::offerForMissingFileAsksNothing()
{
    CTestMessageBoxAnswerer answerer;
    CTestUrlOpener opener;
    // A file that does not exist and an empty path both return before any box is shown or anything
    // is opened.
    CmnOfferToOpenCreatedFile(nullptr, m_dir.filePath(QStringLiteral("never-written.pdf")), 0, QPoint(-1, -1));
    CmnOfferToOpenCreatedFile(nullptr, QString(), 0, QPoint(-1, -1));
    QVERIFY(answerer.shown.isEmpty());
    QVERIFY(opener.opened.isEmpty());
}

void CCmnFileFunctionsUiTest::listFiles()
{
    const QString root = m_dir.filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(root));
    // An empty folder gives an empty list.
    QCOMPARE(CmnListFilesRecursively(root, nullptr), QStringList());

    Touch(root + QStringLiteral("/top.txt"));
    Touch(root + QStringLiteral("/a/b/deep.vor"));
    Touch(root + QStringLiteral("/a/mid.csv"));
    Touch(root + QStringLiteral("/.hidden"));
    Touch(root + QStringLiteral("/.hiddendir/inside.txt"));
    QDir().mkpath(root + QStringLiteral("/empty"));
    const QString outside = m_dir.filePath(QStringLiteral("outside"));
    Touch(outside + QStringLiteral("/elsewhere.txt"));
    QVERIFY(QFile::link(outside, root + QStringLiteral("/linkdir")));
    QVERIFY(QFile::link(root + QStringLiteral("/top.txt"), root + QStringLiteral("/linkfile")));

    // Results are paths relative to the root, each starting with "/". The hidden file, the hidden
    // folder, the empty folder and both symbolic links are all left out.
    QCOMPARE(Sorted(CmnListFilesRecursively(root, nullptr)),
             (QStringList{"/a/b/deep.vor", "/a/mid.csv", "/top.txt"}));

    // The worker gives the full paths.
    QStringList full;
    // The worker adds full paths to the list it is given and returns true when it was not
    // cancelled.
    QVERIFY(CmnCollectFilesRecursively(QDir(root), full, nullptr));
    QVERIFY(full.contains(root + QStringLiteral("/a/mid.csv")));
}

void CCmnFileFunctionsUiTest::listFilesCancelled()
{
    const QString root = m_dir.filePath(QStringLiteral("cancel"));
    Touch(root + QStringLiteral("/one.txt"));
    Touch(root + QStringLiteral("/sub/two.txt"));
    CCmnProgressDialog progress;
    // The dialog is cancelled before any listing, so the collector must return false.
    progress.cancel();
    QVERIFY(progress.Cancelled());
    QStringList files;
    QVERIFY(!CmnCollectFilesRecursively(QDir(root), files, &progress));
    // What was collected before the cancel button was looked at comes back.
    QVERIFY(!CmnListFilesRecursively(root, &progress).isEmpty());
}

VORLIN_TEST_MAIN(CCmnFileFunctionsUiTest)
#include "CmnFileFunctionsUiTest.moc"
