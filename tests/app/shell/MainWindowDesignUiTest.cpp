// Design mode in the main window, used as a breeder uses it on a real chart: the box
// dialogs opened from the side panel, cancelled and accepted, what they change read
// back from the saved file's own sections, dragged dividers and the base font.
#include "support/VorlinTestUi.h"

#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "common/dates/CmnDate.h"
#include "common/forms/CmnForm.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnThemedFormBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"
#include "common/forms/CmnThemedFormSettings.h"
#include "common/forms/boxprops/CmnFormBoxPropBorderstyleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnFontComboBox.h"
#include "common/widgets/CmnFontCtrl.h"
#include "common/widgets/CmnMetricWidget.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnTextEdit.h"

namespace
{
using I = CCmnThemedFormInterface;

// Writes a file with one litter: Oakley with Duke as parent 1 and Clover as parent 2.
void WriteDataFile(const QString& path)
{
    CDocument document;
    document.ResetRegister(nullptr);
    const QSharedPointer<CBioReg> reg = document.Register();
    const int sire = reg->AddNewRecord(QStringLiteral("Duke"), true);
    const int dam = reg->AddNewRecord(QStringLiteral("Clover"), true);
    const int pup = reg->AddNewRecord(QStringLiteral("Oakley"), true);
    reg->SetParent(pup, 1, sire);
    reg->SetParent(pup, 2, dam);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Declared after the file, so it is destroyed first, while the file is still open.
    CCmnIOCompressor compressor(&file);
    QVERIFY(compressor.open(QIODevice::WriteOnly));
    // An empty error text is the only result accepted as a successful save.
    QCOMPARE(document.Save(nullptr, path, &compressor, SaveDocumentSections(CDocumentSettingsBundle())), QString());
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, which would then fail the byte-for-byte comparison in
    // cancelChangesNothing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sections of a saved file, read by the document's reader alone.
QHash<QString, QByteArray> Sections(const QString& path)
{
    // The bytes are read into memory and loaded from a buffer, so the file on disk is not kept
    // open.
    QByteArray bytes = FileBytes(path);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer);
    compressor.open(QIODevice::ReadOnly);
    CDocument document;
    QHash<QString, QByteArray> sections;
    const QString error = document.Load(nullptr, nullptr, nullptr, path, &compressor, &sections);
    // Any load error gives an empty hash, so a section looked up afterwards is an empty byte
    // array.
    return error.isEmpty() ? sections : QHash<QString, QByteArray>();
}

// The panel of a box dialog that holds a row, on whichever page.
CCmnFormBoxPropertiesPanel* PanelWith(QDialog& dialog, CCmnFormBoxPropertiesPanel::EProp prop)
{
    // A single-page dialog returns its one panel whatever row is asked for; a tab dialog is
    // searched photo, text, then layout, and the first tab with the row is made current, so the
    // row is on screen before it is clicked; nullptr when no tab has the row.
    if (auto* page = dynamic_cast<CCmnThemedFormBoxPropertiesDialog*>(&dialog))
        return page->Panel();
    if (auto* tabs = dynamic_cast<CCmnThemedFormBoxPropertiesTabDialog*>(&dialog))
        for (CCmnFormBoxPropertiesTab* tab : {tabs->m_photoTab, tabs->m_textTab, tabs->m_layoutTab})
            if (tab && tab->Panel()->Ctrl(prop))
            {
                tabs->SetCurrentTab(tab);
                return tab->Panel();
            }
    return nullptr;
}

CBioRegThemedFormInterface* Chart(CMainWindow& window)
{
    return window.DocumentWidget()->PedigreeInterface();
}

// Switches a row of a box dialog from its automatic value to a value of its own.
void MakeCustom(CCmnAutoOrManualCtrl* ctrl)
{
    QVERIFY(ctrl);
    // The automatic button is clicked only while it is checked, so a control already set to custom
    // is left as it is instead of being switched back.
    if (ctrl->CustomRadio())
        ctrl->CustomRadio()->click();
    else if (ctrl->AutomaticButton()->isChecked())
        ctrl->AutomaticButton()->click();
    QVERIFY(!ctrl->IsAutomatic());
}

// The themes of a saved file as the file holds them. Elements stay bytes until they
// are looked up with the built-in theme, which tells each element's kind.
CCmnThemes SavedThemes(const QString& path)
{
    CCmnThemes themes;
    const QHash<QString, QByteArray> sections = Sections(path);
    // QVERIFY needs a function that returns void, so it runs in a lambda; on failure, the themes
    // are returned as far as they were read.
    [&] { QVERIFY(themes.FromByteArray(sections.value(CDocumentSettingsBundle::ThemesSection))); }();
    return themes;
}

const CCmnThemedFormBoxGenericLayout* SavedLayout(const CCmnTheme& theme, const QString& name)
{
    // Built once and shared by every call; EltAs uses it to tell what kind of element a saved name
    // holds, and the result is nullptr when no element is found.
    static const CCmnTheme builtIn = BioPedigreeDefaultTheme();
    const auto* elt = theme.EltAs<CCmnThemedFormBoxGenericLayoutElt>(name, &builtIn);
    return elt ? &elt->content : nullptr;
}

const CCmnThemedFormBoxGenericData* SavedData(const CCmnTheme& theme, const QString& name)
{
    static const CCmnTheme builtIn = BioPedigreeDefaultTheme();
    // Same lookup as SavedLayout, but for data elements such as the logo's text.
    const auto* elt = theme.EltAs<CCmnThemedFormBoxGenericDataElt>(name, &builtIn);
    return elt ? &elt->content : nullptr;
}
} // namespace

class CMainWindowDesignUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppStartup();
        AppCreateSettings();
    }

    void cleanupTestCase() { AppDestroySettings(); }

    void init()
    {
        // Only the hidden settings are cleared before each test, and a fresh directory and data
        // file are made.
        CCmnPreferenceHiddenSettings::Get()->SetAll(QVariantHash());
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("herd.vor"));
        WriteDataFile(m_path);
    }

    // The side panel in design mode: the base font, then the commands in their
    // order, each opening its dialog; Cancel leaves the file as it was.
    void cancelChangesNothing()
    {
        CMainWindow window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.LoadDocument(m_path, 0));
        // The window saves once before the baseline is taken, so the later save is compared with
        // the window's own output rather than with WriteDataFile's.
        QVERIFY(window.SaveToFile(m_path, true));
        const QByteArray saved = FileBytes(m_path);
        CBioRegThemedFormInterface* chart = Chart(window);
        chart->DesignModeCheckBox()->setChecked(true);
        // Turning design mode on must not count as a change to the file's settings.
        QVERIFY(!window.DocumentWidget()->IsSettingsModified());

        QStringList buttons;
        // Only buttons visible in the window are collected, in index order, and four are expected.
        for (int i = 0; i < I::BoxCommandCount; ++i)
            if (chart->BoxCommandButton(i)->isVisibleTo(&window))
                buttons << chart->BoxCommandButton(i)->text();
        QCOMPARE(buttons, (QStringList{"Pedigree Defaults", "Background Settings", "Header Settings",
                                       "Logo Settings"}));

        CTestDialogDriver driver;
        // The commands are listed in the same order as the buttons above, so each dialog title can
        // be compared with its button.
        const int commands[] = {I::BoxCommand_FormDefaults, I::BoxCommand_Root, I::BoxCommand_Header,
                                I::BoxCommand_LeftHeaderOrnament};
        // Each window is titled as the button that opened it.
        QStringList titles;
        for (const int command : commands)
        {
            // One handler is queued before each click, for the dialog that click opens; it changes
            // the fill colour if the dialog has one, then cancels.
            driver.Then(
                [&titles](QDialog& dialog)
                {
                    titles << dialog.windowTitle();
                    // Not every dialog has a fill colour row; PanelWith returns nullptr for those,
                    // and they are cancelled untouched.
                    if (CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, CCmnFormBoxPropertiesPanel::Prop_Fillcolor))
                    {
                        panel->FillcolorCtrl()->AutomaticButton()->click();
                        panel->FillcolorCtrl()->ColorButton()->SetColor(Qt::red);
                    }
                    return CTestDialogDriver::Reject(dialog);
                });
            chart->BoxCommandButton(command)->click();
        }
        // The class of each dialog shown is recorded in order, one per command.
        QCOMPARE(driver.dialogClasses,
                 (QStringList{"CCmnThemedFormDefaultBoxPropertiesDialog", "CCmnThemedFormRootBoxPropertiesDialog",
                              "CCmnThemedFormHeaderBoxPropertiesDialog",
                              "CCmnThemedFormHeaderOrnamentBoxPropertiesDialog"}));
        QCOMPARE(titles, buttons);
        QVERIFY(!window.DocumentWidget()->IsSettingsModified());
        QVERIFY(!window.Document()->IsModified());
        QVERIFY(window.SaveToFile(m_path, true));
        // Identical bytes after a second save show that nothing done in the cancelled dialogs
        // reached the file.
        QCOMPARE(FileBytes(m_path), saved);
    }

    // What OK in the dialogs changed is in the saved file's themes section, where the
    // built-in theme stays untouched, and the chart shows it again after reopening.
    void themeEditsSurviveSaveAndReopen()
    {
        QString logoLayout, logoData, rootLayout;
        CCmnFormBoxPropBorderstyle headerBorder, rootBorder;
        {
            CMainWindow window;
            window.resize(1280, 800);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(window.LoadDocument(m_path, 0));
            CBioRegThemedFormInterface* chart = Chart(window);
            chart->DesignModeCheckBox()->setChecked(true);
            const CCmnThemedFormBoxNames& names = chart->PedigreeForm()->BoxNames();
            // The logo's and the background's element names are read from the form, because only
            // the defaults and the header are checked below under fixed names.
            logoLayout = names.leftHeaderOrnament.layoutElt;
            logoData = names.leftHeaderOrnament.dataElt;
            rootLayout = names.root.layoutElt;

            CTestDialogDriver driver;
            driver.Then(
                [](QDialog& dialog)
                {
                    CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, CCmnFormBoxPropertiesPanel::Prop_Fillcolor);
                    MakeCustom(panel->FillcolorCtrl());
                    panel->FillcolorCtrl()->ColorButton()->SetColor(QColor(200, 10, 20));
                    return CTestDialogDriver::Accept(dialog);
                });
            // Form Defaults gets its own fill colour, (200, 10, 20), which is checked again in the
            // saved file and after reopening.
            chart->BoxCommandButton(I::BoxCommand_FormDefaults)->click();
            // A dotted border (pen style 3) with large corners, for the header and the background.
            const auto setBorder = [](QDialog& dialog, CCmnFormBoxPropBorderstyle* chosen)
            {
                // Both the border style and the roundness are set to combo index 3; the value is
                // read after Accept so the saved border can be compared whole.
                CCmnFormBoxPropBorderstyleCtrl* ctrl =
                    PanelWith(dialog, CCmnFormBoxPropertiesPanel::Prop_Borderstyle)->BorderstyleCtrl();
                MakeCustom(ctrl);
                ctrl->StyleCombo()->setCurrentIndex(3);
                ctrl->RoundnessCombo()->setCurrentIndex(3);
                const int result = CTestDialogDriver::Accept(dialog);
                *chosen = *ctrl->Value();
                return result;
            };
            driver.Then([&](QDialog& dialog) { return setBorder(dialog, &headerBorder); });
            chart->BoxCommandButton(I::BoxCommand_Header)->click();
            driver.Then(
                [](QDialog& dialog)
                {
                    // The logo dialog must be a tab dialog; if it is not, dynamic_cast on a
                    // reference throws std::bad_cast.
                    auto& tabs = dynamic_cast<CCmnThemedFormBoxPropertiesTabDialog&>(dialog);
                    tabs.SetCurrentTab(tabs.m_textTab);
                    CCmnTextEdit* text = tabs.m_textTab->Panel()->TextEdit();
                    // Selecting everything first makes the typed text replace the existing text
                    // rather than add to it.
                    text->selectAll();
                    QTest::keyClicks(text, QStringLiteral("Oakridge Kennels"));
                    return CTestDialogDriver::Accept(dialog);
                });
            chart->BoxCommandButton(I::BoxCommand_LeftHeaderOrnament)->click();
            driver.Then([&](QDialog& dialog) { return setBorder(dialog, &rootBorder); });
            chart->BoxCommandButton(I::BoxCommand_Root)->click();
            // Four dialogs, one for each click, must have been handled.
            QCOMPARE(driver.dialogClasses.size(), 4);
            QVERIFY(window.DocumentWidget()->IsSettingsModified());
            QVERIFY(window.SaveToFile(m_path, true));
        }

        const CCmnThemes saved = SavedThemes(m_path);
        const CCmnTheme& theme = saved.Current();
        const CCmnThemedFormBoxGenericLayout* defaults = SavedLayout(theme, QStringLiteral("CMN-DEFAULT"));
        // LiveNames shows that the file's own theme holds the element, rather than only falling
        // back to the built-in one.
        QVERIFY2(theme.LiveNames().contains(QStringLiteral("CMN-DEFAULT")), "the file holds its own Form Defaults");
        // The fUnset flags are cleared, so the values set below them count as set.
        QVERIFY(!defaults->fUnsetFillcolor);
        QCOMPARE(defaults->fillcolor.color, QColor(200, 10, 20));
        const CCmnThemedFormBoxGenericLayout* header = SavedLayout(theme, QStringLiteral("CMN-HEADER"));
        QVERIFY(theme.LiveNames().contains(QStringLiteral("CMN-HEADER")));
        QVERIFY(!header->fUnsetBorderstyle);
        QCOMPARE(header->borderstyle, headerBorder);
        QCOMPARE(header->borderstyle.style, 3);
        QCOMPARE(header->borderstyle.roundness, 3);
        QCOMPARE(SavedData(theme, logoData)->text.text, QStringLiteral("Oakridge Kennels"));
        QVERIFY(theme.LiveNames().contains(logoData));
        const CCmnThemedFormBoxGenericLayout* root = SavedLayout(theme, rootLayout);
        QVERIFY(theme.LiveNames().contains(rootLayout));
        QVERIFY(!root->fUnsetBorderstyle);
        QCOMPARE(root->borderstyle, rootBorder);
        QCOMPARE(root->borderstyle.style, 3);
        // The edits went into the file's own theme; the built-in one is as it was.
        QVERIFY(SavedLayout(BioPedigreeDefaultTheme(), QStringLiteral("CMN-DEFAULT"))->fillcolor.color
                != QColor(200, 10, 20));

        CMainWindow window;
        QVERIFY(window.LoadDocument(m_path, 0));
        CBioRegThemedFormInterface* chart = Chart(window);
        const CCmnTheme& reopened = chart->CurrentTheme();
        // After reopening, the chart's current theme must give back each value read from the file
        // above.
        QCOMPARE(SavedLayout(reopened, QStringLiteral("CMN-DEFAULT"))->fillcolor.color, QColor(200, 10, 20));
        QCOMPARE(SavedLayout(reopened, QStringLiteral("CMN-HEADER"))->borderstyle, headerBorder);
        QCOMPARE(SavedData(reopened, logoData)->text.text, QStringLiteral("Oakridge Kennels"));
        QCOMPARE(SavedLayout(reopened, rootLayout)->borderstyle, rootBorder);
        CBioRegPedigree& form = *chart->PedigreeForm();
        // The background box itself must draw with the saved border, not only hold it in the
        // theme.
        QCOMPARE(form.Box(form.RootBoxId())->EffectiveBorderstyle(), rootBorder);
    }

    // A dragged divider is kept for its key and page orientation in the file.
    void dividerSurvivesSaveAndReopen()
    {
        QVector<double> fractions;
        QString key;
        {
            CMainWindow window;
            QVERIFY(window.LoadDocument(m_path, 0));
            CBioRegThemedFormInterface* chart = Chart(window);
            chart->DesignModeCheckBox()->setChecked(true);
            CBioRegPedigree& form = *chart->PedigreeForm();
            const int root = form.RootBoxId();
            // SetSplitForEdit gives the background box's split for editing; it has two parts, set
            // here to 0.4 and 0.6.
            CCmnFormBoxPropSplit* split = form.Box(root)->SetSplitForEdit();
            QCOMPARE(split->fractions.size(), 2);
            split->fractions = {0.4, 0.6};
            fractions = split->fractions;
            // The key joins the form's section key with the page orientation, so a divider set in
            // landscape is stored apart from one set in portrait.
            key = CCmnFormBoxPropSplitMap::FullKey(chart->Settings()->SectionKey(form.BoxNames()),
                                                   chart->Settings()->landscape != 0);
            // The signal is emitted by hand, as a drag of divider 0 on the background box would
            // emit it.
            emit form.SignalDividerMoved(root, 0);
            QVERIFY(window.DocumentWidget()->IsSettingsModified());
            QVERIFY(window.SaveToFile(m_path, true));
        }
        QByteArray section = Sections(m_path).value(CDocumentSettingsBundle::PedigreeSection);
        QDataStream stream(section);
        CCmnThemedFormSettings saved(false, 0.0, 0.0);
        // The pedigree section is read directly, with no window involved, to show the split was
        // written under its key.
        QVERIFY(saved.Load(stream));
        QVERIFY2(saved.sectionSplits.splits.contains(key), qPrintable(key));
        QCOMPARE(saved.sectionSplits.splits.value(key).fractions, fractions);

        CMainWindow window;
        QVERIFY(window.LoadDocument(m_path, 0));
        CBioRegPedigree& form = *Chart(window)->PedigreeForm();
        // The reopened form must use the saved fractions for the background box.
        QCOMPARE(form.Box(form.RootBoxId())->EffectiveSplit().fractions, fractions);
    }

    // The base font is one committed change: the chart is built again once for it,
    // and typing in the face box builds nothing until a face is chosen.
    void baseFontRebuildsOnce()
    {
        CMainWindow window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.LoadDocument(m_path, 0));
        CBioRegThemedFormInterface* chart = Chart(window);
        chart->DesignModeCheckBox()->setChecked(true);
        // Each SignalAllocateScene from the scene widget is counted as one rebuild of the chart.
        QSignalSpy builds(chart->SceneWidget(), &CCmnSceneWidget::SignalAllocateScene);
        CCmnFontCtrl* font = chart->BaseFontCtrl();
        // Choosing size 14 is one committed change, so exactly one rebuild is expected.
        font->SizeCombo()->setCurrentIndex(font->SizeCombo()->findText(QStringLiteral("14")));
        QCOMPARE(builds.count(), 1);
        QVERIFY(window.DocumentWidget()->IsSettingsModified());

        QLineEdit* face = font->FaceCombo()->lineEdit();
        QVERIFY(face);
        face->setFocus();
        face->selectAll();
        // Typing into the editable face box commits no face, so the build count stays at 1.
        QTest::keyClicks(face, QStringLiteral("Free"));
        QCOMPARE(builds.count(), 1);
        const auto* elt = chart->CurrentTheme().EltAs<CCmnThemedFormBoxGenericLayoutElt>("CMN-DEFAULT", nullptr);
        // The defaults' font text holds the chosen 14 and none of the typed "Free".
        QCOMPARE(elt->content.textsize.fontText, QStringLiteral(";14;"));
    }

private:
    // Replaced in each init; resetting the pointer deletes the previous temporary directory.
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

VORLIN_TEST_MAIN(CMainWindowDesignUiTest)
#include "MainWindowDesignUiTest.moc"
