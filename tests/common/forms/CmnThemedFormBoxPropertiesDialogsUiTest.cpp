// The box-properties dialogs of a themed form, run as the user runs them: which rows
// each shows and what they show while automatic, what OK writes into the working
// theme and what Cancel leaves alone, the picture and text pages, and that every
// dialog is seen whole.
#include "support/VorlinTestUi.h"
#include "support/VorlinTestBoxDialog.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>

#include <functional>
#include <memory>

#include "common/forms/CmnThemedFormDefaultBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormFooterBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormFooterOrnamentBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormHeaderBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormHeaderOrnamentBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormRootBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormBoxNames.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormAutoParams.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnTabWidget.h"
#include "common/widgets/CmnTextEdit.h"

using EProp = CCmnFormBoxPropertiesPanel::EProp;
using ELayoutProp = CCmnThemedFormBoxGenericLayout::EProperty;

namespace
{
// The enumerators index LayoutName below, so their order must stay Default, Header, Footer, Root,
// HeaderOrnament, FooterOrnament, the same order as the names there.
enum EKind
{
    Kind_Default,
    Kind_Header,
    Kind_Footer,
    Kind_Root,
    Kind_HeaderOrnament,
    // Make sends any value past Kind_HeaderOrnament to its default branch, so Kind_FooterOrnament
    // is never matched by name.
    Kind_FooterOrnament,
};

// One flag drives both sections: automaticValues passes false to check that an ornament's
// automatic values skip a section that is not used, and every other test keeps both sections on.
CCmnThemedFormBoxNames Names(bool fSectionsUsed = true)
{
    CCmnThemedFormBoxNames names;
    // The last two names of each triple are the layout and data element names that Make passes to
    // the tabbed dialogs and that Defaults creates.
    names.root = {"Background", "BG-LAYOUT", "BG-DATA"};
    names.fHeaderSectionUsed = fSectionsUsed;
    names.leftHeaderOrnament = {"Logo", "LH-LAYOUT", "LH-DATA"};
    names.fFooterSectionUsed = fSectionsUsed;
    names.leftFooterOrnament = {"Signature", "LF-LAYOUT", "LF-DATA"};
    return names;
}

// The built-in theme of the tests: every element, nothing set but a text.
CCmnTheme Defaults()
{
    // Both loops fill the built-in theme; a test that wants set properties edits its own copy
    // afterwards, as automaticValues does.
    CCmnTheme theme;
    // These six names are the same as LayoutName, so every dialog kind finds its layout element in
    // the built-in theme, with nothing set.
    for (const char* name : {"CMN-DEFAULT", "CMN-HEADER", "CMN-FOOTER", "BG-LAYOUT", "LH-LAYOUT", "LF-LAYOUT"})
        theme.AddElt(new CCmnThemedFormBoxGenericLayoutElt(name));
    // Each data element gets a text naming itself, so textPage can tell that the footer ornament's
    // text page shows "LF-DATA" and no other element.
    for (const char* name : {"BG-DATA", "LH-DATA", "LF-DATA"})
    {
        CCmnThemedFormBoxGenericData data;
        data.text.text = QStringLiteral("Text of %1").arg(QLatin1String(name));
        theme.AddElt(new CCmnThemedFormBoxGenericDataElt(name, data));
    }
    return theme;
}

// Returns null when the theme has no element of that name or the element is not a generic layout
// element; missingElement relies on this to test whether an element was created.
CCmnThemedFormBoxGenericLayout* LayoutOf(CCmnTheme& theme, const QString& name)
{
    auto* elt = theme.EltAs<CCmnThemedFormBoxGenericLayoutElt>(name, nullptr);
    return elt ? &elt->content : nullptr;
}

// One dialog of any kind with what the tests read of it.
struct SDialog
{
    // Owns the dialog for as long as the SDialog lives; the three pointers below point into this
    // same object.
    std::unique_ptr<QDialog> dialog;
    // Set by Make for every kind, so the edited element names can be read whatever the dialog's
    // shape.
    CCmnThemedFormBoxPropertiesDialogOrTabMixin* frame = nullptr;
    // Make sets exactly one of tabs and page, and the tests choose a branch by checking which one
    // is non-null.
    CCmnThemedFormBoxPropertiesTabDialog* tabs = nullptr;
    CCmnThemedFormBoxPropertiesDialog* page = nullptr;

    // The panel that holds the row of that property.
    CCmnFormBoxPropertiesPanel* PanelOf(EProp prop) const
    {
        // A one-page dialog has a single panel for all its rows, so that panel is returned even
        // when it lacks the property; Row then gives null.
        if (page)
            return page->Panel();
        // The tabs are searched in photo, text, layout order and the first panel with a control
        // for the property wins; a null tab is skipped.
        for (CCmnFormBoxPropertiesTab* tab : {tabs->m_photoTab, tabs->m_textTab, tabs->m_layoutTab})
            if (tab && tab->Panel()->Ctrl(prop))
                return tab->Panel();
        // No tab shows the property, which rows() expects for each property outside the dialog's
        // list.
        return nullptr;
    }
    // Null means the dialog shows no row for the property; rows() compares this against the
    // expected list.
    CCmnAutoOrManualCtrl* Row(EProp prop) const
    {
        CCmnFormBoxPropertiesPanel* panel = PanelOf(prop);
        return panel ? panel->Ctrl(prop) : nullptr;
    }
};

// The working theme is passed by reference and receives what OK writes; the defaults are only
// read, and writeBack checks that they stay unchanged.
SDialog Make(int kind, CCmnTheme& theme, const CCmnTheme& defaults, const CCmnThemedFormBoxNames& names)
{
    // Static so the parameters outlive every dialog that keeps their address, with one shared
    // instance across all tests.
    static const CCmnThemedFormAutoParams params;
    SDialog d;
    // The same object is stored as both tab dialog and mixin, so each tabbed dialog class must
    // convert to both types.
    auto tabbed = [&](auto* dialog) {
        d.tabs = dialog;
        d.frame = dialog;
        d.dialog.reset(dialog);
    };
    // Same as tabbed, but for the one-page dialogs, which leave tabs null.
    auto single = [&](auto* dialog) {
        d.page = dialog;
        d.frame = dialog;
        d.dialog.reset(dialog);
    };
    // Only the tabbed kinds get explicit layout and data element names; the one-page kinds are
    // given no names here.
    switch (kind)
    {
    case Kind_Default:
        single(new CCmnThemedFormDefaultBoxPropertiesDialog(theme, defaults, names, &params, nullptr));
        break;
    case Kind_Header:
        single(new CCmnThemedFormHeaderBoxPropertiesDialog(theme, defaults, names, &params, nullptr));
        break;
    case Kind_Footer:
        single(new CCmnThemedFormFooterBoxPropertiesDialog(theme, defaults, names, &params, nullptr));
        break;
    case Kind_Root:
        tabbed(new CCmnThemedFormRootBoxPropertiesDialog(theme, defaults, "BG-LAYOUT", "BG-DATA", names, &params,
                                                         nullptr));
        break;
    case Kind_HeaderOrnament:
        tabbed(new CCmnThemedFormHeaderOrnamentBoxPropertiesDialog(theme, defaults, "LH-LAYOUT", "LH-DATA", names,
                                                                   &params, nullptr));
        break;
    default:
        tabbed(new CCmnThemedFormFooterOrnamentBoxPropertiesDialog(theme, defaults, "LF-LAYOUT", "LF-DATA", names,
                                                                   &params, nullptr));
        break;
    }
    return d;
}

// Indexed by EKind, so automaticValues can find which layout element the dialog under test wrote;
// for example, Kind_Root (3) gives "BG-LAYOUT".
const char* const LayoutName[] = {"CMN-DEFAULT", "CMN-HEADER", "CMN-FOOTER", "BG-LAYOUT", "LH-LAYOUT", "LF-LAYOUT"};

// Why the dialog is not seen whole. The test screen (800 x 600) is smaller than any
// desktop the program is used on and than the largest of these dialogs: a dialog
// that does not fit only has to lie at the screen's top left corner, at no more than
// the size of a small desktop screen.
QStringList SeenReasons(QWidget* dialog, const QList<QWidget*>& children)
{
    // Starts from the general reasons and only relaxes them for a dialog that cannot fit on the
    // screen.
    QStringList reasons = TestUnseenReasons(dialog, children);
    const QRect screen = dialog->screen()->availableGeometry();
    const QRect frame = dialog->frameGeometry();
    // A dialog that fits the screen keeps every general reason, including one for lying partly off
    // screen.
    if (frame.width() > screen.width() || frame.height() > screen.height())
    {
        // Walks backwards so that removeAt does not shift an entry that has not yet been checked.
        for (int i = reasons.size() - 1; i >= 0; --i)
            if (reasons[i].contains(QStringLiteral("is not inside the screen")))
                reasons.removeAt(i);
        // The corner is required only when both sides overflow; a dialog taller but not wider than
        // the screen may lie anywhere along the top.
        if (frame.topLeft() != screen.topLeft() && frame.width() > screen.width() && frame.height() > screen.height())
            reasons << QStringLiteral("a dialog larger than the screen is not at its top left corner");
        // For example, a 900 x 650 frame on the 800 x 600 screen loses its off-screen reasons,
        // must sit at the top left, and stays under 1200 x 740, so it passes.
        if (frame.width() > 1200 || frame.height() > 740)
            reasons << QStringLiteral("the dialog (%1x%2) is larger than a small desktop screen")
                           .arg(frame.width())
                           .arg(frame.height());
    }
    return reasons;
}

// Runs the dialog through the driver: the handler acts, then OK (or Cancel).
int Run(SDialog& d, const std::function<void(QDialog&)>& act, bool fAccept = true)
{
    // The driver must stay alive through exec below; it is local to this call, which blocks until
    // the dialog closes.
    CTestDialogDriver driver;
    driver.Then(
        [&](QDialog& dialog)
        {
            // QCOMPARE and QVERIFY inside act only return from act, so the failure has to be
            // checked here afterwards.
            act(dialog);
            // A failed check rejects the dialog, so a half-done action is not written to the theme
            // and exec still returns instead of hanging.
            if (QTest::currentTestFailed())
                return CTestDialogDriver::Reject(dialog);
            return fAccept ? CTestDialogDriver::Accept(dialog) : CTestDialogDriver::Reject(dialog);
        });
    // The result is QDialog::Accepted or QDialog::Rejected, and the tests compare it as an int.
    return d.dialog->exec();
}
} // namespace

// Lets QTest::addColumn and QFETCH carry the expected row lists as QList<int>.
Q_DECLARE_METATYPE(QList<int>)

class CCmnThemedFormBoxPropertiesDialogsUiTest : public QObject
{
    Q_OBJECT
private slots:
    // System settings exist before the first dialog is built and are destroyed only after the last
    // test function.
    void initTestCase() { CCmnSystemSettings::Create(); }
    void cleanupTestCase() { CCmnSystemSettings::Destroy(); }

    // The rows each dialog shows, its title, help pages and edited elements.
    void rows_data()
    {
        // The enum values are stored as ints so that plain integer lists can hold the expected
        // rows.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("help");
        QTest::addColumn<QStringList>("edited");
        // The header and footer dialogs show the same nine rows; rows() checks membership with
        // contains, so the order here does not matter.
        const QList<int> section{EProp::Prop_Borderstyle, EProp::Prop_Fillstyle, EProp::Prop_Padding,
                                 EProp::Prop_Bordercolor, EProp::Prop_Fillcolor, EProp::Prop_Textcolor,
                                 EProp::Prop_Textface, EProp::Prop_Textsize, EProp::Prop_Textalign};
        // All three tabbed dialogs expect the same ten rows, spread across their tabs.
        const QList<int> box{EProp::Prop_Picpos,    EProp::Prop_Textsize,    EProp::Prop_Textcolor,
                             EProp::Prop_Textface,  EProp::Prop_Textalign,   EProp::Prop_Borderstyle,
                             EProp::Prop_Fillstyle, EProp::Prop_Bordercolor, EProp::Prop_Fillcolor,
                             EProp::Prop_Padding};
        // Builds the help page names in photo, text, layout order, which is the order in which
        // rows() collects them from the tabs.
        auto pages = [](const char* cls) {
            return QStringList{QStringLiteral("%1_Pic.html").arg(QLatin1String(cls)),
                               QStringLiteral("%1_Text.html").arg(QLatin1String(cls)),
                               QStringLiteral("%1_Layout.html").arg(QLatin1String(cls))};
        };
        // Only the form defaults dialog shows Prop_Singlemetric, and rows() checks that its group
        // is titled "Box Gap".
        QTest::newRow("form defaults")
            << int(Kind_Default)
            << QList<int>{EProp::Prop_Padding, EProp::Prop_Fillstyle, EProp::Prop_Singlemetric,
                          EProp::Prop_Bordercolor, EProp::Prop_Fillcolor, EProp::Prop_Textcolor}
            << "Form Defaults" << QStringList{"CCmnThemedFormDefaultBoxPropertiesDialog.html"}
            << QStringList{"CMN-DEFAULT"};
        QTest::newRow("header") << int(Kind_Header) << section << "Header Settings"
                                << QStringList{"CCmnThemedFormHeaderBoxPropertiesDialog.html"}
                                << QStringList{"CMN-HEADER"};
        QTest::newRow("footer") << int(Kind_Footer) << section << "Footer Settings"
                                << QStringList{"CCmnThemedFormFooterBoxPropertiesDialog.html"}
                                << QStringList{"CMN-FOOTER"};
        // The tabbed dialogs are expected to have an empty window title.
        QTest::newRow("root") << int(Kind_Root) << box << QString()
                              << pages("CCmnThemedFormRootBoxPropertiesDialog")
                              << QStringList{"BG-LAYOUT", "BG-DATA"};
        QTest::newRow("header ornament") << int(Kind_HeaderOrnament) << box << QString()
                                         << pages("CCmnThemedFormHeaderOrnamentBoxPropertiesDialog")
                                         << QStringList{"LH-LAYOUT", "LH-DATA"};
        QTest::newRow("footer ornament") << int(Kind_FooterOrnament) << box << QString()
                                         << pages("CCmnThemedFormFooterOrnamentBoxPropertiesDialog")
                                         << QStringList{"LF-LAYOUT", "LF-DATA"};
    }
    void rows()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, rows);
        // The working theme starts empty, so the dialog has to create every element it edits; the
        // checks after Run confirm this.
        const CCmnTheme defaults = Defaults();
        CCmnTheme theme;
        const CCmnThemedFormBoxNames names = Names();
        SDialog d = Make(kind, theme, defaults, names);
        QTEST(d.dialog->windowTitle(), "title");
        QTEST(d.frame->EditedEltNames(), "edited");
        QStringList help;
        // A one-page dialog has one help page; a tabbed dialog has one per tab.
        if (d.page)
            help << d.page->HelpPageName();
        else
            for (CCmnFormBoxPropertiesTab* tab : {d.tabs->m_photoTab, d.tabs->m_textTab, d.tabs->m_layoutTab})
                help << tab->HelpPageName();
        QTEST(help, "help");
        Run(d,
            [&](QDialog& dialog)
            {
                // Checks every property index in turn: a row must exist exactly when the property
                // is in the expected list, which catches both missing and extra rows.
                for (int prop = 0; prop < EProp::Prop_Count; ++prop)
                    QCOMPARE(d.Row(EProp(prop)) != nullptr, rows.contains(prop));
                if (d.tabs)
                {
                    // The tab count, the tab order and the text page's editor and HTML box are
                    // checked before anything is measured.
                    QCOMPARE(d.tabs->TabWidget()->count(), 3);
                    QCOMPARE(d.tabs->TabWidget()->tabText(0), QStringLiteral("Photo"));
                    QCOMPARE(d.tabs->TabWidget()->tabText(1), QStringLiteral("Text"));
                    QCOMPARE(d.tabs->TabWidget()->tabText(2), QStringLiteral("Layout"));
                    QVERIFY(d.tabs->m_photoTab->Panel()->PicCtrl());
                    QVERIFY(d.tabs->m_textTab->Panel()->TextEdit());
                    QVERIFY(d.tabs->m_textTab->Panel()->HtmlCheckBox());
                }
                if (kind == Kind_Default)
                    QCOMPARE(BoxTitle(d.Row(EProp::Prop_Singlemetric)), QStringLiteral("Box Gap"));
                // Every dialog is seen whole, page by page.
                const QList<QWidget*> pages =
                    d.tabs ? QList<QWidget*>{d.tabs->m_photoTab, d.tabs->m_textTab, d.tabs->m_layoutTab}
                           : QList<QWidget*>{nullptr};
                for (QWidget* page : pages)
                {
                    // Makes the tab current so that its rows are laid out and can be judged
                    // visible.
                    if (page)
                        d.tabs->SetCurrentTab(page);
                    QList<QWidget*> seen;
                    // The automatic button stands for its row; on a tab, only rows inside that tab
                    // are collected, because rows on hidden tabs cannot be seen.
                    for (int prop = 0; prop < EProp::Prop_Count; ++prop)
                        if (CCmnAutoOrManualCtrl* row = d.Row(EProp(prop)))
                            if (!page || page->isAncestorOf(row->AutomaticButton()))
                                seen << row->AutomaticButton();
                    if (d.page)
                    {
                        // The one-page dialog's own size rules are checked first, then its button
                        // box and each row against the dialog.
                        const QStringList sizeReasons = TestOnePageDialogSizeReasons(*d.page);
                        QVERIFY2(sizeReasons.isEmpty(), qPrintable(sizeReasons.join(QStringLiteral("; "))));
                        // A one-page dialog fits even the small test screen with its
                        // buttons; a row out of view is scrolled to, as the user scrolls to it.
                        const QStringList buttonReasons = TestUnseenReasons(&dialog, {d.page->ButtonBox()});
                        QVERIFY2(buttonReasons.isEmpty(), qPrintable(buttonReasons.join(QStringLiteral("; "))));
                        for (QWidget* row : seen)
                        {
                            // Scrolls the row into view as a user would, then checks that it is
                            // seen.
                            d.page->ScrollArea()->ensureWidgetVisible(row);
                            const QStringList reasons = TestUnseenReasons(&dialog, {row});
                            QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join(QStringLiteral("; "))));
                        }
                        // The one-page check is complete; SeenReasons, with its oversize
                        // allowance, applies only to the tabbed pages.
                        continue;
                    }
                    const QStringList reasons = SeenReasons(&dialog, seen);
                    QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join(QStringLiteral("; "))));
                }
            });
        // Nothing was changed: the elements exist in the working copy now, as the
        // built-in theme has them.
        for (const QString& name : d.frame->EditedEltNames())
        {
            // The element must exist after OK even though the working theme started empty.
            QVERIFY2(theme.Elt(name, nullptr), qPrintable(name));
            // Run accepted without any change, so each created element must equal its counterpart
            // in the built-in theme.
            QVERIFY(theme.Elt(name, nullptr)->IsEqual(*defaults.Elt(name, nullptr)));
        }
    }

    // What an automatic row shows is what it takes when switched to custom.
    void automaticValues_data()
    {
        // The expected column uses Describe's format, so a set value and an unset property give
        // different strings.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sectionsUsed");
        QTest::addColumn<int>("prop");
        QTest::addColumn<QString>("expected");

        // Expected values come from the defaults set up in automaticValues, not from the bare
        // Defaults theme.
        QTest::newRow("header border style is never the default's")
            << int(Kind_Header) << true << int(EProp::Prop_Borderstyle) << "style 1 corners 2 0.01in";
        QTest::newRow("header fill colour falls back to the default's")
            << int(Kind_Header) << true << int(EProp::Prop_Fillcolor) << "#ffff00";
        QTest::newRow("footer text colour from the default")
            << int(Kind_Footer) << true << int(EProp::Prop_Textcolor) << "#008000";
        QTest::newRow("ornament text size at 140 %")
            << int(Kind_HeaderOrnament) << true << int(EProp::Prop_Textsize) << ";15;";
        QTest::newRow("ornament text colour from its section")
            << int(Kind_HeaderOrnament) << true << int(EProp::Prop_Textcolor) << "#0000ff";
        // With sections off, the header ornament's text colour comes from "CMN-DEFAULT" instead of
        // "CMN-HEADER", which also sets one.
        QTest::newRow("ornament of an unused section skips it")
            << int(Kind_HeaderOrnament) << false << int(EProp::Prop_Textcolor) << "#008000";
        QTest::newRow("ornament border style from its section")
            << int(Kind_FooterOrnament) << true << int(EProp::Prop_Borderstyle) << "style 3 corners 0 0.02in";
        // The root border and padding are expected to differ from the border and padding that
        // "CMN-DEFAULT" sets.
        QTest::newRow("root border is none, whatever the default sets")
            << int(Kind_Root) << true << int(EProp::Prop_Borderstyle) << "style 0 corners 0 0in";
        QTest::newRow("root padding is none") << int(Kind_Root) << true << int(EProp::Prop_Padding) << "0in";
        QTest::newRow("root photo bleeds") << int(Kind_Root) << true << int(EProp::Prop_Picpos) << "mode 3 100%";
        QTest::newRow("root fill colour from the default")
            << int(Kind_Root) << true << int(EProp::Prop_Fillcolor) << "#ffff00";
    }
    void automaticValues()
    {
        QFETCH(int, kind);
        QFETCH(bool, sectionsUsed);
        QFETCH(int, prop);
        QFETCH(QString, expected);
        // Not const, because the set properties below are written into this copy of the built-in
        // theme.
        CCmnTheme defaults = Defaults();
        // "CMN-DEFAULT" sets a border, a fill colour, a text colour and padding;
        // "CMN-HEADER" a text colour, "CMN-FOOTER" a border style.
        CCmnThemedFormBoxGenericLayout* def = LayoutOf(defaults, "CMN-DEFAULT");
        // Each property is marked set as well as given a value, since Describe and the dialogs
        // treat a property whose unset flag is still on as unset.
        def->fUnsetBorderstyle = false;
        def->borderstyle.style = 2;
        def->borderstyle.thickness = CCmnMetricLength(0.5);
        def->fUnsetFillcolor = false;
        def->fillcolor.color = QColor(Qt::yellow);
        def->fUnsetTextcolor = false;
        def->textcolor.color = QColor(Qt::darkGreen);
        def->fUnsetPadding = false;
        def->padding = CCmnFormBoxPropPadding::Preset_StdAllRound();
        // The header section sets only a text colour and the footer section only a border style,
        // so other rows fall back to "CMN-DEFAULT".
        LayoutOf(defaults, "CMN-HEADER")->fUnsetTextcolor = false;
        LayoutOf(defaults, "CMN-HEADER")->textcolor.color = QColor(Qt::blue);
        LayoutOf(defaults, "CMN-FOOTER")->fUnsetBorderstyle = false;
        LayoutOf(defaults, "CMN-FOOTER")->borderstyle.style = 3;
        LayoutOf(defaults, "CMN-FOOTER")->borderstyle.thickness = CCmnMetricLength(0.02);
        // The working theme is empty, so whatever the dialog writes comes only from the row
        // switched to custom.
        CCmnTheme theme;
        const CCmnThemedFormBoxNames names = Names(sectionsUsed);
        SDialog d = Make(kind, theme, defaults, names);
        QCOMPARE(Run(d,
                     [&](QDialog&)
                     {
                         CCmnAutoOrManualCtrl* row = d.Row(EProp(prop));
                         QVERIFY(row);
                         // No element of the working theme sets the property, so the row must
                         // start automatic.
                         QVERIFY(row->IsAutomatic());
                         // Switches the row to custom; it takes the value it showed while
                         // automatic, and OK then stores that value as set.
                         row->AutomaticButton()->click();
                         QVERIFY(!row->IsAutomatic());
                     }),
                 int(QDialog::Accepted));
        // The layout element written for this kind, found by its EKind index; a kind that wrote no
        // layout element fails here.
        CCmnThemedFormBoxGenericLayout* layout = LayoutOf(theme, LayoutName[kind]);
        QVERIFY(layout);
        QCOMPARE(Describe(*layout, prop), expected);
    }

    // OK writes custom rows as set and automatic rows as unset, keeping the value an
    // unset property holds; Cancel writes nothing at all.
    void writeBack()
    {
        const CCmnTheme defaults = Defaults();
        // The working copy starts as the built-in theme, so the header element already exists.
        CCmnTheme theme = defaults;
        CCmnThemedFormBoxGenericLayout* header = LayoutOf(theme, "CMN-HEADER");
        header->fUnsetFillcolor = false;
        header->fillcolor.color = QColor(Qt::red);
        // A value held while the flag stays unset; the accepted run below shows that switching to
        // custom does not start from it.
        header->textcolor.color = QColor(Qt::cyan); // held while unset
        // A snapshot of the theme used to prove that Cancel leaves it unchanged.
        const CCmnTheme before = theme;
        const CCmnThemedFormBoxNames names = Names();
        {
            // Scoped so this dialog is destroyed before the second one is opened on the same
            // theme.
            SDialog d = Make(Kind_Header, theme, defaults, names);
            QCOMPARE(Run(
                         d,
                         [&](QDialog&)
                         {
                             // Each click toggles its row: fill colour from custom to automatic,
                             // text colour from automatic to custom.
                             d.Row(EProp::Prop_Fillcolor)->AutomaticButton()->click();
                             d.Row(EProp::Prop_Textcolor)->AutomaticButton()->click();
                         },
                         false),
                     int(QDialog::Rejected));
        }
        // Even after both rows were toggled, rejecting the dialog leaves the working theme as it
        // was.
        QVERIFY(theme == before);

        SDialog d = Make(Kind_Header, theme, defaults, names);
        QCOMPARE(Run(d,
                     [&](QDialog&)
                     {
                         // Fill colour back to automatic; text colour custom: it
                         // starts from the automatic black, not the held cyan.
                         d.Row(EProp::Prop_Fillcolor)->AutomaticButton()->click();
                         // Neither the header nor the default element sets a text colour, so the
                         // automatic value the row takes over is black.
                         d.Row(EProp::Prop_Textcolor)->AutomaticButton()->click();
                         QVERIFY(!d.Row(EProp::Prop_Textcolor)->IsAutomatic());
                     }),
                 int(QDialog::Accepted));
        // Fetched again after OK, so the checks read the element the theme holds now.
        header = LayoutOf(theme, "CMN-HEADER");
        QVERIFY(header->fUnsetFillcolor);
        // Back to automatic, the flag is unset but the red value is kept.
        QCOMPARE(header->fillcolor.color, QColor(Qt::red));
        QVERIFY(!header->fUnsetTextcolor);
        QCOMPARE(header->textcolor.color, QColor(Qt::black));
        // What the dialog does not show is not touched.
        QVERIFY(header->fUnsetTextscale);
        // The form defaults dialog shows the gap row, but the header dialog does not, so these
        // unset flags must survive its OK.
        QVERIFY(header->fUnsetBoxgap);
        // The built-in theme is never edited.
        QVERIFY(LayoutOf(const_cast<CCmnTheme&>(defaults), "CMN-HEADER")->fUnsetFillcolor);
    }

    // The text has no automatic state: cleared it is stored empty; ticking "HTML"
    // changes only the flag; the picture and text are the data element's.
    void textPage_data()
    {
        // Each row makes one change, so a change to one value cannot hide a change to the other.
        QTest::addColumn<bool>("clear");
        QTest::addColumn<bool>("tickHtml");
        QTest::newRow("cleared") << true << false;
        QTest::newRow("HTML ticked") << false << true;
    }
    void textPage()
    {
        QFETCH(bool, clear);
        QFETCH(bool, tickHtml);
        const CCmnTheme defaults = Defaults();
        CCmnTheme theme;
        const CCmnThemedFormBoxNames names = Names();
        // The footer ornament edits "LF-DATA", the element whose text Defaults set to "Text of
        // LF-DATA".
        SDialog d = Make(Kind_FooterOrnament, theme, defaults, names);
        Run(d,
            [&](QDialog&)
            {
                CCmnFormBoxPropertiesPanel* text = d.tabs->m_textTab->Panel();
                // The editor is filled from the data element, and the HTML box starts unticked.
                QCOMPARE(text->TextEdit()->toPlainText(), QStringLiteral("Text of LF-DATA"));
                QVERIFY(!text->HtmlCheckBox()->isChecked());
                if (clear)
                    text->TextEdit()->clear();
                if (tickHtml)
                    text->HtmlCheckBox()->setChecked(true);
            });
        // Run accepts by default, so the data element now holds what the text page had.
        auto* data = theme.EltAs<CCmnThemedFormBoxGenericDataElt>("LF-DATA", nullptr);
        QVERIFY(data);
        // Cleared text is stored as an empty string rather than falling back to any automatic
        // value.
        QCOMPARE(data->content.text.text, clear ? QString() : QStringLiteral("Text of LF-DATA"));
        QCOMPARE(data->content.text.fHtml, tickHtml);
        // Defaults gives the data element no picture, so it must still be a default-constructed
        // one.
        QVERIFY(data->content.picture.picture == CCmnPicture());
        // The layout element was accepted untouched.
        QVERIFY(theme.Elt("LF-LAYOUT", nullptr)->IsEqual(*defaults.Elt("LF-LAYOUT", nullptr)));
    }

    // An element neither theme holds is made with everything unset.
    void missingElement()
    {
        // Neither the built-in theme nor the working theme holds any element.
        const CCmnTheme empty;
        CCmnTheme theme;
        const CCmnThemedFormBoxNames names = Names();
        SDialog d = Make(Kind_Root, theme, empty, names);
        // OK without any action must still create both elements the root dialog edits.
        QCOMPARE(Run(d, [](QDialog&) {}), int(QDialog::Accepted));
        QVERIFY(LayoutOf(theme, "BG-LAYOUT"));
        // Compared flag by flag against a default-constructed layout, so every property must be
        // unset.
        QCOMPARE(LayoutOf(theme, "BG-LAYOUT")->UnsetFlags(), CCmnThemedFormBoxGenericLayout().UnsetFlags());
        QVERIFY(theme.EltAs<CCmnThemedFormBoxGenericDataElt>("BG-DATA", nullptr));
    }

    // The dialog opens centred on the point it was asked for.
    void placement()
    {
        const CCmnTheme defaults = Defaults();
        CCmnTheme theme;
        const CCmnThemedFormBoxNames names = Names();
        SDialog d = Make(Kind_Default, theme, defaults, names);
        // The placement is checked within the available area of the primary screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Offset from the screen's centre, so a dialog that is simply centred on the screen would
        // not pass by chance.
        const QPoint at = screen.center() + QPoint(40, 30);
        static_cast<CCmnDialog*>(d.dialog.get())
            ->SetWindowPlacement(CCmnWindowPlacement().SetPosition(ECmnWindowAnchorCentre, at));
        QRect shown;
        // The frame is read while the dialog is shown, before the driver closes it.
        Run(d, [&](QDialog& dialog) { shown = dialog.frameGeometry(); });
        QVERIFY(screen.contains(shown));
        // Manhattan distance below 8: for example, a centre 3 right and 4 below the point (7)
        // passes, while 5 and 3 (8) fails.
        QVERIFY2((shown.center() - at).manhattanLength() < 8, qPrintable(QStringLiteral("%1,%2").arg(
                                                                  shown.center().x()).arg(shown.center().y())));
    }

private:
    // The title is that of the group box holding the row's automatic button.
    static QString BoxTitle(CCmnAutoOrManualCtrl* row)
    {
        // A null row or a parent that is not a group box gives an empty title, so the comparison
        // fails instead of crashing.
        auto* box = row ? qobject_cast<QGroupBox*>(row->AutomaticButton()->parentWidget()) : nullptr;
        return box ? box->title() : QString();
    }

    static QString Inches(const CCmnMetricLength& length)
    {
        // For example, a thickness built as CCmnMetricLength(0.02) appears as "0.02in", as
        // automaticValues_data expects.
        return QString::number(length.ToUnits(1.0)) + QStringLiteral("in");
    }

    // Turns one property of a layout into a string comparable with automaticValues_data, and gives
    // "unset" when the property's flag is still on.
    static QString Describe(const CCmnThemedFormBoxGenericLayout& layout, int prop)
    {
        switch (prop)
        {
        case EProp::Prop_Borderstyle:
            if (layout.fUnsetBorderstyle)
                return QStringLiteral("unset");
            return QStringLiteral("style %1 corners %2 %3")
                .arg(layout.borderstyle.style)
                .arg(layout.borderstyle.roundness)
                .arg(Inches(layout.borderstyle.thickness));
        case EProp::Prop_Fillcolor:
            return layout.fUnsetFillcolor ? QStringLiteral("unset") : layout.fillcolor.color.name();
        case EProp::Prop_Textcolor:
            return layout.fUnsetTextcolor ? QStringLiteral("unset") : layout.textcolor.color.name();
        case EProp::Prop_Textsize:
            return layout.fUnsetTextsize ? QStringLiteral("unset") : layout.textsize.fontText;
        case EProp::Prop_Padding:
            // Padding is given as one length only when all four sides are equal; otherwise it
            // reads "unset or uneven".
            if (layout.fUnsetPadding || layout.padding.left != layout.padding.right
                || layout.padding.top != layout.padding.bottom || layout.padding.left != layout.padding.top)
                return QStringLiteral("unset or uneven");
            return Inches(layout.padding.left);
        case EProp::Prop_Picpos:
            return layout.fUnsetPicpos ? QStringLiteral("unset")
                                       : QStringLiteral("mode %1 %2%").arg(layout.picpos.mode).arg(layout.picpos.scaling);
        default:
            // A property without a case gives "?", which matches no expected string.
            return QStringLiteral("?");
        }
    }
};

// The test class is declared in this .cpp file, so its moc output is included right after it.
VORLIN_TEST_MAIN(CCmnThemedFormBoxPropertiesDialogsUiTest)
#include "CmnThemedFormBoxPropertiesDialogsUiTest.moc"
