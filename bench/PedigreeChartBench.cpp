// The pedigree chart at breeder scale: the chart of an animal of a 100,000-animal
// register is built and laid out once, then the subject is switched from animal to
// animal as the record list does (refill the box data, lay out what changed). The
// chart is measured on a landscape page and on an upright one at five and six
// generations, with the herd's short names and with names as long as a show dog's
// with its titles, which on an upright page are too wide for one line of the last
// generations' cells and take a second line. The landscape and the upright chart are
// switched to the same subjects in turn, so that both are measured alike. Printed per
// chart: the build, per switch the mean, median and worst time, the mean processor
// time and the mean number of boxes laid out again, how many names take two lines and
// how many are cut; and the upright chart's switch against the landscape one's. Once
// more at six generations with every box ticked.
//
// Baseline in the same run: the toolkit laying out the names of the same ancestors
// (up to 126 for six generations) with QTextLayout at a box's width, one after
// another, for the same subjects. The chart also fills its boxes from the records,
// applies the cells' markup and moves what changed, which the baseline does not.
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <memory>

#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegAncestryPanel.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "bench/BenchHerd.h"
#include "bench/BenchSupport.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnGraphicsTextItem.h"

namespace
{

// One chart on its page, at 100 units per inch: a Letter page, turned or not.
struct SChart
{
    QString what;
    QGraphicsScene scene;
    QSharedPointer<CBioRegPedigreeStickyState> state = QSharedPointer<CBioRegPedigreeStickyState>::create();
    std::unique_ptr<CBioRegPedigree> form;
    QVector<double> times;
    double cpuMs = 0;
    qint64 laidOut = 0;
};

void BuildChart(QTextStream& out, SChart& chart, const QSharedPointer<CBioReg>& reg, int subject,
                const QSharedPointer<CBioRegPedigreeSettings>& settings)
{
    const QSizeF page = settings->landscape != 0 ? QSizeF(1100, 850) : QSizeF(850, 1100);
    chart.scene.setSceneRect(QRectF(QPointF(0, 0), page));
    auto* pPaper = new QGraphicsRectItem(QRectF(QPointF(0, 0), page));
    chart.scene.addItem(pPaper);
    chart.state->nSubjectRecNo = subject;
    chart.state->ValidateSubject(*reg);
    const CCmnTheme& theme = BioPedigreeDefaultTheme();

    QElapsedTimer timer;
    timer.start();
    chart.form = std::make_unique<CBioRegPedigree>(QPointF(0, 0), page, QSizeF(100, 100), reg, settings, chart.state,
                                                   nullptr);
    chart.form->BuildBoxes(theme, theme, nullptr, pPaper);
    chart.form->SetDesignMode(false);
    chart.form->ApplyTheme(QString(), theme, theme, nullptr, QVariant());
    chart.form->ApplyBoxData();
    chart.form->RefreshBoxData(0);
    const int built = chart.form->UpdateLayout();
    out << chart.what << ": built and laid out in " << BenchMs(timer) << " ms (" << built << " boxes)\n";
}

void SwitchChart(SChart& chart, int subject)
{
    QElapsedTimer timer;
    chart.state->nSubjectRecNo = subject;
    const double cpu = BenchCpuMs();
    timer.start();
    chart.form->RefreshBoxData(CBioRegPedigree::StickyStateChangeHint_RecNoChange);
    chart.laidOut += chart.form->UpdateLayout();
    chart.times.append(BenchMs(timer));
    chart.cpuMs += BenchCpuMs() - cpu;
}

double Mean(const QVector<double>& values)
{
    double sum = 0;
    for (const double v : values)
        sum += v;
    return values.isEmpty() ? 0 : sum / values.size();
}

double Median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// Prints the chart's switching figures, then shows its last subject again, and tells
// how many of that subject's ancestors' names take two lines and how many are cut.
void ReportChart(QTextStream& out, SChart& chart)
{
    QVector<double> sorted = chart.times;
    std::sort(sorted.begin(), sorted.end());
    const int switches = chart.times.size();
    out << chart.what << ": switching the subject (" << switches << " times): mean " << Mean(sorted)
        << " ms, median " << Median(sorted) << " ms, worst " << sorted.last() << " ms, processor time mean "
        << chart.cpuMs / switches << " ms, boxes laid out per switch " << double(chart.laidOut) / switches << "\n";

    int twoLines = 0;
    int cut = 0;
    for (const auto& entry : chart.form->Panels())
    {
        for (const QSharedPointer<CBioRegAncestryPanel::CNode>& node : entry->panel->Nodes())
        {
            if (!node || node->recNo <= 0)
                continue;
            const QSharedPointer<CCmnFormBox> box = chart.form->Box(node->cellBoxId);
            if (!box)
                continue;
            const QTextBlock block = box->TextItem()->document()->firstBlock();
            twoLines += block.layout() && block.layout()->lineCount() == 2 ? 1 : 0;
            cut += box->DrawnTextCut() ? 1 : 0;
        }
    }

    // The same animal again: nothing changed, nothing is laid out.
    QElapsedTimer timer;
    timer.start();
    chart.form->RefreshBoxData(CBioRegPedigree::StickyStateChangeHint_RecNoChange);
    const int again = chart.form->UpdateLayout();
    out << chart.what << ": names on two lines " << twoLines << ", cut " << cut
        << "; showing the same subject again: " << BenchMs(timer) << " ms, " << again << " boxes laid out\n";
}

// The names of the subjects' ancestors over that many generations laid out by the
// toolkit; the times per subject.
QVector<double> Baseline(const CBioReg& reg, const QVector<int>& subjects, int generations, qint64* pNames)
{
    QElapsedTimer timer;
    QVector<double> baseline;
    const QFont font = QApplication::font();
    for (const int subject : subjects)
    {
        timer.restart();
        QVector<int> generation{subject};
        for (int g = 0; g < generations && !generation.isEmpty(); ++g)
        {
            QVector<int> parents;
            for (const int recNo : qAsConst(generation))
            {
                const CBioRegRecord* animal = reg.Animal(recNo);
                if (!animal)
                    continue;
                for (const int parent : {animal->Sire(), animal->Dam()})
                {
                    if (parent <= 0)
                        continue;
                    parents.append(parent);
                    QTextLayout layout(reg.RecordDisplayName(parent), font);
                    layout.beginLayout();
                    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                        line.setLineWidth(140);
                    layout.endLayout();
                    ++*pNames;
                }
            }
            generation = parents;
        }
        baseline.append(BenchMs(timer));
    }
    return baseline;
}

// Builds the chart with that many generations on a landscape and on an upright page,
// switches both to the same animals of the last generation in turn, and prints the
// figures of each, the one against the other and against the baseline.
void MeasureSwitching(QTextStream& out, const QString& what, const QSharedPointer<CBioReg>& reg,
                      const QVector<int>& recNos, int perGeneration, int switches, int generations, bool fEveryBox)
{
    SChart charts[2];
    for (int i = 0; i < 2; ++i)
    {
        auto settings = QSharedPointer<CBioRegPedigreeSettings>::create();
        settings->generationsShown = generations;
        settings->landscape = i == 0 ? 1 : 0;
        if (fEveryBox)
        {
            // Every box the side panel can tick: title, details and photo, both logos
            // and the signature.
            settings->fHasTitle = settings->fHasDetails = settings->fHasPhoto = true;
            settings->fShowLeftHeaderOrnament = settings->fShowRightHeaderOrnament = true;
            settings->fShowLeftFooterOrnament = true;
        }
        charts[i].what = (i == 0 ? QStringLiteral("landscape, ") : QStringLiteral("upright, ")) + what;
        BuildChart(out, charts[i], reg, recNos.last(), settings);
    }

    // The same subjects for every measurement, each chart first in every other switch.
    QRandomGenerator random(20261212);
    QVector<int> subjects;
    const int lastGenerationStart = int(recNos.size()) - perGeneration;
    for (int i = 0; i < switches; ++i)
    {
        const int subject = recNos[lastGenerationStart + int(random.bounded(perGeneration))];
        subjects.append(subject);
        SwitchChart(charts[i % 2], subject);
        SwitchChart(charts[1 - i % 2], subject);
    }
    for (SChart& chart : charts)
        ReportChart(out, chart);
    const QVector<double>& landscape = charts[0].times;
    const QVector<double>& upright = charts[1].times;
    out << what << ": upright / landscape: mean " << Mean(upright) / Mean(landscape) << " x, median "
        << Median(upright) / Median(landscape) << " x, processor time " << charts[1].cpuMs / charts[0].cpuMs
        << " x\n";

    qint64 names = 0;
    const QVector<double> baseline = Baseline(*reg, subjects, generations, &names);
    out << what << ": baseline, the toolkit laying out the ancestors' names (QTextLayout, " << double(names) / switches
        << " names per subject): mean " << Mean(baseline) << " ms, median " << Median(baseline)
        << " ms; switching / baseline: landscape mean " << Mean(landscape) / Mean(baseline) << " x, median "
        << Median(landscape) / Median(baseline) << " x, upright mean " << Mean(upright) / Mean(baseline)
        << " x, median " << Median(upright) / Median(baseline) << " x\n";
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << BenchConditions() << "\n";
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int count = smoke ? 3000 : 100000;
    const int switches = smoke ? 20 : 200;
    const int perGeneration = count / kBenchHerdGenerations;

    QElapsedTimer timer;
    timer.start();
    auto reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
    QRandomGenerator random(20261212);
    const QVector<int> recNos = BenchMakeHerd(*reg, count, false, random);
    out << "register of " << count << " animals made in " << BenchMs(timer) << " ms\n";
    timer.restart();
    auto longReg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
    QRandomGenerator longRandom(20261212);
    const QVector<int> longRecNos = BenchMakeHerd(*longReg, count, false, longRandom, BenchHerdLongName);
    out << "register of " << count << " animals with long names made in " << BenchMs(timer) << " ms\n";

    for (const int generations : {5, 6})
    {
        const QString shown = generations == 5 ? QStringLiteral("five generations") : QStringLiteral("six generations");
        MeasureSwitching(out, shown + QStringLiteral(" as a new file shows it"), reg, recNos, perGeneration, switches,
                         generations, false);
        MeasureSwitching(out, shown + QStringLiteral(", long names"), longReg, longRecNos, perGeneration, switches,
                         generations, false);
    }
    MeasureSwitching(out, QStringLiteral("six generations, every box ticked"), reg, recNos, perGeneration, switches,
                     6, true);
    return 0;
}
