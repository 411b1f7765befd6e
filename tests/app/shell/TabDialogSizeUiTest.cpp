// The program's tab dialogs open at the size their largest page needs and keep it:
// clicking each tab in turn, as the user does, neither resizes nor moves the window.
#include "support/VorlinTestUi.h"

#include <QTabBar>

#include <functional>
#include <memory>

#include "app/document/Document.h"
#include "app/document/DocumentSettingsDialog.h"
#include "app/shell/AppStart.h"
#include "app/shell/PreferencesDialog.h"
#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegPedigreeDetailsBoxPropertiesDialog.h"
#include "breeding/pedigree/BioRegPedigreeTitleBoxPropertiesDialog.h"
#include "breeding/pedigree/BioRegThemedFormIndividualPicBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormBoxNames.h"
#include "common/forms/CmnThemedFormHeaderOrnamentBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormRootBoxPropertiesDialog.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormAutoParams.h"
#include "common/text/CmnAppStartup.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnTabDialog.h"
#include "common/widgets/CmnTabWidget.h"

namespace
{
// Picks which dialog a data row opens; the value travels through the QTest data column as an int.
// File Settings, no-file File Settings and Preferences are built in the test itself, and Photo
// Settings reaches the default branch of Make.
enum EDialog
{
    Dialog_TitleSettings,
    Dialog_DetailsSettings,
    Dialog_PhotoSettings,
    Dialog_LogoSettings,
    Dialog_BackgroundSettings,
    Dialog_FileSettings,
    Dialog_FileSettingsNoFile,
    Dialog_Preferences,
};

// The chart's box settings on the built-in pedigree theme, as the chart opens them.
struct SBoxSettings
{
    // Each box dialog built by Make receives both themes, together with names and a pointer to
    // params.
    CCmnTheme defaults = BioPedigreeDefaultTheme();
    CCmnTheme theme;
    CCmnThemedFormBoxNames names;
    CCmnThemedFormAutoParams params;

    // Names the Background root box and the left header ornament (Logo), each with a caption plus
    // a layout key and a data key, and marks the header section as used.
    SBoxSettings()
    {
        names.root = {"Background", "PEDIGREE-BG-LAYOUT", "PEDIGREE-BG-DATA"};
        names.leftHeaderOrnament = {"Logo", "CMN-LEFTHEADERORNAMENT-LAYOUT", "CMN-LEFTHEADERORNAMENT-DATA"};
        names.fHeaderSectionUsed = true;
    }
    // The layout and data helpers append a suffix to a prefix: "PEDIGREE-TITLE" gives
    // "PEDIGREE-TITLE-LAYOUT" and "PEDIGREE-TITLE-DATA". Each dialog is built with no parent, and
    // the caller owns it through the unique_ptr.
    std::unique_ptr<CCmnTabDialog> Make(int dialog)
    {
        const auto layout = [](const char* prefix) { return QStringLiteral("%1-LAYOUT").arg(QLatin1String(prefix)); };
        const auto data = [](const char* prefix) { return QStringLiteral("%1-DATA").arg(QLatin1String(prefix)); };
        switch (dialog)
        {
        case Dialog_TitleSettings:
            return std::make_unique<CBioRegPedigreeTitleBoxPropertiesDialog>(
                theme, defaults, layout("PEDIGREE-TITLE"), data("PEDIGREE-TITLE"), names, &params, nullptr);
        case Dialog_DetailsSettings:
            return std::make_unique<CBioRegPedigreeDetailsBoxPropertiesDialog>(
                theme, defaults, layout("PEDIGREE-DETAILS"), data("PEDIGREE-DETAILS"), names, &params, nullptr);
        case Dialog_LogoSettings:
            return std::make_unique<CCmnThemedFormHeaderOrnamentBoxPropertiesDialog>(
                theme, defaults, layout("CMN-LEFTHEADERORNAMENT"), data("CMN-LEFTHEADERORNAMENT"), names, &params,
                nullptr);
        case Dialog_BackgroundSettings:
            return std::make_unique<CCmnThemedFormRootBoxPropertiesDialog>(
                theme, defaults, layout("PEDIGREE-BG"), data("PEDIGREE-BG"), names, &params, nullptr);
        // Reached by Dialog_PhotoSettings and by any value the cases above do not name.
        default:
            return std::make_unique<CBioRegThemedFormIndividualPicBoxPropertiesDialog>(
                theme, defaults, layout("PEDIGREE-PIC"), data("PEDIGREE-PIC"), names, &params, nullptr);
        }
    }
};
}

class CTabDialogSizeUiTest : public QObject
{
    Q_OBJECT
private slots:
    // Startup runs before settings are created, and cleanupTestCase destroys them once all rows
    // have run.
    void initTestCase()
    {
        AppStartup();
        AppCreateSettings();
    }
    void cleanupTestCase() { AppDestroySettings(); }
    void sameSizeOnEveryTab_data();
    void sameSizeOnEveryTab();
};

// Every dialog is tried on a 1920x1080 screen at text scale 1.0. Title Settings, File Settings and
// Preferences are tried again on a 1366x768 screen at scale 1.5, where larger pages come closest
// to the screen's edges.
void CTabDialogSizeUiTest::sameSizeOnEveryTab_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("textScale");
    const QSize fullHd(1920, 1080);
    const QSize laptop(1366, 768);
    QTest::newRow("Title Settings") << int(Dialog_TitleSettings) << fullHd << 1.0;
    QTest::newRow("Details Settings") << int(Dialog_DetailsSettings) << fullHd << 1.0;
    QTest::newRow("Photo Settings") << int(Dialog_PhotoSettings) << fullHd << 1.0;
    QTest::newRow("Logo Settings") << int(Dialog_LogoSettings) << fullHd << 1.0;
    QTest::newRow("Background Settings") << int(Dialog_BackgroundSettings) << fullHd << 1.0;
    QTest::newRow("Title Settings, larger text") << int(Dialog_TitleSettings) << laptop << 1.5;
    QTest::newRow("File Settings") << int(Dialog_FileSettings) << fullHd << 1.0;
    QTest::newRow("File Settings, larger text") << int(Dialog_FileSettings) << laptop << 1.5;
    QTest::newRow("File Settings, no file") << int(Dialog_FileSettingsNoFile) << fullHd << 1.0;
    QTest::newRow("Preferences") << int(Dialog_Preferences) << fullHd << 1.0;
    QTest::newRow("Preferences, larger text") << int(Dialog_Preferences) << laptop << 1.5;
}

// The frame the dialog opened with stays as each tab is clicked: a window that changes
// its size or place under the user on a tab click was opened too small for one page.
void CTabDialogSizeUiTest::sameSizeOnEveryTab()
{
    QFETCH(int, dialog);
    QFETCH(QSize, screen);
    QFETCH(qreal, textScale);
    // These objects live until the end of the function, so the dialog is built, opened and
    // measured under this screen, font and text scale.
    CTestFixedScreen screens(QRect(QPoint(0, 0), screen));
    CTestDesktopFont font;
    CTestTextScale scale(textScale);

    // Declared before window, so it is destroyed after the dialog, and the &params pointer handed
    // to a box dialog stays valid for the dialog's whole life.
    SBoxSettings boxes;
    std::unique_ptr<CCmnTabDialog> window;
    switch (dialog)
    {
    case Dialog_FileSettings:
        // A freshly created document for File Settings, and a null shared pointer for the no-file
        // row.
        window = std::make_unique<CDocumentSettingsDialog>(QSharedPointer<CDocument>::create());
        break;
    case Dialog_FileSettingsNoFile:
        window = std::make_unique<CDocumentSettingsDialog>(QSharedPointer<CDocument>());
        break;
    case Dialog_Preferences:
    {
        auto preferences = std::make_unique<CPreferencesDialog>();
        // Fills the pages from the settings created in initTestCase before the dialog is shown and
        // sized.
        preferences->LoadFromGlobals();
        window = std::move(preferences);
        break;
    }
    default:
        window = boxes.Make(dialog);
        break;
    }

    QRect opened;
    QStringList changes;
    CTestDialogDriver driver;
    // Runs while exec() has the dialog open, and returns the result that closes it.
    driver.Then([&](QDialog& d) -> int {
        auto& tabDialog = static_cast<CCmnTabDialog&>(d);
        // If the window is never exposed, rejecting still ends exec(), so the test cannot hang.
        if (!QTest::qWaitForWindowExposed(&d))
            return CTestDialogDriver::Reject(d);
        // A short wait lets the window settle before its opening frame is taken as the reference.
        QTest::qWait(20);
        opened = d.frameGeometry();
        QTabBar* bar = tabDialog.TabWidget()->tabBar();
        // Every tab, and back to the first.
        for (int i = 1; i <= bar->count(); ++i)
        {
            // i runs from 1 to count, and the modulo turns the last step into tab 0. With three
            // tabs the clicks go to 1, 2 and then 0, so the first page is also checked after the
            // others have been shown.
            const int tab = i % bar->count();
            // A real mouse click at the tab's centre, rather than setting the index, goes through
            // the same path as the user's click.
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
            QTest::qWait(20);
            // Every differing frame is recorded under its tab's text, so a failure lists each
            // change, not just the first.
            if (d.frameGeometry() != opened)
                changes << QStringLiteral("%1: %2,%3 %4x%5")
                               .arg(bar->tabText(tab))
                               .arg(d.frameGeometry().x())
                               .arg(d.frameGeometry().y())
                               .arg(d.frameGeometry().width())
                               .arg(d.frameGeometry().height());
        }
        // Rejecting closes the dialog; the test only compares frames and never applies anything.
        return CTestDialogDriver::Reject(d);
    });
    window->exec();
    // The message reads, for example, "opened at 0,0 600x400, then" followed by one line per
    // changed tab.
    QVERIFY2(changes.isEmpty(), qPrintable(QStringLiteral("opened at %1,%2 %3x%4, then\n")
                                               .arg(opened.x())
                                               .arg(opened.y())
                                               .arg(opened.width())
                                               .arg(opened.height())
                                           + changes.join(QLatin1Char('\n'))));
    // Within its screen.
    QVERIFY(QRect(QPoint(0, 0), screen).contains(opened));
}

VORLIN_TEST_MAIN(CTabDialogSizeUiTest)
#include "TabDialogSizeUiTest.moc"
