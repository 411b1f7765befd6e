// The print preview of the inbuilt samples' charts, opened as a breeder opens it from
// the main window: the note above the page names every text that the chart draws
// smaller than 5 points, not the ancestors' names alone, and says nothing where all
// of it is 5 points or more. The chart saved as PDF and read back by Poppler
// (pdftotext -bbox) shows the same texts at those sizes.
#include "support/VorlinTestPreviewNote.h"
#include "support/VorlinTestUi.h"

#include <QAction>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/document/Document.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegAncestryPanel.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnGraphicsTextItem.h"
#include "common/printing/CmnPrintPreviewDialog.h"
#include "common/printing/CmnPrintPreviewWidget.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnLabel.h"

namespace
{
using I = CBioRegThemedFormInterface;

// The words of a saved chart with the sizes they are printed at, in points: the
// height of a word's box in the PDF is the ascent and descent of its font.
struct SPdfWordSizes
{
    QStringList words;
    QVector<double> points;

    SPdfWordSizes(const QString& pdf, double boxPerPoint)
    {
        QProcess process;
        process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                      {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return;
        const QString bbox = QString::fromUtf8(process.readAllStandardOutput());
        const QRegularExpression wordRe(QStringLiteral(
            "<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        for (auto match = wordRe.globalMatch(bbox); match.hasNext();)
        {
            const auto m = match.next();
            words << Letters(m.captured(3).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
            points << (m.captured(2).toDouble() - m.captured(1).toDouble()) / boxPerPoint;
        }
    }

    // A word without the marks between values that stick to it: "Sex:" is "Sex".
    static QString Letters(QString word)
    {
        return word.remove(QRegularExpression(QStringLiteral("[,;:]+$")));
    }

    // The words printed smaller than the size, each once, sorted.
    QStringList SmallerThan(double size) const
    {
        QStringList small;
        for (int i = 0; i < words.size(); ++i)
            if (points.at(i) < size && !words.at(i).isEmpty() && !small.contains(words.at(i)))
                small << words.at(i);
        small.sort();
        return small;
    }

    double Smallest() const { return points.isEmpty() ? 0.0 : *std::min_element(points.begin(), points.end()); }
};

I* Chart(CMainWindow& window)
{
    return window.DocumentWidget()->PedigreeInterface();
}
} // namespace

class CMainWindowPreviewNoteUiTest : public QObject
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
        AppDestroySettings();
    }

    void previewNamesSmallText_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<int>("recNo");
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("fLandscape");
        QTest::addColumn<int>("generations");
        QTest::addColumn<QString>("note");       // the whole note; empty: none shown
        QTest::addColumn<QStringList>("small"); // every text printed under 5 points
        const QString a5 = QStringLiteral("Turn the page to landscape, show fewer generations or choose a larger "
                                          "paper to print it at 5 points or more.");
        // The ancestors' names are 5 points; their colours, a line at 70 % of a name,
        // are not.
        QTest::newRow("dog sample, record 2, A5 upright, six generations: the colour line")
            << QStringLiteral("dog.vor") << 2 << int(QPageSize::A5) << false << 6
            << QStringLiteral("Some text is smaller than 5 points: \"Dark Gold\" (4.2 points), \"Pale Cream\" (4.9 "
                              "points), \"Gold\" (4.9 points). ")
                   + a5
            << QStringList{QStringLiteral("Dark Gold"), QStringLiteral("Pale Cream"), QStringLiteral("Gold")};
        // The subject's details, a list of fields at 40 % of the title's size, in the
        // title box.
        QTest::newRow("cattle sample, record 1, A5 upright, one generation: the subject's details")
            << QStringLiteral("cattle.vor") << 1 << int(QPageSize::A5) << false << 1
            << QStringLiteral("Some text is smaller than 5 points: \"Sex: Female\" and 5 more lines in the Title Box "
                              "(4.6 points). Turn the page to landscape or choose a larger paper to print it at 5 "
                              "points or more.")
            << QStringList{QStringLiteral("Sex: Female"), QStringLiteral("Date of Birth: 11/03/2021"),
                           QStringLiteral("Breeder: Ewan Tulloch"), QStringLiteral("Owner: Ewan Tulloch"),
                           QStringLiteral("Colour: Dark Red and White"), QStringLiteral("Reg. No.: HB6463925")};
        // What the note advises is enough.
        QTest::newRow("cattle sample, record 1, A5 landscape, one generation: all text 5 points or more")
            << QStringLiteral("cattle.vor") << 1 << int(QPageSize::A5) << true << 1 << QString() << QStringList();
        QTest::newRow("dog sample, record 2, A4 upright, six generations: all text 5 points or more")
            << QStringLiteral("dog.vor") << 2 << int(QPageSize::A4) << false << 6 << QString() << QStringList();
    }

    // The note the user reads above the previewed page names the texts under 5 points,
    // the smallest first, whole and inside its window; the saved chart prints those
    // texts, and no other, under 5 points, the smallest at the size the note gives.
    void previewNamesSmallText()
    {
        QFETCH(QString, sample);
        QFETCH(int, recNo);
        QFETCH(int, paper);
        QFETCH(bool, fLandscape);
        QFETCH(int, generations);
        QFETCH(QString, note);
        QFETCH(QStringList, small);
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
        QVERIFY(Open(sample));
        I* chart = Chart(*m_window);
        CCmnSceneWidget* widget = chart->SceneWidget();
        widget->PaperSizeBox()->setCurrentIndex(widget->PaperSizeBox()->findData(paper));
        QCOMPARE(widget->PaperSizeBox()->currentData().toInt(), paper);
        (fLandscape ? widget->LandscapeButton() : widget->PortraitButton())->click();
        QCOMPARE(widget->PageRect().width() > widget->PageRect().height(), fLandscape);
        CCmnComboBox* combo = chart->GenerationsComboBox();
        combo->setCurrentIndex(combo->findText(QString::number(generations)));
        QCOMPARE(combo->currentText(), QString::number(generations));
        chart->ShowRecord(recNo);
        QCOMPARE(chart->Subject(), recNo);

        QString shown;
        VorlinReadPreviewNote(
            [widget] {
                if (QAction* preview = widget->PrintCommands().previewAction)
                    preview->trigger();
                else
                    widget->PrintPreviewButton()->click();
            },
            !note.isEmpty(), &shown);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(shown, note);

        // From outside: the chart saved as PDF.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
        {
            CTestDialogDriver saveDriver;
            saveDriver.Then(ChooseFile(pdf));
            CTestMessageBoxAnswerer answerer;
            answerer.Answer(QMessageBox::No);
            widget->SavePdfButton()->click();
        }
        QVERIFY(QFileInfo::exists(pdf));
        const SPdfWordSizes printed(pdf, BoxPerPoint(*chart->PedigreeForm()));
        QVERIFY(!printed.words.isEmpty());
        // Below a hair under 5 points, for the rounding of the box's coordinates.
        QStringList expected;
        for (const QString& text : small)
            for (const QString& word : text.split(QLatin1Char(' ')))
                if (!expected.contains(SPdfWordSizes::Letters(word)))
                    expected << SPdfWordSizes::Letters(word);
        expected.sort();
        QCOMPARE(printed.SmallerThan(4.97), expected);
        if (note.isEmpty())
            return;
        // The first size the note gives is the smallest printed.
        const QRegularExpressionMatch first = QRegularExpression(QStringLiteral("\\((\\d\\.\\d) points\\)")).match(note);
        QVERIFY(first.hasMatch());
        QVERIFY2(std::abs(printed.Smallest() - first.captured(1).toDouble()) < 0.1,
                 qPrintable(QStringLiteral("%1 printed, %2 said").arg(printed.Smallest()).arg(first.captured(1))));
    }

private:
    // The height of a word's box in the PDF for each point of its size, for the font of
    // the chart's texts.
    static double BoxPerPoint(const CBioRegPedigree& form)
    {
        const CBioRegAncestryPanel& panel = *form.Panels().first()->panel;
        QFont font = form.Box(panel.Nodes().last()->cellBoxId)->TextItem()->font();
        font.setPixelSize(1000);
        const QFontMetricsF metrics(font);
        return (metrics.ascent() + metrics.descent()) / 1000.0;
    }

    // The sample, copied from the program's own, open in a main window: the same
    // window for the rows of one sample.
    bool Open(const QString& sample)
    {
        if (m_window && sample == m_sample)
            return true;
        m_window.reset();
        m_dir.reset(new QTemporaryDir);
        const QString path = m_dir->filePath(sample);
        if (!QFile::copy(QStringLiteral(":/inbuiltsample/") + sample, path)
            || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
        QSettings().clear();
        m_window.reset(new CMainWindow);
        m_window->resize(1280, 900);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()) || !m_window->LoadDocument(path, 0))
            return false;
        m_sample = sample;
        return Chart(*m_window)->PedigreeForm() != nullptr;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CMainWindow> m_window;
    QString m_sample;
};

VORLIN_TEST_MAIN(CMainWindowPreviewNoteUiTest)
#include "MainWindowPreviewNoteUiTest.moc"
