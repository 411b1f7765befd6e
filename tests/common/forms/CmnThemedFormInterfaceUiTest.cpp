// The interface base and the themed form interface with a small form of its own:
// flags, open and close, the side panel and its remembered state, the controls with
// and without a form, ornament switches, design mode, the scene widget's reports and
// the menus of the form's own boxes.
#include "support/VorlinTestUi.h"

#include <QAction>
#include <QGraphicsRectItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QScrollArea>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "common/forms/CmnForm.h"
#include "common/forms/CmnThemedFormBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"
#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnPushButton.h"
#include "common/forms/CmnRegThemedForm.h"
#include "common/forms/CmnThemedFormInterface.h"
#include "common/forms/CmnThemedFormSettings.h"
#include "common/forms/CmnThemedFormStickyState.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnGraphicsScene.h"
#include "common/printing/CmnPrintParams.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnFontComboBox.h"
#include "common/widgets/CmnFontCtrl.h"
#include "common/widgets/CmnSplitter.h"
#include "common/widgets/CmnStackedWidget.h"
#include "common/widgets/CmnToolButton.h"

namespace
{
// A form with a background, both header ornaments and a left footer ornament, but no
// right footer ornament.
CCmnThemedFormBoxNames Names()
{
    // The first field of each triple is the title that the ornament check boxes and commands show.
    // The second and third fields are the layout and data element names that boxMenus reads as
    // layoutElt and dataElt. The right footer ornament is left at its default, so the built form
    // has no such box, and its check box and command stay hidden.
    CCmnThemedFormBoxNames names;
    names.root = {"Background", "BG-LAYOUT", "BG-DATA"};
    names.leftHeaderOrnament = {"Logo", "LH-LAYOUT", "LH-DATA"};
    names.rightHeaderOrnament = {"Badge", "RH-LAYOUT", "RH-DATA"};
    names.leftFooterOrnament = {"Signature", "LF-LAYOUT", "LF-DATA"};
    return names;
}

// Every element of the form, but the one left out.
CCmnTheme Theme(const QString& without = QString())
{
    // Every layout element is added except the one named by without. For example,
    // Theme("LH-LAYOUT") holds six layout elements and all four data elements. Data elements are
    // never left out, so a dialog test that removes a layout element still gets the box's text.
    CCmnTheme theme;
    for (const char* name : {"CMN-DEFAULT", "CMN-HEADER", "CMN-FOOTER", "BG-LAYOUT", "LH-LAYOUT", "RH-LAYOUT",
                             "LF-LAYOUT"})
        if (without != QLatin1String(name))
            theme.AddElt(new CCmnThemedFormBoxGenericLayoutElt(name, CCmnThemedFormBoxGenericLayout()));
    for (const char* name : {"BG-DATA", "LH-DATA", "RH-DATA", "LF-DATA"})
    {
        // Each data element carries its own name in its text, for example "Text of BG-DATA", so
        // each box shows distinct content.
        CCmnThemedFormBoxGenericData data;
        data.text.text = QStringLiteral("Text of %1").arg(QLatin1String(name));
        theme.AddElt(new CCmnThemedFormBoxGenericDataElt(name, data));
    }
    return theme;
}

// Accepts only the "FORM" component and builds a fresh CCmnRegThemedForm on every scene
// population. It counts the builds so tests can tell a rebuild from a change applied in place.
class CTestInterface : public CCmnThemedFormInterface
{
public:
    CTestInterface(const QString& name, QWidget* parent) : CCmnThemedFormInterface(name, parent)
    {
        // The left header ornament starts switched on, so ornament check box 0 is checked and the
        // Logo box exists after Show.
        settings->fShowLeftHeaderOrnament = true;
    }

    // Any other component is refused, which openAndClose checks with "OTHER".
    bool CanOpen(const QString& component) override { return component == QLatin1String("FORM"); }
    // Hands the interface this object's own settings and state, which is why CurrentSettings()
    // compares equal to the settings pointer after Show.
    void CreateForm(const QString&) override { SetCurrentSettingsAndState(settings, state); }
    // The steps run in a fixed order. Names are set before BuildBoxes so that the boxes get their
    // elements. Design mode is set before the theme and data are applied. The form is stored with
    // SetForm only for a screen context, and its layout is updated last.
    void PopulateScene(CCmnSceneWidget* widget, CCmnGraphicsScene*, ECmnSceneContextFlags flags,
                       QGraphicsRectItem* paper) override
    {
        // Counts every population, in any context, so a test compares builds before and after an
        // action to detect a rebuild.
        ++builds;
        // The form takes the scene widget's page rectangle, so openAndClose finds Form()->Rect()
        // equal to PageRect().
        const QRectF page = widget->PageRect();
        QSharedPointer<CCmnThemedForm> form(new CCmnRegThemedForm(
            page.topLeft(), page.size(), QSizeF(widget->PrinterResolutionX(), widget->PrinterResolutionY()), settings,
            state, nullptr));
        form->SetBoxNames(names);
        form->BuildBoxes(CurrentTheme(), DefaultsTheme(), paper);
        // Design mode reaches the form only on screen and only while the interface's design mode
        // is on.
        form->SetDesignMode((flags & CmnSceneContext_Screen) && IsDesignMode());
        form->ApplyTheme(QString(), CurrentTheme(), DefaultsTheme(), &AutoParams(), QVariant());
        form->ApplyBoxData();
        form->RefreshBoxData(0);
        // Only a screen build replaces the form returned by Form(); a build for any other context
        // leaves it as it was.
        if (flags & CmnSceneContext_Screen)
            SetForm(form);
        form->UpdateLayout();
    }
    using CCmnThemedFormInterface::SetHasData;

    // Every build shares this object with the form, so tests read its fields directly after a
    // switch, for example fShowRightHeaderOrnament.
    QSharedPointer<CCmnThemedFormSettings> settings = QSharedPointer<CCmnThemedFormSettings>::create(true, 0.3, 0.1);
    QSharedPointer<CCmnThemedFormStickyState> state = QSharedPointer<CCmnThemedFormStickyState>::create();
    // A per-interface copy that tests change before Show, so that the first build already uses the
    // altered names or section flags.
    CCmnThemedFormBoxNames names = Names();
    int builds = 0;
};

// Hosts one interface in a shown 1000 by 700 window, with a theme collection whose current theme
// is the full Theme(). Each test builds its own host, and the host is torn down at scope end,
// which is when sidePanel expects its state to be saved.
struct SHost
{
    QWidget window;
    QSharedPointer<CTestInterface> iface;

    // The default name is the QSettings group that sidePanel looks for, as in
    // "testinterface/splitterstate". An empty name is used there to show that nothing is kept.
    explicit SHost(const QString& name = QStringLiteral("testinterface"))
    {
        // The widgets are created before MainWidget() is placed in the window's layout.
        iface.reset(new CTestInterface(name, &window));
        iface->CreateWidgets();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(iface->MainWidget());
        window.resize(1000, 700);
        window.show();
        // Each host gets its own themes object, so edits made in one test never reach another
        // test's host.
        auto themes = QSharedPointer<CCmnThemes>::create();
        themes->SetCurrent(Theme());
        iface->SetThemes(themes);
    }

    // Data is switched on first, because openAndClose shows that an open without data builds
    // nothing even when the interface is active and enabled. Open must then accept "FORM", and a
    // form must exist once the interface is enabled.
    void Show()
    {
        iface->SetHasData(true);
        iface->SetActive(true);
        QVERIFY(iface->Open(QStringLiteral("FORM"), QStringLiteral("Chart")));
        iface->SetEnabled(true);
        QVERIFY(iface->Form());
    }
};

// A dialog larger than the small test screen is checked for the rest: shown, exposed,
// its controls visible and drawn.
#define VORLIN_VERIFY_SEEN_OR_LARGER(window, ...)                                                                 \
    do                                                                                                            \
    {                                                                                                             \
        QStringList reasons_ = TestUnseenReasons(window, QList<QWidget*>{__VA_ARGS__});                           \
        reasons_ = reasons_.filter(QRegularExpression(QStringLiteral("^(?!.*is not inside the screen)")));        \
        QVERIFY2(reasons_.isEmpty(), qPrintable(reasons_.join(QStringLiteral("; "))));                          \
    } while (false)

// Indexes the box id arrays that boxMenus and commandsRunTheirDialogs build in the order root,
// left header ornament, left footer ornament. The two orders must stay the same.
enum EMenuBox
{
    MenuBox_Root,
    MenuBox_LeftHeaderOrnament,
    MenuBox_LeftFooterOrnament,
};

// The entries of the menu that a right-click on the box opens, read as the user sees
// them (the menu is dismissed).
QStringList BoxMenuEntries(CCmnThemedForm& form, int boxId)
{
    // Choosing an empty entry dismisses the menu, while the pick still records how often a menu
    // was shown and its entries.
    CTestMenuPick pick;
    pick.Choose(QString());
    // A real scene context-menu event with a screen position, which the interface needs to know
    // where to pop the menu up.
    QGraphicsSceneContextMenuEvent request(QEvent::GraphicsSceneContextMenu);
    request.setScreenPos(QPoint(100, 100));
    CCmnFormBoxEvent event;
    event.kind = CCmnFormBoxEvent::Kind_ContextMenu;
    event.boxId = boxId;
    event.pContextMenuEvent = &request;
    // Emitted as the form itself would, so the interface's own box-event handling opens the menu.
    emit form.SignalBoxEvent(&event);
    // A missing or repeated menu yields a single "no menu" entry, so a failing QCOMPARE prints
    // something readable instead of an empty list.
    if (pick.shown != 1)
        return {QStringLiteral("no menu")};
    return pick.entries;
}
} // namespace

class CmnThemedFormInterfaceUiTest : public QObject
{
    Q_OBJECT

private slots:
    // Clears the remembered settings before every test function, so that, for example, the hidden
    // side panel stored by sidePanel never reaches a later host.
    void init() { QSettings().clear(); }

    void interfaceBase()
    {
        // The plain base has no widgets and opens nothing, so every query returns its empty
        // default.
        CCmnInterface base(QStringLiteral("base"));
        QVERIFY(!base.IsActive());
        QVERIFY(!base.IsEnabled());
        QVERIFY(base.Component().isEmpty());
        QVERIFY(base.Caption().isEmpty());
        QVERIFY(!base.MainWidget());
        QVERIFY(base.ToolBarItems().isEmpty());
        QVERIFY(base.MenuItems().isEmpty());
        QVERIFY(!base.CanOpen(QStringLiteral("PEDIGREE")));
        QVERIFY(!base.Open(QStringLiteral("PEDIGREE"), QStringLiteral("Pedigree")));
        // A refused open leaves the caption empty; compare openAndClose, where a successful open
        // keeps its caption even after Close.
        QVERIFY(base.Caption().isEmpty());
    }

    void openAndClose()
    {
        SHost host;
        // A refused component leaves Component() empty, so the interface reports nothing open.
        QVERIFY(!host.iface->Open(QStringLiteral("OTHER"), QStringLiteral("Other")));
        QVERIFY(host.iface->Component().isEmpty());
        // Without data nothing is built.
        host.iface->SetActive(true);
        QVERIFY(host.iface->Open(QStringLiteral("FORM"), QStringLiteral("Chart")));
        host.iface->SetEnabled(true);
        // No build happened, because SetHasData was not yet called, even though the interface is
        // active, opened and enabled.
        QCOMPARE(host.iface->builds, 0);
        QVERIFY(!host.iface->Form());
        host.Show();
        QCOMPARE(host.iface->CurrentSettings(), host.iface->settings);
        QCOMPARE(host.iface->Form()->Rect(), host.iface->SceneWidget()->PageRect());

        // Close drops the form, the settings and the component, but it keeps the caption "Chart".
        // It also shows the empty page again in the page stack.
        host.iface->Close();
        QVERIFY(!host.iface->Form());
        QVERIFY(!host.iface->CurrentSettings());
        QVERIFY(host.iface->Component().isEmpty());
        QCOMPARE(host.iface->Caption(), QStringLiteral("Chart"));
        QCOMPARE(host.iface->PageStack()->currentWidget(), static_cast<QWidget*>(host.iface->EmptyPage()));
    }

    void controlsFollowTheForm()
    {
        SHost host;
        CTestInterface& iface = *host.iface;
        // Without a form: Point and Pan shown but disabled, the rest hidden.
        QVERIFY(iface.PointButton()->isVisibleTo(&host.window));
        QVERIFY(!iface.PointButton()->isEnabled());
        QVERIFY(!iface.PanButton()->isEnabled());
        QVERIFY(iface.PointButton()->isChecked());
        QVERIFY(!iface.DesignModeCheckBox()->isVisibleTo(&host.window));
        // Check boxes 0 to 3 stand for the left header, right header, left footer and right footer
        // ornaments, which matches the titles Logo, Badge and Signature read below.
        for (int i = 0; i < 4; ++i)
            QVERIFY(!iface.OrnamentCheckBox(i)->isVisibleTo(&host.window));

        host.Show();
        QVERIFY(iface.PointButton()->isEnabled());
        QVERIFY(iface.DesignModeCheckBox()->isVisibleTo(&host.window));
        const QStringList texts{"Logo", "Badge", "Signature"};
        for (int i = 0; i < 3; ++i)
        {
            QVERIFY(iface.OrnamentCheckBox(i)->isVisibleTo(&host.window));
            // Each check box's text is the title from Names(), in the same order as the indexes.
            QCOMPARE(iface.OrnamentCheckBox(i)->text(), texts[i]);
        }
        QCOMPARE(iface.OrnamentCheckBox(0)->toolTip(), QStringLiteral("Hide or show the Logo Box"));
        // Box 0 is checked because the constructor switched on the left header ornament; box 1 is
        // unchecked because the right header setting starts off.
        QVERIFY(iface.OrnamentCheckBox(0)->isChecked());
        QVERIFY(!iface.OrnamentCheckBox(1)->isChecked());
        // No right footer ornament in this form.
        QVERIFY(!iface.OrnamentCheckBox(3)->isVisibleTo(&host.window));
    }

    void ornamentSwitches()
    {
        SHost host;
        host.Show();
        CTestInterface& iface = *host.iface;
        QSignalSpy modified(&iface, &CCmnThemedFormInterface::SettingsModified);
        const int builds = iface.builds;
        // One click stores the setting, reports it once and rebuilds once. The rebuilt form then
        // has a right header box with a positive id.
        iface.OrnamentCheckBox(1)->setChecked(true);
        QVERIFY(iface.settings->fShowRightHeaderOrnament);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(iface.builds, builds + 1);
        QVERIFY(iface.Form()->RightHeaderOrnamentBoxId() > 0);
        // A state equal to the setting, or an ornament the form lacks: nothing.
        iface.Slot_stateChanged_CheckBox_Settings_HasRightHeaderOrnament(2);
        iface.Slot_stateChanged_CheckBox_Settings_HasRightFooterOrnament(2);
        QCOMPARE(modified.count(), 1);
        QVERIFY(!iface.settings->fShowRightFooterOrnament);
        QCOMPARE(iface.builds, builds + 1);
    }

    void designAndMouseModes()
    {
        SHost host;
        host.Show();
        CTestInterface& iface = *host.iface;
        QSignalSpy modified(&iface, &CCmnThemedFormInterface::SettingsModified);
        // Dividers exist only in design mode: none now, and some after the switch below.
        QVERIFY(iface.Form()->Dividers().isEmpty());
        iface.DesignModeCheckBox()->setChecked(true);
        QVERIFY(iface.IsDesignMode());
        QVERIFY(iface.Form()->DesignMode());
        // Design mode is a view state: nothing to save.
        QCOMPARE(modified.count(), 0);

        QVERIFY(!iface.Form()->Dividers().isEmpty());
        // A dragged divider is stored in the settings (without a rebuild).
        const int builds = iface.builds;
        // Emitted as the form does when a divider is dragged, here with position 0 for the first
        // divider. The settings change is reported without a rebuild.
        emit iface.Form()->SignalDividerMoved(iface.Form()->Dividers().first().boxId, 0);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(iface.builds, builds);

        iface.PanButton()->click();
        QVERIFY(iface.Form()->ClicksDisabled());
        // A theme change that needs no rebuild is applied in place and still reported.
        QVERIFY(!iface.ApplyThemeElement(QStringLiteral("BG-LAYOUT"), QVariant()));
        QCOMPARE(modified.count(), 2);
        QCOMPARE(iface.builds, builds);
        // Leaving design mode keeps the pan mouse mode, so clicks stay disabled and Pan stays
        // checked.
        iface.DesignModeCheckBox()->setChecked(false);
        QVERIFY(!iface.Form()->DesignMode());
        QVERIFY(iface.Form()->ClicksDisabled());
        QVERIFY(iface.PanButton()->isChecked());
        // The slot called with false does not switch back to point mode; only a real click on
        // Point enables clicks again.
        iface.Slot_clicked_MouseMode_Point(false);
        QVERIFY(iface.Form()->ClicksDisabled());
        iface.PointButton()->click();
        QVERIFY(!iface.Form()->ClicksDisabled());
    }

    void baseFont()
    {
        SHost host;
        host.Show();
        CTestInterface& iface = *host.iface;
        CCmnFontCtrl* font = iface.BaseFontCtrl();
        // The size box is hidden until design mode is on.
        QVERIFY(!font->SizeCombo()->isVisibleTo(&host.window));
        iface.DesignModeCheckBox()->setChecked(true);
        QVERIFY(font->SizeCombo()->isVisibleTo(&host.window));
        QVERIFY(font->SizeCombo()->isEnabled());
        QCOMPARE(font->SizeCombo()->currentText(), QStringLiteral("11"));
        // The form's font names no style: none is shown, and none is written below.
        QCOMPARE(font->StyleCombo()->currentText(), QStringLiteral("Default"));
        host.window.resize(760, 560);
        // The smaller window is a check that the face, size and style boxes are still shown and
        // drawn when space is tight.
        VORLIN_VERIFY_SEEN(&host.window, font->FaceCombo(), font->SizeCombo(), font->StyleCombo());

        QSignalSpy modified(&iface, &CCmnThemedFormInterface::SettingsModified);
        // Picks 14 from the list, which must hold it. The CMN-DEFAULT element then gets the size
        // text ";14;" and a face text with nothing after its second ';'.
        const int index = font->SizeCombo()->findText(QStringLiteral("14"));
        QVERIFY(index >= 0);
        font->SizeCombo()->setCurrentIndex(index);
        QCOMPARE(modified.count(), 1);
        const auto* elt = dynamic_cast<const CCmnThemedFormBoxGenericLayoutElt*>(
            iface.CurrentTheme().Elt(QStringLiteral("CMN-DEFAULT"), nullptr));
        QVERIFY(elt);
        QVERIFY(!elt->content.fUnsetTextsize);
        QCOMPARE(elt->content.textsize.fontText, QStringLiteral(";14;"));
        QVERIFY(!elt->content.fUnsetTextface);
        QCOMPARE(elt->content.textface.fontText.section(QLatin1Char(';'), 2), QString());
        QCOMPARE(font->SizeCombo()->currentText(), QStringLiteral("14"));
        QCOMPARE(font->StyleCombo()->currentText(), QStringLiteral("Default"));
    }

    // A size typed into the base font's size box, then Return: applied as the box
    // windows read a size (one not listed too), or refused naming the box, the text
    // kept and nothing applied.
    void baseFontTypedSize_data()
    {
        // Each row gives the typed text, the exact refusal message, which is empty when the text
        // is accepted, and the size expected after acceptance.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("size");
        const QString notWhole = QStringLiteral("Please enter a whole number in the 'Font size' box");
        const QString tooLarge = QStringLiteral("Maximum value 999 expected in the 'Font size' box");
        // "1,000" is refused as too large rather than as not a whole number, while "1,0,0" and
        // "1.000" are refused as not whole. The twenty-digit row is refused as too large, not as
        // malformed. 0 falls under the minimum of 1, and an empty box is refused as empty. The
        // non-ASCII digit row is accepted with size 3.
        const struct
        {
            const char* typed;
            QString refusal;
            int size;
        } rows[] = {
            {"2,5", notWhole, 0},
            {"5,", notWhole, 0},
            {",5", notWhole, 0},
            {"1,000", tooLarge, 0},
            {"1,0,0", notWhole, 0},
            {"10.0", notWhole, 0},
            {"1.000", notWhole, 0},
            {"1e3", notWhole, 0},
            {"0x10", notWhole, 0},
            {"\u0663", QString(), 3},
            {"12345678901234567890", tooLarge, 0},
            {"nan", notWhole, 0},
            {"", QStringLiteral("A value is required in the 'Font size' box"), 0},
            {"0", QStringLiteral("Minimum value 1 expected in the 'Font size' box"), 0},
            {"23", QString(), 23},
            {"14", QString(), 14},
        };
        for (const auto& row : rows)
            QTest::newRow(row.typed) << QString::fromUtf8(row.typed) << row.refusal << row.size;
    }

    void baseFontTypedSize()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(int, size);
        SHost host;
        host.Show();
        CTestInterface& iface = *host.iface;
        iface.DesignModeCheckBox()->setChecked(true);
        // Waiting for the window to become active lets the key clicks below reach the line edit.
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        QComboBox* box = iface.BaseFontCtrl()->SizeCombo();
        QLineEdit* edit = box->lineEdit();
        QVERIFY(edit);
        // Reads the stored size text, or an empty string while the size is unset, so that before
        // may be empty.
        const auto textSize = [&iface]() {
            const auto* elt = dynamic_cast<const CCmnThemedFormBoxGenericLayoutElt*>(
                iface.CurrentTheme().Elt(QStringLiteral("CMN-DEFAULT"), nullptr));
            return elt && !elt->content.fUnsetTextsize ? elt->content.textsize.fontText : QString();
        };
        const QString before = textSize();

        // Records every message box shown during the typing and answers it, so a refusal shows up
        // as exactly one recorded text.
        CTestMessageBoxAnswerer answerer;
        QSignalSpy modified(&iface, &CCmnThemedFormInterface::SettingsModified);
        edit->setFocus();
        // Select all, then Delete, clears the current size, so the typed text stands alone when
        // Return is pressed.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TestTypeText(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        if (refusal.isEmpty())
        {
            QCOMPARE(answerer.shown.size(), 0);
            QCOMPARE(textSize(), QStringLiteral(";%1;").arg(size));
            // Acceptance must report at least once; the exact count is not fixed.
            QVERIFY(modified.count() >= 1);
            // The box shows the size applied, listed or not.
            QCOMPARE(iface.BaseFontCtrl()->SizeCombo()->currentText(), QString::number(size));
            return;
        }
        // A refusal shows one message and leaves the theme unchanged with no report. The typed
        // text stays in the box, selected, ready for correction.
        QCOMPARE(answerer.shown.size(), 1);
        QCOMPARE(answerer.shown.first().shownText, refusal);
        QCOMPARE(textSize(), before);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(box->currentText(), typed);
        // The keyboard is the box's: its line edit's, or the drop-down's that holds it.
    QVERIFY(QApplication::focusWidget() == edit || QApplication::focusWidget() == edit->focusProxy());
        QCOMPARE(edit->selectedText(), typed);
    }

    void sceneWidgetReports()
    {
        SHost host;
        CTestInterface& iface = *host.iface;
        QSignalSpy modified(&iface, &CCmnThemedFormInterface::SettingsModified);
        // Without a form an orientation switch is not stored; a printer change is.
        iface.SceneWidget()->m_nOrientation = 0;
        emit iface.SceneWidget()->SignalOrientationChanged();
        QCOMPARE(iface.settings->landscape, 0);
        QCOMPARE(modified.count(), 0);
        // A printer change is stored and reported even without a form, and PrintParams() then
        // returns the new printer name.
        iface.SceneWidget()->m_printParams.printerName = QStringLiteral("Office");
        emit iface.SceneWidget()->SignalPrintParamsChanged();
        QCOMPARE(modified.count(), 1);
        QCOMPARE(iface.PrintParams()->printerName, QStringLiteral("Office"));

        host.Show();
        // With a form, a switch from landscape 1 to orientation 0 is written to the settings and
        // is the second report.
        iface.settings->landscape = 1;
        iface.SceneWidget()->m_nOrientation = 0;
        emit iface.SceneWidget()->SignalOrientationChanged();
        QCOMPARE(iface.settings->landscape, 0);
        QCOMPARE(modified.count(), 2);
    }

    // A section's command is offered on its ornaments only where the form uses the
    // section, the background's only where the form names both its elements.
    void boxMenus_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("headerUsed");
        QTest::addColumn<bool>("footerUsed");
        QTest::addColumn<QString>("rootLayout");
        QTest::addColumn<QString>("rootData");
        QTest::addColumn<QStringList>("entries");
        // The tail every named menu ends with is a separator, "Background Settings..." and "Chart
        // Defaults". An ornament's menu puts its own command first, then its section's command,
        // and the latter only when the section is used.
        const QString layout = QStringLiteral("BG-LAYOUT");
        const QString data = QStringLiteral("BG-DATA");
        const QString defaults = QStringLiteral("Chart Defaults");
        const QStringList tail{QStringLiteral("-"), QStringLiteral("Background Settings..."), defaults};
        const QString logo = QStringLiteral("Logo Settings...");
        const QString signature = QStringLiteral("Signature Settings...");
        const QString header = QStringLiteral("Header Settings...");
        const QString footer = QStringLiteral("Footer Settings...");
        QTest::newRow("header ornament, header used")
            << int(MenuBox_LeftHeaderOrnament) << true << false << layout << data << QStringList{logo, header} + tail;
        QTest::newRow("header ornament, only the footer used")
            << int(MenuBox_LeftHeaderOrnament) << false << true << layout << data << QStringList{logo} + tail;
        QTest::newRow("footer ornament, footer used") << int(MenuBox_LeftFooterOrnament) << false << true << layout
                                                      << data << QStringList{signature, footer} + tail;
        QTest::newRow("footer ornament, only the header used")
            << int(MenuBox_LeftFooterOrnament) << true << false << layout << data << QStringList{signature} + tail;
        // The root's own menu drops the tail's separator. Without both element names, only "Chart
        // Defaults" is left.
        QTest::newRow("root, named") << int(MenuBox_Root) << true << true << layout << data << QStringList(tail.mid(1));
        QTest::newRow("root, no names") << int(MenuBox_Root) << true << true << QString() << QString()
                                        << QStringList{defaults};
        QTest::newRow("root, no data element")
            << int(MenuBox_Root) << true << true << layout << QString() << QStringList{defaults};
    }
    void boxMenus()
    {
        QFETCH(int, box);
        QFETCH(bool, headerUsed);
        QFETCH(bool, footerUsed);
        QFETCH(QString, rootLayout);
        QFETCH(QString, rootData);
        QFETCH(QStringList, entries);
        SHost host;
        CTestInterface& iface = *host.iface;
        // The left footer ornament is switched on, so the footer ornament rows have a box to
        // right-click.
        iface.settings->fShowLeftFooterOrnament = true;
        // Names are changed before Show, so the one build already uses these section flags and
        // root elements.
        iface.names.fHeaderSectionUsed = headerUsed;
        iface.names.fFooterSectionUsed = footerUsed;
        iface.names.root.layoutElt = rootLayout;
        iface.names.root.dataElt = rootData;
        host.Show();
        CCmnThemedForm& form = *iface.Form();
        const int boxIds[] = {form.RootBoxId(), form.LeftHeaderOrnamentBoxId(), form.LeftFooterOrnamentBoxId()};
        // A positive id means the form has this box; the menu read below comes from the
        // interface's handling of that id.
        QVERIFY(boxIds[box] > 0);
        QCOMPARE(BoxMenuEntries(form, boxIds[box]), entries);
    }


    // In design mode the side panel offers the box commands in their order, each
    // only where the form has that box; they follow the ornament switches.
    void designButtons()
    {
        SHost host;
        CTestInterface& iface = *host.iface;
        iface.names.fHeaderSectionUsed = true;
        iface.names.fFooterSectionUsed = true;
        host.Show();
        using I = CCmnThemedFormInterface;
        // Outside design mode no command button is shown, whatever boxes the form has.
        for (int i = 0; i < I::BoxCommandCount; ++i)
            QVERIFY(!iface.BoxCommandButton(i)->isVisibleTo(&host.window));
        iface.DesignModeCheckBox()->setChecked(true);
        // Lists the visible command buttons from top to bottom by their position in the window. A
        // "~" is inserted before the text of any disabled button, so order and enabled state are
        // compared together, for example "~", "Logo Settings".
        auto shown = [&] {
            QStringList texts;
            QList<CCmnPushButton*> buttons;
            for (int i = 0; i < I::BoxCommandCount; ++i)
                if (iface.BoxCommandButton(i)->isVisibleTo(&host.window))
                    buttons << iface.BoxCommandButton(i);
            std::sort(buttons.begin(), buttons.end(), [&](CCmnPushButton* a, CCmnPushButton* b) {
                return a->mapTo(&host.window, QPoint()).y() < b->mapTo(&host.window, QPoint()).y();
            });
            for (CCmnPushButton* button : buttons)
            {
                if (!button->isEnabled())
                    texts << QStringLiteral("~");
                texts << button->text();
            }
            return texts;
        };
        // Only the left header ornament is switched on: no footer row, no footer button.
        QCOMPARE(shown(), (QStringList{"Chart Defaults", "Background Settings", "Header Settings", "Logo Settings"}));
        QCOMPARE(iface.BoxCommandButton(I::BoxCommand_Root)->toolTip(), QStringLiteral("Customize the background"));
        // Switched on in the order Signature, then Badge, yet the buttons still come in their
        // fixed order.
        iface.OrnamentCheckBox(2)->setChecked(true);
        iface.OrnamentCheckBox(1)->setChecked(true);
        QCOMPARE(shown(), (QStringList{"Chart Defaults", "Background Settings", "Header Settings", "Logo Settings",
                                       "Badge Settings", "Footer Settings", "Signature Settings"}));
        // Both header ornaments off: the form still has its header section, but no row.
        iface.OrnamentCheckBox(0)->setChecked(false);
        iface.OrnamentCheckBox(1)->setChecked(false);
        QCOMPARE(shown(), (QStringList{"Chart Defaults", "Background Settings", "Footer Settings",
                                       "Signature Settings"}));
        // At this smaller size the first and the last command buttons must still be shown and
        // drawn.
        host.window.resize(780, 560);
        VORLIN_VERIFY_SEEN(&host.window, iface.BoxCommandButton(I::BoxCommand_FormDefaults),
                           iface.BoxCommandButton(I::BoxCommand_LeftFooterOrnament));
        // Leaving design mode hides every command button again.
        iface.DesignModeCheckBox()->setChecked(false);
        QCOMPARE(shown(), QStringList());
    }

    // Each command runs its dialog on a copy of the theme: Cancel changes nothing and
    // reports nothing; OK stores the copy, shows the change in the form without a
    // rebuild and reports it once. The built-in theme is never changed.
    void commandsRunTheirDialogs_data()
    {
        // Each row names the command, the class of the dialog it must open, its title, the theme
        // element it edits, and the box whose effective fill must show the edit.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("box");
        using I = CCmnThemedFormInterface;
        QTest::newRow("defaults") << int(I::BoxCommand_FormDefaults) << "CCmnThemedFormDefaultBoxPropertiesDialog"
                                  << "Chart Defaults" << "CMN-DEFAULT" << int(MenuBox_Root);
        QTest::newRow("background") << int(I::BoxCommand_Root) << "CCmnThemedFormRootBoxPropertiesDialog"
                                    << "Background Settings" << "BG-LAYOUT" << int(MenuBox_Root);
        QTest::newRow("header") << int(I::BoxCommand_Header) << "CCmnThemedFormHeaderBoxPropertiesDialog"
                                << "Header Settings" << "CMN-HEADER" << int(MenuBox_LeftHeaderOrnament);
        QTest::newRow("footer") << int(I::BoxCommand_Footer) << "CCmnThemedFormFooterBoxPropertiesDialog"
                                << "Footer Settings" << "CMN-FOOTER" << int(MenuBox_LeftFooterOrnament);
        QTest::newRow("logo") << int(I::BoxCommand_LeftHeaderOrnament)
                              << "CCmnThemedFormHeaderOrnamentBoxPropertiesDialog" << "Logo Settings" << "LH-LAYOUT"
                              << int(MenuBox_LeftHeaderOrnament);
        QTest::newRow("signature") << int(I::BoxCommand_LeftFooterOrnament)
                                   << "CCmnThemedFormFooterOrnamentBoxPropertiesDialog" << "Signature Settings"
                                   << "LF-LAYOUT" << int(MenuBox_LeftFooterOrnament);
    }
    void commandsRunTheirDialogs()
    {
        QFETCH(int, command);
        QFETCH(QString, dialogClass);
        QFETCH(QString, title);
        QFETCH(QString, element);
        QFETCH(int, box);
        SHost host;
        CTestInterface& iface = *host.iface;
        // Both sections are used and the left footer ornament is on, so every command in the rows
        // has a box to edit.
        iface.names.fHeaderSectionUsed = true;
        iface.names.fFooterSectionUsed = true;
        iface.settings->fShowLeftFooterOrnament = true;
        // The built-in theme holds every element, while the document's theme lacks the edited one.
        // The dialog therefore has to start from the built-in element without changing it.
        const CCmnTheme builtIn = Theme();
        iface.SetDefaultsTheme(builtIn);
        // The document's theme lacks the element: the built-in one supplies it.
        iface.Themes()->SetCurrent(Theme(element));
        host.Show();
        QSignalSpy modified(&iface, &CCmnThemedFormInterface::SettingsModified);
        const int builds = iface.builds;
        // A copy of the whole collection, compared after Cancel to show that nothing changed.
        const CCmnThemes before = *iface.Themes();

        CTestDialogDriver driver;
        QString shownTitle;
        // Finds the properties panel: on the layout tab, which is made current, for a tab dialog,
        // or the single page, scrolled to the fill colour row, otherwise. Any dialog without a
        // fill colour control is rejected.
        auto edit = [&](QDialog& dialog, bool fAccept) {
            shownTitle = dialog.windowTitle();
            auto* frame = dynamic_cast<CCmnThemedFormBoxPropertiesDialogOrTabMixin*>(&dialog);
            CCmnFormBoxPropertiesPanel* panel = nullptr;
            if (auto* tabs = dynamic_cast<CCmnThemedFormBoxPropertiesTabDialog*>(&dialog))
            {
                panel = tabs->m_layoutTab->Panel();
                tabs->SetCurrentTab(tabs->m_layoutTab);
            }
            else if (auto* page = dynamic_cast<CCmnThemedFormBoxPropertiesDialog*>(&dialog))
            {
                panel = page->Panel();
                // The user scrolls to the row where the screen is too small for all of them.
                if (panel->FillcolorCtrl())
                    page->ScrollArea()->ensureWidgetVisible(panel->FillcolorCtrl()->ColorButton());
            }
            if (!frame || !panel || !panel->FillcolorCtrl())
                return CTestDialogDriver::Reject(dialog);
            // The check is wrapped in a lambda, because QVERIFY returns from its function when it
            // fails, which this value-returning lambda could not do.
            [&] { VORLIN_VERIFY_SEEN_OR_LARGER(&dialog, panel->FillcolorCtrl()->ColorButton()); }();
            panel->FillcolorCtrl()->AutomaticButton()->click();
            panel->FillcolorCtrl()->ColorButton()->SetColor(Qt::red);
            return fAccept ? CTestDialogDriver::Accept(dialog) : CTestDialogDriver::Reject(dialog);
        };
        // The first pass cancels: exactly one dialog of the expected class with the expected
        // title, the themes unchanged, and no report.
        driver.Then([&](QDialog& dialog) { return edit(dialog, false); });
        iface.BoxCommandAction(command)->trigger();
        QCOMPARE(driver.dialogClasses, QStringList{dialogClass});
        QCOMPARE(shownTitle, title);
        QVERIFY(*iface.Themes() == before);
        QCOMPARE(modified.count(), 0);

        // The second pass accepts. It must show no unexpected dialog, report once and not rebuild.
        driver.Then([&](QDialog& dialog) { return edit(dialog, true); });
        iface.BoxCommandAction(command)->trigger();
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(iface.builds, builds);
        // The red fill lands in the collection's own theme, while the built-in element still has
        // its fill unset.
        const auto* elt = dynamic_cast<const CCmnThemedFormBoxGenericLayoutElt*>(
            iface.Themes()->ownTheme.Elt(element, nullptr));
        QVERIFY(elt);
        QVERIFY(!elt->content.fUnsetFillcolor);
        QCOMPARE(elt->content.fillcolor.color, QColor(Qt::red));
        QVERIFY(dynamic_cast<const CCmnThemedFormBoxGenericLayoutElt*>(builtIn.Elt(element, nullptr))
                    ->content.fUnsetFillcolor);
        CCmnThemedForm& form = *iface.Form();
        const int boxIds[] = {form.RootBoxId(), form.LeftHeaderOrnamentBoxId(), form.LeftFooterOrnamentBoxId()};
        // The matching box in the form already shows red, so the edit was applied without a
        // rebuild.
        QCOMPARE(form.Box(boxIds[box])->EffectiveFillcolor().color, QColor(Qt::red));
    }

    // A command chosen in a box menu opens its dialog where the menu was opened; a
    // plain click on an ornament opens the ornament's dialog at once.
    void dialogsOpenWhereAsked()
    {
        SHost host;
        CTestInterface& iface = *host.iface;
        host.Show();
        CCmnThemedForm& form = *iface.Form();
        // Both the menu request and the later click carry this screen point.
        const QPoint at(420, 310);
        CTestDialogDriver driver;
        QPoint centre;
        // Records where the dialog was placed and then cancels it.
        driver.Then([&](QDialog& dialog) {
            centre = dialog.frameGeometry().center();
            return CTestDialogDriver::Reject(dialog);
        });
        CTestMenuPick pick;
        // "Chart Defaults" is picked from the root box's menu, which must open the defaults
        // dialog.
        pick.Choose(QStringLiteral("Chart Defaults"));
        QGraphicsSceneContextMenuEvent request(QEvent::GraphicsSceneContextMenu);
        request.setScreenPos(at);
        CCmnFormBoxEvent event;
        event.kind = CCmnFormBoxEvent::Kind_ContextMenu;
        event.boxId = form.RootBoxId();
        event.pContextMenuEvent = &request;
        emit form.SignalBoxEvent(&event);
        QCOMPARE(driver.dialogClasses, QStringList{"CCmnThemedFormDefaultBoxPropertiesDialog"});
        // The dialog's frame is centred within 10 pixels, measured as a Manhattan distance, of the
        // point where the menu was opened. A failure prints the centre found.
        QVERIFY2((centre - at).manhattanLength() < 10, qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));

        // A left press on the header ornament opens its own dialog at once, as the second dialog
        // recorded.
        driver.Then([&](QDialog& dialog) { return CTestDialogDriver::Reject(dialog); });
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setScreenPos(at);
        CCmnFormBoxEvent click;
        click.kind = CCmnFormBoxEvent::Kind_MousePress;
        click.boxId = form.LeftHeaderOrnamentBoxId();
        click.pMouseEvent = &press;
        emit form.SignalBoxEvent(&click);
        QCOMPARE(driver.dialogClasses.value(1), QStringLiteral("CCmnThemedFormHeaderOrnamentBoxPropertiesDialog"));
        // Another button does not open it.
        press.setButton(Qt::RightButton);
        emit form.SignalBoxEvent(&click);
        QCOMPARE(driver.dialogClasses.size(), 2);
        QCOMPARE(driver.unexpected, 0);
    }

    // A collection naming a current theme it does not hold shows its own theme, and an
    // edit is kept there rather than dropped.
    void editKeptWhenTheCurrentThemeIsMissing()
    {
        SHost host;
        CTestInterface& iface = *host.iface;
        // The collection names a current theme that it does not hold.
        iface.Themes()->currentName = QStringLiteral("Gone");
        host.Show();
        CTestDialogDriver driver;
        driver.Then([&](QDialog& dialog) {
            // The defaults command opens the single-page dialog, so the cast reaches its panel and
            // sets the text colour to blue.
            auto& page = static_cast<CCmnThemedFormBoxPropertiesDialog&>(dialog);
            page.Panel()->TextcolorCtrl()->AutomaticButton()->click();
            page.Panel()->TextcolorCtrl()->ColorButton()->SetColor(Qt::blue);
            return CTestDialogDriver::Accept(dialog);
        });
        // The command returns true on acceptance. The stored blue text colour and the identity
        // check show that the edit went into the collection's own theme.
        QVERIFY(iface.EditFormDefaults(QPoint(-1, -1)));
        const auto* elt = dynamic_cast<const CCmnThemedFormBoxGenericLayoutElt*>(
            iface.CurrentTheme().Elt(QStringLiteral("CMN-DEFAULT"), nullptr));
        QVERIFY(elt);
        QCOMPARE(elt->content.textcolor.color, QColor(Qt::blue));
        QVERIFY(&iface.CurrentTheme() == &iface.Themes()->ownTheme);
    }

    // Without the box in the form a command shows nothing and says so.
    void commandsNeedTheirBox()
    {
        SHost host;
        CTestInterface& iface = *host.iface;
        CTestDialogDriver driver;
        // Before Show there is no form, so even the defaults command shows nothing.
        QVERIFY(!iface.EditFormDefaults(QPoint()));
        host.Show();
        // Names() leaves the section flags at their defaults and gives no right footer ornament,
        // so these commands find no box.
        QVERIFY(!iface.EditHeader(QPoint()));
        QVERIFY(!iface.EditFooter(QPoint()));
        QVERIFY(!iface.EditRightFooterOrnament(QPoint()));
        // The root name is cleared and the scene rebuilt, so the background command then finds no
        // box either.
        iface.names.root = CCmnThemedFormBoxName();
        iface.RefreshSceneWidget(true);
        QVERIFY(!iface.EditRootBox(QPoint()));
        // No dialog appeared during any of these calls.
        QCOMPARE(driver.unexpected, 0);
    }

    void sidePanel()
    {
        {
            SHost host;
            CTestInterface& iface = *host.iface;
            // Tool-button row first, then the printer and paper grid, then check boxes.
            auto* box = qobject_cast<QVBoxLayout*>(iface.SidePanel()->layout());
            QVERIFY(box);
            QVERIFY(box->itemAt(0)->layout());
            QVERIFY(qobject_cast<QGridLayout*>(box->itemAt(2)->layout()));
            QCOMPARE(qobject_cast<QLabel*>(box->itemAt(1)->widget())->text(), QStringLiteral(" "));
            QCOMPARE(box->stretch(box->count() - 1), 1);

            // The action's text names what it will do, so it flips between Hide and Show.
            QAction* toggle = iface.SidePanelToggleAction();
            QCOMPARE(toggle->text(), QStringLiteral("Hide Side Panel"));
            toggle->trigger();
            QVERIFY(!iface.IsSidePanelVisible());
            QCOMPARE(toggle->text(), QStringLiteral("Show Side Panel"));
            // Three triggers in all leave the panel hidden. That hidden state is what the host
            // saves on teardown, and the next host restores it.
            toggle->trigger();
            toggle->trigger();
            // A width the user drags the list to is remembered.
            TestDragSplitterHandle(iface.Splitter(), 1, -30);
        }
        // The keys live under the interface's name and are written by the time the host is gone.
        QVERIFY(QSettings().contains(QStringLiteral("testinterface/splitterstate")));
        QCOMPARE(QSettings().value(QStringLiteral("testinterface/rightsidepanelvisible")).toBool(), false);
        {
            SHost host;
            QVERIFY(!host.iface->IsSidePanelVisible());
            QVERIFY(!host.iface->SidePanel()->isVisibleTo(&host.window));
        }
        // Without a name nothing is kept.
        QSettings().clear();
        {
            // With an empty name, toggling the panel stores no key at all.
            SHost host{QString()};
            host.iface->SidePanelToggleAction()->trigger();
        }
        QVERIFY(QSettings().allKeys().isEmpty());
    }
};

// The generated moc file follows because the Q_OBJECT test class is declared in this source file.
VORLIN_TEST_MAIN(CmnThemedFormInterfaceUiTest)
#include "CmnThemedFormInterfaceUiTest.moc"
