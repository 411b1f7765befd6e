// The highlight editors: the dialog's rows by flags and its exchange (a highlight
// saved unchanged reads back byte for byte), the sample drawn as the highlight
// will print, and the preset control with its "Custom..." entry.
#include "support/VorlinTestUi.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "common/forms/boxprops/CmnHighlightCtrl.h"
#include "common/forms/boxprops/CmnHighlightDialog.h"
#include "common/forms/boxprops/CmnHighlightSampleWidget.h"
#include "common/text/CmnHelp.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnPixmapButton.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

namespace
{
CCmnHighlight Highlight(bool fBold, bool fItalic, bool fUnderline, const QColor& text = QColor(), int hatchStyle = 0,
                        const QColor& hatch = QColor(), const QString& decoration = QString())
{
    CCmnHighlight highlight;
    highlight.fBold = fBold;
    highlight.fItalic = fItalic;
    highlight.fUnderline = fUnderline;
    highlight.textColor = text;
    highlight.hatchStyle = hatchStyle;
    highlight.hatchColor = hatch;
    highlight.decoration = decoration;
    return highlight;
}

// The path of a built-in decoration: a 16 pixel square of one colour.
QString Block(const char* colour)
{
    // The colour name is inserted as Latin-1 text. For example, Block("blue") gives
    // ":/cmn/pixmaps/blue-block-16x16.png", which is a resource path; initTestCase checks that it
    // loads.
    return QStringLiteral(":/cmn/pixmaps/%1-block-16x16.png").arg(QLatin1String(colour));
}

// The grid row of a widget of the dialog, -1 when it is not in the grid.
int RowOf(const CCmnHighlightDialog& dialog, QWidget* widget)
{
    // A null widget means the dialog did not create that editor for its flags. It maps to the same
    // -1 as a widget outside the grid, so a test row can expect -1 for both cases.
    if (!widget)
        return -1;
    // Scans the grid's items in layout order. A widget placed directly is matched by
    // item->widget(). A widget inside a sub-layout is matched by indexOf on that layout, which
    // looks only one level deep, so a widget nested deeper reports -1.
    for (int i = 0; i < dialog.GridLayout()->count(); ++i)
    {
        QLayoutItem* item = dialog.GridLayout()->itemAt(i);
        const bool fHere = item->widget() == widget || (item->layout() && item->layout()->indexOf(widget) >= 0);
        if (fHere)
        {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            // getItemPosition fills all four outputs, but only the row is used. For a spanning
            // item it is the top row.
            dialog.GridLayout()->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return row;
        }
    }
    return -1;
}

// The horizontal extent of the pixels of a colour in an image, (-1, -1) when none.
QPair<int, int> ColumnsOf(const QImage& image, const QColor& colour)
{
    // first and last stay -1 until a matching column is found. This lets the caller tell "colour
    // not painted" apart from a match at x 0.
    int first = -1;
    int last = -1;
    // Walks the image column by column and stops scanning a column at its first matching pixel.
    // The result is the leftmost and rightmost columns that hold the colour anywhere, not a pixel
    // count.
    for (int x = 0; x < image.width(); ++x)
    {
        for (int y = 0; y < image.height(); ++y)
        {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may differ from the target by up to 39, so near shades such as
            // antialiased edges still count; alpha is ignored. For example, target red (255,0,0)
            // matches a pixel (230,30,20), but not (200,0,0), since 255-200 is 55.
            if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                && qAbs(pixel.blue() - colour.blue()) < 40)
            {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// An empty page used only as the help context that SetWhatsThis takes in controlExchange. It adds
// nothing to the mixin.
class CPage : public CCmnTabOrDialogOrPanelOrPageMixin
{
};

// Places the control's layout in its host, which then owns it.
void Install(QWidget& host, CCmnHighlightCtrl& ctrl)
{
    // The new QVBoxLayout is set on host and takes the control's layout as a child. The control's
    // widgets are then laid out on host and freed with it, even in tests that only inspect the
    // layout.
    auto* layout = new QVBoxLayout(&host);
    layout->addLayout(ctrl.Layout());
}
} // namespace

// Drives the highlight dialog, its sample widget and the preset control through real widgets. Each
// modal exec() is answered by a callback queued beforehand with CTestDialogDriver::Then, which
// runs while the dialog's event loop is live.
class CCmnHighlightEditorsUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void dialogRows_data();
    void dialogRows();
    void dialogIsSeen();
    void dialogExchangesOnlyShownRows();
    void unchangedHighlightReadsBackByteExact_data();
    void unchangedHighlightReadsBackByteExact();
    void editedHighlightReadsBack();
    void defaultTextColourIsUnset();
    void hatchColourFollowsHatchStyle();
    void sampleFollowsTheWidgets();

    void sampleSize();
    void samplePaintsTheStyle_data();
    void samplePaintsTheStyle();

    void controlPresets();
    void controlArrangements_data();
    void controlArrangements();
    void controlCustomEntry();
    void controlExchange();
    void controlIsSeen();
};

void CCmnHighlightEditorsUiTest::initTestCase()
{
    // Registers the widget resources before any test asks for a built-in decoration. The pixmap
    // check proves the ":/cmn/pixmaps" paths built by Block resolve, so later failures are not a
    // missing resource in disguise.
    CmnInitWidgetResources();
    QVERIFY(!QPixmap(Block("blue")).isNull());
}

void CCmnHighlightEditorsUiTest::dialogRows_data()
{
    QTest::addColumn<int>("flags");
    // Grid rows of: style, text colour, hatch style, hatch colour, decoration, sample.
    QTest::addColumn<QList<int>>("rows");
    // Flags 0 puts every editor on its own row, 0 to 5. The other rows show where each editor
    // lands for other flags, with -1 meaning absent. Removing a row moves the later ones up: with
    // flags 6, style stays at 0, text colour at 1 and the sample moves to 2.
    QTest::newRow("everything") << 0 << QList<int>{0, 1, 2, 3, 4, 5};
    // Flags 0x2E keep only the style row; even the sample is absent.
    QTest::newRow("style only (0x2E)") << 0x2E << QList<int>{0, -1, -1, -1, -1, -1};
    QTest::newRow("style and text colour (6)") << 6 << QList<int>{0, 1, -1, -1, -1, 2};
    QTest::newRow("no style, no sample") << 0x30 << QList<int>{-1, 0, 1, 2, 3, -1};
    QTest::newRow("decoration first") << 0x01 << QList<int>{0, 1, 2, 3, 4, 5};
}

void CCmnHighlightEditorsUiTest::dialogRows()
{
    QFETCH(int, flags);
    QFETCH(QList<int>, rows);
    // The second argument is the sample text. An empty string gives the default "Sample", which
    // both the dialog and its sample report.
    CCmnHighlightDialog dialog(flags, QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Highlighting"));
    QCOMPARE(dialog.SampleText(), QStringLiteral("Sample"));
    QCOMPARE(RowOf(dialog, dialog.BoldCheckBox()), rows.at(0));
    QCOMPARE(RowOf(dialog, dialog.TextColorButton()), rows.at(1));
    QCOMPARE(RowOf(dialog, dialog.HatchStyleCombo()), rows.at(2));
    QCOMPARE(RowOf(dialog, dialog.HatchColorButton()), rows.at(3));
    QCOMPARE(RowOf(dialog, dialog.DecorationButton()), rows.at(4));
    QCOMPARE(RowOf(dialog, dialog.Sample()), rows.at(5));
    // Italic and underline exist exactly when the bold box has a row, and the hatch colour label
    // exists exactly with its button. Each flag drops its whole group of widgets.
    QCOMPARE(bool(dialog.ItalicCheckBox()), rows.at(0) >= 0);
    QCOMPARE(bool(dialog.UnderlineCheckBox()), rows.at(0) >= 0);
    QCOMPARE(bool(dialog.HatchColorLabel()), rows.at(3) >= 0);
    // The sample, colour buttons and decoration button are inspected only when the flags created
    // them, since their accessors return null otherwise.
    if (dialog.Sample())
    {
        QCOMPARE(dialog.Sample()->IsDecorationFirst(), bool(flags & 0x01));
        QCOMPARE(dialog.Sample()->Text(), QStringLiteral("Sample"));
    }
    if (dialog.TextColorButton())
    {
        QCOMPARE(dialog.TextColorLabel()->text(), QStringLiteral("Text colour:"));
        QCOMPARE(dialog.TextColorLabel()->buddy(), dialog.TextColorButton());
        QCOMPARE(dialog.TextColorButton()->DefaultText(), QStringLiteral("Default"));
        // Text colours come from the named colour list, while the hatch colour button below offers
        // the pale list next to a combo of 15 hatch styles.
        QCOMPARE(dialog.TextColorButton()->List(), CmnNamedColorList());
    }
    if (dialog.HatchColorButton())
    {
        QCOMPARE(dialog.HatchColorLabel()->text(), QStringLiteral("Hatch colour:"));
        QCOMPARE(dialog.HatchColorButton()->List(), CmnPaleColorList());
        QCOMPARE(dialog.HatchStyleCombo()->count(), 15);
    }
    if (dialog.DecorationButton())
        QCOMPARE(dialog.DecorationButton()->DefaultText(), QStringLiteral("None"));
}

void CCmnHighlightEditorsUiTest::dialogIsSeen()
{
    CCmnHighlightDialog dialog(0, "CH. Bonzo");
    // Every field is filled, so each editor has content when its visibility is measured.
    dialog.m_highlight = Highlight(true, false, false, Qt::red, 12, QColor("#ffd0d0"), Block("orange"));
    CTestDialogDriver driver;
    QStringList unseen;
    driver.Then(
        [&](QDialog& d)
        {
            // Runs while exec() is in its event loop, so the widgets are laid out and shown. It
            // collects a reason for each listed widget that cannot be seen, then rejects so that
            // exec returns.
            unseen =
                TestUnseenReasons(&d, {dialog.BoldCheckBox(), dialog.ItalicCheckBox(), dialog.UnderlineCheckBox(),
                                       dialog.TextColorButton(), dialog.HatchStyleCombo(), dialog.HatchColorButton(),
                                       dialog.DecorationButton(), dialog.Sample(), dialog.ButtonBox()});
            return CTestDialogDriver::Reject(d);
        });
    dialog.exec();
    // The reasons are joined into the failure message, so a single run names every hidden widget.
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join("; ")));
}

void CCmnHighlightEditorsUiTest::dialogExchangesOnlyShownRows()
{
    // With flags 6 the hatch and the decoration are not the dialog's: they pass
    // through untouched whatever the highlight held.
    CCmnHighlightDialog dialog(6, "CH. Bonzo");
    // Hatch style 9, the yellow hatch and the green block lie outside the rows that flags 6 shows.
    // The expected value after Accept keeps them as they were, while bold and text colour take the
    // edited values.
    dialog.m_highlight = Highlight(false, true, false, Qt::blue, 9, Qt::yellow, Block("green"));
    CTestDialogDriver driver;
    driver.Then(
        [&](QDialog& d)
        {
            dialog.BoldCheckBox()->setChecked(true);
            dialog.TextColorButton()->SetColor(Qt::darkGreen);
            return CTestDialogDriver::Accept(d);
        });
    // exec returns Accepted only because the callback accepted. That is when the dialog writes its
    // widgets back into m_highlight.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_highlight, Highlight(true, true, false, Qt::darkGreen, 9, Qt::yellow, Block("green")));
}

void CCmnHighlightEditorsUiTest::unchangedHighlightReadsBackByteExact_data()
{
    // Each row is loaded into a dialog showing all rows (flags 0) and accepted without edits.
    QTest::addColumn<CCmnHighlight>("highlight");
    QTest::newRow("none") << CCmnHighlight();
    QTest::newRow("bold red") << Highlight(true, false, false, Qt::red);
    QTest::newRow("everything") << Highlight(true, true, true, QColor(10, 20, 30), 13, QColor("#e0ffe0"),
                                             Block("purple"));
    // A hatch colour kept without a hatch style still travels in the stream.
    QTest::newRow("hatch colour, no style") << Highlight(false, false, false, QColor(), 0, Qt::blue);
    // An alpha of 120 must survive the trip through the colour button.
    QTest::newRow("colour with alpha") << Highlight(false, true, false, QColor(200, 0, 0, 120));
    QTest::newRow("decoration from a file")
        << Highlight(false, false, true, QColor(), 0, QColor(), "/home/breeder/rosette.png");
}

void CCmnHighlightEditorsUiTest::unchangedHighlightReadsBackByteExact()
{
    QFETCH(CCmnHighlight, highlight);
    CCmnHighlightDialog dialog(0, QString());
    dialog.m_highlight = highlight;
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) { return CTestDialogDriver::Accept(d); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Compares the hex stream form rather than using operator==. Members that equality skips, such
    // as a hatch colour kept without a hatch style, must still come back unchanged.
    QCOMPARE(dialog.m_highlight.ToByteArray().toHex(), highlight.ToByteArray().toHex());
}

void CCmnHighlightEditorsUiTest::editedHighlightReadsBack()
{
    // Default flags and a default highlight. The callback edits every editor except bold and text
    // colour, which stay at their defaults.
    CCmnHighlightDialog dialog(0, QString());
    CTestDialogDriver driver;
    driver.Then(
        [&](QDialog& d)
        {
            dialog.ItalicCheckBox()->setChecked(true);
            dialog.UnderlineCheckBox()->setChecked(true);
            // Combo index 9 is expected back as hatch style 9, so the combo's index is the stored
            // style number.
            dialog.HatchStyleCombo()->setCurrentIndex(9);
            dialog.HatchColorButton()->SetColor(QColor("#ffe4e1"));
            dialog.DecorationButton()->SetFilename(Block("grey"));
            return CTestDialogDriver::Accept(d);
        });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    const CCmnHighlight expected = Highlight(false, true, true, QColor(), 9, QColor("#ffe4e1"), Block("grey"));
    QCOMPARE(dialog.m_highlight, expected);
    CCmnHighlight back;
    // Reads the saved bytes into a fresh highlight to show that the edited value streams and
    // parses back to the same bytes.
    QVERIFY(back.FromByteArray(dialog.m_highlight.ToByteArray()));
    QCOMPARE(back.ToByteArray(), expected.ToByteArray());
    // An edited mix like this matches no preset, so its name is "Custom".
    QCOMPARE(back.PresetName(), QStringLiteral("Custom"));
}

void CCmnHighlightEditorsUiTest::defaultTextColourIsUnset()
{
    // "Default" means the text keeps its own colour: no colour is stored, not black.
    CCmnHighlightDialog dialog(6, QString());
    // Starts as bold red. The callback picks "Default", which is an invalid QColor.
    dialog.m_highlight = Highlight(true, false, false, Qt::red);
    CTestDialogDriver driver;
    driver.Then(
        [&](QDialog& d)
        {
            dialog.TextColorButton()->SetColor(QColor());
            return CTestDialogDriver::Accept(d);
        });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(!dialog.m_highlight.textColor.isValid());
    QCOMPARE(dialog.m_highlight.ToByteArray().toHex(), QByteArray("010001"));
    // With the colour cleared, the value is plain bold again, so it takes the Bold preset's name
    // rather than "Custom".
    QCOMPARE(dialog.m_highlight.PresetName(), QStringLiteral("Bold"));
}

void CCmnHighlightEditorsUiTest::hatchColourFollowsHatchStyle()
{
    CCmnHighlightDialog dialog(0, QString());
    dialog.m_highlight = Highlight(false, false, false, QColor(), 10, Qt::cyan);
    // CCmnDataExchange(false) loads m_highlight into the widgets; the save direction (true)
    // appears in controlExchange.
    CCmnDataExchange load(false);
    QVERIFY(dialog.DataExchange(load));
    // Hatch style 10 enables both the hatch colour button and its label.
    QVERIFY(dialog.HatchColorButton()->isEnabled());
    QVERIFY(dialog.HatchColorLabel()->isEnabled());
    // Changing the combo updates the enabling at once, with no further exchange: index 0 disables
    // both widgets, and index 3 enables the button again.
    dialog.HatchStyleCombo()->setCurrentIndex(0);
    QVERIFY(!dialog.HatchColorButton()->isEnabled());
    QVERIFY(!dialog.HatchColorLabel()->isEnabled());
    dialog.HatchStyleCombo()->setCurrentIndex(3);
    QVERIFY(dialog.HatchColorButton()->isEnabled());

    // Reloading a default highlight goes through the same load path and leaves the colour
    // disabled.
    dialog.m_highlight = CCmnHighlight();
    QVERIFY(dialog.DataExchange(load));
    QVERIFY(!dialog.HatchColorButton()->isEnabled());
}

void CCmnHighlightEditorsUiTest::sampleFollowsTheWidgets()
{
    CCmnHighlightDialog dialog(0, "CH. Bonzo");
    CCmnDataExchange load(false);
    QVERIFY(dialog.DataExchange(load));
    // Right after loading, the sample shows m_highlight exactly.
    QCOMPARE(dialog.Sample()->Highlight(), CCmnHighlight());
    // Each widget change reaches the sample immediately, with no DataExchange between the edits
    // and the checks.
    dialog.BoldCheckBox()->setChecked(true);
    QCOMPARE(dialog.Sample()->Highlight(), Highlight(true, false, false));
    dialog.TextColorButton()->SetColor(Qt::blue);
    dialog.HatchStyleCombo()->setCurrentIndex(2);
    dialog.HatchColorButton()->SetColor(Qt::yellow);
    dialog.DecorationButton()->SetFilename(Block("green"));
    QCOMPARE(dialog.Sample()->Highlight(), Highlight(true, false, false, Qt::blue, 2, Qt::yellow, Block("green")));
    // The dialog's own value moves only on OK.
    QCOMPARE(dialog.m_highlight, CCmnHighlight());
}

void CCmnHighlightEditorsUiTest::sampleSize()
{
    // false places the decoration after the text.
    CCmnHighlightSampleWidget sample(false, "Sample");
    const int icon = sample.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &sample);
    const QFontMetrics metrics(sample.font());
    // Width is the small icon size plus one and a half times the text's advance plus 14; height is
    // the larger of text height plus 4 and icon plus 4. With a 16 pixel icon and an advance of 40,
    // the width is 16 + 60 + 14 = 90.
    const QSize expected(icon + (metrics.horizontalAdvance("Sample") * 3) / 2 + 14,
                         qMax(metrics.height() + 4, icon + 4));
    QCOMPARE(sample.sizeHint(), expected);
    QCOMPARE(sample.minimumSizeHint(), expected);
    QCOMPARE(sample.frameStyle(), int(QFrame::StyledPanel));
    // A bold highlight does not widen it.
    sample.SetHighlight(Highlight(true, false, false));
    QCOMPARE(sample.sizeHint(), expected);
    // A larger font does.
    QFont larger = sample.font();
    // The hint follows the widget's own font, so tripling its point size raises the advance term
    // in the width.
    larger.setPointSize(larger.pointSize() * 3);
    sample.setFont(larger);
    QVERIFY(sample.sizeHint().width() > expected.width());

    // The one-argument form takes the default text "Sample" and expands both ways; true places the
    // decoration first.
    CCmnHighlightSampleWidget growing(true);
    QCOMPARE(growing.Text(), QStringLiteral("Sample"));
    QCOMPARE(growing.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(growing.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

void CCmnHighlightEditorsUiTest::samplePaintsTheStyle_data()
{
    QTest::addColumn<bool>("decorationFirst");
    QTest::newRow("decoration after the text") << false;
    QTest::newRow("decoration before the text") << true;
}

void CCmnHighlightEditorsUiTest::samplePaintsTheStyle()
{
    QFETCH(bool, decorationFirst);
    // A decoration of one colour from a file, as a breeder's own picture would be.
    QTemporaryDir dir;
    // A pure blue block written to a temporary PNG acts as a decoration loaded from a file rather
    // than from the resources.
    QImage block(QSize(16, 16), QImage::Format_RGB32);
    block.fill(Qt::blue);
    const QString decorationPath = dir.filePath("block.png");
    QVERIFY(block.save(decorationPath, "PNG"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* sample = new CCmnHighlightSampleWidget(decorationFirst, "WWWW");
    layout->addWidget(sample);
    window.resize(300, 80);
    // Bold red text with the file decoration and no hatch, so red and blue each come from one
    // source only.
    sample->SetHighlight(Highlight(true, false, false, Qt::red, 0, QColor(), decorationPath));
    window.show();
    // Waits until the window is exposed, so grab() renders the sample at its laid-out size within
    // the 300 by 80 window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    VORLIN_VERIFY_SEEN(&window, sample);

    const QImage image = sample->grab().toImage();
    const QPair<int, int> text = ColumnsOf(image, Qt::red);
    const QPair<int, int> decoration = ColumnsOf(image, Qt::blue);
    QVERIFY(text.first >= 0);
    QVERIFY(decoration.first >= 0);
    // 16 pixels wide, 5 pixels (give or take the text's own bearing) from the text.
    QCOMPARE(decoration.second - decoration.first + 1, 16);
    // With the decoration first, the blue must end before the red starts and at most 10 columns
    // earlier. Otherwise it must start after the red ends, with the same bound on the gap.
    if (decorationFirst)
        QVERIFY(decoration.second < text.first && text.first - decoration.second <= 10);
    else
        QVERIFY(decoration.first > text.second && decoration.first - text.second <= 10);
    // Text and decoration are centred together.
    const int left = qMin(text.first, decoration.first);
    const int right = image.width() - 1 - qMax(text.second, decoration.second);
    QVERIFY2(qAbs(left - right) <= 6, qPrintable(QStringLiteral("%1 / %2").arg(left).arg(right)));

    // A hatch fills the sample in the hatch colour.
    sample->SetHighlight(Highlight(false, false, false, QColor(), 1, Qt::green));
    const QImage hatched = sample->grab().toImage();
    const QRect inside = sample->contentsRect();
    QCOMPARE(hatched.pixelColor(inside.left() + 2, inside.top() + 2), QColor(Qt::green));
    // A hatch style no brush has (from a damaged file) paints no hatch.
    sample->SetHighlight(Highlight(false, false, false, QColor(), 99, Qt::green));
    QVERIFY(sample->grab().toImage().pixelColor(inside.left() + 2, inside.top() + 2) != QColor(Qt::green));
}

void CCmnHighlightEditorsUiTest::controlPresets()
{
    QWidget host;
    // After the host come flags 6 (passed to the dialog, as controlCustomEntry checks), the sample
    // text, arrangement 3 and the label text.
    CCmnHighlightCtrl ctrl(&host, 6, "CH. Bonzo", 3, "E.g.");
    Install(host, ctrl);
    CCmnComboBox* combo = ctrl.Combo();
    // Seven presets, then "Custom..." at index 7, which opens the dialog instead of setting a
    // value.
    const QStringList items{"None", "Bold", "Italic", "Underline", "Red", "Green", "Blue", "Custom..."};
    QCOMPARE(combo->count(), items.size());
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(combo->itemText(i), items.at(i));
    QCOMPARE(combo->maxVisibleItems(), 30);
    QCOMPARE(combo->minimumContentsLength(), 15);
    // The combo is editable only so that its read-only line edit can show a name that no item
    // carries, such as "Custom".
    QVERIFY(combo->isEditable());
    QVERIFY(combo->lineEdit()->isReadOnly());
    QCOMPARE(combo->lineEdit()->text(), QStringLiteral("None"));

    const QList<CCmnHighlight> presets{CCmnHighlight(),
                                       Highlight(true, false, false),
                                       Highlight(false, true, false),
                                       Highlight(false, false, true),
                                       Highlight(false, false, false, Qt::red),
                                       Highlight(false, false, false, Qt::green),
                                       Highlight(false, false, false, Qt::blue)};
    // Activates the presets from last to first, so each step changes the value from the previous
    // one, ending back at None. Each activation sets the value, the line edit text and the sample
    // together.
    for (int i = presets.size() - 1; i >= 0; --i)
    {
        ctrl.Slot_activated_ComboBox(i);
        QCOMPARE(ctrl.Highlight(), presets.at(i));
        QCOMPARE(combo->lineEdit()->text(), items.at(i));
        QCOMPARE(ctrl.Sample()->Highlight(), presets.at(i));
    }
}

void CCmnHighlightEditorsUiTest::controlArrangements_data()
{
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("comboFirst");
    // Arrangement 0 is the combo alone. Arrangements 1 and 2 stack the sample above or below the
    // combo, and 3 and 7 place it after or before. The label gains a colon, and also a leading
    // space when it comes after the combo; an empty label text gives no label widget.
    QTest::newRow("combo alone") << 0 << "E.g." << QString() << int(QBoxLayout::LeftToRight) << true;
    QTest::newRow("sample above") << 1 << "E.g."
                                  << "E.g.:" << int(QBoxLayout::TopToBottom) << false;
    QTest::newRow("sample below") << 2 << "E.g."
                                  << "E.g.:" << int(QBoxLayout::TopToBottom) << true;
    QTest::newRow("sample after") << 3 << "E.g."
                                  << " E.g.:" << int(QBoxLayout::LeftToRight) << true;
    QTest::newRow("sample before") << 7 << "E.g."
                                   << "E.g.:" << int(QBoxLayout::LeftToRight) << false;
    QTest::newRow("no label") << 3 << QString() << QString() << int(QBoxLayout::LeftToRight) << true;
}

void CCmnHighlightEditorsUiTest::controlArrangements()
{
    QFETCH(int, arrangement);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QWidget host;
    // Flag 0x01, the same bit that made the dialog's sample draw the decoration first, is why the
    // sample is expected to put its decoration first below.
    CCmnHighlightCtrl ctrl(&host, 0x01, QString(), arrangement, label);
    Install(host, ctrl);
    auto* layout = qobject_cast<QBoxLayout*>(ctrl.Layout());
    QVERIFY(layout);
    QTEST(int(layout->direction()), "direction");
    // Every arrangement except 0 creates a sample.
    QCOMPARE(bool(ctrl.Sample()), arrangement != 0);
    QCOMPARE(ctrl.Label() ? ctrl.Label()->text() : QString(), shown);
    if (arrangement == 0)
    {
        QCOMPARE(layout->count(), 1);
        return;
    }
    QCOMPARE(layout->count(), 2);
    // QTEST compares against the "comboFirst" column: the first item is the combo unless the
    // sample is placed before or above it.
    QTEST(layout->itemAt(0)->widget() == ctrl.Combo(), "comboFirst");
    // The control's sample is disabled and only displays the value. Its text is the default
    // "Sample".
    QVERIFY(!ctrl.Sample()->isEnabled());
    QVERIFY(ctrl.Sample()->IsDecorationFirst());
    QCOMPARE(ctrl.Sample()->Text(), QStringLiteral("Sample"));
}

void CCmnHighlightEditorsUiTest::controlCustomEntry()
{
    QWidget host;
    CCmnHighlightCtrl ctrl(&host, 6, "CH. Bonzo", 3, "E.g.");
    Install(host, ctrl);
    // Starts as Italic, so a cancelled dialog can be told apart from an accepted one.
    ctrl.SetHighlight(Highlight(false, true, false));
    CTestDialogDriver driver;

    // Cancelled: nothing changes.
    driver.Then([](QDialog& d) { return CTestDialogDriver::Reject(d); });
    // Index 7 is "Custom..."; activating it runs the dialog modally, and the queued callback
    // answers it.
    ctrl.Slot_activated_ComboBox(7);
    QCOMPARE(ctrl.Highlight(), Highlight(false, true, false));
    // After a cancel, the line edit shows the preset name of the unchanged value, not "Custom...".
    QCOMPARE(ctrl.Combo()->lineEdit()->text(), QStringLiteral("Italic"));

    // Accepted as bold only: named after the preset it matches.
    int flags = -1;
    QString sampleText;
    driver.Then(
        [&](QDialog& d)
        {
            // The driver hands over the open dialog as a QDialog. The control opened a
            // CCmnHighlightDialog, so the cast reaches its editors.
            auto& dialog = static_cast<CCmnHighlightDialog&>(d);
            // Captures what the control passed on: its own flags and its sample text.
            flags = dialog.Flags();
            sampleText = dialog.SampleText();
            dialog.ItalicCheckBox()->setChecked(false);
            dialog.BoldCheckBox()->setChecked(true);
            return CTestDialogDriver::Accept(d);
        });
    ctrl.Slot_activated_ComboBox(7);
    QCOMPARE(flags, 6);
    QCOMPARE(sampleText, QStringLiteral("CH. Bonzo"));
    // The dialog opened on the current italic value, and the callback swapped italic for bold.
    // Plain bold matches a preset, so the line edit shows "Bold".
    QCOMPARE(ctrl.Highlight(), Highlight(true, false, false));
    QCOMPARE(ctrl.Combo()->lineEdit()->text(), QStringLiteral("Bold"));

    // Accepted as something no preset has: "Custom", which no item carries.
    driver.Then(
        [](QDialog& d)
        {
            // This dialog opens on bold, as the previous accept left it, so ticking underline
            // gives bold underline.
            static_cast<CCmnHighlightDialog&>(d).UnderlineCheckBox()->setChecked(true);
            return CTestDialogDriver::Accept(d);
        });
    ctrl.Slot_activated_ComboBox(7);
    QCOMPARE(ctrl.Highlight(), Highlight(true, false, true));
    QCOMPARE(ctrl.Combo()->lineEdit()->text(), QStringLiteral("Custom"));
    // "Custom" is only line edit text; findText returning -1 shows that no item was added for it.
    QCOMPARE(ctrl.Combo()->findText("Custom"), -1);
    QCOMPARE(ctrl.Sample()->Highlight(), Highlight(true, false, true));
    QCOMPARE(driver.unexpected, 0);
}

void CCmnHighlightEditorsUiTest::controlExchange()
{
    QWidget host;
    CCmnHighlightCtrl ctrl(&host, 6, QString(), 3, "E.g.");
    Install(host, ctrl);
    // Bold, underline and dark red together match no preset, so loading shows "Custom".
    CCmnHighlight value = Highlight(true, false, true, Qt::darkRed);
    CCmnDataExchange load(false);
    QVERIFY(ctrl.DataExchange(load, &value));
    QCOMPARE(ctrl.Combo()->lineEdit()->text(), QStringLiteral("Custom"));
    QCOMPARE(ctrl.Sample()->Highlight(), value);

    // Index 5 is the Green preset. Saving after activating it writes that preset, not the loaded
    // value.
    ctrl.Slot_activated_ComboBox(5);
    CCmnHighlight saved;
    CCmnDataExchange save(true);
    QVERIFY(ctrl.DataExchange(save, &saved));
    QCOMPARE(saved, Highlight(false, false, false, Qt::green));
    // A null target still lets the save exchange succeed, while GetHighlight with a null target
    // reports failure.
    QVERIFY(ctrl.DataExchange(save, nullptr));
    QVERIFY(!ctrl.GetHighlight(nullptr));

    // Help text is found under "page name:topic". The page's "Names" and the topic
    // "TitleHighlight" select this entry for both the combo and the sample. The table is cleared
    // afterwards so that later tests start empty.
    CmnWhatsThisTable().insert("Names:TitleHighlight", "How titles stand out");
    CPage page;
    page.SetHelpPageName("Names");
    ctrl.SetWhatsThis(&page, "TitleHighlight");
    QVERIFY(ctrl.Combo()->whatsThis().contains("How titles stand out"));
    QVERIFY(ctrl.Sample()->whatsThis().contains("How titles stand out"));
    CmnWhatsThisTable().clear();
}

void CCmnHighlightEditorsUiTest::controlIsSeen()
{
    // As the general settings page places it: the combo, then "E.g.:" and the
    // sample of an animal's name in its title highlight.
    QWidget window;
    // Built with the window as parent and laid out by hand, in the same way Install does.
    CCmnHighlightCtrl ctrl(&window, 6, "CH. Bonzo", 3, "E.g.");
    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(ctrl.Layout());
    ctrl.SetHighlight(Highlight(true, false, false, Qt::darkBlue));
    window.show();
    VORLIN_VERIFY_SEEN(&window, ctrl.Combo(), ctrl.Label(), ctrl.Sample());
    // The sample gets at least its hinted width, so the highlighted name is not squeezed.
    QVERIFY(ctrl.Sample()->width() >= ctrl.Sample()->sizeHint().width());
}

VORLIN_TEST_MAIN(CCmnHighlightEditorsUiTest)
#include "CmnHighlightEditorsUiTest.moc"
