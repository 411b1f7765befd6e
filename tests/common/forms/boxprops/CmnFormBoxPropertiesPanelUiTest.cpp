// The box properties panel and its two hosts: the editors it builds and where
// they go, one exchange for all of them, a refused value that keeps the dialog
// open, the picture and text editors, the tab page of a tabbed dialog, and what
// the user sees of a dialog and a page.
#include "support/VorlinTestUi.h"
#include "support/VorlinTestBoxDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "common/forms/boxprops/CmnFormBoxPropBordercolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropBorderstyleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropFillstyleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropPicposCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropRectmetricsCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropSinglemetricCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextalignCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextfaceCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextscaleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextsizeCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesDialog.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"
#include "common/printing/CmnPicCtrl.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnFontCtrl.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnMetricWidget.h"
#include "common/widgets/CmnPixmapWidget.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnFontComboBox.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnTabDialog.h"
#include "common/widgets/CmnTabWidget.h"
#include "common/widgets/CmnTextEdit.h"

using EProp = CCmnFormBoxPropertiesPanel::EProp;
// Registering EProp lets it serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(CCmnFormBoxPropertiesPanel::EProp)

namespace
{
// Adds the property with an empty label at the next free cell, starting custom.
void AddDefault(CCmnFormBoxPropertiesPanel& panel, EProp prop)
{
    // Each case adds one editor as custom, with no label and no cell, so the panel picks both. The
    // pair of values is the custom value, then the inherited one shown when automatic: the colour
    // tests read black and blue back from the second.
    switch (prop)
    {
    case EProp::Prop_Bordercolor:
        panel.AddBordercolorCtrl(false, Qt::red, Qt::black);
        break;
    case EProp::Prop_Borderstyle:
        panel.AddBorderstyleCtrl(false, {}, {});
        break;
    case EProp::Prop_Fillcolor:
        panel.AddFillcolorCtrl(false, Qt::white, Qt::transparent);
        break;
    case EProp::Prop_Fillstyle:
        panel.AddFillstyleCtrl(false, {}, {});
        break;
    case EProp::Prop_Margins:
        panel.AddMarginsCtrl(false, {}, {});
        break;
    case EProp::Prop_Padding:
        panel.AddPaddingCtrl(false, {}, {});
        break;
    case EProp::Prop_Picpos:
        panel.AddPicposCtrl(false, {}, {});
        break;
    case EProp::Prop_Textalign:
        panel.AddTextalignCtrl(false, {}, {});
        break;
    case EProp::Prop_Textcolor:
        panel.AddTextcolorCtrl(false, Qt::red, Qt::black);
        break;
    case EProp::Prop_Textface:
        // The face and size strings are passed through as the editors store them; the round-trip
        // tests read ";12;" back unchanged and ";15;" after the size 15 is typed.
        panel.AddTextfaceCtrl(false, "DejaVu Sans;;", "DejaVu Serif;;");
        break;
    case EProp::Prop_Textsize:
        panel.AddTextsizeCtrl(false, ";12;", ";10;");
        break;
    case EProp::Prop_Textscale:
        panel.AddTextscaleCtrl(false, 0.0, 0.0);
        break;
    case EProp::Prop_Singlemetric:
        // No label is passed here, so the panel falls back to the placeholder title that
        // defaultLabels expects.
        panel.AddSinglemetricCtrl(false, CCmnMetricLength(0.1), CCmnMetricLength());
        break;
    // Prop_Count marks the end of the list and adds nothing, so loops up to it cover every real
    // property.
    case EProp::Prop_Count:
        break;
    }
}

// The group box that holds the editor's widgets.
QGroupBox* BoxOf(const CCmnAutoOrManualCtrl* ctrl)
{
    // Gives null for a null editor, and qobject_cast gives null when the Automatic button's parent
    // is not a group box.
    return ctrl ? qobject_cast<QGroupBox*>(ctrl->AutomaticButton()->parentWidget()) : nullptr;
}

// Where a widget stands in the panel's grid.
QPoint CellOf(const CCmnFormBoxPropertiesPanel& panel, QWidget* widget)
{
    // indexOf finds only items held directly by the grid; (-1, -1) marks a widget that is not
    // placed there.
    const int index = panel.GridLayout()->indexOf(widget);
    if (index < 0)
        return QPoint(-1, -1);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    panel.GridLayout()->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // The point is (column, row): x is the column and y the row, so {1, 0} means the second column
    // of the first row.
    return QPoint(column, row);
}

// A one-page dialog as the frame dialogs of the chart fill it: a box's frame, in
// two rows of three.
class CLayoutDialog : public CCmnFormBoxPropertiesDialog
{
public:
    // Six editors, three to a row: border colour, border style and gap on row 0; fill style,
    // padding and text size on row 1. Border style and padding start automatic and the rest start
    // custom.
    CLayoutDialog()
    {
        CCmnFormBoxPropBorderstyle border;
        border.style = 1;
        border.thickness = CCmnMetricLength(0.02);
        CCmnFormBoxPropFillstyle solid;
        solid.style = 1;
        CCmnFormBoxPropPadding padding;
        padding.left = padding.top = padding.right = padding.bottom = CCmnMetricLength(0.1);
        Panel()->AddBordercolorCtrl(false, Qt::darkBlue, Qt::black);
        Panel()->AddBorderstyleCtrl(true, border, border);
        // The gap is the only editor given its own label, and it lands in the third column of row
        // 0.
        Panel()->AddSinglemetricCtrl(false, CCmnMetricLength(0.2), CCmnMetricLength(0.1), "Box Gap");
        Panel()->AddFillstyleCtrl(false, solid, {});
        Panel()->AddPaddingCtrl(true, padding, padding);
        Panel()->AddTextsizeCtrl(false, ";12;", ";10;");
    }
};
} // namespace

// Each slot builds its own host, fills it, and usually runs it through CTestDialogDriver, whose
// queued steps act inside the modal loop.
class CCmnFormBoxPropertiesPanelUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void defaultLabels_data();
    void defaultLabels();
    void givenLabelAndCell();
    void nextFreeCells();
    void automaticOnlyWhenAdded();
    void dialogIsSeenAndRoundTrips();
    void cancelLeavesValuesUnread();
    void refusedValueKeepsDialogOpen();
    void textEditor_data();
    void textEditor();
    void pictureJustSet();
    void tabPageInTabDialog();
    void helpTextsGiveContextHelp();
    void neverRunHostReleasesEditors();

private:
    // Writes a 40x30 PNG of one colour into the temporary directory.
    QString MakeImage(const QString& name, const QColor& colour);
    // Queues a step that answers the next dialog as a file dialog by selecting the given path.
    void ChooseFile(CTestDialogDriver& driver, const QString& path);

    // Holds the images MakeImage writes; initTestCase checks that it was created.
    QTemporaryDir m_dir;
};

void CCmnFormBoxPropertiesPanelUiTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The settings object is created once for the whole run and destroyed in cleanupTestCase.
    CCmnSystemSettings::Create();
}

void CCmnFormBoxPropertiesPanelUiTest::cleanupTestCase()
{
    CCmnSystemSettings::Destroy();
}

QString CCmnFormBoxPropertiesPanelUiTest::MakeImage(const QString& name, const QColor& colour)
{
    QImage image(QSize(40, 30), QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_dir.filePath(name);
    // Gives an empty path when saving fails, which pictureJustSet checks before it uses the
    // images.
    return image.save(path, "PNG") ? path : QString();
}

void CCmnFormBoxPropertiesPanelUiTest::ChooseFile(CTestDialogDriver& driver, const QString& path)
{
    driver.Then(
        [path](QDialog& dialog)
        {
            // The static_cast assumes the dialog this step meets is the QFileDialog opened by the
            // picture editor's Select button.
            auto& files = static_cast<QFileDialog&>(dialog);
            if (QWidget* focus = files.focusWidget())
                focus->clearFocus();
            files.selectFile(path);
            // The step returns the accepted code itself instead of going through the driver's
            // Accept helper.
            return int(QDialog::Accepted);
        });
}

void CCmnFormBoxPropertiesPanelUiTest::defaultLabels_data()
{
    QTest::addColumn<EProp>("prop");
    QTest::addColumn<QString>("title");
    // British spelling is expected here because this process keeps the default locale; the US
    // spelling test covers Canada.
    QTest::newRow("border colour") << EProp::Prop_Bordercolor << "Border Colour";
    QTest::newRow("border style") << EProp::Prop_Borderstyle << "Border Style";
    QTest::newRow("fill colour") << EProp::Prop_Fillcolor << "Fill Colour";
    QTest::newRow("fill style") << EProp::Prop_Fillstyle << "Fill Style";
    QTest::newRow("margins") << EProp::Prop_Margins << "Margins";
    QTest::newRow("padding") << EProp::Prop_Padding << "Padding";
    QTest::newRow("photo position") << EProp::Prop_Picpos << "Photo Position";
    QTest::newRow("text alignment") << EProp::Prop_Textalign << "Text Alignment";
    QTest::newRow("text colour") << EProp::Prop_Textcolor << "Text Colour";
    QTest::newRow("font face") << EProp::Prop_Textface << "Font Face";
    QTest::newRow("font size") << EProp::Prop_Textsize << "Font Size";
    QTest::newRow("font scaling") << EProp::Prop_Textscale << "Font Scaling";
    // The single-length editor has no usable default name, so its fallback title is this warning
    // text, which makes a missing override visible.
    QTest::newRow("single length") << EProp::Prop_Singlemetric
                                   << "!Single Extent - OVERRIDE NAME MUST BE PROVIDED IN CALL TO "
                                      "CMN_THEMEDFORMBOX_GENERICPROPERTIES_DATA_INIT...";
}

void CCmnFormBoxPropertiesPanelUiTest::defaultLabels()
{
    QFETCH(EProp, prop);
    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel& panel = *dialog.Panel();
    // Before anything is added, the slot has no editor.
    QVERIFY(!panel.Ctrl(prop));
    AddDefault(panel, prop);
    CCmnAutoOrManualCtrl* ctrl = panel.Ctrl(prop);
    QVERIFY(ctrl);
    // The editor is parented to the dialog, not to the panel.
    QCOMPARE(ctrl->parent(), &dialog);
    QTEST(BoxOf(ctrl)->title(), "title");
    // The first editor added to an empty grid takes column 0, row 0.
    QCOMPARE(CellOf(panel, BoxOf(ctrl)), QPoint(0, 0));
    QCOMPARE(ctrl->AutomaticButton()->text(), QStringLiteral("Automatic"));
    // It was added as custom, and it is not ready until the dialog runs; tabPageInTabDialog shows
    // it becoming ready inside exec.
    QVERIFY(!ctrl->IsAutomatic());
    QVERIFY(!ctrl->IsReady());
    // Only the added slot has an editor.
    for (int other = 0; other < EProp::Prop_Count; ++other)
        QCOMPARE(bool(panel.Ctrl(EProp(other))), other == prop);
}

void CCmnFormBoxPropertiesPanelUiTest::givenLabelAndCell()
{
    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel& panel = *dialog.Panel();
    // The cell is row 0, column 1, spanning one row and two columns, as the order row, column,
    // rowSpan, columnSpan checked below shows.
    panel.AddSinglemetricCtrl(false, CCmnMetricLength(0.1), CCmnMetricLength(), "Box Gap", CCmnGridCell(0, 1, 1, 2));
    QCOMPARE(BoxOf(panel.SinglemetricCtrl())->title(), QStringLiteral("Box Gap"));
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    panel.GridLayout()->getItemPosition(panel.GridLayout()->indexOf(BoxOf(panel.SinglemetricCtrl())), &row, &column,
                                        &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 1, 1, 2}));
    // (0,0) stays free for the next editor; the one after goes to the next row.
    AddDefault(panel, EProp::Prop_Bordercolor);
    AddDefault(panel, EProp::Prop_Textcolor);
    // Row 0 has three columns and the gap fills columns 1 and 2. Border colour therefore takes the
    // free (0, 0), and text colour wraps to column 0 of row 1.
    QCOMPARE(CellOf(panel, BoxOf(panel.BordercolorCtrl())), QPoint(0, 0));
    QCOMPARE(CellOf(panel, BoxOf(panel.TextcolorCtrl())), QPoint(0, 1));
}

void CCmnFormBoxPropertiesPanelUiTest::nextFreeCells()
{
    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel& panel = *dialog.Panel();
    const QList<EProp> props{EProp::Prop_Bordercolor, EProp::Prop_Borderstyle, EProp::Prop_Fillcolor,
                             EProp::Prop_Fillstyle};
    for (EProp prop : props)
        AddDefault(panel, prop);
    // Three editors fill row 0 in columns 0 to 2, and the fourth wraps to column 0 of row 1.
    const QList<QPoint> cells{{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    for (int i = 0; i < props.size(); ++i)
        QCOMPARE(CellOf(panel, BoxOf(panel.Ctrl(props.at(i)))), cells.at(i));
}

void CCmnFormBoxPropertiesPanelUiTest::automaticOnlyWhenAdded()
{
    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel& panel = *dialog.Panel();
    // Added automatic with custom red and inherited blue.
    panel.AddTextcolorCtrl(true, Qt::red, Qt::blue);
    QVERIFY(panel.IsAutomatic(EProp::Prop_Textcolor));
    // A property without an editor is never automatic and keeps its value.
    panel.m_bordercolor = Qt::green;
    QVERIFY(!panel.IsAutomatic(EProp::Prop_Bordercolor));
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) { return CTestDialogDriver::Accept(d); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Accepting leaves the property without an editor as it was.
    QCOMPARE(panel.m_bordercolor, QColor(Qt::green));
    QVERIFY(panel.IsAutomatic(EProp::Prop_Textcolor));
    // An automatic editor saves its inherited value, blue, not the custom red.
    QCOMPARE(panel.m_textcolor, QColor(Qt::blue));
}

void CCmnFormBoxPropertiesPanelUiTest::dialogIsSeenAndRoundTrips()
{
    CLayoutDialog dialog;
    CCmnFormBoxPropertiesPanel& panel = *dialog.Panel();
    CTestDialogDriver driver;
    // The answerer records every message box; an empty record afterwards means accepting raised no
    // warning.
    CTestMessageBoxAnswerer answerer;
    driver.Then(
        [&](QDialog& d) -> int
        {
            // The checks sit in a void lambda because QVERIFY and QCOMPARE return without a value,
            // which this int-returning step cannot do. After a failure, currentTestFailed lets the
            // step reject the dialog instead of leaving it open.
            [&]
            {
                // Ready and loaded before the user sees it: custom editors show the
                // values, automatic ones the inherited values greyed.
                for (int prop = 0; prop < EProp::Prop_Count; ++prop)
                {
                    if (CCmnAutoOrManualCtrl* ctrl = panel.Ctrl(EProp(prop)))
                    {
                        QVERIFY(ctrl->IsReady());
                        QCOMPARE(ctrl->AutomaticButton()->isChecked(), ctrl->IsAutomatic());
                    }
                }
                // The custom border colour shows the darkBlue it was given.
                QCOMPARE(panel.BordercolorCtrl()->ColorButton()->Color(), QColor(Qt::darkBlue));
                // Border style was added automatic, so its combo is disabled; fill style is
                // custom, so its opacity box is enabled.
                QVERIFY(!panel.BorderstyleCtrl()->StyleCombo()->isEnabled());
                QVERIFY(panel.FillstyleCtrl()->OpacitySpinBox()->isEnabled());

                // Every widget here must be visible in the running dialog: the button box plus
                // each editor's group box, Automatic button and custom widgets.
                QList<QWidget*> seen{dialog.ButtonBox()};
                for (int prop = 0; prop < EProp::Prop_Count; ++prop)
                {
                    if (CCmnAutoOrManualCtrl* ctrl = panel.Ctrl(EProp(prop)))
                        seen << BoxOf(ctrl) << ctrl->AutomaticButton() << ctrl->CustomWidgets();
                }
                const QStringList unseen = TestUnseenReasons(&d, seen);
                QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join("; ")));
                // Three editors to a row, the buttons under the panel.
                QVERIFY(BoxOf(panel.FillstyleCtrl())->y() > BoxOf(panel.BordercolorCtrl())->y());
                // The gap shares row 0 with the border colour and stands to the right of the
                // border style.
                QCOMPARE(BoxOf(panel.SinglemetricCtrl())->y(), BoxOf(panel.BordercolorCtrl())->y());
                QVERIFY(BoxOf(panel.SinglemetricCtrl())->x() > BoxOf(panel.BorderstyleCtrl())->x());
                QVERIFY(dialog.ButtonBox()->geometry().top() >= BoxOf(panel.TextsizeCtrl())->geometry().bottom());
            }();
            if (QTest::currentTestFailed())
                return CTestDialogDriver::Reject(d);

            // The user makes the border automatic and the padding custom.
            panel.BordercolorCtrl()->AutomaticButton()->click();
            // Padding started automatic, so this click makes it custom; only its first metric is
            // then changed to 0.5.
            panel.PaddingCtrl()->AutomaticButton()->click();
            panel.PaddingCtrl()->MetricWidget(0)->setValue(0.5);
            panel.FillstyleCtrl()->OpacitySpinBox()->setValue(40);
            return CTestDialogDriver::Accept(d);
        });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answerer.shown.isEmpty());
    QVERIFY(panel.IsAutomatic(EProp::Prop_Bordercolor));
    // Made automatic, the border colour saves its inherited black.
    QCOMPARE(panel.m_bordercolor, QColor(Qt::black));
    // The untouched border style stays automatic.
    QVERIFY(panel.IsAutomatic(EProp::Prop_Borderstyle));
    QVERIFY(!panel.IsAutomatic(EProp::Prop_Padding));
    QCOMPARE(panel.m_padding.left.value, 0.5);
    // The other sides keep the 0.1 the padding was built with.
    QCOMPARE(panel.m_padding.top.value, 0.1);
    QVERIFY(!panel.IsAutomatic(EProp::Prop_Fillstyle));
    QCOMPARE(panel.m_fillstyle.opacity, 40);
    // The untouched text size saves the string it was given.
    QCOMPARE(panel.m_textsize, QStringLiteral(";12;"));
    QCOMPARE(panel.m_singlemetric.value, 0.2);
}

void CCmnFormBoxPropertiesPanelUiTest::cancelLeavesValuesUnread()
{
    CLayoutDialog dialog;
    CTestDialogDriver driver;
    driver.Then(
        [&](QDialog& d)
        {
            // The colour is changed and then dropped by rejecting.
            dialog.Panel()->BordercolorCtrl()->ColorButton()->SetColor(Qt::yellow);
            return CTestDialogDriver::Reject(d);
        });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Nothing was saved: the panel still holds what the owner gave it.
    QCOMPARE(dialog.Panel()->m_bordercolor, QColor(Qt::darkBlue));
}

void CCmnFormBoxPropertiesPanelUiTest::refusedValueKeepsDialogOpen()
{
    CLayoutDialog dialog;
    CCmnFormBoxPropertiesPanel& panel = *dialog.Panel();
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    // The warning is answered with OK so that control returns to the dialog.
    answerer.Answer(QMessageBox::Ok);
    driver.Then(
        [&](QDialog& d) -> int
        {
            QComboBox* size = panel.TextsizeCtrl()->FontCtrl()->SizeCombo();
            // "huge" is not a whole number of points, so the size editor refuses it when the
            // dialog is accepted.
            size->setEditText("huge");
            [&]
            {
                // Accept reports Rejected because the refusal keeps the dialog open.
                QCOMPARE(CTestDialogDriver::Accept(d), int(QDialog::Rejected));
                // The warning, then back on the refused box, its text selected.
                QCOMPARE(answerer.shown.size(), 1);
                QVERIFY(answerer.shown.first().shownText.contains("whole number of points"));
                QVERIFY(d.isVisible());
                QCOMPARE(size->lineEdit()->selectedText(), QStringLiteral("huge"));
                // Editors saved before the refused one keep what was shown.
                QCOMPARE(panel.m_bordercolor, QColor(Qt::darkBlue));
            }();
            if (QTest::currentTestFailed())
                return CTestDialogDriver::Reject(d);
            // A valid size on the second try lets the dialog close.
            size->setEditText("15");
            return CTestDialogDriver::Accept(d);
        });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Only the first accept raised a warning.
    QCOMPARE(answerer.shown.size(), 1);
    // The size 15 is saved in the same form as the ";12;" it replaced.
    QCOMPARE(panel.m_textsize, QStringLiteral(";15;"));
}

void CCmnFormBoxPropertiesPanelUiTest::textEditor_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("html");
    QTest::newRow("titled, HTML box") << "Text" << true;
    QTest::newRow("titled") << "Text" << false;
    QTest::newRow("bare, HTML box") << QString() << true;
    QTest::newRow("bare") << QString() << false;
}

void CCmnFormBoxPropertiesPanelUiTest::textEditor()
{
    QFETCH(QString, title);
    QFETCH(bool, html);
    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel& panel = *dialog.Panel();
    // The owner's text holds markup, and the HTML flag is set before the editor is added.
    panel.m_text = "<b>Champion</b> line";
    panel.m_fHtml = true;
    CCmnGridCell cell(0, 0, 1, 3);
    cell.rowStretch = 4;
    cell.columnStretch = 2;
    // Asking for 5 lines gives a minimum height of 6 line spacings, as the check below shows.
    dialog.AddTextCtrl(title, 5, html, cell);
    AddDefault(panel, EProp::Prop_Textcolor);

    CCmnTextEdit* edit = panel.TextEdit();
    QVERIFY(edit);
    // The edit takes no rich text, so the markup shows as plain characters.
    QVERIFY(!edit->acceptRichText());
    // The HTML check box exists only when asked for.
    QCOMPARE(bool(panel.HtmlCheckBox()), html);
    if (html)
        QCOMPARE(panel.HtmlCheckBox()->text(), QStringLiteral("HTML"));
    QCOMPARE(edit->minimumHeight(), edit->fontMetrics().lineSpacing() * 6);
    auto* box = qobject_cast<QGroupBox*>(edit->parentWidget());
    // A group box wraps the edit only when a title is given.
    QCOMPARE(bool(box), !title.isEmpty());
    if (box)
        QCOMPARE(box->title(), title);
    // The text's first row takes the spare height; its columns the given stretch.
    QCOMPARE(panel.GridLayout()->rowStretch(0), 1);
    QCOMPARE(panel.GridLayout()->columnStretch(2), 2);
    // The next editor goes below the text.
    QCOMPARE(CellOf(panel, BoxOf(panel.TextcolorCtrl())), QPoint(0, 1));

    CTestDialogDriver driver;
    driver.Then(
        [&](QDialog& d) -> int
        {
            [&]
            {
                const QStringList unseen = TestUnseenReasons(
                    &d, {edit, panel.HtmlCheckBox() ? static_cast<QWidget*>(panel.HtmlCheckBox()) : edit});
                QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join("; ")));
                // Rows added just before the dialog runs are in its opening size.
                const QStringList size = TestOnePageDialogSizeReasons(dialog);
                QVERIFY2(size.isEmpty(), qPrintable(size.join("; ")));
                // The markup comes back as plain characters, unchanged.
                QCOMPARE(edit->toPlainText(), QStringLiteral("<b>Champion</b> line"));
                if (panel.HtmlCheckBox())
                    QVERIFY(panel.HtmlCheckBox()->isChecked());
            }();
            if (QTest::currentTestFailed())
                return CTestDialogDriver::Reject(d);
            // Unchecking the box is what clears the flag on save; without the box the flag keeps
            // the owner's true.
            if (panel.HtmlCheckBox())
                panel.HtmlCheckBox()->setChecked(false);
            // Leading spaces and trailing blank lines are typed so the save can show them trimmed
            // to "Sire of the year".
            edit->setPlainText("  Sire of the year \n\n");
            return CTestDialogDriver::Accept(d);
        });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(panel.m_text, QStringLiteral("Sire of the year"));
    // Without the check box the owner's flag is left as it was.
    QCOMPARE(panel.m_fHtml, !html);
}

void CCmnFormBoxPropertiesPanelUiTest::pictureJustSet()
{
    const QString red = MakeImage("red.png", Qt::red);
    const QString blue = MakeImage("blue.png", Qt::blue);
    // The cases below need both images on disk.
    QVERIFY(!red.isEmpty() && !blue.isEmpty());

    struct CCase
    {
        const char* name;
        bool fPictureBefore;
        bool fChoose;
        bool fJustSet;
    };
    // PictureJustSet is expected true only when the page had no picture and one was chosen;
    // choosing over an existing picture does not count.
    const CCase cases[] = {{"no picture, one chosen", false, true, true},
                           {"no picture, none chosen", false, false, false},
                           {"a picture, another chosen", true, true, false}};
    for (const CCase& c : cases)
    {
        CCmnTabDialog tabs;
        auto* photoTab = new CCmnFormBoxPropertiesTab;
        auto* layoutTab = new CCmnFormBoxPropertiesTab;
        // Only the photo page gets a picture editor; the layout page is the control that must
        // never report one.
        CCmnFormBoxPropertiesPanel& photo = *photoTab->Panel();
        if (c.fPictureBefore)
            photo.m_picture.SetFileName(red);
        CCmnGridCell cell(0, 0, 1, 3);
        cell.rowStretch = 1;
        photoTab->AddPictureCtrl("Photo", cell);
        AddDefault(*layoutTab->Panel(), EProp::Prop_Bordercolor);
        tabs.AddTab(photoTab, "Photo");
        tabs.AddTab(layoutTab, "Layout");
        QCOMPARE(qobject_cast<QGroupBox*>(photo.PicCtrl()->SelectButton()->parentWidget())->title(),
                 QStringLiteral("Photo"));

        CTestDialogDriver driver;
        driver.Then(
            [&](QDialog& d) -> int
            {
                // If the preview or the Select button is hidden, the step warns and rejects, and
                // the Accepted check after exec then fails.
                const QStringList unseen =
                    TestUnseenReasons(&d, {photo.PicCtrl()->Preview(), photo.PicCtrl()->SelectButton()});
                if (!unseen.isEmpty())
                {
                    qWarning("%s", qPrintable(unseen.join("; ")));
                    return CTestDialogDriver::Reject(d);
                }
                if (c.fChoose)
                {
                    // The file-dialog step is queued before the click, so it is waiting when the
                    // click opens the file dialog.
                    ChooseFile(driver, c.fPictureBefore ? blue : red);
                    photo.PicCtrl()->SelectButton()->click();
                }
                return CTestDialogDriver::Accept(d);
            });
        QCOMPARE(tabs.exec(), int(QDialog::Accepted));
        QVERIFY2(photo.PictureJustSet() == c.fJustSet, c.name);
        QVERIFY2(!layoutTab->Panel()->PictureJustSet(), c.name);
    }
}

void CCmnFormBoxPropertiesPanelUiTest::tabPageInTabDialog()
{
    CCmnTabDialog tabs;
    auto* text = new CCmnFormBoxPropertiesTab;
    auto* layout = new CCmnFormBoxPropertiesTab;
    // A titled text editor of 4 lines with the HTML box spans the first row of the text page.
    text->AddTextCtrl("Text", 4, true, CCmnGridCell(0, 0, 1, 3));
    AddDefault(*text->Panel(), EProp::Prop_Textface);
    AddDefault(*text->Panel(), EProp::Prop_Textsize);
    layout->Panel()->AddBordercolorCtrl(true, Qt::red, Qt::blue);
    tabs.AddTab(text, "Text");
    tabs.AddTab(layout, "Layout");
    // No page names a help page: no help, no Help button.
    QVERIFY(!text->HasHelp());
    // Before the tab dialog runs, the editor on the other page is not ready.
    QVERIFY(!layout->Panel()->BordercolorCtrl()->IsReady());

    CTestDialogDriver driver;
    driver.Then(
        [&](QDialog& d) -> int
        {
            [&]
            {
                // Once the dialog runs, editors on both pages are ready, including the page not
                // yet shown.
                QVERIFY(layout->Panel()->BordercolorCtrl()->IsReady());
                QVERIFY(text->Panel()->TextfaceCtrl()->IsReady());
                // The page lays itself out with its MainLayout.
                QCOMPARE(text->layout(), text->MainLayout());
                // Neither page names a help page, so the button box has no Help button.
                QVERIFY(!tabs.ButtonBox()->button(QDialogButtonBox::Help));
                VORLIN_VERIFY_SEEN(&d, text->Panel()->TextEdit(), BoxOf(text->Panel()->TextfaceCtrl()),
                                   text->Panel()->TextfaceCtrl()->FontCtrl()->FaceCombo(),
                                   text->Panel()->TextsizeCtrl()->FontCtrl()->SizeCombo());
                // The automatic border colour shows the inherited colour on the other page.
                tabs.SetCurrentTab(layout);
                VORLIN_VERIFY_SEEN(&d, layout->Panel()->BordercolorCtrl()->ColorButton());
                // The automatic border colour shows the inherited blue, not the custom red.
                QCOMPARE(layout->Panel()->BordercolorCtrl()->ColorButton()->Color(), QColor(Qt::blue));
            // The short page keeps its editor at its size; the text takes the spare height.
            QGroupBox* border = BoxOf(layout->Panel()->BordercolorCtrl());
            // The border group keeps its size-hint height, and the text edit grows past its
            // minimum.
            QCOMPARE(border->height(), border->sizeHint().height());
            QVERIFY(text->Panel()->TextEdit()->height() > text->Panel()->TextEdit()->minimumHeight());
            }();
            if (QTest::currentTestFailed())
                return CTestDialogDriver::Reject(d);
            // The editor started automatic, so this click makes it custom before green is chosen.
            layout->Panel()->BordercolorCtrl()->AutomaticButton()->click();
            layout->Panel()->BordercolorCtrl()->ColorButton()->SetColor(Qt::green);
            return CTestDialogDriver::Accept(d);
        });
    QCOMPARE(tabs.exec(), int(QDialog::Accepted));
    // Custom on save, the border colour keeps the green chosen in the running dialog.
    QVERIFY(!layout->Panel()->IsAutomatic(EProp::Prop_Bordercolor));
    QCOMPARE(layout->Panel()->m_bordercolor, QColor(Qt::green));

    // A page that names its help page offers help.
    CCmnFormBoxPropertiesTab named;
    // Naming a help page is enough to make the page report help; nothing is run.
    named.SetHelpPageName("CCmnThemedFormRootBoxPropertiesDialog_Layout.html");
    QVERIFY(named.HasHelp());
}

void CCmnFormBoxPropertiesPanelUiTest::helpTextsGiveContextHelp()
{
    // The keys join the help page name, a colon and an editor's key. They are inserted before the
    // editors are added, since the texts are checked before the dialog runs.
    CmnWhatsThisTable().insert("BoxDialog:BorderColor", "The colour of the frame");
    CmnWhatsThisTable().insert("BoxDialog:PicCtrlSelect", "Choose a photo");
    CmnWhatsThisTable().insert("BoxDialog:TextCtrlHTML", "Read as HTML");
    CCmnFormBoxPropertiesDialog dialog;
    dialog.SetHelpPageName("BoxDialog");
    dialog.AddPictureCtrl("Photo");
    dialog.AddTextCtrl(QString(), 0, true);
    AddDefault(*dialog.Panel(), EProp::Prop_Bordercolor);
    QVERIFY(dialog.Panel()->BordercolorCtrl()->ColorButton()->whatsThis().contains("The colour of the frame"));
    QVERIFY(dialog.Panel()->PicCtrl()->SelectButton()->whatsThis().contains("Choose a photo"));
    QVERIFY(dialog.Panel()->HtmlCheckBox()->whatsThis().contains("Read as HTML"));
    // No key was inserted for the text edit, so it gets no what's-this text.
    QVERIFY(dialog.Panel()->TextEdit()->whatsThis().isEmpty());
    CTestDialogDriver driver;
    bool fContextHelp = false;
    driver.Then(
        [&](QDialog& d)
        {
            // With a help page named, the running dialog carries the context-help button.
            fContextHelp = d.windowFlags() & Qt::WindowContextHelpButtonHint;
            return CTestDialogDriver::Reject(d);
        });
    dialog.exec();
    QVERIFY(fContextHelp);
    // Emptying the shared table stops these texts reaching later tests.
    CmnWhatsThisTable().clear();
}

void CCmnFormBoxPropertiesPanelUiTest::neverRunHostReleasesEditors()
{
    // Filled and destroyed without running: the page's editors go with it (the
    // leak checker of the test build watches).
    {
        // A page holding every editor, a text editor and a picture editor is destroyed without
        // ever running.
        CCmnFormBoxPropertiesTab tab;
        for (int prop = 0; prop < EProp::Prop_Count; ++prop)
            AddDefault(*tab.Panel(), EProp(prop));
        tab.AddTextCtrl(QString(), 2, true);
        tab.AddPictureCtrl("Photo");
    }
    {
        // The same for a dialog, with every editor and a titled text editor.
        CCmnFormBoxPropertiesDialog dialog;
        for (int prop = 0; prop < EProp::Prop_Count; ++prop)
            AddDefault(*dialog.Panel(), EProp(prop));
        dialog.AddTextCtrl("Text", 2, false);
    }
}

VORLIN_TEST_MAIN(CCmnFormBoxPropertiesPanelUiTest)
#include "CmnFormBoxPropertiesPanelUiTest.moc"
