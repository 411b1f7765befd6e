// The zoom box, its validator and the view that reports its resizes.
#include "support/VorlinTestUi.h"

#include <QSignalSpy>

#include "common/printing/CmnGraphicsScene.h"
#include "common/printing/CmnGraphicsView.h"
#include "common/printing/CmnPrintPreviewZoomFactorValidator.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnLineEdit.h"

// Qt Test runs these private slots in order, and validate_data supplies validate with one row at a
// time.
class CCmnPrintPreviewZoomFactorValidatorUiTest : public QObject
{
    Q_OBJECT
private slots:
    void validate_data();
    void validate();
    void zoomBox();
    void viewReportsResizes();
};

void CCmnPrintPreviewZoomFactorValidatorUiTest::validate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");

    // The states are kept as ints, so each row compares against int(validate(...)) rather than the
    // enum type.
    const int invalid = QValidator::Invalid;
    const int intermediate = QValidator::Intermediate;
    const int acceptable = QValidator::Acceptable;
    QTest::newRow("percent sign set aside") << QStringLiteral("100%") << acceptable;
    QTest::newRow("plain number") << QStringLiteral("100") << acceptable;
    QTest::newRow("one decimal") << QStringLiteral("12.5%") << acceptable;
    // The rows are checked against a validator built with 1.0, 1000.0 and 1, where "12.5%" is
    // acceptable and "12.55" is not, so one digit after the point is the most it takes.
    QTest::newRow("two decimals") << QStringLiteral("12.55") << invalid;
    QTest::newRow("letters") << QStringLiteral("abc") << invalid;
    QTest::newRow("empty, still typing") << QString() << intermediate;
    // Numbers outside 1 to 1000 but short enough to be edited back into range stay Intermediate,
    // while the same digits with a percent sign or a fifth digit become Invalid.
    QTest::newRow("below 1, still typing") << QStringLiteral("0") << intermediate;
    QTest::newRow("four digits over the top") << QStringLiteral("1001") << intermediate;
    QTest::newRow("too long with its sign") << QStringLiteral("1001%") << invalid;
    QTest::newRow("point at index 4") << QStringLiteral("1000.5") << intermediate;
    QTest::newRow("five digits") << QStringLiteral("12345") << invalid;
}

void CCmnPrintPreviewZoomFactorValidatorUiTest::validate()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    CCmnPrintPreviewZoomFactorValidator validator(1.0, 1000.0, 1);
    QString typed = text;
    // The cursor sits at the end of the text, as it would after typing.
    int pos = typed.size();
    QCOMPARE(int(validator.validate(typed, pos)), state);
    // validate must leave the text alone, so a percent sign is not stripped or rewritten in place.
    QCOMPARE(typed, text);
}

void CCmnPrintPreviewZoomFactorValidatorUiTest::zoomBox()
{
    QWidget parent;
    CCmnComboBox* box = CmnMakeZoomFactorComboBox(&parent);
    QCOMPARE(box->parent(), &parent);
    QVERIFY(box->isEditable());
    QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
    QCOMPARE(box->minimumContentsLength(), 7);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    QCOMPARE(items, QStringList({"12.5%", "25%", "50%", "100%", "125%", "150%", "200%", "400%", "800%"}));

    // qobject_cast yields null if the box's editor is some other line edit type, and the QVERIFY
    // then fails.
    auto* edit = qobject_cast<CCmnLineEdit*>(box->lineEdit());
    QVERIFY(edit);
    QCOMPARE(edit->contextMenuPolicy(), Qt::NoContextMenu);
    // Every keystroke stays, for the box's owner to read whole or refuse.
    QVERIFY(!edit->validator());
    // These three strings would each be refused by the validator tested above (six digits, a
    // comma, an exponent), yet the edit keeps them because it has no validator.
    for (const QString& typed : {QStringLiteral("123456"), QStringLiteral("2,5"), QStringLiteral("1e3")})
    {
        // The edit is cleared before each string, so the comparison sees only that string.
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
    }
}

void CCmnPrintPreviewZoomFactorValidatorUiTest::viewReportsResizes()
{
    CCmnGraphicsScene scene;
    CCmnPrintPreviewGraphicsView view;
    view.setScene(&scene);
    // The spy is attached before the resize and show, so the signals they cause are counted.
    QSignalSpy resized(&view, &CCmnPrintPreviewGraphicsView::resized);
    view.resize(200, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(resized.count() >= 1);
    // The count after showing is the baseline, so the later check needs a fresh signal from the
    // second resize.
    const int shown = resized.count();
    view.resize(300, 250);
    // QTRY_VERIFY keeps the event loop running until the count grows or the timeout passes,
    // because the resize may arrive later.
    QTRY_VERIFY(resized.count() > shown);
}

VORLIN_TEST_MAIN(CCmnPrintPreviewZoomFactorValidatorUiTest)
#include "CmnPrintPreviewZoomFactorValidatorUiTest.moc"
