// Every box of the chart keeps its text inside itself: with every box ticked, the
// longest values of each sample data file (and a few extreme ones, and names whose
// letters carry marks high above and deep below them) on A4 and Letter either way
// round, one to six generations, on the screen's chart and on the printed one. Each
// box's text is drawn alone, without the box's clip, and no ink of it may lie outside
// the box: what does not fit is drawn smaller or cut with an ellipsis, never clipped
// away. Nor may the text item itself leave out any of its ink: it is drawn as the
// scene draws it and compared with its whole text. And no ink of the chart, not a
// line's width of a frame along the page's edge, lies off the printable page, which the
// printer and the PDF cut away: on those charts and on the dog sample's on every paper
// the paper box offers, either way round, and in its saved PDF as Ghostscript, behind
// most printers, draws it.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegAncestryPanel.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioTerminology.h"
#include "common/dates/CmnDate.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnGraphicsRectItemEx.h"
#include "common/forms/CmnGraphicsTextItem.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnGraphicsScene.h"
#include "common/printing/CmnPrinter.h"
#include "common/printing/CmnPrinterCatalogue.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/register/CmnRegUserField.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnKitTexts.h"

namespace
{
using I = CBioRegThemedFormInterface;

// The resolution the boxes are looked at: one and a half times a screen's at 100%,
// so that a sliver of a letter that the screen loses is a pixel here.
constexpr double kDotsPerInch = 144.0;
// Coverage below which a pixel of the smoothed edge of a glyph is no ink.
constexpr int kInkAlpha = 32;

const QString kExtreme = QStringLiteral("extreme values");
const QString kMarks = QStringLiteral("marks above and below");

// Names and values whose letters carry marks that reach far above a capital and
// below the line: Vietnamese capitals with two marks, Arabic with its vowel marks and
// letters with a mark below.
const QStringList kMarkedNames = {QStringLiteral("ĐẤT VIỆT KENNEL"), QStringLiteral("NGỖ KỸ LÃNG MẠN"),
                                  QStringLiteral("PHƯỢNG HOÀNG ĐỎ"), QStringLiteral("ẪN ỄM ỖC ẨN ẲNG ẴNG ỎI"),
                                  QStringLiteral("مُحَمَّدٌ عَبْدُ ٱللَّٰهِ"), QStringLiteral("ĢIRTS ĶĻAVIŅŠ Bjǫrn")};

// Draws the text item's whole text, as it would be drawn with nothing to clip it.
void DrawWholeText(QPainter& painter, const QGraphicsTextItem& text)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, text.defaultTextColor());
    text.document()->documentLayout()->draw(&painter, context);
}

// The pixels of the whole text that the text item leaves out when the scene draws it:
// the scene hands an item its bounding rectangle as the area to draw.
int InkTheItemLeavesOut(const QGraphicsTextItem& text, const QImage& whole, const QTransform& itemToImage)
{
    QImage drawn(whole.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setTransform(itemToImage);
        QStyleOptionGraphicsItem option;
        option.exposedRect = text.boundingRect();
        option.rect = option.exposedRect.toAlignedRect();
        const_cast<QGraphicsTextItem&>(text).paint(&painter, &option, nullptr);
    }
    int missing = 0;
    for (int y = 0; y < whole.height(); ++y)
    {
        const QRgb* wholeLine = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
        const QRgb* drawnLine = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < whole.width(); ++x)
            if (qAlpha(wholeLine[x]) - qAlpha(drawnLine[x]) >= kInkAlpha)
                ++missing;
    }
    return missing;
}

// The ink of one box's text that its box's clip takes away: the whole text drawn
// alone at kDotsPerInch without the clip, and its pixels that the clip would not
// draw (those whose middle lies outside the box's shape); and the ink that the text
// item leaves out of its own accord. An empty text when none.
QString InkOutside(const QGraphicsTextItem& text, double unitsPerInch)
{
    const auto* box = dynamic_cast<const CCmnGraphicsRectItemEx*>(text.parentItem());
    if (!box || !(box->flags() & QGraphicsItem::ItemClipsChildrenToShape))
        return QStringLiteral("not inside a clipping box");
    const QPainterPath shape = box->sceneTransform().map(box->shape());
    const QRectF boxRect = shape.boundingRect();
    // Glyphs may reach a little beyond the text's own rectangle (overhangs), and the
    // marks above and below a letter further: up to a letter's height.
    const double margin = 0.04 * unitsPerInch + text.font().pixelSize() * text.scale();
    const QRectF region = boxRect.united(text.sceneBoundingRect()).adjusted(-margin, -margin, margin, margin);
    const double k = kDotsPerInch / unitsPerInch;
    const QSize size(int(std::ceil(region.width() * k)), int(std::ceil(region.height() * k)));
    if (size.width() > 8000 || size.height() > 8000)
        return QStringLiteral("drawn %1 x %2 inches large")
            .arg(region.width() / unitsPerInch)
            .arg(region.height() / unitsPerInch);
    const QTransform toImage = QTransform::fromTranslate(-region.left(), -region.top()) * QTransform::fromScale(k, k);

    // Only the pixels outside the box's rectangle less its rounded corners need a
    // look: the rest lie inside the box.
    const double radius = box->CornerRadius() * k + 2.0;
    const QRect inner = toImage.mapRect(boxRect).adjusted(radius, radius, -radius, -radius).toAlignedRect();

    QImage ink(size, QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setTransform(text.sceneTransform() * toImage);
        DrawWholeText(painter, text);
    }
    const int leftOut = InkTheItemLeavesOut(text, ink, text.sceneTransform() * toImage);
    // The pixels the clip keeps, as it keeps them: by their middles.
    QImage kept(size, QImage::Format_Alpha8);
    kept.fill(0);
    {
        QPainter painter(&kept);
        painter.setTransform(toImage);
        painter.fillPath(shape, Qt::black);
    }
    int outside = 0;
    int strongest = 0;
    QRect where;
    for (int y = 0; y < size.height(); ++y)
    {
        const QRgb* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        const uchar* keptLine = kept.constScanLine(y);
        const bool fInnerRow = y >= inner.top() && y <= inner.bottom();
        for (int x = 0; x < size.width(); ++x)
        {
            if (fInnerRow && x == inner.left())
                x = inner.right() + 1;
            if (x >= size.width() || qAlpha(line[x]) < kInkAlpha || keptLine[x] != 0)
                continue;
            ++outside;
            strongest = std::max(strongest, qAlpha(line[x]));
            where |= QRect(x, y, 1, 1);
        }
    }
    const QString leftOutText =
        leftOut == 0 ? QString() : QStringLiteral("%1 pixels of its ink left out by the text item").arg(leftOut);
    if (outside == 0)
        return leftOutText;
    const QRect boxPixels = toImage.mapRect(boxRect).toAlignedRect();
    return (leftOutText.isEmpty() ? QString() : leftOutText + QStringLiteral("; "))
           + QStringLiteral("%1 pixels (darkest %2) at %3 dots per inch outside the box (%4,%5 %6x%7), "
                          "within %8,%9 %10x%11")
        .arg(outside)
        .arg(strongest)
        .arg(kDotsPerInch)
        .arg(boxPixels.x())
        .arg(boxPixels.y())
        .arg(boxPixels.width())
        .arg(boxPixels.height())
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

// Every shown box text of the scene whose ink lies outside its box, with what it says.
QStringList TextsOutside(QGraphicsScene& scene, double unitsPerInch, int* pTexts)
{
    QStringList faults;
    for (QGraphicsItem* item : scene.items())
    {
        auto* text = dynamic_cast<CCmnGraphicsTextItem*>(item);
        if (!text || !text->isVisible())
            continue;
        ++*pTexts;
        const QString fault = InkOutside(*text, unitsPerInch);
        if (!fault.isEmpty())
            faults << QStringLiteral("\"%1\": %2").arg(text->toPlainText().simplified().left(60), fault);
    }
    return faults;
}

// The ink of the scene outside the printable page, which paper does not take and which
// the printer and the PDF clip away: the scene drawn on white over the page and a
// margin around it, with nothing to clip it, and its pixels wholly outside the page that
// are not white. An empty text when none.
QString InkOffThePage(QGraphicsScene& scene, const QRectF& page, double unitsPerInch)
{
    const double k = kDotsPerInch / unitsPerInch;
    // A whole number of pixels, so that the page's top left edges lie between pixels.
    const int margin = int(kDotsPerInch / 4);
    const QRectF region = page.adjusted(-margin / k, -margin / k, margin / k, margin / k);
    const QSize size(int(std::ceil(region.width() * k)), int(std::ceil(region.height() * k)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(QPointF(), region.size() * k), region, Qt::IgnoreAspectRatio);
    }
    // The pixels that the page touches, each partly covered one included: the smoothing
    // of a line that ends on the page's edge is no ink off it.
    const QRect onPage(QPoint(margin, margin),
                       QPoint(int(std::ceil(margin + page.width() * k)) - 1,
                              int(std::ceil(margin + page.height() * k)) - 1));
    int off = 0;
    QRect where;
    for (int y = 0; y < size.height(); ++y)
    {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
        {
            if (onPage.contains(x, y))
                continue;
            const QRgb pixel = line[x];
            if (255 - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < kInkAlpha)
                continue;
            ++off;
            where |= QRect(x, y, 1, 1);
        }
    }
    if (off == 0)
        return QString();
    // Where, in points from the page's top left.
    const QRectF points = QRectF(where).translated(-margin, -margin);
    return QStringLiteral("%1 pixels at %2 dots per inch off the page (%3 x %4 points), within %5,%6 %7x%8 points")
        .arg(off)
        .arg(kDotsPerInch)
        .arg(page.width() / unitsPerInch * 72.0, 0, 'f', 1)
        .arg(page.height() / unitsPerInch * 72.0, 0, 'f', 1)
        .arg(points.x() / kDotsPerInch * 72.0, 0, 'f', 1)
        .arg(points.y() / kDotsPerInch * 72.0, 0, 'f', 1)
        .arg(points.width() / kDotsPerInch * 72.0, 0, 'f', 1)
        .arg(points.height() / kDotsPerInch * 72.0, 0, 'f', 1);
}

// The PDF drawn by Ghostscript at 300 dots per inch, as a printer's driver draws it:
// every pixel that ink touches is painted. Null when it could not be drawn.
QImage DrawnByGhostscript(const QString& pdf)
{
    const QString pgm = pdf + QStringLiteral(".pgm");
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("gs")),
                  {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                   QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pgmraw"), QStringLiteral("-r300"),
                   QStringLiteral("-o"), pgm, pdf});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QImage();
    return QImage(pgm).convertToFormat(QImage::Format_Grayscale8);
}

// The scene as a PDF of the whole paper, which nothing cuts at the printable page's
// edge: the ink that a printer puts there, which the saved PDF's page cuts away.
bool WriteUncutPdf(const CCmnSceneWidget& widget, QGraphicsScene& scene, const QPageLayout& layout,
                   const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(int(widget.PrinterResolutionX()));
    writer.setPageLayout(QPageLayout(layout.pageSize(), layout.orientation(), QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(0.0, 0.0, writer.width(), writer.height()), widget.PaperRect(),
                 Qt::IgnoreAspectRatio);
    return painter.end();
}

// The ink of the chart that its PDF, saved with the chart's PDF button, loses at the
// printable page's edge as Ghostscript draws it: the PDF compared with the printed
// scene on a page that cuts nothing.
QString InkCutFromPdf(CCmnSceneWidget& widget, const QPageLayout& layout)
{
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("chart.pdf"));
    {
        CTestDialogDriver driver;
        driver.Then(ChooseFile(saved));
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::No);
        widget.SavePdfButton()->click();
    }
    const QSharedPointer<CCmnGraphicsScene> printed = widget.AllocateScene(CmnSceneContext_Print);
    if (!printed)
        return QStringLiteral("no chart to print");
    emit widget.SignalPopulateScene(printed.data(), CmnSceneContext_Print);
    const QString uncut = dir.filePath(QStringLiteral("uncut.pdf"));
    const bool fWritten = WriteUncutPdf(widget, *printed, layout, uncut);
    widget.SetScene(CmnSceneContext_Print, QSharedPointer<CCmnGraphicsScene>());
    if (!fWritten)
        return QStringLiteral("the uncut page could not be written");
    const QImage cut = DrawnByGhostscript(saved);
    const QImage whole = DrawnByGhostscript(uncut);
    if (cut.isNull() || cut.size() != whole.size())
        return QStringLiteral("the PDF could not be drawn: %1 and %2 pixels")
            .arg(QStringLiteral("%1x%2").arg(cut.width()).arg(cut.height()),
                 QStringLiteral("%1x%2").arg(whole.width()).arg(whole.height()));
    int lost = 0;
    QRect where;
    for (int y = 0; y < cut.height(); ++y)
    {
        const uchar* a = cut.constScanLine(y);
        const uchar* b = whole.constScanLine(y);
        for (int x = 0; x < cut.width(); ++x)
            if (a[x] - b[x] >= kInkAlpha)
            {
                ++lost;
                where |= QRect(x, y, 1, 1);
            }
    }
    if (lost == 0)
        return QString();
    return QStringLiteral("in the PDF: %1 pixels at 300 dots per inch cut away, within %2,%3 %4x%5 points")
        .arg(lost)
        .arg(where.x() * 72.0 / 300.0, 0, 'f', 1)
        .arg(where.y() * 72.0 / 300.0, 0, 'f', 1)
        .arg(where.width() * 72.0 / 300.0, 0, 'f', 1)
        .arg(where.height() * 72.0 / 300.0, 0, 'f', 1);
}

// The system without a printer, whose chart is laid out at the resolution of the PDF
// printer it makes: the fitting meets other sizes in units at 300 dots per inch
// than at 1200.
class CResolutionCatalogue : public CCmnPrinterCatalogue
{
public:
    // Not installed, it only tells what it offers.
    explicit CResolutionCatalogue(int dotsPerInch, bool fInstall = true)
        : m_dotsPerInch(dotsPerInch)
        , m_fInstalled(fInstall)
    {
        if (m_fInstalled)
            Install(this);
    }
    ~CResolutionCatalogue() override
    {
        if (m_fInstalled)
            Install(nullptr);
    }

    QStringList PrinterNames() override { return {}; }
    QString DefaultPrinterName() override { return QString(); }
    CCmnPrinter* CreatePrinter(const QString&) override
    {
        auto* printer = new CCmnPrinter(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(m_dotsPerInch);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }

private:
    int m_dotsPerInch;
    bool m_fInstalled;
};

// Every shown box text whose ink lies outside its box, and any ink off the printable
// page, on the chart on the screen and on the one printed, with what it says.
QStringList InkOutsideOnScreenAndPaper(CCmnSceneWidget& widget, int* pTexts)
{
    const double unitsPerInch = widget.PrinterResolutionY();
    QStringList faults;
    const QSharedPointer<CCmnGraphicsScene> screen = widget.Scene(CmnSceneContext_Screen);
    if (!screen)
        return {QStringLiteral("no chart on the screen")};
    for (const QString& fault : TextsOutside(*screen, unitsPerInch, pTexts))
        faults << QStringLiteral("on the screen: %1").arg(fault);
    const QString offScreenPage = InkOffThePage(*screen, widget.PageRect(), unitsPerInch);
    if (!offScreenPage.isEmpty())
        faults << QStringLiteral("on the screen: %1").arg(offScreenPage);
    const QSharedPointer<CCmnGraphicsScene> printed = widget.AllocateScene(CmnSceneContext_Print);
    if (!printed)
        return faults << QStringLiteral("no chart to print");
    emit widget.SignalPopulateScene(printed.data(), CmnSceneContext_Print);
    for (const QString& fault : TextsOutside(*printed, unitsPerInch, pTexts))
        faults << QStringLiteral("printed: %1").arg(fault);
    const QString offPrintedPage = InkOffThePage(*printed, widget.PageRect(), unitsPerInch);
    if (!offPrintedPage.isEmpty())
        faults << QStringLiteral("printed: %1").arg(offPrintedPage);
    widget.SetScene(CmnSceneContext_Print, QSharedPointer<CCmnGraphicsScene>());
    return faults;
}

I* Chart(CMainWindow& window)
{
    return window.DocumentWidget()->PedigreeInterface();
}

// The id of a user field by its name; false without one.
bool UserField(const CMainWindow& window, const QString& name, int* pId)
{
    CDocumentSettingsBundle bundle;
    window.DocumentWidget()->GetSettingsBundle(bundle);
    const CCmnRegUserFieldList& fields = bundle.fieldsSettings.UserFields();
    const int index = fields.IndexOfName(name);
    if (index < 0)
        return false;
    *pId = fields.ValueAt(index).nId;
    return true;
}

// An animal with the longest value of every field among the register's animals
// (the longest name too), which may override some of them.
CBioRegRecord Longest(const CBioReg& reg, const QHash<int, QVariant>& overrides, const QString& name)
{
    CBioRegRecord animal(const_cast<CBioReg*>(&reg));
    QHash<int, CCmnRegFieldValue> longest;
    QString longestName;
    for (int recNo : reg.UsedRecNos())
    {
        const CBioRegRecord* other = reg.Animal(recNo);
        if (other->Name().size() > longestName.size())
            longestName = other->Name();
        for (const CCmnRegFieldValue& value : other->Values())
        {
            auto it = longest.find(value.nFieldId);
            if (it == longest.end())
                longest.insert(value.nFieldId, value);
            else if (value.value.toString().size() > it->value.toString().size())
                *it = value;
        }
    }
    for (const CCmnRegFieldValue& value : qAsConst(longest))
        animal.SetValue(value.nFieldId, value.nType, overrides.value(value.nFieldId, value.value));
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        if (!longest.contains(it.key()))
            animal.SetValue(it.key(), 0, it.value());
    animal.SetName(name.isEmpty() ? longestName : name);
    return animal;
}
} // namespace

class CChartBoxInkUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppStartup();
        AppCreateSettings();
    }
    void cleanupTestCase()
    {
        m_window.reset();
        m_printers.reset();
        AppDestroySettings();
    }

    // Each sample on two of the four pages (a paper turned one way) at a number of
    // generations of its own on each, every page and every number of generations
    // taken by several samples; the extreme values and the marked names at every
    // number of generations on two pages each. Half of them laid out for a printer of
    // 300 dots per inch, half for one of 1200.
    void textInsideBoxes_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<int>("dotsPerInch");
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("fLandscape");
        QTest::addColumn<int>("generations");
        const QStringList samples = QDir(QStringLiteral(":/inbuiltsample")).entryList({QStringLiteral("*.vor")});
        // The papers in an order that turns the page at every other row.
        const QList<QPair<int, QString>> papers = {qMakePair(int(QPageSize::A4), QStringLiteral("A4")),
                                                   qMakePair(int(QPageSize::Letter), QStringLiteral("Letter"))};
        const auto add = [&](const QString& sample, int dotsPerInch, int paper, bool fLandscape, int generations) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 dpi %3 %4 %5 generations")
                                         .arg(sample)
                                         .arg(dotsPerInch)
                                         .arg(papers.at(paper).second,
                                              fLandscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
                                         .arg(generations)))
                << sample << dotsPerInch << papers.at(paper).first << fLandscape << generations;
        };
        // A4 portrait, A4 landscape, Letter landscape, Letter portrait.
        const auto landscape = [](int j) { return j == 1 || j == 2; };
        for (int i = 0; i < samples.size(); ++i)
            for (int k = 0; k < 2; ++k)
            {
                const int j = (i + 2 * k) % 4;
                add(samples.at(i), i % 2 ? 1200 : 300, j / 2, landscape(j), (i + k) % 6 + 1);
            }
        for (const QString& values : {kExtreme, kMarks})
            for (int dotsPerInch : {300, 1200})
                for (int generations = 1; generations <= 6; ++generations)
                {
                    const int j = (generations + (dotsPerInch == 300 ? 1 : 3) + (values == kMarks ? 1 : 0)) % 4;
                    add(values, dotsPerInch, j / 2, landscape(j), generations);
                }
    }

    void textInsideBoxes()
    {
        QFETCH(QString, sample);
        QFETCH(int, dotsPerInch);
        QFETCH(int, paper);
        QFETCH(bool, fLandscape);
        QFETCH(int, generations);
        QVERIFY(Open(sample, dotsPerInch));
        I* chart = Chart(*m_window);
        CCmnSceneWidget* widget = chart->SceneWidget();
        // Each change lays the chart out again: only what differs from the last row.
        const int paperIndex = widget->PaperSizeBox()->findData(paper);
        QVERIFY(paperIndex > 0);
        if (widget->PaperSizeBox()->currentIndex() != paperIndex)
            widget->PaperSizeBox()->setCurrentIndex(paperIndex);
        QAbstractButton* turn = fLandscape ? widget->LandscapeButton() : widget->PortraitButton();
        if (!turn->isChecked())
            turn->click();
        QCOMPARE(widget->PageRect().width() > widget->PageRect().height(), fLandscape);
        CCmnComboBox* combo = chart->GenerationsComboBox();
        combo->setCurrentIndex(combo->findText(QString::number(generations)));
        QCOMPARE(combo->currentText(), QString::number(generations));
        const double unitsPerInch = widget->PrinterResolutionY();
        QCOMPARE(unitsPerInch, double(dotsPerInch));
        QCOMPARE(widget->PrinterResolutionX(), unitsPerInch);

        QStringList faults;
        int texts = 0;
        faults << InkOutsideOnScreenAndPaper(*widget, &texts);
        // The title, the details, the signature and the cells at least, on each.
        QVERIFY2(texts >= 2 * (3 + (2 << generations) - 2), qPrintable(QString::number(texts)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void namesOnTwoLinesWhole_data()
    {
        QTest::addColumn<int>("dotsPerInch");
        QTest::addColumn<int>("paper");
        for (int dotsPerInch : {300, 1200})
            for (const QPair<int, QString>& paper : {qMakePair(int(QPageSize::A4), QStringLiteral("A4")),
                                                     qMakePair(int(QPageSize::Letter), QStringLiteral("Letter"))})
                QTest::newRow(qPrintable(QStringLiteral("%1 portrait %2 dpi").arg(paper.second).arg(dotsPerInch)))
                    << dotsPerInch << paper.first;
    }

    // The dog sample's chart of the animal it shows first, six generations on a page
    // upright: the long names with titles of the fifth generation are too wide for one
    // line at 5 points and take a second in their cells' padding and gaps. No name is
    // cut, none is drawn under 5 points, and no ink leaves its box, on the screen and
    // on paper.
    void namesOnTwoLinesWhole()
    {
        QFETCH(int, dotsPerInch);
        QFETCH(int, paper);
        QVERIFY(OpenAsIs(QStringLiteral("dog.vor"), dotsPerInch));
        I* chart = Chart(*m_window);
        CCmnSceneWidget* widget = chart->SceneWidget();
        widget->PaperSizeBox()->setCurrentIndex(widget->PaperSizeBox()->findData(paper));
        widget->PortraitButton()->click();
        CCmnComboBox* combo = chart->GenerationsComboBox();
        combo->setCurrentIndex(combo->findText(QStringLiteral("6")));
        QCOMPARE(combo->currentText(), QStringLiteral("6"));
        QVERIFY(ShowAnimal(QStringLiteral("Thornbury Midnight Sonata")));
        QVERIFY(widget->PageRect().height() > widget->PageRect().width());

        // The names that need two lines are there.
        const CBioRegPedigree& form = *chart->PedigreeForm();
        const CBioRegAncestryPanel& panel = *form.Panels().first()->panel;
        QStringList names;
        QStringList faults;
        int twoLines = 0;
        for (const QSharedPointer<CBioRegAncestryPanel::CNode>& node : panel.Nodes())
        {
            if (!node || node->recNo <= 0)
                continue;
            const QSharedPointer<CCmnFormBox> box = form.Box(node->cellBoxId);
            const QString shown = box->TextItem()->toPlainText();
            names << shown.simplified();
            if (shown.contains(QChar(0x2026)) || box->DrawnTextCut())
                faults << QStringLiteral("cut: %1").arg(shown);
            if (box->DrawnTextPoints() < CmnMinimumLegiblePoints - 0.01)
                faults << QStringLiteral("%1 points: %2").arg(box->DrawnTextPoints()).arg(shown);
            twoLines += box->TextItem()->document()->firstBlock().layout()->lineCount() == 2 ? 1 : 0;
        }
        for (const char* name : {"JR. CH. Whitlow Fell Wilfred Wonder", "SH. CH. Brackenhythe Moonlit",
                                 "SH. CH. Brackenhythe Gulliver's", "INT. CH. Brackenhythe Fergus the Bold"})
            QVERIFY2(names.join(QLatin1Char('\n')).contains(QLatin1String(name)), name);
        QVERIFY2(twoLines >= 4, qPrintable(QString::number(twoLines)));
        // Five full generations of ancestors.
        QCOMPARE(names.size(), 62);

        int texts = 0;
        faults << InkOutsideOnScreenAndPaper(*widget, &texts);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void chartInsidePage_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("fLandscape");
        QTest::addColumn<int>("generations");
        // Every paper the chart's paper box offers where no printer is installed.
        const QList<int> papers = CResolutionCatalogue(300, false).Papers(QString()).sizes;
        int row = 0;
        for (int paper : papers)
            for (bool fLandscape : {false, true})
            {
                // Every number of generations on several papers.
                const int generations = row++ % 6 + 1;
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3 generations")
                                             .arg(CmnPaperSizeText(paper, false),
                                                  fLandscape ? QStringLiteral("landscape")
                                                             : QStringLiteral("portrait"))
                                             .arg(generations)))
                    << paper << fLandscape << generations;
            }
    }

    // Every line and every text of the dog sample's chart lies on the printable page,
    // on every paper the paper box offers, either way round: what lies off it, were it
    // only the outer half of a frame line along the page's edge, the printer and the
    // PDF cut away.
    void chartInsidePage()
    {
        QFETCH(int, paper);
        QFETCH(bool, fLandscape);
        QFETCH(int, generations);
        QVERIFY(OpenAsIs(QStringLiteral("dog.vor"), 300));
        I* chart = Chart(*m_window);
        CCmnSceneWidget* widget = chart->SceneWidget();
        // The box offers the papers of the table, no more.
        QList<int> offered;
        for (int i = 1; i < widget->PaperSizeBox()->count(); ++i)
            offered << widget->PaperSizeBox()->itemData(i).toInt();
        QCOMPARE(offered, CResolutionCatalogue(300, false).Papers(QString()).sizes);
        widget->PaperSizeBox()->setCurrentIndex(widget->PaperSizeBox()->findData(paper));
        (fLandscape ? widget->LandscapeButton() : widget->PortraitButton())->click();
        QCOMPARE(widget->PageRect().width() > widget->PageRect().height(), fLandscape);
        CCmnComboBox* combo = chart->GenerationsComboBox();
        combo->setCurrentIndex(combo->findText(QString::number(generations)));
        QCOMPARE(combo->currentText(), QString::number(generations));
        QVERIFY(ShowAnimal(QStringLiteral("Thornbury Midnight Sonata")));

        int texts = 0;
        QStringList faults = InkOutsideOnScreenAndPaper(*widget, &texts);
        // A printer's rasterizer paints the pixel beyond the edge that a frame ending
        // on the edge touches, which the page then cuts away.
        const std::unique_ptr<CCmnPrinter> printer(CCmnPrinterCatalogue::Instance().CreatePrinter(QString()));
        CmnApplyPrintParams(*printer, widget->m_printParams, widget->m_nOrientation);
        const QString cut = InkCutFromPdf(*widget, printer->pageLayout());
        if (!cut.isEmpty())
            faults << cut;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    // The chart of the open sample shows the animal of that name; false without one.
    bool ShowAnimal(const QString& name)
    {
        I* chart = Chart(*m_window);
        const CBioReg& reg = *m_window->Document()->Register();
        if (chart->Subject() > 0 && reg.Animal(chart->Subject())->Name() == name)
            return true;
        for (int recNo : reg.UsedRecNos())
            if (reg.Animal(recNo)->Name() == name)
                chart->ShowRecord(recNo);
        return chart->Subject() > 0 && reg.Animal(chart->Subject())->Name() == name;
    }

    // The sample open in the main window as it comes.
    bool OpenAsIs(const QString& sample, int dotsPerInch)
    {
        const QString key = sample + QStringLiteral(" as is");
        if (m_window && key == m_sample && dotsPerInch == m_dotsPerInch)
            return true;
        if (!OpenWindow(sample, dotsPerInch))
            return false;
        m_sample = key;
        return Chart(*m_window)->PedigreeForm() != nullptr;
    }

    // The data file of the samples opened in a new main window, for a printer of that
    // resolution.
    bool OpenWindow(const QString& file, int dotsPerInch)
    {
        m_window.reset();
        m_printers.reset();
        m_printers.reset(new CResolutionCatalogue(dotsPerInch));
        m_dotsPerInch = dotsPerInch;
        m_dir.reset(new QTemporaryDir);
        const QString path = m_dir->filePath(file);
        if (!QFile::copy(QStringLiteral(":/inbuiltsample/") + file, path)
            || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
        QSettings().clear();
        m_window.reset(new CMainWindow);
        m_window->resize(1280, 900);
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get()) && m_window->LoadDocument(path, 0);
    }

    // The sample open in the main window with every box ticked, its chart showing an
    // animal with the sample's longest values whose ancestors all have them too; the
    // same window for every row of one sample.
    bool Open(const QString& sample, int dotsPerInch)
    {
        if (m_window && sample == m_sample && dotsPerInch == m_dotsPerInch)
            return true;
        if (!OpenWindow(sample == kExtreme || sample == kMarks ? QStringLiteral("dog.vor") : sample, dotsPerInch))
            return false;
        m_sample = sample;
        I* chart = Chart(*m_window);
        CBioReg& reg = *m_window->Document()->Register();

        QHash<int, QVariant> overrides;
        QString name;
        if (sample == kExtreme)
        {
            // A long name with a title and a suffix, a long breed name, a 15-digit
            // number and a note of several lines.
            name = QStringLiteral("Brightwater Amber Dawn of Thornbury Hollyford");
            overrides.insert(BioRegField_Title, QStringLiteral("INT. CH. SH. CH. FT. CH."));
            overrides.insert(BioRegField_Suffix, QStringLiteral("JW CDX TD CGC"));
            const QList<QPair<QString, QString>> values = {
                {QStringLiteral("Breed"), QStringLiteral("Nova Scotia Duck Tolling Retriever (Long-haired)")},
                {QStringLiteral("Microchip"), QStringLiteral("999299647504725")},
                {QStringLiteral("Reg. No."), QStringLiteral("KR-123456789012345")},
                {QStringLiteral("Notes"),
                 QStringLiteral("Hips 4:5, elbows 0:0\nEyes clear (PRA, HC) 2024\nDNA profile on file\nShown at Crufts "
                                "three years running")}};
            for (const auto& value : values)
            {
                int id = 0;
                if (!UserField(*m_window, value.first, &id))
                    return false;
                overrides.insert(id, value.second);
            }
            // The logos, the photo and the signature say several lines too.
            CCmnTheme theme = chart->CurrentTheme();
            const QStringList data = {
                QStringLiteral("CMN-LEFTHEADERORNAMENT-DATA"), QStringLiteral("CMN-RIGHTHEADERORNAMENT-DATA"),
                QStringLiteral("PEDIGREE-PIC-DATA"), QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT-DATA")};
            for (const QString& elt : data)
            {
                auto* text = theme.EltForEditAs<CCmnThemedFormBoxGenericDataElt>(elt, &chart->DefaultsTheme());
                if (!text)
                    return false;
                text->content.text.text = QStringLiteral(
                    "Thornbury Kennels\nKennel Club Assured Breeder 4471902385561\nBreeders of Golden Retrievers "
                    "and Nova Scotia Duck Tolling Retrievers\nEst. 1987");
                text->content.text.fHtml = false;
            }
            chart->SetThemeAndApply(theme, data, QVariant());
        }
        else if (sample == kMarks)
        {
            // The names (each ancestor its own, below) and the values that the title,
            // the details and the cells show.
            name = kMarkedNames.first();
            overrides.insert(BioRegField_Title, QStringLiteral("VÔ ĐỊCH ẪỄỖ"));
            overrides.insert(BioRegField_Suffix, QStringLiteral("ẨẲẴỎ"));
            const QList<QPair<QString, QString>> values = {
                {QStringLiteral("Breed"), QStringLiteral("CHÓ PHÚ QUỐC ỖỄ")},
                {QStringLiteral("Reg. No."), QStringLiteral("ĢĶĻŅ-ǫ 4471")},
                {QStringLiteral("Notes"), kMarkedNames.mid(1).join(QLatin1Char('\n'))}};
            for (const auto& value : values)
            {
                int id = 0;
                if (!UserField(*m_window, value.first, &id))
                    return false;
                overrides.insert(id, value.second);
            }
            CCmnTheme theme = chart->CurrentTheme();
            const QStringList data = {QStringLiteral("CMN-LEFTHEADERORNAMENT-DATA"),
                                      QStringLiteral("CMN-RIGHTHEADERORNAMENT-DATA"),
                                      QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT-DATA")};
            for (const QString& elt : data)
            {
                auto* text = theme.EltForEditAs<CCmnThemedFormBoxGenericDataElt>(elt, &chart->DefaultsTheme());
                if (!text)
                    return false;
                text->content.text.text = kMarkedNames.mid(0, 3).join(QLatin1Char('\n'));
                text->content.text.fHtml = false;
            }
            chart->SetThemeAndApply(theme, data, QVariant());
        }

        const CBioRegRecord longest = Longest(reg, overrides, name);
        // The animal of place p (1 the subject) has its sire at 2p and its dam at 2p + 1.
        const auto add = [&](int place, int sex) {
            auto animal = QSharedPointer<CBioRegRecord>::create(longest);
            animal->SetSex(sex);
            if (sample == kMarks)
                animal->SetName(kMarkedNames.at((place - 1) % kMarkedNames.size()));
            return reg.AddRecord(animal, true);
        };
        QVector<int> recNos(128, 0);
        recNos[1] = add(1, reg.Animal(chart->Subject())->Sex());
        for (int place = 2; place < 128; ++place)
            recNos[place] = add(place, place % 2 ? BioSex_Female : BioSex_Male);
        for (int place = 1; place < 64; ++place)
            if (!reg.SetParent(recNos[place], 1, recNos[2 * place])
                || !reg.SetParent(recNos[place], 2, recNos[2 * place + 1]))
                return false;
        chart->ShowRecord(recNos[1]);

        for (CCmnCheckBox* box : {chart->TitleCheckBox(), chart->DetailsCheckBox(), chart->PhotoCheckBox()})
            box->setChecked(true);
        for (int i = 0; i < 4; ++i)
            if (chart->OrnamentCheckBox(i)->isEnabled())
                chart->OrnamentCheckBox(i)->setChecked(true);
        return chart->PedigreeForm() && chart->PedigreeForm()->Subject() == recNos[1]
               && chart->DetailsCheckBox()->isChecked();
    }

    std::unique_ptr<CResolutionCatalogue> m_printers;
    int m_dotsPerInch = 0;
    std::unique_ptr<CMainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_sample;
};

VORLIN_TEST_MAIN(CChartBoxInkUiTest)
#include "ChartBoxInkUiTest.moc"
