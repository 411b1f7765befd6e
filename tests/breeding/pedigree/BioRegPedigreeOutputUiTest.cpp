// The real pedigree chart saved through its scene widget: one page whose text (the
// subject and its ancestors) can be read back from the PDF with the sizes it is
// printed at (pdftotext -bbox), whose hatching Poppler draws as the screen shows it,
// and whose print preview warns of text that its cell settings leave too small.
#include "support/VorlinTestPreviewNote.h"
#include "support/VorlinTestUi.h"
#include "support/VorlinTestNoPrinter.h"

#include <functional>

#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QImage>
#include <QGraphicsView>
#include <QFontMetricsF>
#include <QPageSize>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegAncestryPanel.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellDataElt.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayoutElt.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnGraphicsTextItem.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnPrintParams.h"
#include "common/printing/CmnPrinter.h"
#include "common/printing/CmnPrinterCatalogue.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/forms/CmnThemeEltGetters.h"
#include "common/printing/CmnGraphicsView.h"
#include "common/printing/CmnPrintPreviewDialog.h"
#include "common/printing/CmnPrintPreviewWidget.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnComboBox.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"

namespace
{
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
}

// The words of a PDF with the heights of their boxes, in the order drawn.
struct SPdfWords
{
    QStringList words;
    QVector<double> heights;
    // The words joined by single spaces, and the word at each character.
    QString text;
    QVector<int> wordAt;

    explicit SPdfWords(const QString& pdf)
    {
        const QString bbox = Run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-raw"), QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpression wordRe(QStringLiteral(
            "<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        for (auto match = wordRe.globalMatch(bbox); match.hasNext();)
        {
            const auto m = match.next();
            const QString word = m.captured(3)
                                     .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                                     .normalized(QString::NormalizationForm_KC);
            if (!text.isEmpty())
            {
                text += QLatin1Char(' ');
                wordAt.append(words.size());
            }
            text += word;
            wordAt.append(QVector<int>(word.size(), words.size()));
            words << word;
            heights << m.captured(2).toDouble() - m.captured(1).toDouble();
        }
    }

    // The smallest box height of the words that the text from position to length
    // covers.
    double Height(int position, int length) const
    {
        double smallest = 1.0e9;
        for (int i = position; i < position + length; ++i)
            smallest = std::min(smallest, heights.at(wordAt.at(i)));
        return smallest;
    }
};

// The height of a word's box in the PDF for each point of its size: the box reaches
// from the ascent of the font of the chart's cells to its descent.
double PdfBoxRatio(const CBioRegPedigree& form)
{
    const CBioRegAncestryPanel& panel = *form.Panels().first()->panel;
    QFont font = form.Box(panel.Nodes().last()->cellBoxId)->TextItem()->font();
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    return (metrics.ascent() + metrics.descent()) / 1000.0;
}

// How many lines to the inch cross the scan from one point to another of the
// picture, which has the given pixels per inch: the runs of dark pixels along it,
// from the first to the last; 0 with fewer than three.
double LinesPerInch(const QImage& image, const QPointF& from, const QPointF& to, double pixelsPerInch)
{
    const double length = QLineF(from, to).length();
    const int steps = int(length);
    int lines = 0;
    double first = 0.0;
    double last = 0.0;
    bool fDark = false;
    for (int i = 0; i <= steps; ++i)
    {
        const QPointF at = from + (to - from) * (double(i) / steps);
        const bool fNowDark = qGray(image.pixel(at.toPoint())) < 200;
        if (fNowDark && !fDark)
        {
            if (++lines == 1)
                first = i;
            last = i;
        }
        fDark = fNowDark;
    }
    return lines < 3 ? 0.0 : (lines - 1) / ((last - first) * length / steps / pixelsPerInch);
}

// The texts a scene shows, sorted.
QStringList ShownTexts(QGraphicsScene* scene)
{
    QStringList texts;
    for (QGraphicsItem* item : scene->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            if (text->isVisible())
                texts.append(text->toPlainText().simplified());
    texts.sort();
    return texts;
}

// The interface of a main window, showing the pedigree of a subject of a register.
struct SChart
{
    QSharedPointer<CBioReg> reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
    QSharedPointer<CBioRegPedigreeSettings> settings = QSharedPointer<CBioRegPedigreeSettings>::create();
    QSharedPointer<CBioRegPedigreeStickyState> state = QSharedPointer<CBioRegPedigreeStickyState>::create();
    QSharedPointer<CCmnThemes> themes = QSharedPointer<CCmnThemes>::create();
    QWidget window;
    std::unique_ptr<CBioRegThemedFormInterface> iface;

    bool Open(int subject, int paperSizeId = -1)
    {
        state->nSubjectRecNo = subject;
        themes->SetCurrent(BioPedigreeDefaultTheme());
        iface = std::make_unique<CBioRegThemedFormInterface>(QStringLiteral("biothemedforminterface"), &window);
        iface->CreateWidgets();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(iface->MainWidget());
        window.resize(1200, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        iface->UpdateTexts();
        auto printParams = QSharedPointer<CCmnPrintParams>::create();
        if (paperSizeId >= 0)
        {
            printParams->useDefaultPaper = false;
            printParams->paperSizeId = paperSizeId;
        }
        iface->SetPrintParams(printParams);
        iface->SetThemes(themes);
        iface->CreateSettings();
        iface->SetSettings(settings);
        iface->CreateStickyState();
        iface->SetStickyState(state);
        iface->SetRegister(reg);
        iface->SetActive(true);
        if (!iface->Open(QStringLiteral("PEDIGREE"), QStringLiteral("Pedigree")))
            return false;
        iface->SetEnabled(true);
        return iface->SceneWidget() && iface->SceneWidget()->Scene(CmnSceneContext_Screen);
    }

    // Six full generations of ancestors, each animal named by its place: the animal of
    // place p (1 the subject) has its sire at 2p and its dam at 2p + 1. The record
    // numbers by place.
    QVector<int> AddSixGenerations(const std::function<QString(int)>& nameOf)
    {
        QVector<int> recNos(128, 0);
        for (int place = 1; place < 128; ++place)
            recNos[place] = reg->AddNewRecord(nameOf(place), true);
        for (int place = 1; place < 64; ++place)
        {
            reg->SetParent(recNos[place], 1, recNos[2 * place]);
            reg->SetParent(recNos[place], 2, recNos[2 * place + 1]);
        }
        return recNos;
    }

    // Shows that many generations on a page turned the given way; false when the
    // generations list does not offer the number.
    bool ShowGenerations(int generations, bool fLandscape)
    {
        CCmnComboBox* combo = iface->GenerationsComboBox();
        combo->setCurrentIndex(combo->findText(QString::number(generations)));
        if (fLandscape)
            iface->SceneWidget()->Slot_clicked_Landscape(true);
        else
            iface->SceneWidget()->Slot_clicked_Portrait(true);
        return combo->currentText() == QString::number(generations);
    }

    // Saves the chart as a PDF file through the Save As PDF command.
    QString SavePdf(const QString& file)
    {
        CTestDialogDriver driver;
        driver.Then([&](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit)
                return int(QDialog::Rejected);
            edit->setText(file);
            return int(QDialog::Accepted);
        });
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::No);
        iface->SceneWidget()->Slot_clicked_SavePDF();
        return file + QStringLiteral(".pdf");
    }
};

class BioRegPedigreeOutputUiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CCmnSystemSettings::Create();
        CCmnApplicationDescriptor descriptor;
        descriptor.SetApplicationName(QStringLiteral("Vorlin"));
        CmnPublishAppDescriptor(descriptor);
    }
    void cleanupTestCase() { CCmnSystemSettings::Destroy(); }

    void chartSavedAsPdf()
    {
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
        auto reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
        const int sire = reg->AddNewRecord(QStringLiteral("Cedar Ridge Warden"), true);
        const int dam = reg->AddNewRecord(QStringLiteral("Birchwood Maple"), true);
        const int subject = reg->AddNewRecord(QStringLiteral("Amberlea Sorrel"), true);
        reg->SetParent(subject, 1, sire);
        reg->SetParent(subject, 2, dam);
        auto settings = QSharedPointer<CBioRegPedigreeSettings>::create();
        auto state = QSharedPointer<CBioRegPedigreeStickyState>::create();
        state->nSubjectRecNo = subject;
        auto themes = QSharedPointer<CCmnThemes>::create();
        themes->SetCurrent(BioPedigreeDefaultTheme());

        QWidget window;
        CBioRegThemedFormInterface iface(QStringLiteral("biothemedforminterface"), &window);
        iface.CreateWidgets();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(iface.MainWidget());
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        iface.UpdateTexts();
        iface.SetPrintParams(QSharedPointer<CCmnPrintParams>::create());
        iface.SetThemes(themes);
        iface.CreateSettings();
        iface.SetSettings(settings);
        iface.CreateStickyState();
        iface.SetStickyState(state);
        iface.SetRegister(reg);
        iface.SetActive(true);
        QVERIFY(iface.Open(QStringLiteral("PEDIGREE"), QStringLiteral("Pedigree")));
        iface.SetEnabled(true);
        CCmnSceneWidget* sceneWidget = iface.SceneWidget();
        QVERIFY(sceneWidget);
        QVERIFY(sceneWidget->Scene(CmnSceneContext_Screen));

        QTemporaryDir dir;
        // The main window shows the data file's path; the chart's title names it.
        window.setWindowFilePath(dir.filePath(QStringLiteral("herd.vor")));
        const QString file = dir.filePath(QStringLiteral("pedigree"));
        CTestDialogDriver driver;
        driver.Then([&](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit)
                return int(QDialog::Rejected);
            edit->setText(file);
            return int(QDialog::Accepted);
        });
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::No);
        sceneWidget->Slot_clicked_SavePDF();

        const QString pdf = file + QStringLiteral(".pdf");
        QVERIFY(QFileInfo::exists(pdf));
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Vorlin - herd.vor")), qPrintable(info));
        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        for (const char* name : {"Amberlea Sorrel", "Cedar Ridge Warden", "Birchwood Maple"})
            QVERIFY2(text.contains(QLatin1String(name)), qPrintable(text));
        QCOMPARE(answerer.shown.size(), 1);
    }

    void longNamesStayWhole_data()
    {
        QTest::addColumn<int>("generations");
        QTest::addColumn<bool>("fLandscape");
        for (int generations : {4, 5, 6})
            for (bool fLandscape : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 generations %2")
                                             .arg(generations)
                                             .arg(fLandscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))))
                    << generations << fLandscape;
    }

    // Long names of every generation shown are printed whole, or smaller, or cut with
    // an ellipsis at the end; a word is never split across two lines.
    void longNamesStayWhole()
    {
        QFETCH(int, generations);
        QFETCH(bool, fLandscape);
        SChart chart;
        QVector<QString> names(128);
        const QVector<int> recNos = chart.AddSixGenerations([&](int place) {
            return names[place] = QStringLiteral("INT. CH. Brightwater Amber Dawn of Thornbury %1").arg(place);
        });
        QVERIFY(chart.Open(recNos[1]));
        QVERIFY(chart.ShowGenerations(generations, fLandscape));

        QTemporaryDir dir;
        const QString pdf = chart.SavePdf(dir.filePath(QStringLiteral("pedigree")));
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(fLandscape ? QStringLiteral("842 x 595") : QStringLiteral("595 x 842")), qPrintable(info));
        // In the order drawn, so that the lines of one box follow each other.
        const QString text =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}).simplified();

        // Every ancestor shown: the whole name, or its start and the ellipsis.
        const int shown = 1 << (generations + 1);
        int whole = 0;
        for (int place = 2; place < shown; ++place)
        {
            const QString& name = names[place];
            if (text.contains(name + QLatin1Char(' ')) || text.endsWith(name))
            {
                ++whole;
                continue;
            }
            bool fElided = false;
            for (int length = name.size() - 1; length >= 4 && !fElided; --length)
                fElided = text.contains(name.left(length).trimmed() + QChar(0x2026));
            QVERIFY2(fElided, qPrintable(QStringLiteral("%1 is missing from: %2").arg(name, text)));
        }
        // Four generations fit whole, shrunk where needed; five on a landscape page.
        if (generations < 5 || (generations == 5 && fLandscape))
            QCOMPARE(whole, shown - 2);
        // No word is broken: every piece of the long word is the word or its elided start.
        const QRegularExpression pieces(QStringLiteral("\\bBrig\\S*"));
        for (auto match = pieces.globalMatch(text); match.hasNext();)
        {
            const QString piece = match.next().captured();
            QVERIFY2(piece == QLatin1String("Brightwater") || piece.endsWith(QChar(0x2026)), qPrintable(piece));
        }
    }

    void namesLegibleOnPaper_data()
    {
        QTest::addColumn<int>("generations");
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("fLandscape");
        for (int generations : {4, 5, 6})
            for (const QPair<int, QString>& paper : {qMakePair(int(QPageSize::A4), QStringLiteral("A4")),
                                                     qMakePair(int(QPageSize::Letter), QStringLiteral("Letter"))})
                for (bool fLandscape : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1 generations %2 %3")
                                                 .arg(generations)
                                                 .arg(paper.second)
                                                 .arg(fLandscape ? QStringLiteral("landscape")
                                                                 : QStringLiteral("portrait"))))
                        << generations << paper.first << fLandscape;
    }

    // With the inbuilt theme every ancestor's name is printed at 5 points or more,
    // whole or cut short with an ellipsis, on the usual papers both ways round: the
    // oldest generation's cells are lower than a line at that size with their gaps
    // and padding, which give way to the text.
    void namesLegibleOnPaper()
    {
        QFETCH(int, generations);
        QFETCH(int, paper);
        QFETCH(bool, fLandscape);
        SChart chart;
        // Six full generations. Every name starts with a word of its own, and has
        // letters that reach above the capitals and below the line.
        const QStringList syllables = {QStringLiteral("Brig"), QStringLiteral("Jol"), QStringLiteral("Quy"),
                                       QStringLiteral("Hap"), QStringLiteral("Dil"), QStringLiteral("Kye"),
                                       QStringLiteral("Ferg"), QStringLiteral("Wyt"), QStringLiteral("Polk"),
                                       QStringLiteral("Tig"), QStringLiteral("Beck"), QStringLiteral("Gyl")};
        const QStringList rests = {QStringLiteral("of Brightwater"), QStringLiteral("Gypsy Lady"),
                                   QStringLiteral("Kipling's Rogue at Hollyford"), QStringLiteral("Jubilee Queen"),
                                   QStringLiteral("Pegwell Highlight"), QStringLiteral("Amber Dawn of Thornbury")};
        QVector<QString> names(128);
        const QVector<int> recNos = chart.AddSixGenerations([&](int place) {
            return names[place] = syllables.at(place % 12) + syllables.at(place / 12 % 12).toLower()
                                  + QLatin1Char(' ') + rests.at(place % rests.size());
        });
        QVERIFY(chart.Open(recNos[1], paper));
        QVERIFY(chart.ShowGenerations(generations, fLandscape));

        QTemporaryDir dir;
        const QString pdf = chart.SavePdf(dir.filePath(QStringLiteral("pedigree")));
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        const QSizeF sheet = QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Point);
        const QString size = QStringLiteral("%1 x %2").arg(fLandscape ? sheet.height() : sheet.width())
                                 .arg(fLandscape ? sheet.width() : sheet.height());
        QVERIFY2(info.contains(size), qPrintable(info));

        const double ratio = PdfBoxRatio(*chart.iface->PedigreeForm());

        const SPdfWords pdfWords(pdf);
        const int shown = 1 << (generations + 1);
        double smallest = 1000.0;
        QString smallestName;
        for (int place = 2; place < shown; ++place)
        {
            const QString& name = names[place];
            int at = -1;
            int length = 0;
            for (int from = 0; (at = pdfWords.text.indexOf(name, from)) >= 0; from = at + 1)
            {
                const int end = at + name.size();
                if (end == pdfWords.text.size() || pdfWords.text.at(end) == QLatin1Char(' '))
                    break;
            }
            if (at >= 0)
                length = name.size();
            for (int cut = name.size() - 1; at < 0 && cut >= 4; --cut)
            {
                const QString elided = name.left(cut).trimmed() + QChar(0x2026);
                at = pdfWords.text.indexOf(elided);
                length = elided.size();
            }
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1 is not in the PDF").arg(name)));
            const double points = pdfWords.Height(at, length) / ratio;
            if (points < smallest)
            {
                smallest = points;
                smallestName = name;
            }
        }
        QVERIFY2(smallest >= CmnMinimumLegiblePoints - 0.01,
                 qPrintable(QStringLiteral("%1 is printed at %2 points").arg(smallestName).arg(smallest, 0, 'f', 2)));
    }

    void hatchSameOnScreenAndPaper_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("fAcross");
        QTest::newRow("Horizontal Lines") << int(Qt::HorPattern) << false;
        QTest::newRow("Vertical Lines") << int(Qt::VerPattern) << true;
        QTest::newRow("Backward Diagonal Lines") << int(Qt::BDiagPattern) << false;
        QTest::newRow("Forward Diagonal Lines") << int(Qt::FDiagPattern) << false;
    }

    // Hatched cells show their lines as far apart on the screen at 100% as on paper
    // (the saved PDF drawn at two resolutions): twelve to the inch.
    void hatchSameOnScreenAndPaper()
    {
        QFETCH(int, style);
        QFETCH(bool, fAcross);
        SChart chart;
        const int sire = chart.reg->AddNewRecord(QStringLiteral("Sire"), true);
        const int dam = chart.reg->AddNewRecord(QStringLiteral("Dam"), true);
        const int subject = chart.reg->AddNewRecord(QStringLiteral("Subject"), true);
        chart.reg->SetParent(subject, 1, sire);
        chart.reg->SetParent(subject, 2, dam);
        QVERIFY(chart.Open(subject, int(QPageSize::A4)));
        chart.iface->SceneWidget()->Slot_clicked_Portrait(true);
        const QString cellLayout = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT");
        CCmnTheme theme = chart.iface->CurrentTheme();
        auto* cells = theme.EltForEditAs<CBioThemedFormWithAncestryPanelsCellLayoutElt>(
            cellLayout, &chart.iface->DefaultsTheme());
        QVERIFY(cells);
        cells->content.defaultLayout.fUnsetFillstyle = false;
        cells->content.defaultLayout.fillstyle.style = style;
        cells->content.defaultLayout.fUnsetFillcolor = false;
        cells->content.defaultLayout.fillcolor.color = Qt::black;
        chart.iface->SetThemeAndApply(theme, {cellLayout}, -1);

        // The sire's cell, in inches from the page's corner; the scan runs through
        // its hatching away from its name.
        const CBioRegPedigree& form = *chart.iface->PedigreeForm();
        const auto& panel = *form.Panels().first()->panel;
        const QRectF cell = form.Box(panel.Nodes().at(panel.NodeIndexAt(0, 0))->cellBoxId)->Rect();
        QVERIFY(cell.isValid());
        const QPointF from(cell.left() + 0.06 * cell.width(), cell.top() + 0.15 * cell.height());
        const QPointF to = fAcross ? QPointF(cell.right() - 0.06 * cell.width(), cell.top() + 0.15 * cell.height())
                                   : QPointF(cell.left() + 0.06 * cell.width(), cell.bottom() - 0.15 * cell.height());

        // On the screen at 100%.
        QGraphicsView* view = chart.iface->SceneWidget()->View();
        const double unitsPerInch = form.UnitsPerInchY();
        view->setTransform(QTransform::fromScale(view->logicalDpiX() / form.UnitsPerInchX(),
                                                 view->logicalDpiY() / unitsPerInch));
        view->ensureVisible(QRectF(from, to), 0, 0);
        const QImage screen = view->viewport()->grab().toImage();
        const double screenLines = LinesPerInch(screen, view->mapFromScene(from), view->mapFromScene(to),
                                                view->logicalDpiY());
        QVERIFY2(std::abs(screenLines - 12.0) < 0.25, qPrintable(QString::number(screenLines)));

        // On paper: the PDF drawn by Poppler at two resolutions.
        QTemporaryDir dir;
        const QString pdf = chart.SavePdf(dir.filePath(QStringLiteral("pedigree")));
        const QPointF corner(0.5, 0.5); // the margins
        for (int dpi : {72, 150})
        {
            const QString png = dir.filePath(QStringLiteral("page-%1").arg(dpi));
            Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, png});
            const QImage page(png + QStringLiteral(".png"));
            QVERIFY2(!page.isNull(), qPrintable(png));
            const double paperLines = LinesPerInch(page, (corner + from / unitsPerInch) * dpi,
                                                   (corner + to / unitsPerInch) * dpi, dpi);
            QVERIFY2(std::abs(paperLines - screenLines) < 0.25,
                     qPrintable(QStringLiteral("%1 lines to the inch at %2 dpi, %3 on the screen")
                                    .arg(paperLines)
                                    .arg(dpi)
                                    .arg(screenLines)));
        }
    }


    void previewWarnsOfIllegibleText_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("warning"); // its start; empty: none
        QTest::addColumn<QString>("cause");   // the sentence that names what shrank the text
        QTest::addColumn<int>("longNames");   // oldest ancestors whose names two lines cannot hold
        QTest::addColumn<QString>("ending");  // the note's end, which names the names cut short
        const QString small = QStringLiteral("The oldest generation's text is smaller than 5 points: ");
        const QString low = QStringLiteral("Its cells are too low for a line at that size.");
        const QString fewer = QStringLiteral("Show fewer generations to print them whole.");
        const QString turn = QStringLiteral("Turn the page to landscape or show fewer generations to print them whole.");
        QTest::newRow("the chart's own settings") << QString() << QString() << QString() << 0 << QString();
        QTest::newRow("a gap chosen for six generations") << QStringLiteral("gap") << small << low << 0 << QString();
        QTest::newRow("a border chosen for the oldest generation")
            << QStringLiteral("border") << small << low << 0 << QString();
        QTest::newRow("a border thicker than the cells")
            << QStringLiteral("thick border")
            << QStringLiteral("The oldest generation's text is smaller than 5 points: some of its cells have no room "
                              "to show it at all.")
            << low << 0 << QString();
        QTest::newRow("the oldest generation's column narrower than a word")
            << QStringLiteral("narrow") << small
            << QStringLiteral("Its cells are too narrow for the word \"Hollyford\" at that size.") << 0 << QString();
        const QString cut = QStringLiteral("Some names are cut short: \"%1\".").arg(LongName(0));
        QTest::newRow("a name too long for its cell, on a page turned to landscape")
            << QStringLiteral("long name") << cut << fewer << 1 << QString();
        QTest::newRow("a name too long for its cell, on a page upright")
            << QStringLiteral("long name upright") << cut << turn << 1 << QString();
        // Three of them by name and how many more.
        QTest::newRow("five names too long for their cells")
            << QStringLiteral("long name")
            << QStringLiteral("Some names are cut short: \"%1\", \"%2\", \"%3\" and 2 more.")
                   .arg(LongName(0), LongName(1), LongName(2))
            << fewer << 5 << QString();
        // The cut names after what made the text small.
        QTest::newRow("a gap chosen for six generations and a name too long for its cell")
            << QStringLiteral("gap") << small << low << 1 << cut + QLatin1Char(' ') + fewer;
        // Other text under 5 points after the generation's, named by its text; the
        // oldest generation's own word is not named again.
        QTest::newRow("a gap chosen for six generations and words at half a name's size")
            << QStringLiteral("gap and small words") << small << low << 0
            << QStringLiteral("Other text is smaller than 5 points too: \"JW\" (2.6 points). Show "
                              "fewer generations or choose a larger paper to print it at 5 points or more.");
    }

    // A name that two lines of an oldest ancestor's cell cannot hold at 5 points; each
    // number its own.
    static QString LongName(int i)
    {
        const QString name = QStringLiteral("Hollyford Bramble Wyndham Featherstonehaugh of the Western Isles and "
                                            "Thornbury Hollyford Kennels");
        return i == 0 ? name : name + QStringLiteral(" %1").arg(i + 1);
    }

    // Where the user's own cell settings leave no room for a line at 5 points, the
    // chart still prints, smaller, and the print preview says so above the page.
    void previewWarnsOfIllegibleText()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, warning);
        QFETCH(QString, cause);
        QFETCH(int, longNames);
        QFETCH(QString, ending);
        SChart chart;
        const bool fLongName = chosen.startsWith(QLatin1String("long name"));
        // The first of the oldest generation have the long names.
        const QVector<int> recNos = chart.AddSixGenerations([&](int place) {
            return place >= 64 && place < 64 + longNames ? LongName(place - 64)
                                                          : QStringLiteral("Hollyford Bramble %1").arg(place);
        });
        QVERIFY(chart.Open(recNos[1], int(QPageSize::A4)));
        QVERIFY(chart.ShowGenerations(6, !chosen.endsWith(QLatin1String("upright"))));
        const QString cellLayout = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT");
        CCmnTheme theme = chart.iface->CurrentTheme();
        auto* cells = theme.EltForEditAs<CBioThemedFormWithAncestryPanelsCellLayoutElt>(
            cellLayout, &chart.iface->DefaultsTheme());
        QVERIFY(cells);
        if (chosen.startsWith(QLatin1String("gap")))
        {
            CCmnThemedFormBoxGenericLayout& six = cells->content.GensLayout(6);
            six.fUnsetBoxgap = false;
            six.boxgap = CCmnMetricLength(0.01);
        }
        else if (chosen == QLatin1String("narrow"))
        {
            // The panel's last divider dragged as far as it goes, on a page upright.
            QVERIFY(chart.ShowGenerations(6, false));
            CCmnFormBoxPropSplit split = chart.iface->Settings()->PanelSplit(0);
            split.fractions = {0.2, 0.2, 0.2, 0.2, 0.19, 0.01};
            chart.iface->Settings()->SetPanelSplit(0, split);
        }
        else if (!chosen.isEmpty() && !fLongName)
        {
            CCmnThemedFormBoxGenericLayout& oldest = cells->content.GenOfGensLayout(6, 5);
            oldest.fUnsetBorderstyle = false;
            oldest.borderstyle = CmnBuiltInBorderstyle();
            if (chosen == QLatin1String("thick border"))
                oldest.borderstyle.thickness = CCmnMetricLength(0.05);
        }
        const QString cellData = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLDATA");
        if (chosen.endsWith(QLatin1String("small words")))
        {
            // A word at half the name's size after it in the two oldest generations.
            auto* data = theme.EltForEditAs<CBioThemedFormWithAncestryPanelsCellDataElt>(
                cellData, &chart.iface->DefaultsTheme());
            QVERIFY(data);
            data->content.Entry(6, 4).text.text = QStringLiteral("[#Name] {S 50}JW{/S}");
            data->content.Entry(6, 5).text.text = QStringLiteral("[#Name] {S 50}CD{/S}");
        }
        chart.iface->SetThemeAndApply(theme, {cellLayout, cellData}, -1);

        QString shown;
        VorlinReadPreviewNote([&chart] { chart.iface->SceneWidget()->Slot_clicked_PrintPreview(); }, !warning.isEmpty(),
                              &shown);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(shown.startsWith(warning), qPrintable(shown));
        if (warning.isEmpty())
            return;
        // The sentence after the size says what kept the text from 5 points; the one
        // after the cut names, what shows them whole.
        if (fLongName)
            QCOMPARE(shown, warning + QLatin1Char(' ') + cause);
        else
            QCOMPARE(shown.section(QStringLiteral(". "), 1, 1) + QLatin1Char('.'), cause);
        if (!ending.isEmpty())
            QVERIFY2(shown.endsWith(QLatin1Char(' ') + ending), qPrintable(shown));

        // The chart still prints.
        QTemporaryDir dir;
        const QString pdf = chart.SavePdf(dir.filePath(QStringLiteral("pedigree")));
        const SPdfWords pdfWords(pdf);
        QVERIFY2(pdfWords.text.contains(QStringLiteral("Hollyford Bramble 2 ")), qPrintable(pdfWords.text.left(200)));
        // A line the note names by its text is printed at the size the note gives.
        const QRegularExpressionMatch named =
            QRegularExpression(QStringLiteral("\"([^\"]+)\" \\((\\d\\.\\d) points\\)")).match(ending);
        if (named.hasMatch())
        {
            const int at = pdfWords.text.indexOf(named.captured(1));
            QVERIFY2(at >= 0, qPrintable(named.captured(1)));
            const double printed =
                pdfWords.Height(at, named.captured(1).size()) / PdfBoxRatio(*chart.iface->PedigreeForm());
            QVERIFY2(std::abs(printed - named.captured(2).toDouble()) < 0.1,
                     qPrintable(QStringLiteral("%1 printed, %2 said").arg(printed).arg(named.captured(2))));
        }
        // Where the cells have room for some text, the warning names the size drawn,
        // at which the oldest generation's names are all printed (cells narrower than
        // a word show only an ellipsis).
        if (!warning.endsWith(QStringLiteral(": ")) || chosen == QLatin1String("narrow"))
        {
            // The cut name, whole in the note, is cut on paper.
            if (fLongName)
            {
                QVERIFY2(!pdfWords.text.contains(LongName(0)), qPrintable(pdfWords.text));
                // Its start and the ellipsis, which the words read back spell as three dots.
                QVERIFY2(pdfWords.text.contains(QStringLiteral("Hollyford Bramble Wyndham")), qPrintable(pdfWords.text));
                QVERIFY2(pdfWords.text.contains(QStringLiteral("...")), qPrintable(pdfWords.text));
            }
            return;
        }
        const double said = shown.section(QStringLiteral(": "), 1).section(QLatin1Char(' '), 0, 0).toDouble();
        QVERIFY2(said > 0.5 && said < 5.0, qPrintable(shown));
        double smallest = 1000.0;
        for (int place = 64 + longNames; place < 128; ++place)
        {
            const QString name = QStringLiteral("Hollyford Bramble %1").arg(place);
            const int at = pdfWords.text.indexOf(name);
            QVERIFY2(at >= 0, qPrintable(name));
            smallest = std::min(smallest, pdfWords.Height(at, name.size()));
        }
        const double points = smallest / PdfBoxRatio(*chart.iface->PedigreeForm());
        QVERIFY2(std::abs(points - said) < 0.1,
                 qPrintable(QStringLiteral("%1 printed, %2 said").arg(points).arg(said)));
    }
    void screenChartUnchangedWhileOutputDialogOpen_data()
    {
        QTest::addColumn<bool>("fPreview");
        QTest::newRow("print to a PDF file") << false;
        QTest::newRow("print preview") << true;
    }

    // Printing and the print preview build charts of their own, which live while
    // their dialogs are open. The chart on the screen behind a dialog, drawn again
    // meanwhile, shows what it showed: the title and the photo box's invitation too,
    // which only the screen shows.
    void screenChartUnchangedWhileOutputDialogOpen()
    {
        QFETCH(bool, fPreview);
        CNoPrinterCatalogue noPrinter;
        SChart chart;
        const int sire = chart.reg->AddNewRecord(QStringLiteral("Cedar Ridge Warden"), true);
        const int dam = chart.reg->AddNewRecord(QStringLiteral("Birchwood Maple"), true);
        const int subject = chart.reg->AddNewRecord(QStringLiteral("Amberlea Sorrel"), true);
        chart.reg->SetParent(subject, 1, sire);
        chart.reg->SetParent(subject, 2, dam);
        QVERIFY(chart.Open(subject));
        CCmnSceneWidget* widget = chart.iface->SceneWidget();
        QGraphicsView* view = widget->View();
        QCoreApplication::processEvents();
        const QStringList texts = ShownTexts(view->scene());
        const QString joined = texts.join(QLatin1Char('\n'));
        QVERIFY2(joined.contains(QStringLiteral("Pedigree Of Amberlea Sorrel")), qPrintable(joined));
        QVERIFY2(texts.contains(QStringLiteral("Click to set animal's photo")), qPrintable(joined));
        const QImage before = view->viewport()->grab().toImage();

        CTestDialogDriver driver;
        QStringList textsDuring;
        QImage during;
        bool fOutputScene = false;
        const auto look = [&](QDialog& d) {
            fOutputScene = !widget->Scene(fPreview ? CmnSceneContext_Preview : CmnSceneContext_Print).isNull();
            QCoreApplication::processEvents();
            during = view->viewport()->grab().toImage();
            textsDuring = ShownTexts(view->scene());
            return CTestDialogDriver::Reject(d);
        };
        if (fPreview)
        {
            driver.Then(look);
            widget->Slot_clicked_PrintPreview();
            QCOMPARE(driver.dialogClasses, QStringList{QStringLiteral("CCmnPrintPreviewDialogEx")});
        }
        else
        {
            driver.Then([](QDialog& d) { return CTestDialogDriver::Accept(d); });
            driver.Then(look);
            widget->Slot_clicked_Print();
            QCOMPARE(driver.dialogClasses,
                     (QStringList{QStringLiteral("CCmnScenePrintDialog"), QStringLiteral("QFileDialog")}));
        }
        QVERIFY(fOutputScene);
        QCOMPARE(textsDuring, texts);
        QCOMPARE(during.size(), before.size());
        int differing = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                differing += during.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
        QCOMPARE(differing, 0);
    }
};

VORLIN_TEST_MAIN(BioRegPedigreeOutputUiTest)
#include "BioRegPedigreeOutputUiTest.moc"
