// The pedigree chart at breeder scale: the six-generation chart of an animal of a
// 100,000-animal register is built and laid out once, then the subject is switched
// from animal to animal as the record list does (refill the box data, lay out what
// changed). Printed: the build, and per switch the mean, median and worst time and
// the mean number of boxes laid out again; once for the chart as a new file shows it, once
// with every box ticked.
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
#include <QTextLayout>
#include <QTextStream>

#include <algorithm>
#include <cstring>

#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "bench/BenchHerd.h"
#include "bench/BenchSupport.h"

namespace
{

// Builds the chart with the given settings, then switches its subject among the animals
// of the last generation and prints the figures, with the baseline for the same subjects.
void MeasureSwitching(QTextStream& out, const QString& what, const QSharedPointer<CBioReg>& reg,
                      const QVector<int>& recNos, int perGeneration, int switches,
                      const QSharedPointer<CBioRegPedigreeSettings>& settings, QRandomGenerator& random)
{
    QElapsedTimer timer;
    QGraphicsScene scene(QRectF(0, 0, 1100, 850));
    auto* pPaper = new QGraphicsRectItem(QRectF(0, 0, 1100, 850));
    scene.addItem(pPaper);
    auto state = QSharedPointer<CBioRegPedigreeStickyState>::create();
    state->nSubjectRecNo = recNos[recNos.size() - 1];
    state->ValidateSubject(*reg);
    const CCmnTheme& theme = BioPedigreeDefaultTheme();

    timer.restart();
    CBioRegPedigree form(QPointF(0, 0), QSizeF(1100, 850), QSizeF(100, 100), reg, settings, state, nullptr);
    form.BuildBoxes(theme, theme, nullptr, pPaper);
    form.SetDesignMode(false);
    form.ApplyTheme(QString(), theme, theme, nullptr, QVariant());
    form.ApplyBoxData();
    form.RefreshBoxData(0);
    const int built = form.UpdateLayout();
    out << what << ": six-generation chart built and laid out in " << BenchMs(timer) << " ms (" << built << " boxes)\n";

    QVector<double> times;
    QVector<int> subjects;
    qint64 laidOut = 0;
    const int lastGenerationStart = int(recNos.size()) - perGeneration;
    for (int i = 0; i < switches; ++i)
    {
        state->nSubjectRecNo = recNos[lastGenerationStart + int(random.bounded(perGeneration))];
        subjects.append(state->nSubjectRecNo);
        timer.restart();
        form.RefreshBoxData(CBioRegPedigree::StickyStateChangeHint_RecNoChange);
        laidOut += form.UpdateLayout();
        times.append(BenchMs(timer));
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (const double t : times)
        sum += t;
    out << what << ": switching the subject (" << switches << " times): mean " << sum / switches << " ms, median "
        << times[switches / 2] << " ms, worst " << times.last() << " ms, boxes laid out per switch "
        << double(laidOut) / switches << "\n";

    // The baseline: the names of the same subjects' ancestors laid out by the toolkit.
    QVector<double> baseline;
    qint64 names = 0;
    const QFont font = QApplication::font();
    for (const int subject : qAsConst(subjects))
    {
        timer.restart();
        QVector<int> generation{subject};
        for (int g = 0; g < 6 && !generation.isEmpty(); ++g)
        {
            QVector<int> parents;
            for (const int recNo : qAsConst(generation))
            {
                const CBioRegRecord* animal = reg->Animal(recNo);
                if (!animal)
                    continue;
                for (const int parent : {animal->Sire(), animal->Dam()})
                {
                    if (parent <= 0)
                        continue;
                    parents.append(parent);
                    QTextLayout layout(reg->RecordDisplayName(parent), font);
                    layout.beginLayout();
                    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                        line.setLineWidth(140);
                    layout.endLayout();
                    ++names;
                }
            }
            generation = parents;
        }
        baseline.append(BenchMs(timer));
    }
    std::sort(baseline.begin(), baseline.end());
    double baselineSum = 0;
    for (const double t : baseline)
        baselineSum += t;
    out << what << ": baseline, the toolkit laying out the ancestors' names (QTextLayout, " << double(names) / switches
        << " names per subject): mean " << baselineSum / switches << " ms, median " << baseline[switches / 2]
        << " ms; switching / baseline: mean " << sum / baselineSum << " x, median "
        << times[switches / 2] / baseline[switches / 2] << " x\n";

    // The same animal again: nothing changed, nothing is laid out.
    timer.restart();
    form.RefreshBoxData(CBioRegPedigree::StickyStateChangeHint_RecNoChange);
    const int again = form.UpdateLayout();
    out << what << ": showing the same subject again: " << BenchMs(timer) << " ms, " << again << " boxes laid out\n";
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

    QElapsedTimer timer;
    timer.start();
    auto reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
    const int perGeneration = count / kBenchHerdGenerations;
    QRandomGenerator random(20261212);
    const QVector<int> recNos = BenchMakeHerd(*reg, count, false, random);
    out << "register of " << count << " animals made in " << BenchMs(timer) << " ms\n";

    auto settings = QSharedPointer<CBioRegPedigreeSettings>::create();
    settings->generationsShown = 6;
    MeasureSwitching(out, QStringLiteral("as a new file shows it"), reg, recNos, perGeneration, switches, settings,
                     random);

    // Every box the side panel can tick: title, details and photo, both logos and the
    // signature.
    auto everyBox = QSharedPointer<CBioRegPedigreeSettings>::create();
    everyBox->generationsShown = 6;
    everyBox->fHasTitle = everyBox->fHasDetails = everyBox->fHasPhoto = true;
    everyBox->fShowLeftHeaderOrnament = everyBox->fShowRightHeaderOrnament = true;
    everyBox->fShowLeftFooterOrnament = true;
    MeasureSwitching(out, QStringLiteral("every box ticked"), reg, recNos, perGeneration, switches, everyBox, random);
    return 0;
}
