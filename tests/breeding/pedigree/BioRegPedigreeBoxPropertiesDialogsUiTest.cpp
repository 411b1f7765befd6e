// The settings dialogs of the chart's title, details and photo boxes on the built-in
// pedigree theme: their pages and rows, the automatic values they show (header boxes
// fall back to the header, then the form defaults, with their own text size
// percentages), and what OK and Cancel leave in the working theme.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QGridLayout>

#include <functional>
#include <memory>

#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegPedigreeDetailsBoxPropertiesDialog.h"
#include "breeding/pedigree/BioRegPedigreeTitleBoxPropertiesDialog.h"
#include "breeding/pedigree/BioRegThemedFormIndividualPicBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormBoxNames.h"
#include "common/forms/boxprops/CmnFormBoxPropTextalignCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropPicposCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextsizeCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormAutoParams.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnFontCtrl.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnTabWidget.h"
#include "common/widgets/CmnTextEdit.h"

using EProp = CCmnFormBoxPropertiesPanel::EProp;

namespace
{
// The three boxes the dialogs edit. Each value indexes Prefix and is passed through the data
// columns as a plain int, and Make builds the photo dialog for any value other than the first two.
enum EKind
{
    Kind_Title,
    Kind_Details,
    Kind_Photo,
};

// Indexed by EKind, so the order must match the enum. For example, Kind_Details yields
// "PEDIGREE-DETAILS-LAYOUT" and "PEDIGREE-DETAILS-DATA".
const char* const Prefix[] = {"PEDIGREE-TITLE", "PEDIGREE-DETAILS", "PEDIGREE-PIC"};

// The box names handed to every dialog: the background root, with the header section marked as
// used.
CCmnThemedFormBoxNames Names()
{
    CCmnThemedFormBoxNames names;
    names.root = {"Background", "PEDIGREE-BG-LAYOUT", "PEDIGREE-BG-DATA"};
    names.fHeaderSectionUsed = true;
    return names;
}

// The layout element's name for a kind, e.g. Kind_Title gives "PEDIGREE-TITLE-LAYOUT".
QString LayoutName(int kind)
{
    return QStringLiteral("%1-LAYOUT").arg(QLatin1String(Prefix[kind]));
}

QString DataName(int kind)
{
    return QStringLiteral("%1-DATA").arg(QLatin1String(Prefix[kind]));
}

// The reference points into the theme's own element, so writes through it before Make change what
// the dialog reads, and reads after Run see what OK wrote. The defaults theme is passed along for
// the edit lookup.
CCmnThemedFormBoxGenericLayout& LayoutOf(CCmnTheme& theme, const CCmnTheme& defaults, const QString& name)
{
    return theme.EltForEditAs<CCmnThemedFormBoxGenericLayoutElt>(name, &defaults)->content;
}

CCmnThemedFormBoxGenericData& DataOf(CCmnTheme& theme, const CCmnTheme& defaults, const QString& name)
{
    return theme.EltForEditAs<CCmnThemedFormBoxGenericDataElt>(name, &defaults)->content;
}

// Owns the dialog under test, so it is deleted when each test function returns.
struct SDialog
{
    std::unique_ptr<CCmnThemedFormBoxPropertiesTabDialog> dialog;

    // Searches the photo, text and layout tabs in that order, skipping absent tabs (these dialogs
    // have no photo tab). Returns the first panel that has a control for the row, or nullptr when
    // no tab shows it.
    CCmnFormBoxPropertiesPanel* PanelOf(EProp prop) const
    {
        for (CCmnFormBoxPropertiesTab* tab : {dialog->m_photoTab, dialog->m_textTab, dialog->m_layoutTab})
            if (tab && tab->Panel()->Ctrl(prop))
                return tab->Panel();
        return nullptr;
    }
    // The page and grid cell of a row, as "Text 1,0".
    QString Where(EProp prop) const
    {
        // Answers with an empty string when no panel has the row. This is what the title and
        // details rows expect for Prop_Picpos.
        CCmnFormBoxPropertiesPanel* panel = PanelOf(prop);
        if (!panel)
            return QString();
        // The row's cell is found through its automatic button: the grid item whose widget
        // contains that button is the row.
        const QWidget* button = panel->Ctrl(prop)->AutomaticButton();
        QGridLayout* grid = panel->GridLayout();
        for (int i = 0; i < grid->count(); ++i)
        {
            QWidget* widget = grid->itemAt(i)->widget();
            if (widget && widget->isAncestorOf(button))
            {
                // Zero-initialised before getItemPosition fills them in.
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                // Any panel other than the text tab's is reported as Layout.
                const QString page = panel == dialog->m_textTab->Panel() ? QStringLiteral("Text") : QStringLiteral("Layout");
                return QStringLiteral("%1 %2,%3").arg(page).arg(row).arg(column);
            }
        }
        // Reached when the button sits under none of the grid's widgets.
        return QStringLiteral("not in the grid");
    }
};

SDialog Make(int kind, CCmnTheme& theme, const CCmnTheme& defaults, const CCmnThemedFormBoxNames& names)
{
    // Static so the pointer given to the dialog stays valid for every dialog of every test.
    static const CCmnThemedFormAutoParams params;
    SDialog d;
    switch (kind)
    {
    case Kind_Title:
        d.dialog.reset(new CBioRegPedigreeTitleBoxPropertiesDialog(theme, defaults, LayoutName(kind), DataName(kind),
                                                                   names, &params, nullptr));
        break;
    case Kind_Details:
        d.dialog.reset(new CBioRegPedigreeDetailsBoxPropertiesDialog(theme, defaults, LayoutName(kind),
                                                                     DataName(kind), names, &params, nullptr));
        break;
    default:
        d.dialog.reset(new CBioRegThemedFormIndividualPicBoxPropertiesDialog(
            theme, defaults, LayoutName(kind), DataName(kind), names, &params, nullptr));
        break;
    }
    return d;
}

// Shows the dialog modally. The driver runs act inside it, then accepts or rejects, and the exec
// result is returned. If a check in act has already failed, the dialog is rejected so the theme is
// left unwritten.
int Run(SDialog& d, const std::function<void(QDialog&)>& act, bool fAccept = true)
{
    CTestDialogDriver driver;
    driver.Then(
        [&](QDialog& dialog)
        {
            act(dialog);
            if (QTest::currentTestFailed())
                return CTestDialogDriver::Reject(dialog);
            return fAccept ? CTestDialogDriver::Accept(dialog) : CTestDialogDriver::Reject(dialog);
        });
    return d.dialog->exec();
}

// The second ';'-separated field of a font text, e.g. ";12;" gives "12"; a text with no ';' gives
// an empty string.
QString SizeOf(const QString& fontText)
{
    return fontText.section(QLatin1Char(';'), 1, 1);
}
} // namespace

class CBioRegPedigreeBoxPropertiesDialogsUiTest : public QObject
{
    Q_OBJECT
private slots:
    // System settings exist before any dialog is built and are destroyed after the last test.
    void initTestCase() { CCmnSystemSettings::Create(); }
    void cleanupTestCase() { CCmnSystemSettings::Destroy(); }

    // Two pages, Text and Layout, with the rows in their cells; the photo box adds
    // where the photo goes. No Photo page: the photo is the animal's own.
    void pagesAndRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QStringList>("where");
        const QStringList common{"Text 1,0",   "Text 1,1",   "Text 2,0",   "Text 2,1",  "Layout 0,0",
                                 "Layout 0,1", "Layout 1,0", "Layout 1,1", "Layout 0,2"};
        QTest::newRow("title") << int(Kind_Title) << "CBioRegPedigreeTitleBoxPropertiesDialog" << (common + QStringList{""});
        QTest::newRow("details") << int(Kind_Details) << "CBioRegPedigreeDetailsBoxPropertiesDialog"
                                 << (common + QStringList{""});
        QTest::newRow("photo") << int(Kind_Photo) << "CBioRegThemedFormIndividualPicBoxPropertiesDialog"
                               << (common + QStringList{"Layout 1,2"});
    }
    void pagesAndRows()
    {
        QFETCH(int, kind);
        QFETCH(QString, cls);
        const CCmnTheme defaults = BioPedigreeDefaultTheme();
        CCmnTheme theme;
        const CCmnThemedFormBoxNames names = Names();
        SDialog d = Make(kind, theme, defaults, names);
        // Checks that Make chose the dialog class for the kind; the class name also prefixes the
        // help page names below.
        QCOMPARE(QString::fromLatin1(d.dialog->metaObject()->className()), cls);
        QCOMPARE(d.dialog->EditedEltNames(), (QStringList{LayoutName(kind), DataName(kind)}));
        // There is no photo tab, so PanelOf only ever finds the text or layout panel.
        QVERIFY(!d.dialog->m_photoTab);
        QCOMPARE(d.dialog->TabWidget()->count(), 2);
        QCOMPARE(d.dialog->TabWidget()->tabText(0), QStringLiteral("Text"));
        QCOMPARE(d.dialog->TabWidget()->tabText(1), QStringLiteral("Layout"));
        QCOMPARE(d.dialog->m_textTab->HelpPageName(), cls + QStringLiteral("_Text.html"));
        QCOMPARE(d.dialog->m_layoutTab->HelpPageName(), cls + QStringLiteral("_Layout.html"));
        // The rows are inspected while the dialog is shown, and the dialog is then cancelled
        // (fAccept is false), so the theme is not written.
        Run(d,
            [&](QDialog&)
            {
                QStringList where;
                for (EProp prop : {EProp::Prop_Textsize, EProp::Prop_Textcolor, EProp::Prop_Textface,
                                   EProp::Prop_Textalign, EProp::Prop_Borderstyle, EProp::Prop_Fillstyle,
                                   EProp::Prop_Bordercolor, EProp::Prop_Fillcolor, EProp::Prop_Padding,
                                   EProp::Prop_Picpos})
                    where << d.Where(prop);
                QTEST(where, "where");
                // Rows these dialogs never show.
                for (EProp prop : {EProp::Prop_Margins, EProp::Prop_Textscale, EProp::Prop_Singlemetric})
                    QVERIFY(!d.PanelOf(prop));
                QVERIFY(d.dialog->m_textTab->Panel()->TextEdit());
                QVERIFY(d.dialog->m_textTab->Panel()->HtmlCheckBox());
                // The text edit starts with the data element's text as the theme and its defaults
                // give it.
                QCOMPARE(d.dialog->m_textTab->Panel()->TextEdit()->toPlainText(),
                         DataOf(theme, defaults, DataName(kind)).text.text);
            },
            false);
    }

    // The automatic text size is the header's (else the form defaults', else 11)
    // at the box's percentage; a size of the box's own is shown as it is.
    void automaticTextSize_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("headerSize");
        QTest::addColumn<QString>("ownSize");
        QTest::addColumn<QString>("automatic");
        QTest::addColumn<QString>("shown");
        // The rows fit box percentages of 160, 80 and 140. For the title, header 20 gives 20 × 1.6
        // = 32; with nothing set, the base 11 gives 11 × 1.6 = 17.6, shown as 18. The details give
        // 8.8 shown as 9, and the photo 15.4 shown as 15.
        QTest::newRow("title, nothing set") << int(Kind_Title) << "" << "" << "18" << "18";
        QTest::newRow("details, nothing set") << int(Kind_Details) << "" << "" << "9" << "9";
        QTest::newRow("photo, nothing set") << int(Kind_Photo) << "" << "" << "15" << "15";
        QTest::newRow("title, header 20") << int(Kind_Title) << "20" << "" << "32" << "32";
        QTest::newRow("details, header 20") << int(Kind_Details) << "20" << "" << "16" << "16";
        QTest::newRow("photo, header 20") << int(Kind_Photo) << "20" << "" << "28" << "28";
        // A size of the box's own replaces the shown value, but the automatic value is still
        // computed from the header: 32.
        QTest::newRow("title, own 30") << int(Kind_Title) << "20" << "30" << "32" << "30";
    }
    void automaticTextSize()
    {
        QFETCH(int, kind);
        QFETCH(QString, headerSize);
        QFETCH(QString, ownSize);
        const CCmnTheme defaults = BioPedigreeDefaultTheme();
        CCmnTheme theme = defaults;
        // Nothing in the form defaults either: the built-in size is the base.
        LayoutOf(theme, defaults, QStringLiteral("CMN-DEFAULT")).fUnsetTextsize = true;
        // The header's font text is written even when its size is empty (";;"); only the unset
        // flag decides whether it counts.
        LayoutOf(theme, defaults, QStringLiteral("CMN-HEADER")).fUnsetTextsize = headerSize.isEmpty();
        LayoutOf(theme, defaults, QStringLiteral("CMN-HEADER")).textsize.fontText = QStringLiteral(";%1;").arg(headerSize);
        CCmnThemedFormBoxGenericLayout& own = LayoutOf(theme, defaults, LayoutName(kind));
        // Same pattern for the box itself: an empty ownSize leaves the box's size unset.
        own.fUnsetTextsize = ownSize.isEmpty();
        own.textsize.fontText = QStringLiteral(";%1;").arg(ownSize);
        const CCmnThemedFormBoxNames names = Names();
        SDialog d = Make(kind, theme, defaults, names);
        Run(d,
            [&](QDialog&)
            {
                CCmnFormBoxPropTextsizeCtrl* size = d.PanelOf(EProp::Prop_Textsize)->TextsizeCtrl();
                // The row is automatic exactly when the box has no size of its own.
                QCOMPARE(size->IsAutomatic(), ownSize.isEmpty());
                QTEST(SizeOf(size->AutomaticValue()), "automatic");
                QTEST(SizeOf(*size->Value()), "shown");
            },
            false);
    }

    // The details text sits at the top left whatever the header says; the title
    // follows the header.
    void automaticTextAlignment_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        QTest::newRow("title") << int(Kind_Title) << 0 << 0;
        QTest::newRow("details") << int(Kind_Details) << 1 << 1;
    }
    void automaticTextAlignment()
    {
        QFETCH(int, kind);
        const CCmnTheme defaults = BioPedigreeDefaultTheme();
        CCmnTheme theme = defaults;
        // The header's alignment is set explicitly, so it can be seen whether a box's automatic
        // value follows the header or ignores it.
        CCmnThemedFormBoxGenericLayout& header = LayoutOf(theme, defaults, QStringLiteral("CMN-HEADER"));
        header.fUnsetTextalign = false;
        header.textalign.horizontal = 0;
        header.textalign.vertical = 0;
        const CCmnThemedFormBoxNames names = Names();
        SDialog d = Make(kind, theme, defaults, names);
        Run(d,
            [&](QDialog&)
            {
                CCmnFormBoxPropTextalignCtrl* align = d.PanelOf(EProp::Prop_Textalign)->TextalignCtrl();
                QVERIFY(align->IsAutomatic());
                QTEST(align->AutomaticValue().horizontal, "horizontal");
                QTEST(align->AutomaticValue().vertical, "vertical");
            },
            false);
    }

    // OK writes the rows and the text; the picture of the data element, which these
    // dialogs never show, stays. Cancel leaves the working theme as it was.
    void okAndCancel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fAccept");
        // Rows are named from Prefix, e.g. "PEDIGREE-TITLE OK" and "PEDIGREE-TITLE Cancel".
        for (int kind : {Kind_Title, Kind_Details, Kind_Photo})
        {
            QTest::addRow("%s OK", Prefix[kind]) << kind << true;
            QTest::addRow("%s Cancel", Prefix[kind]) << kind << false;
        }
    }
    void okAndCancel()
    {
        QFETCH(int, kind);
        QFETCH(bool, fAccept);
        const CCmnTheme defaults = BioPedigreeDefaultTheme();
        CCmnTheme theme = defaults;
        CCmnThemedFormBoxGenericData& data = DataOf(theme, defaults, DataName(kind));
        // Set before the snapshot, so Cancel compares it too, and OK must carry it through
        // untouched.
        data.picture.picture.SetFileName(QStringLiteral("kennel-crest.png"));
        // A copy taken before the dialog exists; Cancel must leave the theme equal to it.
        const CCmnTheme before = theme;
        const CCmnThemedFormBoxNames names = Names();
        SDialog d = Make(kind, theme, defaults, names);
        Run(
            d,
            [&](QDialog&)
            {
                CCmnFormBoxPropTextsizeCtrl* size = d.PanelOf(EProp::Prop_Textsize)->TextsizeCtrl();
                // Clicking the automatic button turns automatic off, which lets the font control
                // below take a size of its own.
                size->AutomaticButton()->click();
                QVERIFY(!size->IsAutomatic());
                size->FontCtrl()->SetFontText(QStringLiteral(";12;"));
                CCmnTextEdit* text = d.dialog->m_textTab->Panel()->TextEdit();
                // Selecting everything first makes the typed text replace the default text instead
                // of adding to it.
                text->selectAll();
                QTest::keyClicks(text, QStringLiteral("Pedigree of [#Name]"));
            },
            fAccept);
        // Cancel: the whole theme, picture included, is unchanged.
        if (!fAccept)
        {
            QVERIFY(theme == before);
            return;
        }
        const CCmnThemedFormBoxGenericLayout& layout = LayoutOf(theme, defaults, LayoutName(kind));
        QVERIFY(!layout.fUnsetTextsize);
        QCOMPARE(SizeOf(layout.textsize.fontText), QStringLiteral("12"));
        // The rows left automatic stay unset.
        QVERIFY(layout.fUnsetTextcolor);
        QVERIFY(layout.fUnsetBorderstyle);
        QVERIFY(layout.fUnsetPicpos);
        const CCmnThemedFormBoxGenericData& saved = DataOf(theme, defaults, DataName(kind));
        QCOMPARE(saved.text.text, QStringLiteral("Pedigree of [#Name]"));
        // The dialogs never show the data element's picture, yet OK keeps it.
        QCOMPARE(saved.picture.picture.fileName, QStringLiteral("kennel-crest.png"));
    }

    // The photo fills its box unless told otherwise; a position of its own is kept.
    void photoPosition()
    {
        const CCmnTheme defaults = BioPedigreeDefaultTheme();
        CCmnTheme theme = defaults;
        const CCmnThemedFormBoxNames names = Names();
        SDialog d = Make(Kind_Photo, theme, defaults, names);
        Run(d,
            [&](QDialog&)
            {
                CCmnFormBoxPropPicposCtrl* picpos = d.PanelOf(EProp::Prop_Picpos)->PicposCtrl();
                QVERIFY(picpos->IsAutomatic());
                // The built-in automatic position: mode 3 at a scaling of 100.
                QCOMPARE(picpos->AutomaticValue().mode, 3);
                QCOMPARE(picpos->AutomaticValue().scaling, 100);
                // Leaving automatic and choosing index 1 gives mode 1. Run accepts by default, so
                // the change is written.
                picpos->AutomaticButton()->click();
                picpos->ModeCombo()->setCurrentIndex(1);
            });
        const CCmnThemedFormBoxGenericLayout& layout = LayoutOf(theme, defaults, LayoutName(Kind_Photo));
        // The position is now the box's own and holds the chosen mode.
        QVERIFY(!layout.fUnsetPicpos);
        QCOMPARE(layout.picpos.mode, 1);
    }
};

VORLIN_TEST_MAIN(CBioRegPedigreeBoxPropertiesDialogsUiTest)
#include "BioRegPedigreeBoxPropertiesDialogsUiTest.moc"
