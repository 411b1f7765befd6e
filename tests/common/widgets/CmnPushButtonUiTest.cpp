// The action-bound push button, the radio button's double click and the
// application style's header labels.
#include "support/VorlinTestUi.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOptionHeader>

#include "common/widgets/CmnHeaderView.h"
#include "common/widgets/CmnProxyStyleEx.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnRadioButton.h"

class CCmnPushButtonUiTest : public QObject
{
    Q_OBJECT
private slots:
    void mirrorsAction_data();
    void mirrorsAction();
    void followsChanges();
    void clickTriggersOnce();
    void disabledActionDoesNothing();
    void unbinding();
    void rebindingReplaces();
    void radioDoubleClick();
    void headerSectionSize();
    void headerLabels();
};

void CCmnPushButtonUiTest::mirrorsAction_data()
{
    QTest::addColumn<QString>("actionText");
    QTest::addColumn<QString>("fixedText");
    QTest::addColumn<QString>("buttonText");
    // Three trailing dots are removed from the action's text; two dots are not an ellipsis and
    // stay.
    QTest::newRow("dots removed") << QStringLiteral("Print...") << QString() << QStringLiteral("Print");
    QTest::newRow("plain") << QStringLiteral("Save") << QString() << QStringLiteral("Save");
    // A fixed text is used as given, dots included, in place of the action's text.
    QTest::newRow("fixed text") << QStringLiteral("Print...") << QStringLiteral("Print Chart...")
                                << QStringLiteral("Print Chart...");
    QTest::newRow("two dots stay") << QStringLiteral("Wait..") << QString() << QStringLiteral("Wait..");
    // The letter a menu gave the entry is the menu's; a literal ampersand stays.
    QTest::newRow("menu letter left to the menu") << QStringLiteral("&Hide Side Panel") << QString()
                                                  << QStringLiteral("Hide Side Panel");
    QTest::newRow("literal ampersand kept") << QStringLiteral("New Ox && &Cow...") << QString()
                                            << QStringLiteral("New Ox && Cow");
}

void CCmnPushButtonUiTest::mirrorsAction()
{
    QFETCH(QString, actionText);
    QFETCH(QString, fixedText);
    QFETCH(QString, buttonText);
    QAction action(actionText, nullptr);
    action.setToolTip(QStringLiteral("Prints the chart"));
    // The action is disabled before binding, so SetAction must copy the enabled state, text and
    // tooltip at the moment of binding.
    action.setEnabled(false);
    CCmnPushButton button;
    button.SetAction(&action, fixedText);
    QCOMPARE(button.text(), buttonText);
    QCOMPARE(button.toolTip(), QStringLiteral("Prints the chart"));
    QVERIFY(!button.isEnabled());
}

void CCmnPushButtonUiTest::followsChanges()
{
    QAction action(QStringLiteral("Open..."), nullptr);
    CCmnPushButton button;
    button.SetAction(&action);
    // After binding, changes to the action are followed: enabled state and text. The new text is
    // trimmed of its dots in the same way.
    action.setEnabled(false);
    QVERIFY(!button.isEnabled());
    action.setText(QStringLiteral("Reopen..."));
    QCOMPARE(button.text(), QStringLiteral("Reopen"));
    action.setEnabled(true);
    QVERIFY(button.isEnabled());
}

void CCmnPushButtonUiTest::clickTriggersOnce()
{
    QAction action(QStringLiteral("Open"), nullptr);
    QSignalSpy triggered(&action, &QAction::triggered);
    CCmnPushButton button;
    button.SetAction(&action);
    // Binding the action that is already bound adds no second connection, so one click triggers it
    // once.
    button.SetAction(&action); // binding the same action again changes nothing
    button.click();
    QCOMPARE(triggered.count(), 1);
}

void CCmnPushButtonUiTest::disabledActionDoesNothing()
{
    QAction action(QStringLiteral("Open"), nullptr);
    QSignalSpy triggered(&action, &QAction::triggered);
    CCmnPushButton button;
    button.SetAction(&action);
    action.setEnabled(false);
    button.setEnabled(true); // even if someone enables the button
    // Slot_clicked is called directly, with the button enabled by hand: it checks the action's own
    // enabled state before triggering it.
    button.Slot_clicked(false);
    QCOMPARE(triggered.count(), 0);
}

void CCmnPushButtonUiTest::unbinding()
{
    QAction action(QStringLiteral("Open"), nullptr);
    QSignalSpy triggered(&action, &QAction::triggered);
    CCmnPushButton button;
    button.SetAction(&action);
    // Binding null detaches the action. Clicks no longer trigger it, and the button keeps its last
    // text instead of following the action's changes.
    button.SetAction(nullptr);
    button.click();
    QCOMPARE(triggered.count(), 0);
    action.setText(QStringLiteral("Changed"));
    QCOMPARE(button.text(), QStringLiteral("Open"));
}

void CCmnPushButtonUiTest::rebindingReplaces()
{
    QAction first(QStringLiteral("First"), nullptr);
    QAction second(QStringLiteral("Second"), nullptr);
    QSignalSpy firstTriggered(&first, &QAction::triggered);
    QSignalSpy secondTriggered(&second, &QAction::triggered);
    CCmnPushButton button;
    button.SetAction(&first);
    // The new binding replaces the old one: clicks and text changes of the first action are no
    // longer connected to the button.
    button.SetAction(&second);
    button.click();
    QCOMPARE(firstTriggered.count(), 0);
    QCOMPARE(secondTriggered.count(), 1);
    first.setText(QStringLiteral("Ignored"));
    QCOMPARE(button.text(), QStringLiteral("Second"));
}

void CCmnPushButtonUiTest::radioDoubleClick()
{
    CCmnRadioButton radio(QStringLiteral("Dogs"));
    // The radio button is shown before the double click is sent, and the test expects exactly one
    // SignalDoubleClicked.
    radio.show();
    QSignalSpy doubleClicked(&radio, &CCmnRadioButton::SignalDoubleClicked);
    QTest::mouseDClick(&radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(doubleClicked.count(), 1);
}

void CCmnPushButtonUiTest::headerSectionSize()
{
    CCmnProxyStyleEx style(QStyleFactory::create(QStringLiteral("Fusion")));
    CCmnHeaderView header(Qt::Horizontal);
    QStyleOptionHeader option;
    option.text = QStringLiteral("Date of Birth");
    // The header's vertical-text flag is off here, so this is the section size for horizontal
    // text.
    const QSize plain = style.sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(80, 20), &header);
    header.m_fVerticalText = true;
    // With the flag on, the proxy style returns the same size with width and height swapped.
    const QSize turned = style.sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(80, 20), &header);
    QCOMPARE(turned, plain.transposed());
    // Other widgets and other contents keep the base style's size.
    QHeaderView otherHeader(Qt::Horizontal);
    // A plain QHeaderView and a contents type other than CT_HeaderSection both get the base
    // style's own result.
    QCOMPARE(style.sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(80, 20), &otherHeader), plain);
    QCOMPARE(style.sizeFromContents(QStyle::CT_PushButton, &option, QSize(80, 20), &header),
             style.baseStyle()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(80, 20), &header));
}

void CCmnPushButtonUiTest::headerLabels()
{
    // Vertical text is drawn downwards: its ink is taller than wide.
    CCmnProxyStyleEx style(QStyleFactory::create(QStringLiteral("Fusion")));
    CCmnHeaderView header(Qt::Horizontal);
    header.m_fVerticalText = true;
    QStyleOptionHeader option;
    // A narrow, tall section of 30 x 120, in which a label written across could not be taller than
    // wide.
    option.rect = QRect(0, 0, 30, 120);
    option.text = QStringLiteral("Sire");
    QImage image(30, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        style.drawControl(QStyle::CE_HeaderLabel, &option, &painter, &header);
    }
    // The bounds start beyond the image, so the first dark pixel sets all four; if there is no
    // ink, maxX stays -1.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
            {
                minX = qMin(minX, x);
                maxX = qMax(maxX, x);
                minY = qMin(minY, y);
                maxY = qMax(maxY, y);
            }
    QVERIFY(maxX >= 0);
    QVERIFY2(maxY - minY > maxX - minX, "vertical label drawn across");
    // The ink begins in the upper half of the 120-pixel section, so the text runs from the top
    // downward.
    QVERIFY(minY < 60); // starts at the top
}

VORLIN_TEST_MAIN(CCmnPushButtonUiTest)
#include "CmnPushButtonUiTest.moc"
