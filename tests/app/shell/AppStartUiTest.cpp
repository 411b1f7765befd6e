// Start and end of the program: the descriptor, the eight settings groups, the
// first-run terminology question, the compiled-in what's-this texts and what the start
// routine gives the application.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QFile>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "app/shell/AppStart.h"
#include "app/shell/PreferenceSettings.h"
#include "app/shell/SystemSettings.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnFolderMappings.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnEnumSelectDialog.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnSecondClickGuard.h"

namespace
{
// The lines a rich-text label's text takes at the label's width, laid out in its font.
int ShownLines(const QLabel& label)
{
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);
    document.setHtml(label.text());
    document.setTextWidth(label.contentsRect().width() - 2 * label.margin());
    document.size(); // lays the text out
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}
}

class CAppStartUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void descriptor();
    void groupOrder();
    void settingsRoundTrip();
    void terminologyQuestion_data();
    void terminologyQuestion();
    void terminologyWindow_data();
    void terminologyWindow();
    void whatsThisResource();
    // Last: the start routine changes the test's application for good.
    void preparedApplication();
};

void CAppStartUiTest::initTestCase()
{
    AppStartup();
    QVERIFY(CmnUnregisteredVariantTypes().isEmpty());
}

void CAppStartUiTest::descriptor()
{
    const CCmnApplicationDescriptor* d = CmnAppDescriptor();
    QCOMPARE(d->ShortName(), QStringLiteral("Vor"));
    QCOMPARE(d->ProductName(), QStringLiteral("Vorlin"));
    QCOMPARE(d->ApplicationName(), QStringLiteral("Vorlin"));
    QCOMPARE(d->firstPublicationYear, 2014);
    QCOMPARE(d->buildDate, QStringLiteral("2017/01/16"));
    QCOMPARE(d->shortVersion, QStringLiteral("3.0"));
    QCOMPARE(d->fullVersion, QStringLiteral("3.0.04"));
    // Data files only: the older programs' files and text files are imported through
    // their own commands.
    QCOMPARE(d->OpenExtensions(), QStringList{"vor"});
    QCOMPARE(d->OpenFilter(), QStringLiteral("Vorlin files (*.vor)"));
    QCOMPARE(d->OpenFilter(), d->SaveFilter());
    QCOMPARE(d->SaveExtension(), QStringLiteral("vor"));
    QCOMPARE(d->SaveFilter(), QStringLiteral("Vorlin files (*.vor)"));
    QVERIFY(d->reopenLastFile);
    QVERIFY(d->showWelcome);
    QVERIFY(d->openDialogAtStart);
    QCOMPARE(d->documentNoun, QStringLiteral("file"));
    QCOMPARE(d->documentDescription, QStringLiteral("pedigree data file"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vorlin"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("3.0.04"));
    // The window icon is one of the program's resources.
    QCOMPARE(d->IconResource(), QStringLiteral(":/Vorlin-96x96.png"));
    QCOMPARE(QIcon(d->IconResource()).availableSizes().value(0), QSize(96, 96));
}

void CAppStartUiTest::groupOrder()
{
    QStringList names;
    for (const CAppSettingsGroup& group : AppSettingsGroups())
        names.append(group.name);
    QCOMPARE(names, (QStringList{"cmnsystemsettings", "cmnmappedfoldersettings", "cmnssbf",
                                 "cmnpreferencehiddensettings", "cmnfilespecifichiddensettings",
                                 "bioterminologysettings", "systemsettings", "preferencesettings"}));
}

void CAppStartUiTest::settingsRoundTrip()
{
    QSettings().clear();
    AppCreateSettings();
    AppExchangeSettings(false);
    QVERIFY(CCmnSystemSettings::Get()->IsFirstRun());
    CCmnSystemSettings::GetWritable()->SetDateEntryPattern(QStringLiteral("[[dd/]mm/]yyyy"));
    CCmnMappedFolderSettings::Get()->AddMapping(QStringLiteral("/old/photos"), QStringLiteral("/new/photos"));
    QString remembered = QStringLiteral("PEDIGREE");
    CCmnPreferenceHiddenSettings::Get()->ExchangeString(false, QStringLiteral("herd_formselect"), remembered, QString());
    CBioTerminologySettings cats = *BioTerminologySettings();
    BioSpeciesTerms(cats, BioTerminology_Cats);
    cats.MakeCurrent();
    CSystemSettings system;
    system.foldAccentsInIndexes = false;
    CSystemSettings::SetGlobal(system);
    AppExchangeSettings(true);
    AppDestroySettings();
    QVERIFY(CSystemSettings::Global() == nullptr);

    // Every group has its place in the store.
    QSettings store;
    for (const char* group : {"cmnsystemsettings", "cmnmappedfoldersettings", "cmnpreferencehiddensettings",
                                 "bioterminologysettings", "systemsettings"})
        QVERIFY2(store.childGroups().contains(QLatin1String(group)), group);

    AppCreateSettings();
    AppExchangeSettings(false);
    // Written once at the end of a run: the next start is not the first.
    QVERIFY(!CCmnSystemSettings::Get()->IsFirstRun());
    QCOMPARE(CCmnSystemSettings::Get()->DateEntryPattern(), QStringLiteral("[[dd/]mm/]yyyy"));
    QCOMPARE(CCmnMappedFolderSettings::Get()->SourceFolders(), QStringList{"/old/photos"});
    QString read;
    CCmnPreferenceHiddenSettings::Get()->ExchangeString(true, QStringLiteral("herd_formselect"), read, QString());
    QCOMPARE(read, QStringLiteral("PEDIGREE"));
    QCOMPARE(BioTerminologySettings()->Set(), int(BioTerminology_Cats));
    QVERIFY(!CSystemSettings::Global()->foldAccentsInIndexes);
    QVERIFY(CPreferenceSettings::Global() != nullptr);
    AppDestroySettings();
}

void CAppStartUiTest::terminologyQuestion_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("set");
    QTest::newRow("cats") << 1 << int(BioTerminology_Cats);
    QTest::newRow("pigs") << 7 << int(BioTerminology_Pigs);
    QTest::newRow("closed") << -1 << int(BioTerminology_Horses);
}

void CAppStartUiTest::terminologyQuestion()
{
    QFETCH(int, choice);
    QFETCH(int, set);
    AppCreateSettings();
    CBioTerminologySettings horses = *BioTerminologySettings();
    BioSpeciesTerms(horses, BioTerminology_Horses);
    horses.MakeCurrent();

    QString title;
    QString message;
    QStringList choices;
    int preselected = -1;
    int columns = 0;
    CTestDialogDriver driver;
    driver.Then([&](QDialog& dialog) {
        auto* question = qobject_cast<CCmnEnumRadioSelectDialog*>(&dialog);
        if (!question)
            return int(QDialog::Rejected);
        title = question->windowTitle();
        message = question->m_topText;
        columns = question->m_nColumns;
        for (const CCmnEnumSelectDialog::CItem& item : question->m_items)
            choices.append(item.text);
        for (int i = 0; i < question->Buttons().size(); ++i)
            if (question->Buttons().at(i)->isChecked())
                preselected = i;
        if (choice < 0)
            return CTestDialogDriver::Reject(dialog);
        question->Buttons().at(choice)->setChecked(true);
        return CTestDialogDriver::Accept(dialog);
    });
    QCOMPARE(AppAskTerminology(), choice >= 0);
    QCOMPARE(title, QStringLiteral("Vorlin - Select Terminology"));
    QCOMPARE(message, QStringLiteral("<p>Welcome to Vorlin.</p><p>What type of animals do you want to produce<br/>"
                                     "pedigrees for?</p>"));
    QCOMPARE(columns, 2);
    QCOMPARE(choices, (QStringList{"Birds", "Cats", "Cattle", "Dogs", "Goats", "Horses", "People", "Pigs", "Rabbits",
                                   "Rats", "Sheep", "Other"}));
    QCOMPARE(choices.at(preselected), QStringLiteral("Dogs"));
    QCOMPARE(BioTerminologySettings()->Set(), set);
    QCOMPARE(driver.unexpected, 0);
    AppDestroySettings();
}

void CAppStartUiTest::terminologyWindow_data()
{
    QTest::addColumn<qreal>("fontScale");
    QTest::addColumn<int>("screenWidth"); // 0: the test platform's own screen
    QTest::newRow("usual font") << qreal(1) << 0;
    QTest::newRow("larger font") << qreal(1.5) << 0;
    // Too narrow for the longest lines: they wrap, the window stays on the screen.
    QTest::newRow("narrow screen") << qreal(1) << 300;
}

// The window as the user first sees it: every line of its texts as written on one
// line of its own, and the window on the screen.
void CAppStartUiTest::terminologyWindow()
{
    QFETCH(qreal, fontScale);
    QFETCH(int, screenWidth);
    const QFont usualFont = QApplication::font();
    QFont font = usualFont;
    font.setPointSizeF(usualFont.pointSizeF() * fontScale);
    QApplication::setFont(font);
    // With room in height for the lines that wrap.
    QScopedPointer<CTestFixedScreen> screen(screenWidth > 0 ? new CTestFixedScreen(QRect(0, 0, screenWidth, 700)) : nullptr);
    AppCreateSettings();

    QStringList unseen;
    QStringList broken;
    QList<int> shownLines;
    QSize windowSize;
    CTestDialogDriver driver;
    driver.Then([&](QDialog& dialog) {
        auto* question = qobject_cast<CCmnEnumRadioSelectDialog*>(&dialog);
        if (!question)
            return int(QDialog::Rejected);
        windowSize = dialog.frameGeometry().size();
        QList<QWidget*> controls;
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            controls << button;
        // "Welcome to Vorlin." / "What type of animals do you want to produce" /
        // "pedigrees for?"; "NOTE: Your choice here selects the" / "terminology used
        // by the program initially." / "You can change this setting later by choosing"
        // / "Preferences (on the File menu), then" / "selecting the Terminology tab."
        const QList<QPair<QString, int>> texts{{question->m_topText, 3}, {question->m_bottomText, 5}};
        for (const auto& text : texts)
        {
            QLabel* label = nullptr;
            for (QLabel* candidate : dialog.findChildren<QLabel*>())
                if (candidate->text() == text.first)
                    label = candidate;
            controls << label;
            if (!label)
                continue;
            const int lines = ShownLines(*label);
            shownLines << lines;
            // The label's own layout agrees: as high as with no limit to its width.
            const bool fUnwrapped = label->heightForWidth(label->width()) == label->heightForWidth(QWIDGETSIZE_MAX);
            const QString shown = QStringLiteral("%1 lines (%2 written) at %3 pixels: %4")
                                      .arg(lines)
                                      .arg(text.second)
                                      .arg(label->width())
                                      .arg(text.first);
            if (screenWidth == 0 && (lines != text.second || !fUnwrapped))
                broken << shown;
            if (label->height() < label->heightForWidth(label->width()))
                broken << QStringLiteral("cut at %1 pixels high: ").arg(label->height()) + shown;
        }
        unseen = TestUnseenReasons(&dialog, controls);
        return CTestDialogDriver::Reject(dialog);
    });
    const bool fChosen = AppAskTerminology();
    QApplication::setFont(usualFont);
    AppDestroySettings();
    QVERIFY(!fChosen);
    QCOMPARE(driver.unexpected, 0);
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral("; "))));
    if (screenWidth > 0)
    {
        QVERIFY2(windowSize.width() <= screenWidth, qPrintable(QString::number(windowSize.width())));
        // The note's longest lines do not fit: they wrap rather than the window leave the screen.
        QCOMPARE(shownLines.size(), 2);
        QVERIFY2(shownLines.at(1) > 5, qPrintable(QString::number(shownLines.at(1))));
    }
}

void CAppStartUiTest::whatsThisResource()
{
    CmnWhatsThisTable().clear();
    const int blocks = CmnLoadWhatsThisTable();
    QVERIFY(blocks >= 10);
    QCOMPARE(CmnWhatsThisTable().size(), blocks);
    const QString accents = CmnWhatsThisTable().value(QStringLiteral("CSystemSettingsTab.html:IgnoreAccentsInIndex"));
    QVERIFY(accents.startsWith(QStringLiteral(" <p><b>Ignore accents within index</b></p>")));
    // The footer closes the text.
    QVERIFY(accents.endsWith(QStringLiteral("<p>More in <a href=\"CSystemSettingsTab.html#index\">Name lists</a>.</p>")));
    // Every key names a help page and a control; no text is empty.
    for (auto it = CmnWhatsThisTable().constBegin(); it != CmnWhatsThisTable().constEnd(); ++it)
    {
        QVERIFY2(QRegularExpression(QStringLiteral("^C\\w+\\.html:\\w+$")).match(it.key()).hasMatch(), qPrintable(it.key()));
        QVERIFY2(!it.value().trimmed().isEmpty(), qPrintable(it.key()));
    }
    CmnWhatsThisTable().clear();
}

// The routine that prepares the program's application as it starts, run on the test's
// application: the second click of a double-click is kept out of the window the first
// opened, and the frames the last run kept place the first windows. The guard that the
// test harness gives every test's application is taken away first, so that only the
// routine's own counts.
void CAppStartUiTest::preparedApplication()
{
    qDeleteAll(qApp->findChildren<CCmnSecondClickGuard*>(QString(), Qt::FindDirectChildrenOnly));
    QSettings().clear();
    const QMargins dialogFrame(3, 27, 3, 6);
    const QMargins boxFrame(2, 24, 2, 2);
    const double scale = qApp->devicePixelRatio();
    QSettings().setValue(QStringLiteral("windowframes/resizable"), TestKeptFrame(dialogFrame, scale));
    QSettings().setValue(QStringLiteral("windowframes/fixedsize"), TestKeptFrame(boxFrame, scale));
    AppCreateSettings();
    AppPrepareApplication(*qApp);
    AppDestroySettings();

    // Placed by the frames kept before the window manager frames either.
    QDialog dialog;
    QWidget box;
    box.setFixedSize(300, 120);
    QCOMPARE(CmnWindowFrameMargins(&dialog), dialogFrame);
    QCOMPARE(CmnWindowFrameMargins(&box), boxFrame);

    // A click opens a window under the pointer; the second click of the double-click
    // lands on its button.
    QWidget clicked;
    clicked.setGeometry(100, 100, 400, 300);
    QWidget opened;
    auto* button = new QPushButton(QStringLiteral("Delete"), &opened);
    opened.setGeometry(100, 100, 400, 300);
    button->setGeometry(0, 0, 400, 300);
    int pressed = 0;
    connect(button, &QPushButton::clicked, &opened, [&pressed] { ++pressed; });
    clicked.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clicked));
    const QPoint point(300, 250);
    TestClickAt(clicked.windowHandle(), point, 1000);
    opened.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opened));
    TestClickAt(opened.windowHandle(), point, 1100);
    QCOMPARE(pressed, 0);
    // Well after, a click there presses it.
    TestClickAt(opened.windowHandle(), point, 1100 + 10 * QGuiApplication::styleHints()->mouseDoubleClickInterval());
    QCOMPARE(pressed, 1);
}

VORLIN_TEST_MAIN(CAppStartUiTest)
#include "AppStartUiTest.moc"
