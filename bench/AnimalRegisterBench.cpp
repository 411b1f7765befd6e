// The animal register at breeder scale: 100,000 animals in families of 5 to 20
// generations. Building the register from records with one index rebuild (and
// reading it back from its stored form), finding animals by name, the descendants of
// a founder, setting parents through the loop guard, and deleting 1,000 animals with
// their children's links cleared and notified.
//
// Baselines in the same run: the look-ups beside the toolkit's own search of the same
// names (a binary search of a sorted QStringList, without the program's accent-folded
// keys); the deletions beside the same bookkeeping done in one batch by the standard
// containers (the deleted animals dropped with one std::remove_if from each of four
// sorted lists of every name, and one pass over every animal clearing the links to
// them), without notifications. The other figures have no baseline of that kind.
#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <vector>

#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "bench/BenchSupport.h"

namespace
{
struct SAnimal
{
    QString name;
    int sex = 0;
    int sire = 0;
    int dam = 0;
    int family = 0;
};

QString Name(int family, int i)
{
    static const char* const prefixes[] = {"Ch. ", "Ébène ", "Lady ", "", "Sir ", "Willow ", "Zoë ", ""};
    return QString::fromUtf8(prefixes[i % 8]) + QStringLiteral("Brook %1 of Kennel %2").arg(i).arg(family);
}

// Families of 5 to 20 generations; the first generation of each family is its
// founders, every later animal has a sire and a dam from the generation before (now
// and then a sire from anywhere, as breeders use outside studs). Animals come in
// generation order, so parents have the lower record numbers.
QVector<SAnimal> MakePopulation(int count, int families)
{
    QRandomGenerator random(4711);
    QVector<SAnimal> animals;
    animals.reserve(count);
    QVector<int> allMales;
    for (int family = 0; family < families; ++family) {
        const int familyEnd = animals.size() + (count - animals.size()) / (families - family);
        const int generations = 5 + family % 16;
        const int perGeneration = qMax(2, (familyEnd - animals.size() + generations - 1) / generations);
        QVector<int> previousMales, previousFemales;
        for (int g = 0; g < generations && animals.size() < familyEnd; ++g) {
            QVector<int> males, females;
            for (int i = 0; i < perGeneration && animals.size() < familyEnd; ++i) {
                SAnimal a;
                a.family = family;
                a.sex = 1 + (i % 2);
                a.name = Name(family, animals.size() + 1);
                if (g > 0) {
                    const bool outside = random.bounded(50) == 0;
                    a.sire = outside ? allMales.at(int(random.bounded(allMales.size())))
                                     : previousMales.at(int(random.bounded(previousMales.size())));
                    a.dam = previousFemales.at(int(random.bounded(previousFemales.size())));
                }
                animals.append(a);
                (a.sex == 1 ? males : females).append(animals.size()); // its record number
            }
            allMales += males;
            previousMales = males;
            previousFemales = females;
        }
    }
    return animals;
}

QSharedPointer<CCmnRegRecord> Record(CBioReg& reg, const SAnimal& a)
{
    QSharedPointer<CBioRegRecord> record(new CBioRegRecord(a.name, &reg));
    record->SetSex(a.sex);
    record->SetSire(a.sire);
    record->SetDam(a.dam);
    return record;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int count = smoke ? 3000 : 100000;
    const int families = smoke ? 16 : 64;
    QTextStream out(stdout);
    out << BenchConditions() << "\n";
    QElapsedTimer timer;

    const QVector<SAnimal> animals = MakePopulation(count, families);
    const CCmnRegFieldsSettings& defaults = BioDefaultRegFieldsSettings();

    // Building from records: storage without index work, then one rebuild.
    CBioReg reg(defaults, true);
    timer.start();
    for (const SAnimal& a : animals)
        reg.AddRecord(Record(reg, a), false);
    const double addMs = BenchMs(timer);
    timer.restart();
    reg.RebuildIndexes();
    const double indexMs = BenchMs(timer);
    timer.restart();
    reg.RebuildMetadata();
    out << animals.size() << " animals in " << families << " families of 5 to 20 generations: stored in " << addMs
        << " ms, the four name indexes rebuilt once in " << indexMs << " ms, metadata in " << BenchMs(timer)
        << " ms (" << reg.Index(0)->Count()
        << " entries, " << reg.Index(1)->Count() << " males, " << reg.Index(2)->Count() << " females)\n";

    // The stored form and reading it back, as opening a data file does.
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(12);
        timer.restart();
        stream << reg;
        out << "written (record 99) in " << BenchMs(timer) << " ms, " << bytes.size() / 1024 << " KiB\n";
    }
    {
        CBioReg loaded(defaults, true);
        QDataStream stream(bytes);
        stream.setVersion(12);
        timer.restart();
        const bool ok = loaded.Read(stream);
        out << "read back with one index rebuild in " << BenchMs(timer) << " ms (" << (ok ? "ok" : "FAILED") << ", "
            << loaded.RecordCount() << " animals)\n";
        if (!ok || loaded.RecordCount() != reg.RecordCount())
            return 1;
    }

    // Finding by name: a binary search on the normalised key of the all-animals index.
    const int lookups = smoke ? 2000 : 100000;
    QRandomGenerator random(17);
    QStringList wanted;
    for (int i = 0; i < lookups; ++i) {
        // Every other look-up in another letter case and without accents.
        const QString name = animals.at(int(random.bounded(animals.size()))).name;
        wanted << (i % 2 ? name.toLower().replace(QChar(0xe9), QLatin1Char('e')).replace(QChar(0xeb), QLatin1Char('e'))
                         : name);
    }
    int found = 0;
    timer.restart();
    for (const QString& name : qAsConst(wanted))
        found += reg.FindByName(*reg.Index(0), name).size();
    const double findMs = BenchMs(timer);
    // The toolkit's own: the same names looked up in a sorted list of every name.
    QStringList sortedNames;
    for (const SAnimal& a : animals)
        sortedNames.append(a.name.toLower());
    std::sort(sortedNames.begin(), sortedNames.end());
    int foundByToolkit = 0;
    timer.restart();
    for (const QString& name : qAsConst(wanted)) {
        const QString key = name.toLower();
        foundByToolkit += std::binary_search(sortedNames.constBegin(), sortedNames.constEnd(), key) ? 1 : 0;
    }
    const double toolkitFindMs = BenchMs(timer);
    out << lookups << " FindByName look-ups in " << findMs << " ms (" << findMs * 1000.0 / lookups
        << " us each), " << found << " found; the toolkit's binary search of a sorted name list, lower-cased, "
        << toolkitFindMs << " ms (" << foundByToolkit << " found): " << findMs / toolkitFindMs << " x\n";
    if (found < lookups)
        return 1;

    // Descendants of the founder of the first 20-generation family with the most
    // children.
    int founder = 0;
    for (int i = 0; i < animals.size(); ++i) {
        const SAnimal& a = animals.at(i);
        if (a.family == 15 && a.sire == 0
            && (!founder || reg.Children(i + 1).size() > reg.Children(founder).size()))
            founder = i + 1;
    }
    reg.MarkChildrenIndexStale();
    timer.restart();
    const QList<int> descendants = reg.Descendants(founder, false);
    const double firstMs = BenchMs(timer);
    timer.restart();
    const int again = reg.Descendants(founder, false).size();
    out << "descendants of a founder of a 20-generation family: " << descendants.size() << " found in " << firstMs
        << " ms with the children index built, " << BenchMs(timer) << " ms with it built (" << again << ")\n";

    // Linking every animal to its sire and dam through the loop guard, as an import
    // does after reading its rows: parents first, and children first.
    for (bool childrenFirst : {false, true}) {
        CBioReg linked(defaults, true);
        for (const SAnimal& a : animals)
            linked.AddRecord(Record(linked, SAnimal{a.name, a.sex, 0, 0, a.family}), false);
        linked.RebuildIndexes();
        int refused = 0;
        timer.restart();
        for (int i = 0; i < animals.size(); ++i) {
            const int recNo = childrenFirst ? animals.size() - i : i + 1;
            const SAnimal& a = animals.at(recNo - 1);
            if (a.sire && !linked.SetParent(recNo, 1, a.sire))
                ++refused;
            if (a.dam && !linked.SetParent(recNo, 2, a.dam))
                ++refused;
        }
        out << "every sire and dam link set through SetParent, " << (childrenFirst ? "children" : "parents")
            << " first, in " << BenchMs(timer) << " ms (" << refused << " refused)\n";
        if (refused)
            return 1;
    }

    // Deleting 1,000 animals spread over the register, each with its children's links
    // cleared and notified.
    const int deletions = smoke ? 100 : 1000;
    // The baseline's containers, made before the clock starts: four sorted lists of
    // (name, record number) and every animal's sire and dam.
    std::vector<bool> deleted(size_t(count) + 1, false);
    for (int i = 0; i < deletions; ++i)
        deleted[size_t(1 + i * (count / deletions))] = true;
    std::vector<std::vector<std::pair<QString, int>>> lists(4);
    for (int i = 0; i < animals.size(); ++i)
        lists[0].emplace_back(animals.at(i).name, i + 1);
    std::sort(lists[0].begin(), lists[0].end());
    lists[1] = lists[0];
    lists[2] = lists[0];
    lists[3] = lists[0];
    std::vector<int> sires(size_t(count) + 1, 0);
    std::vector<int> dams(size_t(count) + 1, 0);
    for (int i = 0; i < animals.size(); ++i) {
        sires[size_t(i + 1)] = animals.at(i).sire;
        dams[size_t(i + 1)] = animals.at(i).dam;
    }
    timer.restart();
    for (auto& list : lists)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&deleted](const std::pair<QString, int>& e) { return deleted[size_t(e.second)]; }),
                   list.end());
    int linksCleared = 0;
    for (size_t recNo = 1; recNo < sires.size(); ++recNo) {
        if (sires[recNo] && deleted[size_t(sires[recNo])])
            sires[recNo] = 0, ++linksCleared;
        if (dams[recNo] && deleted[size_t(dams[recNo])])
            dams[recNo] = 0, ++linksCleared;
    }
    const double batchMs = BenchMs(timer);

    int notices = 0;
    QObject::connect(&reg, &CCmnReg::RegRecordNotification, [&notices](CCmnReg*, int, int) { ++notices; });
    timer.restart();
    for (int i = 0; i < deletions; ++i)
        reg.DeleteRecordAndNotify(1 + i * (count / deletions));
    const double deleteMs = BenchMs(timer);
    out << deletions << " animals deleted with their children's links cleared in " << deleteMs << " ms ("
        << notices << " notifications, " << reg.RecordCount() << " animals left); the same bookkeeping in one batch "
        << "by the standard containers " << batchMs << " ms (" << linksCleared << " links cleared): " << deleteMs / batchMs
        << " x\n";
    return 0;
}
