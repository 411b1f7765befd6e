// Box-event positions and the running of box menus with the owner's counter
// lowered for the chosen command only.
#include "support/VorlinTest.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QTimer>

#include "common/forms/CmnForm.h"
#include "common/forms/CmnFormContextMenu.h"
#include "common/widgets/CmnMenu.h"

class CmnFormContextMenuUiTest : public QObject
{
    Q_OBJECT

private slots:
    void eventPosition()
    {
        QCOMPARE(CmnFormBoxEventScreenPos(nullptr), QPoint(-1, -1));
        CCmnFormBoxEvent event;
        QCOMPARE(CmnFormBoxEventScreenPos(&event), QPoint(-1, -1));
        QGraphicsSceneContextMenuEvent menuEvent;
        menuEvent.setScreenPos(QPoint(30, 40));
        event.kind = CCmnFormBoxEvent::Kind_ContextMenu;
        event.pContextMenuEvent = &menuEvent;
        QCOMPARE(CmnFormBoxEventScreenPos(&event), QPoint(30, 40));
        QVERIFY(CmnFormBoxEventIsContextMenu(&event));
        QVERIFY(!CmnFormBoxEventIsLeftClick(&event));
        // A press's position wins over that of a request.
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setScreenPos(QPoint(5, 6));
        press.setButton(Qt::LeftButton);
        event.kind = CCmnFormBoxEvent::Kind_MousePress;
        event.pMouseEvent = &press;
        QCOMPARE(CmnFormBoxEventScreenPos(&event), QPoint(5, 6));
        QVERIFY(CmnFormBoxEventIsLeftClick(&event));
        press.setButton(Qt::MiddleButton);
        QVERIFY(!CmnFormBoxEventIsLeftClick(&event));
    }

    void commandRunsUnblocked()
    {
        CCmnSlotBlockingMixin owner;
        owner.BlockSlots();
        owner.BlockSlots();
        QAction source(QStringLiteral("Form Defaults..."));
        int seenCount = -1;
        connect(&source, &QAction::triggered, [&] {
            seenCount = owner.SlotBlockCount();
            owner.BlockSlots(); // a command that forgets to lower the counter
        });
        CCmnMenu menu;
        QAction* copy = menu.AddMirroredAction(QStringLiteral("Defaults"), &source);
        menu.m_position = QPoint(10, 10);
        QTimer::singleShot(0, &menu, [&menu, copy] {
            menu.setActiveAction(copy);
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        QCOMPARE(CmnExecMenuUnblocked(menu, &owner), copy);
        QCOMPARE(seenCount, 0);
        QCOMPARE(owner.SlotBlockCount(), 2);
    }

    void emptyMenuNotShown()
    {
        CCmnSlotBlockingMixin owner;
        owner.BlockSlots();
        CCmnMenu menu;
        menu.addSeparator();
        menu.addAction(QStringLiteral("hidden"))->setVisible(false);
        QCOMPARE(CmnExecMenuUnblocked(menu, &owner), static_cast<QAction*>(nullptr));
        QCOMPARE(owner.SlotBlockCount(), 1);
    }

    void menuTextKeepsAmpersands()
    {
        QCOMPARE(CmnMenuTextEscape(QStringLiteral("Smith & Sons")), QStringLiteral("Smith && Sons"));
        QCOMPARE(CmnMenuTextEscape(QStringLiteral("&&")), QStringLiteral("&&&&"));
        QCOMPARE(CmnMenuTextEscape(QStringLiteral("Plain")), QStringLiteral("Plain"));
    }

    // A long name keeps its start and end about one ellipsis, however few characters a
    // menu allows, and never splits a character made of two halves. It reads nothing
    // past its end, whatever lies there.
    void menuNameShortened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("follows"); // what lies in memory after the name
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("fits") << "Rex" << 3 << "Rex" << QString();
        QTest::newRow("three characters") << "Bramble" << 3 << QStringLiteral("Br") + ellipsis << QString();
        QTest::newRow("three characters, half a pair after the name")
            << "Bramble" << 3 << QStringLiteral("Br") + ellipsis << QString(QChar(0xDC00));
        QTest::newRow("four characters") << "Bramble" << 4 << QStringLiteral("Br") + ellipsis + QStringLiteral("e")
                                         << QString();
        QTest::newRow("ampersand escaped") << "A & B & C" << 7 << QStringLiteral("A && ") + ellipsis + QStringLiteral(" C")
                                           << QString();
        const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
        QTest::newRow("a pair at the cut")
            << QStringLiteral("a") + clef + QStringLiteral("bcdefg") + clef << 4 << QStringLiteral("a") + ellipsis
            << QString();
    }
    void menuNameShortened()
    {
        QFETCH(QString, name);
        QFETCH(int, maxChars);
        QFETCH(QString, shown);
        QFETCH(QString, follows);
        // The name as the start of a longer text in memory: what follows is no part of it.
        const QString memory = name + follows;
        const QString view = QString::fromRawData(memory.constData(), name.size());
        QCOMPARE(CmnMenuName(view, false, maxChars), shown);
    }
};

VORLIN_TEST_MAIN(CmnFormContextMenuUiTest)
#include "CmnFormContextMenuUiTest.moc"
