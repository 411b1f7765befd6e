// Dropping a data file on the window: one local file with an open extension, offered
// as a copy, is accepted; everything else is refused.
#include "support/VorlinTestUi.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

#include "common/shell/CmnDropDataFile.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"

class CCmnDropDataFileUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void drop_data();
    void drop();
    void moveNeedsOnlyACopy();
    void leaveIsAccepted();
};

// Lets the QTest data columns hold url lists and action flags.
Q_DECLARE_METATYPE(QList<QUrl>)
Q_DECLARE_METATYPE(Qt::DropActions)

void CCmnDropDataFileUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    // "vor" is the only open extension registered, and the drop checks test names against it.
    descriptor.AddAppOpenFileType(QStringLiteral("vor"));
    descriptor.SetAppSaveFileType(QStringLiteral("vor"));
    CmnAppStartup(descriptor);
}

void CCmnDropDataFileUiTest::drop_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<Qt::DropActions>("actions");
    QTest::addColumn<bool>("accepted");

    const QUrl dogs = QUrl::fromLocalFile(QStringLiteral("/home/ann/Dogs.vor"));
    const Qt::DropActions copy = Qt::CopyAction;
    // A drop is accepted as long as CopyAction is among the offered actions; move or link alone is
    // refused.
    const Qt::DropActions all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QTest::newRow("one data file") << QList<QUrl>{dogs} << copy << true;
    QTest::newRow("one data file, any action") << QList<QUrl>{dogs} << all << true;
    QTest::newRow("extension in capitals")
        << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/home/ann/CATS.VOR"))} << copy << true;
    QTest::newRow("two files")
        << QList<QUrl>{dogs, QUrl::fromLocalFile(QStringLiteral("/home/ann/Cats.vor"))} << copy << false;
    QTest::newRow("web link") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/Dogs.vor"))} << copy << false;
    QTest::newRow("other extension")
        << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/home/ann/Dogs.csv"))} << copy << false;
    QTest::newRow("no extension") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/home/ann/vor"))} << copy << false;
    QTest::newRow("move only") << QList<QUrl>{dogs} << Qt::DropActions(Qt::MoveAction) << false;
    QTest::newRow("link only") << QList<QUrl>{dogs} << Qt::DropActions(Qt::LinkAction) << false;
    // With no urls the mime data carries only the text "Dogs.vor", which must not count as a file.
    QTest::newRow("no urls") << QList<QUrl>() << copy << false;
}

void CCmnDropDataFileUiTest::drop()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(Qt::DropActions, actions);
    QFETCH(bool, accepted);
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    else
        data.setText(QStringLiteral("Dogs.vor"));

    QDragEnterEvent enter(QPoint(5, 5), actions, &data, Qt::LeftButton, Qt::NoModifier);
    // Each event starts ignored, so its accepted state comes from the function under test alone.
    enter.ignore();
    CmnDragEnterDataFile(&enter);
    QCOMPARE(enter.isAccepted(), accepted);

    QDropEvent drop(QPointF(5, 5), actions, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    // Gives the dropped file's local path, or an empty string when the drop is refused.
    const QString path = CmnDropDataFile(&drop);
    QCOMPARE(drop.isAccepted(), accepted);
    QCOMPARE(path, accepted ? urls.first().toLocalFile() : QString());
    // Whatever actions were offered, an accepted event is set to CopyAction.
    if (accepted) {
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }
}

void CCmnDropDataFileUiTest::moveNeedsOnlyACopy()
{
    QMimeData data;
    // The mime data is empty, so a move event is judged by its offered actions alone.
    QDragMoveEvent copy(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    copy.ignore();
    CmnDragMoveDataFile(&copy);
    QVERIFY(copy.isAccepted());
    QCOMPARE(copy.dropAction(), Qt::CopyAction);

    QDragMoveEvent move(QPoint(1, 1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.ignore();
    CmnDragMoveDataFile(&move);
    QVERIFY(!move.isAccepted());
}

void CCmnDropDataFileUiTest::leaveIsAccepted()
{
    // A leave event is accepted with no conditions.
    QDragLeaveEvent leave;
    leave.ignore();
    CmnDragLeaveDataFile(&leave);
    QVERIFY(leave.isAccepted());
}

VORLIN_TEST_MAIN(CCmnDropDataFileUiTest)
#include "CmnDropDataFileUiTest.moc"
