// The twelve box-property editors, each driven both ways: a value in, what the
// widgets show, the user's edit, the value out; what automatic shows and stores;
// how a switch between automatic and custom keeps the user's custom value; and
// the widgets, labels and choice lists each editor is made of.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "common/forms/boxprops/CmnFormBoxPropBordercolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropBorderstyleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropFillstyleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropLists.h"
#include "common/forms/boxprops/CmnFormBoxPropPicposCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropRectmetricsCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropSinglemetricCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextalignCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextfaceCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextscaleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextsizeCtrl.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDoubleSpinBox.h"
#include "common/widgets/CmnFontComboBox.h"
#include "common/widgets/CmnFontCtrl.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnMetricWidget.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

namespace
{
// The two font families the face editor's custom and automatic values name; initTestCase skips the
// whole test case when either is not installed, because the face combo can only show installed
// families.
const QString SansFamily = QStringLiteral("DejaVu Sans");
const QString SerifFamily = QStringLiteral("DejaVu Serif");

// Formats the length's stored value with three decimals, so the owner's value and a metric
// widget's value compare as the same text; CCmnMetricLength(0.5) gives "0.500".
QString Inches(const CCmnMetricLength& length)
{
    return QString::number(length.value, 'f', 3);
}

// Uses the alpha-bearing hex form so a transparent colour stays distinct from black:
// Qt::transparent gives "#00000000", Qt::black "#ff000000". An invalid colour gives "none" instead
// of a hex string.
QString ColourText(const QColor& colour)
{
    return colour.isValid() ? colour.name(QColor::HexArgb) : QStringLiteral("none");
}

// Reads the current item's data, not its index or text. With no current item the QVariant is
// invalid and toInt() gives 0.
QString ComboData(QComboBox* combo)
{
    return QString::number(combo->currentData().toInt());
}

// One editor under test: its host window, the owner's value (as text), what its
// widgets show (as the same text), and the user's edit. Every editor is laid out
// in its group box with flag word 6, as the properties panel does.
struct CEditor
{
    // Parent window of the editor and of the layout holding its group box.
    QWidget host;
    // Points into host; MakeEditor fills it in. For a kind MakeEditor does not handle it stays
    // null.
    CCmnAutoOrManualCtrl* ctrl = nullptr;
    QGroupBox* box = nullptr;
    // Reads the owner's value at call time, so after Save it shows what was written.
    std::function<QString()> value;
    // Reads the editor's widgets and formats them in the same text form as value, so the two can
    // be compared directly.
    std::function<QString()> shown;
    // Makes one user change through the widgets; its result as text is in edited.
    std::function<void()> edit;
    // The texts of the starting value, the automatic value and the edited value.
    QString custom;
    QString automatic;
    QString edited;

    // The check box whose click toggles between automatic and custom.
    QAbstractButton* Automatic() const { return ctrl->AutomaticButton(); }
    bool Load()
    {
        // false asks for a load, from the owner's value into the widgets; Save passes true to
        // write the widgets back.
        CCmnDataExchange load(false);
        return ctrl->DataExchange(load);
    }
    bool Save()
    {
        // The returned flag is false when the editor refuses what the user typed;
        // textSizeRefusesWhatIsNoSize relies on this.
        CCmnDataExchange save(true);
        return ctrl->DataExchange(save);
    }
    bool AllCustomWidgetsEnabled() const
    {
        // Vacuously true for an empty list; layoutAndLabels checks that every editor has at least
        // one custom widget.
        for (QWidget* widget : ctrl->CustomWidgets())
        {
            if (!widget->isEnabled())
                return false;
        }
        return true;
    }
    bool AnyCustomWidgetEnabled() const
    {
        // False for an empty list; a false result means the automatic state greyed every custom
        // widget.
        for (QWidget* widget : ctrl->CustomWidgets())
        {
            if (widget->isEnabled())
                return true;
        }
        return false;
    }
};

// Builds the editor over a value of its own, in the owner's calling order up to
// (not including) SetAutomatic.
template <typename Ctrl, typename V>
std::shared_ptr<V> Build(CEditor& editor, const V& value, const V& automaticValue,
                         const std::function<QString(const V&)>& text)
{
    // The owner's value is copied into a shared object because the editor keeps a pointer to it;
    // the value lambda and the returned pointer both keep that copy alive after Build returns.
    auto owned = std::make_shared<V>(value);
    // The editor is created with the host as its parent.
    auto* ctrl = new Ctrl(&editor.host);
    editor.ctrl = ctrl;
    // Label "Property" becomes the group box title (checked in layoutAndLabels); 6 is the flag
    // word; the editor receives a pointer to the owned value and a copy of the automatic value.
    const CCmnAutoOrManualContents contents =
        ctrl->CreateContents(QStringLiteral("Property"), 6, owned.get(), automaticValue);
    // Puts the group box into the host's layout, as the properties panel does.
    auto* layout = new QVBoxLayout(&editor.host);
    layout->addWidget(contents.box);
    editor.box = contents.box;
    // The lambda captures the shared copy, not value, so it follows whatever Save later writes.
    editor.value = [owned, text] { return text(*owned); };
    // Computed from the inputs before any load, so tests can compare against them at any point.
    editor.custom = text(value);
    editor.automatic = text(automaticValue);
    return owned;
}

// Builds one editor per kind string, fills shown, edit and edited for it, and returns it not yet
// automatic-set, not ready and not loaded.
std::unique_ptr<CEditor> MakeEditor(const QString& kind)
{
    auto editor = std::make_unique<CEditor>();
    CEditor* e = editor.get();
    if (kind == "singlemetric")
    {
        // Custom 0.5 and automatic 0.25, so shown reads "0.500" or "0.250" depending on the state.
        Build<CCmnFormBoxPropSinglemetricCtrl, CCmnMetricLength>(*e, CCmnMetricLength(0.5), CCmnMetricLength(0.25),
                                                                 [](const CCmnMetricLength& v) { return Inches(v); });
        auto* c = static_cast<CCmnFormBoxPropSinglemetricCtrl*>(e->ctrl);
        e->shown = [c] { return QString::number(c->MetricWidget()->value(), 'f', 3); };
        // The edit makes the widget read 0.75, so edited is "0.750".
        e->edit = [c] { c->MetricWidget()->setValue(0.75); };
        e->edited = "0.750";
    }
    else if (kind == "margins" || kind == "padding")
    {
        // Generic lambda, because margins and padding are different types with the same four
        // fields; value 0.1/0.2/0.3/0.4 reads "0.100/0.200/0.300/0.400".
        auto text = [](const auto& v) {
            return QStringList{Inches(v.left), Inches(v.top), Inches(v.right), Inches(v.bottom)}.join('/');
        };
        auto fill = [](auto& v, double l, double t, double r, double b)
        {
            v.left = CCmnMetricLength(l);
            v.top = CCmnMetricLength(t);
            v.right = CCmnMetricLength(r);
            v.bottom = CCmnMetricLength(b);
        };
        // Two Build calls are needed because the value types differ, although both use the same
        // editor class.
        if (kind == "margins")
        {
            CCmnFormBoxPropMargins value, automatic;
            fill(value, 0.1, 0.2, 0.3, 0.4);
            fill(automatic, 0.05, 0.05, 0.05, 0.05);
            Build<CCmnFormBoxPropRectmetricsCtrl, CCmnFormBoxPropMargins>(
                *e, value, automatic, [text](const CCmnFormBoxPropMargins& v) { return text(v); });
        }
        else
        {
            CCmnFormBoxPropPadding value, automatic;
            fill(value, 0.1, 0.2, 0.3, 0.4);
            fill(automatic, 0.05, 0.05, 0.05, 0.05);
            Build<CCmnFormBoxPropRectmetricsCtrl, CCmnFormBoxPropPadding>(
                *e, value, automatic, [text](const CCmnFormBoxPropPadding& v) { return text(v); });
        }
        auto* c = static_cast<CCmnFormBoxPropRectmetricsCtrl*>(e->ctrl);
        e->shown = [c]
        {
            QStringList sides;
            // Side indices 0 to 3 follow the left, top, right, bottom order of text;
            // layoutAndLabels checks that the side labels come in this order.
            for (int side = 0; side < 4; ++side)
                sides.append(QString::number(c->MetricWidget(side)->value(), 'f', 3));
            return sides.join('/');
        };
        // Side 2 is the right side, so only the third field changes: "0.100/0.200/1.000/0.400".
        e->edit = [c] { c->MetricWidget(2)->setValue(1.0); };
        e->edited = "0.100/0.200/1.000/0.400";
    }
    else if (kind == "bordercolor" || kind == "textcolor" || kind == "fillcolor")
    {
        const auto text = [](const QColor& v) { return ColourText(v); };
        CCmnColorButton* button = nullptr;
        if (kind == "bordercolor")
        {
            // Red custom and black automatic, so the two states read "#ffff0000" and "#ff000000".
            Build<CCmnFormBoxPropBordercolorCtrl, QColor>(*e, QColor(Qt::red), QColor(Qt::black), text);
            button = static_cast<CCmnFormBoxPropBordercolorCtrl*>(e->ctrl)->ColorButton();
        }
        else if (kind == "textcolor")
        {
            Build<CCmnFormBoxPropTextcolorCtrl, QColor>(*e, QColor(Qt::red), QColor(Qt::black), text);
            button = static_cast<CCmnFormBoxPropTextcolorCtrl*>(e->ctrl)->ColorButton();
        }
        else
        {
            // The fill colour's automatic value is transparent, which reads "#00000000" and so
            // stays distinct from black.
            Build<CCmnFormBoxPropFillcolorCtrl, QColor>(*e, QColor("#ffffe0"), QColor(Qt::transparent), text);
            button = static_cast<CCmnFormBoxPropFillcolorCtrl*>(e->ctrl)->ColorButton();
        }
        // An invalid colour on the button reads "none".
        e->shown = [button] { return ColourText(button->Color()); };
        e->edit = [button] { button->SetColor(Qt::blue); };
        // Uses the same formatter as value, so it reads "#ff0000ff" on both sides of the
        // comparison.
        e->edited = ColourText(Qt::blue);
    }
    else if (kind == "borderstyle")
    {
        auto text = [](const CCmnFormBoxPropBorderstyle& v)
        { return QStringLiteral("%1/%2/%3").arg(v.style).arg(v.roundness).arg(Inches(v.thickness)); };
        CCmnFormBoxPropBorderstyle value, automatic;
        value.style = 2;
        value.roundness = 1;
        value.thickness = CCmnMetricLength(0.02);
        automatic.style = 1;
        automatic.thickness = CCmnMetricLength(0.01);
        Build<CCmnFormBoxPropBorderstyleCtrl, CCmnFormBoxPropBorderstyle>(*e, value, automatic, text);
        auto* c = static_cast<CCmnFormBoxPropBorderstyleCtrl*>(e->ctrl);
        e->shown = [c]
        {
            // Combo item data stands in for the stored integers, so a list whose order differs
            // from its values still compares correctly; the two-string arg fills %1 and %2 at
            // once.
            return QStringLiteral("%1/%2/%3")
                .arg(ComboData(c->StyleCombo()), ComboData(c->RoundnessCombo()),
                     QString::number(c->ThicknessWidget()->value(), 'f', 3));
        };
        // Roundness items carry data equal to their index (choiceLists checks this), so index 3
        // stores 3 and edited reads "2/3/0.020".
        e->edit = [c] { c->RoundnessCombo()->setCurrentIndex(3); };
        e->edited = "2/3/0.020";
    }
    else if (kind == "fillstyle")
    {
        auto text = [](const CCmnFormBoxPropFillstyle& v)
        { return QStringLiteral("%1/%2").arg(v.style).arg(v.opacity); };
        CCmnFormBoxPropFillstyle value, automatic;
        value.style = 1;
        value.opacity = 50;
        // The automatic value is default-constructed; only the custom one sets style 1 and opacity
        // 50, reading "1/50".
        Build<CCmnFormBoxPropFillstyleCtrl, CCmnFormBoxPropFillstyle>(*e, value, automatic, text);
        auto* c = static_cast<CCmnFormBoxPropFillstyleCtrl*>(e->ctrl);
        e->shown = [c] { return ComboData(c->StyleCombo()) + '/' + QString::number(c->OpacitySpinBox()->value()); };
        // Only the opacity changes, so edited reads "1/75".
        e->edit = [c] { c->OpacitySpinBox()->setValue(75); };
        e->edited = "1/75";
    }
    else if (kind == "textface")
    {
        // Keeps field 0 (family) and field 2 (style) of the ';'-separated value and drops field 1:
        // "DejaVu Serif;0;Bold" reads "DejaVu Serif;Bold".
        auto text = [](const QString& v) { return v.section(';', 0, 0) + ';' + v.section(';', 2, 2); };
        Build<CCmnFormBoxPropTextfaceCtrl, QString>(*e, SerifFamily + ";0;Bold", SansFamily + ";0;Book", text);
        auto* c = static_cast<CCmnFormBoxPropTextfaceCtrl*>(e->ctrl);
        e->shown = [c] {
            // Reads the family actually selected in the face combo, which can differ from the
            // stored text when the stored family is not installed.
            return c->FontCtrl()->FaceCombo()->currentFont().family() + ';'
                   + c->FontCtrl()->StyleCombo()->currentText();
        };
        e->edit = [c]
        {
            QComboBox* styles = c->FontCtrl()->StyleCombo();
            // Picks the style by its text; findText gives -1 when no "Italic" entry exists, and
            // that clears the selection.
            styles->setCurrentIndex(styles->findText("Italic"));
        };
        // The face is untouched by the edit, so only the style part changes.
        e->edited = SerifFamily + ";Italic";
    }
    else if (kind == "textsize")
    {
        // Only field 1, the size, is compared: ";14;" reads "14" and the automatic ";9;" reads
        // "9".
        auto text = [](const QString& v) { return v.section(';', 1, 1); };
        Build<CCmnFormBoxPropTextsizeCtrl, QString>(*e, ";14;", ";9;", text);
        auto* c = static_cast<CCmnFormBoxPropTextsizeCtrl*>(e->ctrl);
        e->shown = [c] { return c->FontCtrl()->SizeCombo()->currentText(); };
        // Types into the editable combo without choosing an item, so the value is a typed size
        // that must be parsed on save.
        e->edit = [c] { c->FontCtrl()->SizeCombo()->setEditText("23"); };
        e->edited = "23";
    }
    else if (kind == "textscale")
    {
        auto text = [](const double& v) { return QString::number(v, 'f', 3); };
        Build<CCmnFormBoxPropTextscaleCtrl, double>(*e, 0.25, 0.0, text);
        auto* c = static_cast<CCmnFormBoxPropTextscaleCtrl*>(e->ctrl);
        // The spin box shows percent; dividing by 100 and subtracting 1 maps it back to the stored
        // form, so 125 reads "0.250" and 100 reads "0.000".
        e->shown = [c] { return QString::number(c->SpinBox()->value() / 100.0 - 1.0, 'f', 3); };
        // 50 percent is 50 / 100 - 1, so the edit reads "-0.500".
        e->edit = [c] { c->SpinBox()->setValue(50.0); };
        e->edited = "-0.500";
    }
    else if (kind == "textalign")
    {
        auto text = [](const CCmnFormBoxPropTextalign& v)
        { return QStringLiteral("%1/%2").arg(v.horizontal).arg(v.vertical); };
        CCmnFormBoxPropTextalign value, automatic;
        value.horizontal = 1;
        value.vertical = 2;
        automatic.vertical = 1;
        Build<CCmnFormBoxPropTextalignCtrl, CCmnFormBoxPropTextalign>(*e, value, automatic, text);
        auto* c = static_cast<CCmnFormBoxPropTextalignCtrl*>(e->ctrl);
        e->shown = [c] { return ComboData(c->HorzCombo()) + '/' + ComboData(c->VertCombo()); };
        // Index 0 carries data 0 in the horizontal list, so edited reads "0/2".
        e->edit = [c] { c->HorzCombo()->setCurrentIndex(0); };
        e->edited = "0/2";
    }
    else if (kind == "picpos")
    {
        auto text = [](const CCmnFormBoxPropPicpos& v)
        { return QStringLiteral("%1/%2/%3/%4").arg(v.mode).arg(v.alignment).arg(v.scaling).arg(Inches(v.gap)); };
        CCmnFormBoxPropPicpos value, automatic;
        value.mode = 2;
        value.alignment = 3;
        value.scaling = 40;
        value.gap = CCmnMetricLength(0.1);
        automatic.mode = 1;
        Build<CCmnFormBoxPropPicposCtrl, CCmnFormBoxPropPicpos>(*e, value, automatic, text);
        auto* c = static_cast<CCmnFormBoxPropPicposCtrl*>(e->ctrl);
        e->shown = [c]
        {
            // The two-string arg fills %1 and %2; the next two calls fill %3 and %4 in turn,
            // giving e.g. "2/3/40/0.100".
            return QStringLiteral("%1/%2/%3/%4")
                .arg(ComboData(c->ModeCombo()), ComboData(c->AlignCombo()))
                .arg(c->ScalingSpinBox()->value())
                .arg(QString::number(c->GapWidget()->value(), 'f', 3));
        };
        // Only scaling changes, so edited reads "2/3/65/0.100".
        e->edit = [c] { c->ScalingSpinBox()->setValue(65); };
        e->edited = "2/3/65/0.100";
    }
    return editor;
}

// Thirteen kinds over twelve editor classes, because margins and padding share one class; AddKinds
// makes a data row for each, and each entry has a branch in MakeEditor.
const char* const kKinds[] = {"singlemetric", "margins",     "padding",   "bordercolor", "textcolor",
                              "fillcolor",    "borderstyle", "fillstyle", "textface",    "textsize",
                              "textscale",    "textalign",   "picpos"};

// Records what's-this keys instead of looking them up.
class CKeyRecorder : public CCmnTabOrDialogOrPanelOrPageMixin
{
};
} // namespace

// Each private slot is a test; a slot ending in _data supplies the rows its namesake runs once per
// row.
class CCmnFormBoxPropCtrlsUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void customValueBothWays_data();
    void customValueBothWays();
    void automaticShowsAndStoresAutomatic_data();
    void automaticShowsAndStoresAutomatic();
    void switchBackShowsTypedValue_data();
    void switchBackShowsTypedValue();
    void firstSwitchToCustomShowsAutomatic_data();
    void firstSwitchToCustomShowsAutomatic();
    void customValueSurvivesSaveWhileAutomatic_data();
    void customValueSurvivesSaveWhileAutomatic();
    void setAutomaticBeforeReadyOnlyRecords_data();
    void setAutomaticBeforeReadyOnlyRecords();

    void layoutAndLabels();
    void choiceLists_data();
    void choiceLists();
    void valueOutsideListSavesFirstEntry();
    void fillStyleEnablesOpacity();
    void scalingShownAsPercent_data();
    void scalingShownAsPercent();
    void colourDefaultMeansAutomatic();
    void colourWithoutValueStoresUnset();
    void untouchedLengthIsKept_data();
    void untouchedLengthIsKept();
    void untouchedFontTextIsKept_data();
    void untouchedFontTextIsKept();
    void textSizeRefusesWhatIsNoSize_data();
    void textSizeRefusesWhatIsNoSize();
    void whatsThisKeys();
    void ukSpelling();
};

void CCmnFormBoxPropCtrlsUiTest::initTestCase()
{
    // Instantiated to list the installed families; QSKIP inside initTestCase skips every test in
    // the class.
    QFontDatabase database;
    for (const QString& family : {SansFamily, SerifFamily})
    {
        if (!database.families().contains(family))
            QSKIP("The DejaVu fonts are needed to drive the font editors");
    }
}

namespace
{
// One "kind" column, with each row named after its kind so a failure names the editor.
void AddKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : kKinds)
        QTest::newRow(kind) << QString::fromLatin1(kind);
}
}

void CCmnFormBoxPropCtrlsUiTest::customValueBothWays_data()
{
    AddKinds();
}

// Calls SetAutomatic, SetReady and Load in the owner's order; singlemetric, for example, shows
// "0.500", is edited to "0.750" and saves "0.750" with the flag still custom.
void CCmnFormBoxPropCtrlsUiTest::customValueBothWays()
{
    QFETCH(QString, kind);
    auto e = MakeEditor(kind);
    e->ctrl->SetAutomatic(false);
    e->ctrl->SetReady();
    QVERIFY(e->Load());
    QCOMPARE(e->shown(), e->custom);
    QVERIFY(!e->Automatic()->isChecked());
    // fillstyle is exempted from the all-enabled check.
    QVERIFY(e->AllCustomWidgetsEnabled() || kind == "fillstyle");

    e->edit();
    QCOMPARE(e->shown(), e->edited);
    QVERIFY(e->Save());
    QCOMPARE(e->value(), e->edited);
    QVERIFY(!e->ctrl->IsAutomatic());
}

void CCmnFormBoxPropCtrlsUiTest::automaticShowsAndStoresAutomatic_data()
{
    AddKinds();
}

// With the flag set before the load, the widgets show the automatic value and are greyed, while
// the owner's value is left as passed until Save.
void CCmnFormBoxPropCtrlsUiTest::automaticShowsAndStoresAutomatic()
{
    QFETCH(QString, kind);
    auto e = MakeEditor(kind);
    e->ctrl->SetAutomatic(true);
    e->ctrl->SetReady();
    QVERIFY(e->Load());
    QVERIFY(e->Automatic()->isChecked());
    QCOMPARE(e->shown(), e->automatic);
    QVERIFY(!e->AnyCustomWidgetEnabled());
    // The owner's value is not shown and, until saved, not touched.
    QCOMPARE(e->value(), e->custom);

    // Saving while automatic writes what is shown; only the flag says "unset".
    QVERIFY(e->Save());
    // For fillcolor, say, the owner's "#ffffffe0" becomes "#00000000", the automatic value.
    QCOMPARE(e->value(), e->automatic);
    QVERIFY(e->ctrl->IsAutomatic());
}

void CCmnFormBoxPropCtrlsUiTest::switchBackShowsTypedValue_data()
{
    AddKinds();
}

// The round trip custom, automatic, custom must bring back the user's edit, not the value first
// loaded, and saving then stores that edit.
void CCmnFormBoxPropCtrlsUiTest::switchBackShowsTypedValue()
{
    QFETCH(QString, kind);
    auto e = MakeEditor(kind);
    e->ctrl->SetAutomatic(false);
    e->ctrl->SetReady();
    QVERIFY(e->Load());
    e->edit();

    e->Automatic()->click();
    QVERIFY(e->ctrl->IsAutomatic());
    QCOMPARE(e->shown(), e->automatic);
    QVERIFY(!e->AnyCustomWidgetEnabled());

    e->Automatic()->click();
    QVERIFY(!e->ctrl->IsAutomatic());
    QCOMPARE(e->shown(), e->edited);
    QVERIFY(e->AnyCustomWidgetEnabled());
    QVERIFY(e->Save());
    QCOMPARE(e->value(), e->edited);
}

void CCmnFormBoxPropCtrlsUiTest::firstSwitchToCustomShowsAutomatic_data()
{
    AddKinds();
}

// For singlemetric the owner passed 0.5, yet unticking after an automatic load shows 0.250, and
// that is what Save stores.
void CCmnFormBoxPropCtrlsUiTest::firstSwitchToCustomShowsAutomatic()
{
    // An automatic property has no custom value of its own: whatever the owner
    // passed as its value, the user starts from the inherited one.
    QFETCH(QString, kind);
    auto e = MakeEditor(kind);
    e->ctrl->SetAutomatic(true);
    e->ctrl->SetReady();
    QVERIFY(e->Load());
    e->Automatic()->click();
    QVERIFY(!e->ctrl->IsAutomatic());
    QCOMPARE(e->shown(), e->automatic);
    QVERIFY(e->Save());
    QCOMPARE(e->value(), e->automatic);
    QVERIFY(!e->ctrl->IsAutomatic());
}

void CCmnFormBoxPropCtrlsUiTest::customValueSurvivesSaveWhileAutomatic_data()
{
    AddKinds();
}

// After the automatic save, the owner's value holds the automatic text, yet unticking still shows
// the edit, so the editor keeps the typed custom value apart from the owner's value.
void CCmnFormBoxPropCtrlsUiTest::customValueSurvivesSaveWhileAutomatic()
{
    // OK saves every editor; when another value is refused the dialog stays open,
    // and the custom value of an editor that was saved as automatic comes back.
    QFETCH(QString, kind);
    auto e = MakeEditor(kind);
    e->ctrl->SetAutomatic(false);
    e->ctrl->SetReady();
    QVERIFY(e->Load());
    e->edit();
    e->Automatic()->click();
    QVERIFY(e->Save());
    QCOMPARE(e->value(), e->automatic);
    e->Automatic()->click();
    QCOMPARE(e->shown(), e->edited);
}

void CCmnFormBoxPropCtrlsUiTest::setAutomaticBeforeReadyOnlyRecords_data()
{
    AddKinds();
}

// Before SetReady, SetAutomatic only records the flag: IsAutomatic follows each call, while the
// widgets, the owner's value and the check box stay as built.
void CCmnFormBoxPropCtrlsUiTest::setAutomaticBeforeReadyOnlyRecords()
{
    QFETCH(QString, kind);
    auto e = MakeEditor(kind);
    const QString before = e->shown();
    e->ctrl->SetAutomatic(false);
    QVERIFY(!e->ctrl->IsAutomatic());
    e->ctrl->SetAutomatic(true);
    QVERIFY(e->ctrl->IsAutomatic());
    QCOMPARE(e->shown(), before);
    QCOMPARE(e->value(), e->custom);
    // The check box is set by the first load, not before.
    QVERIFY(!e->Automatic()->isChecked());
}

// Runs every kind without SetReady or Load, since only the built widgets are examined.
void CCmnFormBoxPropCtrlsUiTest::layoutAndLabels()
{
    // Each editor: a group box titled with the label, "Automatic" on the first
    // row, its own widgets below, the labels in the custom widgets.
    for (const char* kind : kKinds)
    {
        auto e = MakeEditor(kind);
        QVERIFY2(e->box, kind);
        QCOMPARE(e->box->title(), QStringLiteral("Property"));
        QCOMPARE(e->Automatic()->text(), QStringLiteral("Automatic"));
        // The check box must not be among the custom widgets, or greying them while automatic
        // would make it impossible to switch back.
        QVERIFY(!e->ctrl->CustomWidgets().contains(e->Automatic()));
        QVERIFY2(!e->ctrl->CustomWidgets().isEmpty(), kind);
    }

    auto rect = MakeEditor("margins");
    auto* rectCtrl = static_cast<CCmnFormBoxPropRectmetricsCtrl*>(rect->ctrl);
    const QStringList sides{"Left:", "Top:", "Right:", "Bottom:"};
    for (int side = 0; side < 4; ++side)
    {
        QCOMPARE(rectCtrl->SideLabel(side)->text(), sides.at(side));
        // Each side label's buddy is its metric widget, so the label's mnemonic moves focus to
        // that side.
        QCOMPARE(rectCtrl->SideLabel(side)->buddy(), rectCtrl->MetricWidget(side));
        QVERIFY(rectCtrl->CustomWidgets().contains(rectCtrl->SideLabel(side)));
    }

    auto border = MakeEditor("borderstyle");
    auto* borderCtrl = static_cast<CCmnFormBoxPropBorderstyleCtrl*>(border->ctrl);
    QCOMPARE(borderCtrl->ThickLabel()->text(), QStringLiteral("thick"));
    QCOMPARE(borderCtrl->StyleCombo()->count(), 6);
    QCOMPARE(borderCtrl->StyleCombo()->itemText(2), QStringLiteral("Dashed Line"));

    auto fill = MakeEditor("fillstyle");
    auto* fillCtrl = static_cast<CCmnFormBoxPropFillstyleCtrl*>(fill->ctrl);
    QCOMPARE(fillCtrl->OpacityLabel()->text(), QStringLiteral("Opacity:"));
    QCOMPARE(fillCtrl->OpacitySpinBox()->suffix(), QStringLiteral("%"));
    QCOMPARE(fillCtrl->OpacitySpinBox()->singleStep(), 5);
    QCOMPARE(fillCtrl->StyleCombo()->count(), 15);

    auto scale = MakeEditor("textscale");
    auto* scaleSpin = static_cast<CCmnFormBoxPropTextscaleCtrl*>(scale->ctrl)->SpinBox();
    // The scale spin box is limited to 1 to 2000 percent with one decimal, which sets the clamping
    // seen in scalingShownAsPercent.
    QCOMPARE(scaleSpin->minimum(), 1.0);
    QCOMPARE(scaleSpin->maximum(), 2000.0);
    QCOMPARE(scaleSpin->decimals(), 1);
    QCOMPARE(scaleSpin->suffix(), QStringLiteral("%"));

    auto face = MakeEditor("textface");
    CCmnFontCtrl* faceFont = static_cast<CCmnFormBoxPropTextfaceCtrl*>(face->ctrl)->FontCtrl();
    // The face editor's font control has face and style combos but no size combo; the size
    // editor's has only the size combo and its unit label.
    QVERIFY(faceFont->FaceCombo() && faceFont->StyleCombo() && !faceFont->SizeCombo());
    auto size = MakeEditor("textsize");
    CCmnFontCtrl* sizeFont = static_cast<CCmnFormBoxPropTextsizeCtrl*>(size->ctrl)->FontCtrl();
    QVERIFY(!sizeFont->FaceCombo() && !sizeFont->StyleCombo() && sizeFont->SizeCombo() && sizeFont->SizeUnitLabel());
}

void CCmnFormBoxPropCtrlsUiTest::choiceLists_data()
{
    // Each row gives the list's key and its entry texts in value order.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("roundness") << "roundness"
                               << QStringList{"Square Corners", "Rounded Corners (Small)", "Rounded Corners (Medium)",
                                              "Rounded Corners (Large)"};
    QTest::newRow("horizontal") << "horz" << QStringList{"Centered", "Left"};
    QTest::newRow("vertical") << "vert" << QStringList{"Middle", "Top", "Bottom"};
    QTest::newRow("photo mode") << "mode" << QStringList{"No Photo", "Normal Photo", "Stretch Photo", "Bleed Photo"};
    QTest::newRow("photo alignment") << "align"
                                     << QStringList{"Centre Photo", "Photo To Left", "Photo To Right", "Photo At Top",
                                                    "Photo At Bottom"};
}

void CCmnFormBoxPropCtrlsUiTest::choiceLists()
{
    QFETCH(QString, list);
    QFETCH(QStringList, texts);
    QWidget host;
    CCmnComboBox* combo = nullptr;
    std::function<QString(int)> text;
    std::function<int(QComboBox*)> current;
    if (list == "roundness")
    {
        // A null subset and an empty prefix ask for the whole list, unprefixed.
        combo = CmnMakeBorderRoundnessComboBox(nullptr, QString(), &host);
        // text maps a value to its entry text; current reads a combo's value back.
        text = CmnBorderRoundnessText;
        current = CmnBorderRoundnessComboBoxValue;
    }
    else if (list == "horz")
    {
        combo = CmnMakeTextAlignHorzComboBox(nullptr, QString(), &host);
        text = CmnTextAlignHorzText;
        current = CmnTextAlignHorzComboBoxValue;
    }
    else if (list == "vert")
    {
        combo = CmnMakeTextAlignVertComboBox(nullptr, QString(), &host);
        text = CmnTextAlignVertText;
        current = CmnTextAlignVertComboBoxValue;
    }
    else if (list == "mode")
    {
        combo = CmnMakePicposModeComboBox(nullptr, QString(), &host);
        text = CmnPicposModeText;
        current = CmnPicposModeComboBoxValue;
    }
    else
    {
        combo = CmnMakePicposAlignComboBox(nullptr, QString(), &host);
        text = CmnPicposAlignText;
        current = CmnPicposAlignComboBoxValue;
    }
    QCOMPARE(combo->count(), texts.size());
    // The visible-item limit equals the count, so the whole list opens without scrolling.
    QCOMPARE(combo->maxVisibleItems(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
    {
        QCOMPARE(combo->itemText(i), texts.at(i));
        QCOMPARE(combo->itemData(i).toInt(), i);
        QCOMPARE(text(i), texts.at(i));
    }
    QCOMPARE(text(texts.size()), QStringLiteral("??"));
    QCOMPARE(text(-1), QStringLiteral("??"));

    // A stray item data never becomes a value outside the list.
    combo->setItemData(1, 99);
    combo->setCurrentIndex(1);
    // A stray item data of 99 is clamped to the last value, e.g. 3 for the four roundness entries.
    QCOMPARE(current(combo), texts.size() - 1);
    combo->setCurrentIndex(-1);
    // With no current item the value reads 0.
    QCOMPARE(current(combo), 0);

    // A subset in the caller's order, with a prefix.
    const QList<int> subset{1, 0};
    QWidget other;
    // Chooses the same maker as above, this time with the subset and prefix.
    CCmnComboBox* sub = list == "roundness" ? CmnMakeBorderRoundnessComboBox(&subset, "> ", &other)
                        : list == "horz"    ? CmnMakeTextAlignHorzComboBox(&subset, "> ", &other)
                        : list == "vert"    ? CmnMakeTextAlignVertComboBox(&subset, "> ", &other)
                        : list == "mode"    ? CmnMakePicposModeComboBox(&subset, "> ", &other)
                                            : CmnMakePicposAlignComboBox(&subset, "> ", &other);
    QCOMPARE(sub->count(), 2);
    QCOMPARE(sub->itemText(0), "> " + texts.at(1));
    // The first item is value 1 with the prefix, e.g. "> Left" for the horizontal list.
    QCOMPARE(sub->itemData(0).toInt(), 1);
}

void CCmnFormBoxPropCtrlsUiTest::valueOutsideListSavesFirstEntry()
{
    // A roundness of 7 read from a file shows "Square Corners" and is saved as 0.
    auto e = MakeEditor("borderstyle");
    auto* c = static_cast<CCmnFormBoxPropBorderstyleCtrl*>(e->ctrl);
    // Written through Value() before the load, as a file read would; 7 is past the four roundness
    // entries.
    c->Value()->roundness = 7;
    c->SetAutomatic(false);
    c->SetReady();
    QVERIFY(e->Load());
    QCOMPARE(c->RoundnessCombo()->currentText(), QStringLiteral("Square Corners"));
    QVERIFY(e->Save());
    // A stored value with no matching item thus shows and saves as the first entry.
    QCOMPARE(c->Value()->roundness, 0);
}

void CCmnFormBoxPropCtrlsUiTest::fillStyleEnablesOpacity()
{
    auto e = MakeEditor("fillstyle");
    auto* c = static_cast<CCmnFormBoxPropFillstyleCtrl*>(e->ctrl);
    // Style 0 is the first fill style, under which the opacity widgets are greyed.
    c->Value()->style = 0;
    c->SetAutomatic(false);
    c->SetReady();
    QVERIFY(e->Load());
    QVERIFY(c->StyleCombo()->isEnabled());
    QVERIFY(!c->OpacitySpinBox()->isEnabled());
    QVERIFY(!c->OpacityLabel()->isEnabled());

    // Choosing "Solid" enables the opacity at once, "None" greys it again.
    c->StyleCombo()->setCurrentIndex(1);
    // The opacity widgets follow the style combo as soon as its index changes, without any load or
    // save.
    QVERIFY(c->OpacitySpinBox()->isEnabled());
    QVERIFY(c->OpacityLabel()->isEnabled());
    c->StyleCombo()->setCurrentIndex(0);
    QVERIFY(!c->OpacitySpinBox()->isEnabled());

    // While automatic every widget is greyed, whatever the style.
    c->StyleCombo()->setCurrentIndex(1);
    e->Automatic()->click();
    QVERIFY(!c->StyleCombo()->isEnabled());
    QVERIFY(!c->OpacitySpinBox()->isEnabled());
    // Unticking restores the style-dependent state: style 1 is still chosen, so opacity comes back
    // enabled.
    e->Automatic()->click();
    QVERIFY(c->OpacitySpinBox()->isEnabled());
}

// Percent shown is (value + 1) * 100, clamped to 1..2000: -1.0 would be 0 and shows 1, saving 1 /
// 100 - 1 = -0.99; 40.0 would be 4100 and shows 2000, saving 19.
void CCmnFormBoxPropCtrlsUiTest::scalingShownAsPercent_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("saved");
    QTest::newRow("unscaled") << 0.0 << 100.0 << 0.0;
    QTest::newRow("half again") << 0.5 << 150.0 << 0.5;
    QTest::newRow("smaller") << -0.25 << 75.0 << -0.25;
    QTest::newRow("below the smallest") << -1.0 << 1.0 << -0.99;
    QTest::newRow("above the largest") << 40.0 << 2000.0 << 19.0;
}

void CCmnFormBoxPropCtrlsUiTest::scalingShownAsPercent()
{
    QFETCH(double, value);
    auto e = MakeEditor("textscale");
    auto* c = static_cast<CCmnFormBoxPropTextscaleCtrl*>(e->ctrl);
    *c->Value() = value;
    c->SetAutomatic(false);
    c->SetReady();
    QVERIFY(e->Load());
    QTEST(c->SpinBox()->value(), "shown");
    // The spin box's text is its value with one decimal and the "%" suffix, e.g. "150.0%".
    QCOMPARE(c->SpinBox()->text(), QString::number(c->SpinBox()->value(), 'f', 1) + '%');
    QVERIFY(e->Save());
    QFETCH(double, saved);
    // Compared with a tolerance because the percent-to-fraction conversion need not give -0.99
    // exactly in floating point.
    QVERIFY(qAbs(*c->Value() - saved) < 1e-9);
}

void CCmnFormBoxPropCtrlsUiTest::colourDefaultMeansAutomatic()
{
    // "Default" in the colour popup is the inherited colour: choosing it makes the
    // editor automatic, and unticking shows the colour chosen before it.
    auto e = MakeEditor("bordercolor");
    auto* c = static_cast<CCmnFormBoxPropBordercolorCtrl*>(e->ctrl);
    QCOMPARE(c->ColorButton()->DefaultText(), QStringLiteral("Default"));
    c->SetAutomatic(false);
    c->SetReady();
    QVERIFY(e->Load());
    c->ColorButton()->SetColor(Qt::green);
    // An invalid colour is the popup's "Default" choice; it must tick Automatic, show the black
    // automatic value and grey the button.
    c->ColorButton()->SetColor(QColor());
    QVERIFY(c->IsAutomatic());
    QVERIFY(e->Automatic()->isChecked());
    QCOMPARE(e->shown(), e->automatic);
    QVERIFY(!c->ColorButton()->isEnabled());

    e->Automatic()->click();
    // Unticking brings back green, the last colour chosen before Default.
    QCOMPARE(e->shown(), ColourText(Qt::green));

    // Accepted while automatic: the owner reads "automatic" and never black.
    c->ColorButton()->SetColor(QColor());
    QVERIFY(e->Save());
    QVERIFY(c->IsAutomatic());
    // The stored colour is the automatic black; only IsAutomatic tells the owner the property is
    // unset.
    QCOMPARE(*c->Value(), QColor(Qt::black));
}

void CCmnFormBoxPropCtrlsUiTest::colourWithoutValueStoresUnset()
{
    // A custom value without a colour (or an inherited "no colour" the user did
    // not replace) is stored as unset, not as a colour.
    auto e = MakeEditor("textcolor");
    auto* c = static_cast<CCmnFormBoxPropTextcolorCtrl*>(e->ctrl);
    *c->Value() = QColor();
    c->SetAutomatic(false);
    c->SetReady();
    QVERIFY(e->Load());
    // The button shows the Default text for an invalid colour, and the load keeps the custom flag.
    QCOMPARE(c->ColorButton()->text(), QStringLiteral("Default"));
    QVERIFY(!c->IsAutomatic());
    QVERIFY(e->Save());
    // Saving turns the property automatic, stores AutomaticValue() and ticks the check box.
    QVERIFY(c->IsAutomatic());
    QCOMPARE(*c->Value(), c->AutomaticValue());
    QVERIFY(e->Automatic()->isChecked());
}

void CCmnFormBoxPropCtrlsUiTest::untouchedLengthIsKept_data()
{
    QTest::addColumn<QString>("kind");
    // The four kinds with a length widget; padding uses the same editor class as margins.
    for (const char* kind : {"singlemetric", "margins", "borderstyle", "picpos"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void CCmnFormBoxPropCtrlsUiTest::untouchedLengthIsKept()
{
    // A user who works in centimetres sees 0.1 inch as 0.25 cm; OK without a
    // change must not store 0.25 cm (0.098 inch) in its place.
    QFETCH(QString, kind);
    // The unit is set before MakeEditor so the widgets are built showing centimetres.
    CCmnSystemSettings::Create();
    CCmnSystemSettings::GetWritable()->SetMeasurementUnit(int(ECmnMeasurementUnit::Centimeters));
    auto e = MakeEditor(kind);
    CCmnMetricLength* length = nullptr;
    CCmnMetricWidget* widget = nullptr;
    if (kind == "singlemetric")
    {
        auto* c = static_cast<CCmnFormBoxPropSinglemetricCtrl*>(e->ctrl);
        length = c->Value();
        widget = c->MetricWidget();
    }
    else if (kind == "margins")
    {
        auto* c = static_cast<CCmnFormBoxPropRectmetricsCtrl*>(e->ctrl);
        // Index 1 is the top side, matching the top field.
        length = &c->MarginsValue()->top;
        widget = c->MetricWidget(1);
    }
    else if (kind == "borderstyle")
    {
        auto* c = static_cast<CCmnFormBoxPropBorderstyleCtrl*>(e->ctrl);
        length = &c->Value()->thickness;
        widget = c->ThicknessWidget();
    }
    else
    {
        auto* c = static_cast<CCmnFormBoxPropPicposCtrl*>(e->ctrl);
        length = &c->Value()->gap;
        widget = c->GapWidget();
    }
    *length = CCmnMetricLength(0.1);
    e->ctrl->SetAutomatic(false);
    e->ctrl->SetReady();
    QVERIFY(e->Load());
    // 0.1 inch is 0.254 cm, shown rounded as "0.25cm"; saving that rounding back would store 0.098
    // inch.
    QCOMPARE(widget->text(), QStringLiteral("0.25cm"));
    // Loading does not convert the owner's value either.
    QCOMPARE(*length, CCmnMetricLength(0.1));
    QVERIFY(e->Save());
    // A save with no change keeps the exact stored length.
    QCOMPARE(*length, CCmnMetricLength(0.1));

    widget->setValue(0.3);
    QVERIFY(e->Save());
    // An edit is read in the widget's unit, so 0.3 is stored as 0.3 cm.
    QCOMPARE(*length, CCmnMetricLength(0.3, ECmnMeasurementUnit::Centimeters));
    CCmnSystemSettings::Destroy();
}

void CCmnFormBoxPropCtrlsUiTest::untouchedFontTextIsKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // A theme made on another computer: the face shows as the nearest one here,
    // and OK must not replace it.
    QTest::newRow("face not installed") << "textface"
                                        << "No Such Face Here;0;Bold" << QString();
    // A value with an installed family but an empty style field.
    QTest::newRow("face without style") << "textface" << SerifFamily + ";;" << QString();
    // A size the list does not offer is shown as it is, not as another size.
    QTest::newRow("size not listed") << "textsize"
                                     << ";23;"
                                     << "23";
    QTest::newRow("listed size") << "textsize"
                                 << ";12;"
                                 << "12";
}

void CCmnFormBoxPropCtrlsUiTest::untouchedFontTextIsKept()
{
    QFETCH(QString, kind);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    auto e = MakeEditor(kind);
    // Value() belongs to each editor class, so the pointer is fetched through the class of the
    // kind.
    QString* value = kind == "textface" ? static_cast<CCmnFormBoxPropTextfaceCtrl*>(e->ctrl)->Value()
                                        : static_cast<CCmnFormBoxPropTextsizeCtrl*>(e->ctrl)->Value();
    *value = stored;
    e->ctrl->SetAutomatic(false);
    e->ctrl->SetReady();
    QVERIFY(e->Load());
    // An empty shown skips this comparison, since a missing or styleless face shows as whatever
    // face is selected.
    if (!shown.isEmpty())
        QCOMPARE(e->shown(), shown);
    QVERIFY(e->Save());
    // The stored text must come back unchanged, field by field, when nothing was edited.
    QCOMPARE(*value, stored);

    // A change is saved as the choosers give it.
    e->edit();
    QVERIFY(e->Save());
    // For the face editor the expected text is what its combos now show, since the face on screen
    // may stand in for the stored one.
    QCOMPARE(e->value(), kind == "textface" ? e->shown() : e->edited);
}

void CCmnFormBoxPropCtrlsUiTest::textSizeRefusesWhatIsNoSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored"); // the size filed when accepted
    QTest::newRow("a size") << "23" << true << "23";
    QTest::newRow("blanks around") << " 8 " << true << "8";
    QTest::newRow("largest") << "999" << true << "999";
    // U+0662 and U+0663 are the Arabic-Indic digits two and three; this row expects them to be
    // filed as "23".
    QTest::newRow("arabic-indic 23") << QString(QChar(0x0662)) + QChar(0x0663) << true << "23";
    QTest::newRow("not a number") << "big" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("zero") << "0" << false << "";
    QTest::newRow("too large") << "1000" << false << "";
    // Accepted input is a whole number from 1 to 999 after trimming blanks; grouping, fractions
    // and decimal separators are refused.
    QTest::newRow("thousands grouped") << "1,000" << false << "";
    QTest::newRow("a point among the thousands") << "1.000" << false << "";
    QTest::newRow("fraction") << "10.5" << false << "";
    QTest::newRow("decimal comma") << "10,5" << false << "";
}

void CCmnFormBoxPropCtrlsUiTest::textSizeRefusesWhatIsNoSize()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    auto e = MakeEditor("textsize");
    auto* c = static_cast<CCmnFormBoxPropTextsizeCtrl*>(e->ctrl);
    c->SetAutomatic(false);
    c->SetReady();
    QVERIFY(e->Load());
    // Types into the editable size combo without choosing an item, so Save must parse the text.
    c->FontCtrl()->SizeCombo()->setEditText(typed);
    // Collects the message boxes shown while it lives; its shown list is read after Save.
    CTestMessageBoxAnswerer answerer;
    QCOMPARE(e->Save(), accepted);
    if (accepted)
    {
        QVERIFY(answerer.shown.isEmpty());
        // Only the size field is compared, e.g. " 8 " files as "8".
        QCOMPARE(c->Value()->section(';', 1, 1), stored);
        return;
    }
    QCOMPARE(answerer.shown.size(), 1);
    QVERIFY(answerer.shown.first().shownText.contains("from 1 to 999"));
    // A refused save leaves the owner's value as it was, ";14;".
    QCOMPARE(*c->Value(), QStringLiteral(";14;"));
    // The automatic size shown greyed is never checked.
    e->Automatic()->click();
    QVERIFY(e->Save());
    // Still one message: the save while automatic succeeds and shows none.
    QCOMPARE(answerer.shown.size(), 1);
}

void CCmnFormBoxPropCtrlsUiTest::whatsThisKeys()
{
    // Keys are looked up under the page's help page name; an unknown key leaves
    // the widget without help.
    CmnWhatsThisTable().insert("Page:BorderStyle", "The line");
    CmnWhatsThisTable().insert("Page:BorderThickness", "How thick");
    CmnWhatsThisTable().insert("Page:Automatic", "Inherited");
    CKeyRecorder page;
    page.SetHelpPageName("Page");
    auto e = MakeEditor("borderstyle");
    auto* c = static_cast<CCmnFormBoxPropBorderstyleCtrl*>(e->ctrl);
    // Points the editor at the page and passes an empty string as the second argument.
    c->SetWhatsThis(&page, QString());
    QVERIFY(c->StyleCombo()->whatsThis().contains("The line"));
    QVERIFY(c->ThicknessWidget()->whatsThis().contains("How thick"));
    QVERIFY(e->Automatic()->whatsThis().contains("Inherited"));
    // No entry was inserted for the roundness combo, so its help stays empty.
    QVERIFY(c->RoundnessCombo()->whatsThis().isEmpty());
    // Empties the shared table so later tests start without these entries.
    CmnWhatsThisTable().clear();
}

void CCmnFormBoxPropCtrlsUiTest::ukSpelling()
{
    // Tests run outside the United States and Canada: the UK words.
    auto e = MakeEditor("fillcolor");
    auto* c = static_cast<CCmnFormBoxPropFillcolorCtrl*>(e->ctrl);
    // The tip label reads "colour", while the horizontal alignment entry below keeps "Centered".
    QCOMPARE(c->TipLabel()->text(),
             QStringLiteral("TIP: To have the colour show up,<br/>you must also set the fill style,<br/>e.g to solid"));
    // The tip is a custom widget, so it greys with the others while automatic.
    QVERIFY(c->CustomWidgets().contains(c->TipLabel()));
    QCOMPARE(CmnPicposAlignText(0), QStringLiteral("Centre Photo"));
    QCOMPARE(CmnTextAlignHorzText(0), QStringLiteral("Centered"));
}

// The moc include below supplies the meta-object code that Q_OBJECT and the private slots need,
// since the class is declared in this .cpp file.
VORLIN_TEST_MAIN(CCmnFormBoxPropCtrlsUiTest)
#include "CmnFormBoxPropCtrlsUiTest.moc"
