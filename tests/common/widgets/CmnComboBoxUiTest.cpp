// The kit's drop-downs with an edit field: typing offers the rest of the first
// matching item after the typed letters, selected (never after a typed number). Escape then takes that back and
// leaves the window open with what the user typed; the next Escape closes the window.
#include "support/VorlinTestUi.h"

#include <QCompleter>
#include <QFontDatabase>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <functional>

#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnComboBoxHelpers.h"
#include "common/widgets/CmnFontComboBox.h"
#include "common/widgets/CmnLineEdit.h"

namespace
{
using CMake = std::function<QComboBox*(QWidget*)>;

// A drop-down of values as a record window makes one for a text field with a list.
QComboBox* ValueList(QWidget* parent)
{
    auto* combo = new CCmnComboBox(parent);
    combo->setEditable(true);
    combo->addItems({"Black and White", "Red and White", "Tricolour"});
    combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    combo->setEditText(QString());
    return combo;
}

// An edit line of its own, with a validator.
QComboBox* OwnEditLine(QWidget* parent)
{
    auto* combo = new CCmnComboBox(parent);
    combo->setEditable(true);
    auto* edit = new CCmnLineEdit(combo);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*%?"), edit));
    combo->setLineEdit(edit);
    combo->addItems({"12.5%", "25%", "50%", "100%", "200%"});
    combo->setEditText(QString());
    return combo;
}

QComboBox* FontSizes(QWidget* parent)
{
    auto* combo = new CCmnComboBox(parent);
    CmnSetComboSizeItems(combo, {8, 9, 10, 11, 12, 14, 16, 18, 20, 24}, true, 0);
    combo->setEditText(QString());
    return combo;
}

QComboBox* FontFaces(QWidget* parent)
{
    auto* combo = new CCmnFontComboBox(parent);
    combo->setEditText(QString());
    return combo;
}

// The first letters of an item that another item shares none of, so that typing them
// offers that item.
QString OfferingPrefix(QComboBox* combo)
{
    for (int i = 0; i < combo->count(); ++i)
    {
        const QString text = combo->itemText(i);
        for (int n = 1; n < text.size(); ++n)
        {
            const QString prefix = text.left(n);
            if (combo->findText(prefix, Qt::MatchExactly) < 0 && !prefix.endsWith(' '))
                return prefix;
        }
    }
    return QString();
}
}

Q_DECLARE_METATYPE(CMake)

class CCmnComboBoxUiTest : public QObject
{
    Q_OBJECT
private slots:
    void escapeTakesBackTheSuggestion_data()
    {
        QTest::addColumn<CMake>("make");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("offered");
        QTest::newRow("values of a field") << CMake(&ValueList) << "Red" << "Red and White";
        QTest::newRow("own edit line") << CMake(&OwnEditLine) << "1" << "12.5%";
        // The faces the machine has; typed, the first letters of one of them.
        QTest::newRow("font faces") << CMake(&FontFaces) << "" << "";
    }

    void escapeTakesBackTheSuggestion()
    {
        QFETCH(CMake, make);
        QFETCH(QString, typed);
        QFETCH(QString, offered);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        QComboBox* combo = make(&dialog);
        layout->addWidget(combo);
        layout->addWidget(new QLineEdit(&dialog));
        if (typed.isEmpty())
        {
            typed = OfferingPrefix(combo);
            QVERIFY2(!typed.isEmpty(), "no font face to type");
        }
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());

        QTest::keyClicks(combo, typed);
        QLineEdit* edit = combo->lineEdit();
        // The suggestion: the rest of an item, selected after the typed letters.
        QVERIFY2(edit->text().startsWith(typed) && edit->text().size() > typed.size(), qPrintable(edit->text()));
        if (!offered.isEmpty())
            QCOMPARE(edit->text(), offered);
        QCOMPARE(edit->selectedText(), edit->text().mid(typed.size()));

        QTest::keyClick(combo, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(edit->text(), typed);
        QVERIFY(!edit->hasSelectedText());
        QCOMPARE(edit->cursorPosition(), typed.size());
        QVERIFY(combo->hasFocus());

        // Typing on goes on from the typed letters; Escape with nothing offered closes.
        QTest::keyClick(combo, Qt::Key_End);
        QTest::keyClick(combo, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // A typed font size is a number of the user's: nothing is offered after it, so
    // that Return takes "2" rather than a listed "20".
    void fontSizesOfferNothing()
    {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        QComboBox* combo = FontSizes(&dialog);
        layout->addWidget(combo);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        QTest::keyClicks(combo, "2");
        QCOMPARE(combo->lineEdit()->text(), QStringLiteral("2"));
        QVERIFY(!combo->lineEdit()->hasSelectedText());
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(combo->currentText(), QStringLiteral("2"));
        QCOMPARE(combo->count(), 10);
    }

    // Text the user selected, rather than the toolkit's suggestion, is no suggestion:
    // Escape closes the window as always.
    void escapeWithTheUsersOwnSelectionCloses()
    {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        QComboBox* combo = ValueList(&dialog);
        layout->addWidget(combo);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        QTest::keyClicks(combo, "Red and White");
        QVERIFY(!combo->lineEdit()->hasSelectedText());
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(combo, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(combo->lineEdit()->selectedText(), QStringLiteral(" and White"));
        QTest::keyClick(combo, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(combo->currentText(), QStringLiteral("Red and White"));
    }
};

VORLIN_TEST_MAIN(CCmnComboBoxUiTest)
#include "CmnComboBoxUiTest.moc"
