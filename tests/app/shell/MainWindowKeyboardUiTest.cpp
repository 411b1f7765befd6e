// The main window from the keyboard: every entry of every menu has an access letter
// of its own, also once the menus are filled again for another file or other terms,
// and Alt and the letters reach the commands.
#include "support/VorlinTestUi.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"
#include "common/widgets/CmnMnemonics.h"
#include "common/widgets/CmnPushButton.h"

namespace
{
// A new file, its field set-up declined as the user may.
bool NewFile(CMainWindow& window)
{
    CTestDialogDriver driver;
    driver.Then([](QDialog& dialog) { return CTestDialogDriver::Reject(dialog); });
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::No);
    if (!CmnDocumentSettingsMenuName().isEmpty())
        answerer.Answer(QMessageBox::Ok);
    return window.NewDocument();
}

// Opens the menu of the letter with Alt, as the user does; null when none opens.
QMenu* OpenMenu(QWidget& window, QChar letter)
{
    // Through the window, as the window system delivers keys: the menu bar takes
    // Alt and a letter as a shortcut. Letters and digits are their own key codes.
    QTest::keyClick(window.windowHandle(), Qt::Key(letter.toUpper().unicode()), Qt::AltModifier);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 2000))
        return nullptr;
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void CloseMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}
}

class CMainWindowKeyboardUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuLettersAfterTheMenusChange_data();
    void menuLettersAfterTheMenusChange();
};

void CMainWindowKeyboardUiTest::initTestCase()
{
    CmnAddVariantTypeRegistration(&CmnRegisterDateMetaType);
    CmnAddVariantTypeRegistration(&CmnRegisterHighlightMetaType);
    CmnAppStartup(AppDescriptor());
    AppCreateSettings();
}

void CMainWindowKeyboardUiTest::cleanupTestCase()
{
    AppDestroySettings();
}

void CMainWindowKeyboardUiTest::menuLettersAfterTheMenusChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a file opened") << "";
    QTest::newRow("the file closed and another opened") << "reopened";
    QTest::newRow("other terms") << "terms";
    QTest::newRow("the side panel hidden") << "panel";
}

// Each menu opened with Alt and its letter shows every entry with a letter of its
// own; Alt+R then N adds an animal.
void CMainWindowKeyboardUiTest::menuLettersAfterTheMenusChange()
{
    QFETCH(QString, change);
    const CBioTerminologySettings usual = *BioTerminologySettings();
    const auto restore = qScopeGuard([&usual] { usual.MakeCurrent(); });
    CMainWindow window;
    window.show();
    QVERIFY(NewFile(window));
    CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
    if (change == QLatin1String("reopened"))
    {
        window.CloseDocument();
        QVERIFY(NewFile(window));
    }
    else if (change == QLatin1String("terms"))
    {
        CBioTerminologySettings cats = usual;
        BioSpeciesTerms(cats, BioTerminology_Cats);
        cats.MakeCurrent();
        window.DocumentWidget()->RefreshAfterPreferences(false);
    }
    else if (change == QLatin1String("panel"))
    {
        chart->SidePanelToggleAction()->trigger();
    }
    const QString animal = BioTermText(BioTerm_Animal, 0);
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QStringList titles;
    for (QAction* title : window.menuBar()->actions())
        if (title->menu())
            titles.append(title->text());
    QVERIFY(CmnMnemonicsAreValid(titles));
    for (const QString& title : titles)
    {
        const QChar letter = CmnMnemonicLetter(title);
        QVERIFY2(!letter.isNull(), qPrintable(title));
        QMenu* menu = OpenMenu(window, letter);
        QVERIFY(menu);
        QStringList texts;
        for (QAction* action : menu->actions())
        {
            if (!action->isVisible() || action->isSeparator())
                continue;
            texts.append(action->text());
            QVERIFY2(!CmnMnemonicLetter(action->text()).isNull(),
                     qPrintable(CmnRemoveMnemonic(title) + QStringLiteral(": ") + action->text()));
        }
        QVERIFY2(CmnMnemonicsAreValid(texts), qPrintable(texts.join(QStringLiteral(" | "))));
        CloseMenus();
    }
    // The buttons of the same commands leave the menus' letters, and their Alt keys,
    // to the menus.
    int buttons = 0;
    for (CCmnPushButton* button : window.findChildren<CCmnPushButton*>())
    {
        if (!button->Action())
            continue;
        ++buttons;
        QVERIFY2(CmnMnemonicLetter(button->text()).isNull(), qPrintable(button->text()));
    }
    QVERIFY(buttons >= 4);

    CTestDialogDriver dialogs;
    QString title;
    dialogs.Then([&title](QDialog& dialog) {
        title = dialog.windowTitle();
        return CTestDialogDriver::Reject(dialog);
    });
    QMenu* record = OpenMenu(window, QLatin1Char('R'));
    QVERIFY(record);
    QTest::keyClick(record, Qt::Key_N);
    CloseMenus();
    QCOMPARE(dialogs.dialogClasses, QStringList{"CBioRegRecordTabDialog"});
    QCOMPARE(title, QStringLiteral("New %1").arg(animal));
}

VORLIN_TEST_MAIN(CMainWindowKeyboardUiTest)
#include "MainWindowKeyboardUiTest.moc"
