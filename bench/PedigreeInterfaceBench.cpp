// The chart view of the main window at breeder scale: a 100,000-animal register is
// opened in the pedigree interface (chart of the first animal, list of all animals),
// then the user moves through the list row by row and types names into the Find box,
// whole and key by key. Printed: the opening, and per list step, per typed name and per
// key the mean, median and worst time.
//
// Baseline in the same run: for a typed name, the toolkit's own search of the same
// list model for the first row that starts with it (QAbstractItemModel::match), which
// finds the row and does nothing else. Choosing a row, laying out the chart and
// painting the window have no baseline of that kind: they are printed on their own.
#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QListView>
#include <QRandomGenerator>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnPrintParams.h"
#include "common/widgets/CmnLineEdit.h"
#include "bench/BenchHerd.h"
#include "bench/BenchSupport.h"

namespace
{

void Report(QTextStream& out, const QString& what, QVector<double> times)
{
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (const double t : times)
        sum += t;
    out << what << " (" << times.size() << " times): mean " << sum / times.size() << " ms, median "
        << times[times.size() / 2] << " ms, worst " << times.last() << " ms\n";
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
    const int steps = smoke ? 20 : 200;

    QElapsedTimer timer;
    timer.start();
    auto reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
    QRandomGenerator random(20261212);
    BenchMakeHerd(*reg, count, true, random);
    out << "register of " << count << " animals made in " << BenchMs(timer) << " ms\n";

    QWidget window;
    auto themes = QSharedPointer<CCmnThemes>::create();
    themes->SetCurrent(BioPedigreeDefaultTheme());
    auto settings = QSharedPointer<CBioRegPedigreeSettings>::create();
    settings->generationsShown = 6;
    auto state = QSharedPointer<CBioRegPedigreeStickyState>::create();
    {
        CBioRegThemedFormInterface iface(QStringLiteral("benchinterface"), &window);
        iface.CreateWidgets();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(iface.MainWidget());
        window.resize(1400, 900);
        window.show();

        timer.restart();
        iface.UpdateTexts();
        iface.SetPrintParams(QSharedPointer<CCmnPrintParams>::create());
        iface.SetThemes(themes);
        iface.SetSettings(settings);
        iface.SetStickyState(state);
        iface.SetRegister(reg);
        iface.SetActive(true);
        iface.Open(QStringLiteral("PEDIGREE"), QStringLiteral("Pedigree"));
        iface.SetEnabled(true);
        out << "opened: six-generation chart and list of all animals in " << BenchMs(timer) << " ms\n";

        QListView* view = iface.RecordList().ListView();
        QVector<double> times;
        for (int i = 0; i < steps; ++i)
        {
            const QModelIndex row = view->model()->index(int(random.bounded(count)), 0);
            timer.restart();
            view->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
            times.append(BenchMs(timer));
        }
        Report(out, QStringLiteral("choosing an animal in the list"), times);

        times.clear();
        CCmnLineEdit* find = iface.RecordList().FindEdit();
        QStringList typedNames;
        for (int i = 0; i < steps; ++i)
        {
            const QString name = BenchHerdName(int(random.bounded(count)));
            typedNames.append(name);
            timer.restart();
            find->setText(name);
            times.append(BenchMs(timer));
        }
        Report(out, QStringLiteral("typing a whole name into the Find box"), times);
        QVector<double> matchTimes;
        const QAbstractItemModel* model = view->model();
        for (const QString& name : qAsConst(typedNames))
        {
            timer.restart();
            const QModelIndexList rows = model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchStartsWith);
            matchTimes.append(BenchMs(timer));
            if (rows.isEmpty())
                out << "the toolkit did not find " << name << "\n";
        }
        Report(out, QStringLiteral("  baseline: the toolkit's QAbstractItemModel::match of the same names"), matchTimes);

        // As the user types: every key finds the first matching name, selects it and
        // shows its chart, painted before the next key comes. The keys that bring a new
        // animal are timed apart, in their two halves: finding the animal and laying its
        // chart out, then painting the window.
        times.clear();
        QVector<double> newAnimal;
        QVector<double> layOut;
        QVector<double> paint;
        struct SKey
        {
            double ms;
            QString typed;
            double layOutMs;
        };
        QVector<SKey> worst;
        for (int i = 0; i < steps / 5; ++i)
        {
            const QString name = BenchHerdName(int(random.bounded(count)));
            find->clear();
            QCoreApplication::processEvents();
            for (int typed = 1; typed <= name.size(); ++typed)
            {
                const int before = iface.Subject();
                timer.restart();
                find->setText(name.left(typed));
                const double found = BenchMs(timer);
                QCoreApplication::processEvents();
                const double ms = BenchMs(timer);
                times.append(ms);
                worst.append({ms, name.left(typed), found});
                if (iface.Subject() != before)
                {
                    newAnimal.append(ms);
                    layOut.append(found);
                    paint.append(ms - found);
                }
            }
        }
        Report(out, QStringLiteral("typing names into the Find box key by key, each key"), times);
        Report(out, QStringLiteral("  the keys that bring a new animal"), newAnimal);
        Report(out, QStringLiteral("    finding it and laying its chart out"), layOut);
        Report(out, QStringLiteral("    painting the window"), paint);
        std::sort(worst.begin(), worst.end(), [](const SKey& a, const SKey& b) { return a.ms > b.ms; });
        out << "  the worst keys:";
        for (int i = 0; i < std::min(5, int(worst.size())); ++i)
            out << " \"" << worst[i].typed << "\" " << worst[i].ms << " ms (" << worst[i].layOutMs << " before painting)"
                << (i < 4 ? "," : "\n");
        out << "last subject shown: " << reg->RecordDisplayName(iface.Subject()) << "\n";
    }
    return 0;
}
