// Repeat and common ancestors: the mode texts, the palette, occurrence counts and
// their summary, the walk over two pedigrees against a walk of every path, and the
// colours handed out.
#include "support/VorlinTest.h"

#include <limits>

#include "AnalysisFixture.h"
#include "breeding/analysis/BioAncestorHighlight.h"
#include "breeding/analysis/BioPedigreeAnalysis.h"
#include "breeding/analysis/CmnPowersOfTwo.h"

using namespace AnalysisTest;

// Checks the highlight mode texts, the palette, the occurrence records and their summary, and
// CollectAncestors with AncestorColours on hand-made and random pedigrees.
class CBioAncestorHighlightTest : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void palette();
    void occurrences();
    void summary();
    void commonAncestor();
    void repeatOnOneSide();
    void oneGeneration();
    void paletteRunsOut();
    void sideWithoutAnimal();
    void randomPedigrees_data();
    void randomPedigrees();
    void refusals();
    void powersOfTwo();
};

namespace
{
// Result of one CollectAncestors call: ok is its return value, and occurrences[k] belongs to
// animal ids[k], both in the order the walk met the animals.
struct SWalk
{
    bool ok = false;
    QList<CBioPedigreeAnalysisOccurrences> occurrences;
    QVector<int> ids;
};

// Builds a fresh engine from the table on each call; generations -1 sets no limit, and a null
// cancel pointer lets the walk run to its end.
SWalk Walk(const Table& table, int generations, int first, int second, const bool* cancel = nullptr)
{
    const CBioPedigreeAnalysis engine = Engine(table);
    SWalk walk;
    // Scratch space of one int per table row, handed to the walk.
    QVector<int> storage(table.size());
    walk.ok = engine.CollectAncestors(cancel, nullptr, generations, first, second, &walk.occurrences, &walk.ids,
                                      &storage);
    return walk;
}

// Maps each ancestor that the mode picks to its colour; None picks no one.
QHash<int, QString> Colours(const Table& table, EBioAncestorHighlight mode, const SWalk& walk)
{
    return Engine(table).AncestorColours(mode, walk.occurrences, walk.ids);
}

// Generations past the end of m_counts count 0 instead of reading out of range; second selects the
// second animal's side of the pair.
int Occurrences(const CBioPedigreeAnalysisOccurrences& o, int generation, bool second)
{
    if (generation >= o.m_counts.size())
        return 0;
    return int(second ? o.m_counts.at(generation).second : o.m_counts.at(generation).first);
}
} // namespace

void CBioAncestorHighlightTest::texts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("leading");
    QTest::addColumn<QString>("text");
    // Rows with a leading string holding a colon ("Highlight:", "Show: ", "a:b") expect the short
    // word, and the others expect the long phrase.
    QTest::newRow("repeat, short") << 1 << "Highlight:" << "Repeat";
    QTest::newRow("repeat, long") << 1 << "" << "Highlight Repeat Ancestors";
    QTest::newRow("none, long") << 0 << "" << "No Highlight";
    QTest::newRow("none, short") << 0 << "Show: " << "None";
    QTest::newRow("common, short") << 2 << "a:b" << "Common";
    QTest::newRow("common, long") << 2 << "Mode " << "Highlight Common Ancestors";
    QTest::newRow("unknown mode") << 5 << "" << "??";
    QTest::newRow("negative mode") << -1 << ":" << "??";
}

void CBioAncestorHighlightTest::texts()
{
    QFETCH(int, mode);
    QFETCH(QString, leading);
    QFETCH(QString, text);
    QCOMPARE(BioAncestorHighlightText(EBioAncestorHighlight(mode), leading), text);
}

void CBioAncestorHighlightTest::palette()
{
    // The counter indexes the palette and each call moves it on by one.
    int counter = 0;
    QCOMPARE(BioNextAncestorHighlightColour(counter), QStringLiteral("#FF7575"));
    QCOMPARE(counter, 1);
    QCOMPARE(BioNextAncestorHighlightColour(counter), QStringLiteral("#4985D6"));
    counter = 8;
    QCOMPARE(BioNextAncestorHighlightColour(counter), QStringLiteral("#FFBBBB"));
    // Index 31 is the last palette entry; from 32 on, and for a negative counter, white comes
    // back, and the counter still moves on, here from 32 to 33.
    counter = 31;
    QCOMPARE(BioNextAncestorHighlightColour(counter), QStringLiteral("#FCFCE9"));
    QCOMPARE(BioNextAncestorHighlightColour(counter), QStringLiteral("#ffffff"));
    QCOMPARE(counter, 33);
    counter = -4;
    QCOMPARE(BioNextAncestorHighlightColour(counter), QStringLiteral("#ffffff"));
}

void CBioAncestorHighlightTest::occurrences()
{
    // An empty record reports generation 0 as its lowest.
    CBioPedigreeAnalysisOccurrences o;
    QCOMPARE(o.m_nLowestGeneration, 0);
    // Adding generation 3 grows the counts to 3 + 8 = 11 slots.
    o.Add(3, false);
    QCOMPARE(o.m_counts.size(), 11); // grown to 8 generations beyond
    o.Add(2, true);
    o.Add(3, false);
    // Generation 12 grows them again to 12 + 8 = 20 slots, and the lowest and highest generations
    // now span 2 to 12.
    o.Add(12, true);
    QCOMPARE(o.m_counts.size(), 20);
    QCOMPARE(o.m_nLowestGeneration, 2);
    QCOMPARE(o.m_nHighestGeneration, 12);
    // Generation 3 on the first side was added twice.
    QCOMPARE(Occurrences(o, 3, false), 2);
    QCOMPARE(Occurrences(o, 2, true), 1);
    // Path counts beyond the 64-bit range stay at its end.
    o.AddPaths(4, false, std::numeric_limits<qint64>::max());
    o.AddPaths(4, false, 5);
    QCOMPARE(o.m_counts.at(4).first, std::numeric_limits<qint64>::max());
}

void CBioAncestorHighlightTest::summary()
{
    CBioPedigreeAnalysisOccurrences o;
    // First side: generations 2 and 3; second side: 3, 4 and 4.
    o.Add(2, false);
    o.Add(3, false);
    o.Add(3, true);
    o.Add(4, true);
    o.Add(4, true);
    const CBioPedigreeAnalysisOccurrenceSummary s(o);
    using Sum = CBioPedigreeAnalysisOccurrenceSummary;
    QCOMPARE(s.m_nLowestGeneration[Sum::FirstSide], 2);
    QCOMPARE(s.m_nHighestGeneration[Sum::FirstSide], 3);
    QCOMPARE(s.m_nLowestGeneration[Sum::SecondSide], 3);
    QCOMPARE(s.m_nHighestGeneration[Sum::SecondSide], 4);
    QCOMPARE(s.m_nLowestGeneration[Sum::BothSides], 2);
    QCOMPARE(s.m_nOccurrences[Sum::FirstSide], qint64(2));
    QCOMPARE(s.m_nOccurrences[Sum::SecondSide], qint64(3));
    QCOMPARE(s.m_nOccurrences[Sum::BothSides], qint64(5));
    // Each occurrence weighs one half to the power of its generation: 1/4 + 1/8 on the first side,
    // 1/8 + 2 × 1/16 on the second, 5/8 for both together.
    QCOMPARE(s.m_weight[Sum::FirstSide], 0.25 + 0.125);
    QCOMPARE(s.m_weight[Sum::SecondSide], 0.125 + 2 * 0.0625);
    QCOMPARE(s.m_weight[Sum::BothSides], 0.25 + 0.25 + 0.125);
    // An empty record sums to zero occurrences with lowest generation 0.
    const CBioPedigreeAnalysisOccurrenceSummary empty{CBioPedigreeAnalysisOccurrences()};
    QCOMPARE(empty.m_nOccurrences[Sum::BothSides], qint64(0));
    QCOMPARE(empty.m_nLowestGeneration[Sum::BothSides], 0);
}

void CBioAncestorHighlightTest::commonAncestor()
{
    // Sire 5 of 1 and 2, dam 6 of 1 and 3.
    Table table(7);
    table[5] = {1, 2};
    table[6] = {1, 3};
    // Generation 1 is the pair itself, so 1, a parent on each side, sits at generation 2 on both
    // sides.
    const SWalk walk = Walk(table, -1, 5, 6);
    QVERIFY(walk.ok);
    // Each animal is listed once, where the walk first meets it: 5 and its parents, then 6 and
    // only its new parent 3.
    QCOMPARE(walk.ids, (QVector<int>{5, 1, 2, 6, 3}));
    const CBioPedigreeAnalysisOccurrences& one = walk.occurrences.at(1);
    QCOMPARE(Occurrences(one, 2, false), 1);
    QCOMPARE(Occurrences(one, 2, true), 1);
    // 1 is on both sides and so is common, and twice in all and so repeated, so both modes give it
    // the first palette colour.
    QCOMPARE(Colours(table, BioAncestorHighlight_Common, walk), (QHash<int, QString>{{1, "#FF7575"}}));
    QCOMPARE(Colours(table, BioAncestorHighlight_Repeat, walk), (QHash<int, QString>{{1, "#FF7575"}}));
    QVERIFY(Colours(table, BioAncestorHighlight_None, walk).isEmpty());
}

void CBioAncestorHighlightTest::repeatOnOneSide()
{
    // 9 is the sire's sire and the sire's dam's sire.
    Table table(13);
    table[10] = {9, 1};
    table[11] = {9, 10};
    table[12] = {2, 3};
    const SWalk walk = Walk(table, -1, 11, 12);
    QVERIFY(walk.ok);
    // 11 is 9 × 10 and 10 is 9 × 1, so 9 is met at generation 2 and again at generation 3, both on
    // the first side.
    const CBioPedigreeAnalysisOccurrences& nine = walk.occurrences.at(walk.ids.indexOf(9));
    QCOMPARE(Occurrences(nine, 2, false), 1);
    QCOMPARE(Occurrences(nine, 3, false), 1);
    QCOMPARE(nine.m_nLowestGeneration, 2);
    QCOMPARE(nine.m_nHighestGeneration, 3);
    QCOMPARE(Colours(table, BioAncestorHighlight_Repeat, walk), (QHash<int, QString>{{9, "#FF7575"}}));
    // Repeat needs two occurrences anywhere, but Common needs both sides, and 12's side holds only
    // 2 and 3.
    QVERIFY(Colours(table, BioAncestorHighlight_Common, walk).isEmpty());
}

void CBioAncestorHighlightTest::oneGeneration()
{
    Table table(7);
    table[5] = {1, 2};
    table[6] = {1, 3};
    // A limit of 1 and a limit of 0 both stop at the pair itself.
    for (const int generations : {1, 0})
    {
        const SWalk walk = Walk(table, generations, 5, 6);
        QCOMPARE(walk.ids, (QVector<int>{5, 6}));
        QCOMPARE(Occurrences(walk.occurrences.at(0), 1, false), 1);
        QCOMPARE(Occurrences(walk.occurrences.at(1), 1, true), 1);
        // With each animal met once on one side, nothing is repeated or common.
        QVERIFY(Colours(table, BioAncestorHighlight_Repeat, walk).isEmpty());
        QVERIFY(Colours(table, BioAncestorHighlight_Common, walk).isEmpty());
    }
    // The same animal on both sides is both repeated and common.
    const SWalk same = Walk(table, 1, 5, 5);
    QCOMPARE(same.ids, QVector<int>{5});
    QCOMPARE(Colours(table, BioAncestorHighlight_Common, same).size(), 1);
}

void CBioAncestorHighlightTest::paletteRunsOut()
{
    // 40 founders, each the sire of one link of a dam line on each side: every
    // founder is common to both sides.
    Table table(121);
    for (int k = 0; k < 40; ++k)
    {
        // 41 to 80 form one dam line and 81 to 120 another: link k has founder 1 + k as sire and
        // the previous link as dam, and the first link has no dam.
        table[41 + k] = {1 + k, k ? 40 + k : 0};
        table[81 + k] = {1 + k, k ? 80 + k : 0};
    }
    // Walking from the end of each line reaches all 40 founders on both sides.
    const SWalk walk = Walk(table, -1, 80, 120);
    QVERIFY(walk.ok);
    const QHash<int, QString> colours = Colours(table, BioAncestorHighlight_Common, walk);
    QCOMPARE(colours.size(), 40);
    // Handed out in walk order.
    int counter = 0;
    int white = 0;
    for (const int id : walk.ids)
    {
        if (!colours.contains(id))
            continue;
        QCOMPARE(colours.value(id), BioNextAncestorHighlightColour(counter));
        white += colours.value(id) == QLatin1String("#ffffff");
    }
    // 40 common founders minus the 32 palette entries leave 8 whites.
    QCOMPARE(white, 8);
}

void CBioAncestorHighlightTest::sideWithoutAnimal()
{
    Table table(7);
    table[5] = {1, 2};
    table[6] = {1, 3};
    // Id 0 means no animal on that side; the walk covers the second side alone, and 1 still sits
    // at generation 2 of that side.
    const SWalk walk = Walk(table, -1, 0, 6);
    QVERIFY(walk.ok);
    QCOMPARE(walk.ids, (QVector<int>{6, 1, 3}));
    QCOMPARE(Occurrences(walk.occurrences.at(1), 2, true), 1);
    const SWalk neither = Walk(table, -1, 0, 0);
    QVERIFY(neither.ok);
    QVERIFY(neither.ids.isEmpty());
}

void CBioAncestorHighlightTest::randomPedigrees_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("generations");
    for (quint32 seed = 1; seed <= 8; ++seed)
    {
        // 8 seeds with 6 limits each give 48 rows, -1 being the walk without a limit.
        for (const int generations : {0, 2, 3, 4, 6, -1})
            QTest::addRow("seed %u, %d generations", seed, generations) << seed << generations;
    }
}

void CBioAncestorHighlightTest::randomPedigrees()
{
    QFETCH(quint32, seed);
    QFETCH(int, generations);
    SRandomOptions options;
    options.animals = 70;
    options.founders = 4;
    options.window = 12;
    const Table table = RandomPedigree(seed, options);
    // A second generator, seeded from the first seed, picks the pairs so that they repeat from run
    // to run.
    QRandomGenerator random(seed * 13);
    for (int pair = 0; pair < 6; ++pair)
    {
        // bounded(20) yields 0 to 19, so both animals come from 51 to 70, the newest in the table;
        // a pair may be one animal twice.
        const int first = options.animals - int(random.bounded(20));
        const int second = options.animals - int(random.bounded(20));
        // CollectByPaths follows every path separately, and its list must match the walk's ids in
        // the same order.
        const QVector<SOccurrence> expected = CollectByPaths(table, generations, first, second);
        const SWalk walk = Walk(table, generations, first, second);
        QVERIFY(walk.ok);
        QCOMPARE(walk.ids.size(), expected.size());
        // Indexed by mode value; slot 0, None, stays empty, and each mode takes colours from its
        // own counter.
        QHash<int, QString> colours[3];
        int counter[3] = {0, 0, 0};
        for (int k = 0; k < expected.size(); ++k)
        {
            QCOMPARE(walk.ids.at(k), expected.at(k).id);
            const CBioPedigreeAnalysisOccurrences& o = walk.occurrences.at(k);
            QCOMPARE(o.m_nLowestGeneration, expected.at(k).counts.firstKey());
            QCOMPARE(o.m_nHighestGeneration, expected.at(k).counts.lastKey());
            qint64 total = 0;
            bool onFirst = false, onSecond = false;
            for (auto it = expected.at(k).counts.constBegin(); it != expected.at(k).counts.constEnd(); ++it)
            {
                QCOMPARE(o.m_counts.at(it.key()).first, it.value().first);
                QCOMPARE(o.m_counts.at(it.key()).second, it.value().second);
                total += it.value().first + it.value().second;
                onFirst = onFirst || it.value().first;
                onSecond = onSecond || it.value().second;
            }
            // The rules the colours are checked against: repeated means more than one occurrence
            // in total, and common means at least one on each side.
            if (total > 1)
                colours[BioAncestorHighlight_Repeat].insert(expected.at(k).id,
                                                            BioNextAncestorHighlightColour(counter[1]));
            if (onFirst && onSecond)
                colours[BioAncestorHighlight_Common].insert(expected.at(k).id,
                                                            BioNextAncestorHighlightColour(counter[2]));
        }
        QCOMPARE(Colours(table, BioAncestorHighlight_Repeat, walk), colours[BioAncestorHighlight_Repeat]);
        QCOMPARE(Colours(table, BioAncestorHighlight_Common, walk), colours[BioAncestorHighlight_Common]);
    }
}

void CBioAncestorHighlightTest::refusals()
{
    // A loop in the sire's pedigree (5 descends from 6 and 6 from 5); with a limit
    // too, since the walk cannot know where a longer line would end.
    Table loop(9);
    // 5 has sire 6 and 6 has sire 5, and 8 has sire 5, so the walk from 8 enters the loop at
    // generation 2.
    loop[5] = {6, 1};
    loop[6] = {5, 2};
    loop[8] = {5, 3};
    QVERIFY(!Walk(loop, -1, 8, 0).ok);
    QVERIFY(!Walk(loop, 4, 8, 0).ok);
    QVERIFY(Walk(loop, 1, 8, 0).ok); // the loop lies beyond the walk
    // An animal beyond the table.
    QVERIFY(!Walk(loop, -1, 9, 0).ok);
    QVERIFY(!Walk(loop, -1, 0, -2).ok);
    // Cancelled: the flag is read before the first step.
    const bool set = true;
    Table table(7);
    table[5] = {1, 2};
    // A set flag stops even this small walk.
    QVERIFY(!Walk(table, -1, 5, 6, &set).ok);
}

void CBioAncestorHighlightTest::powersOfTwo()
{
    // CmnTwoPower(n) gives 2 to the power n and CmnHalfPower(n) gives one half to the power n.
    QCOMPARE(CmnTwoPower(0), 1.0);
    QCOMPARE(CmnTwoPower(10), 1024.0);
    QCOMPARE(CmnTwoPower(60), 1152921504606846976.0);
    QCOMPARE(CmnHalfPower(3), 0.125);
    // A negative exponent gives 0 for both, not the reciprocal.
    QCOMPARE(CmnTwoPower(-1), 0.0);
    QCOMPARE(CmnHalfPower(-1), 0.0);
    QCOMPARE(CmnTwoPower(70), 1180591620717411303424.0);
    QCOMPARE(CmnTwoPower(65), 36893488147419103232.0);
    QCOMPARE(CmnTwoPower(61), 2 * 1152921504606846976.0);
    QCOMPARE(CmnHalfPower(1074), 4.9406564584124654e-324); // the smallest double there is
    QCOMPARE(CmnHalfPower(2000000000), 0.0);                // no table of two billion entries
    // 2 to the power 1024 exceeds the double range and comes back as infinity.
    QVERIFY(qIsInf(CmnTwoPower(1024)));
}

VORLIN_TEST_MAIN(CBioAncestorHighlightTest)
#include "BioAncestorHighlightTest.moc"
