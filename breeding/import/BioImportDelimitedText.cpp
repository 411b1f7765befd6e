#include "breeding/import/BioImportDelimitedText.h"

#include <QBitArray>
#include <QIODevice>
#include <QSet>
#include <QSharedPointer>
#include <QVector>

#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

#include "breeding/import/BioImportColumnLayout.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioTerminology.h"
#include "common/dates/CmnDate.h"
#include "common/exchange/CmnCSVFormat.h"
#include "common/exchange/CmnCSVRecordReader.h"
#include "common/register/CmnRegNewFieldPlacement.h"
#include "common/register/CmnRegUserField.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnTextReader.h"
#include "common/widgets/CmnDataType.h"

namespace
{
// How often the progress is told, in lines: reading costs little per line, the ID
// passes less.
constexpr int kReadProgressEvery = 500;
constexpr int kIdProgressEvery = 2000;
// Integer IDs no further apart than this are remembered in a bit array (12.5 MB at
// most); wider ones in a hash set.
constexpr quint64 kMaxBitArraySpan = 99999999;

QString AnimalWord()
{
    return BioTermText(BioTerm_Animal, BioTermFlag_Lower);
}

QString ParentWord(int side)
{
    return BioTermText(side == 1 ? BioTerm_Sire : BioTerm_Dam, BioTermFlag_Lower);
}

// A message about a line. The texts are put in in one pass, so that an ID holding
// "%2" stays as it is.
QString Message(const QString& format, int lineNumber, const QStringList& texts)
{
    QString result;
    result.reserve(format.size() + 32);
    for (int i = 0; i < format.size(); ++i)
    {
        const QChar c = format.at(i);
        if (c == QLatin1Char('%') && i + 1 < format.size() && format.at(i + 1).isDigit())
        {
            const int n = format.at(i + 1).digitValue();
            result += n == 1 ? QString::number(lineNumber) : texts.value(n - 2);
            ++i;
            continue;
        }
        result += c;
    }
    return result;
}

// ---- The two kinds of ID ---------------------------------------------------

// A decimal number as QString::toLongLong reads it. Most cells are a few plain
// digits, which are read here directly; anything else (a sign, blanks, more digits
// than surely fit) goes to the toolkit's own reading.
qint64 ToInt64(QStringView cell, bool* pfOk)
{
    const int n = cell.size();
    if (n > 0 && n <= 18)
    {
        qint64 value = 0;
        int i = 0;
        for (; i < n; ++i)
        {
            const ushort c = cell.at(i).unicode();
            if (c < '0' || c > '9')
                break;
            value = value * 10 + (c - '0');
        }
        if (i == n)
        {
            *pfOk = true;
            return value;
        }
    }
    return cell.toLongLong(pfOk, 10);
}

// Integer IDs: a cell is read as a decimal 64-bit number. An empty cell is missing;
// a cell that is not a number is reported and counts as missing, so that the cells
// "abc" and "n/a" never become one shared animal 0.
struct CIntegerIds
{
    using Id = qint64;

    explicit CIntegerIds(const CBioImportColumnLayout& layout)
    {
        bool ok = false;
        const qint64 value = layout.NullID.trimmed().toLongLong(&ok, 10);
        nullId = ok ? value : 0;
    }
    // False (key missing) for a cell that is not a number; *pfBad then says so for a
    // non-empty cell.
    Id Key(QStringView cell, bool* pfBad) const
    {
        *pfBad = false;
        if (cell.isEmpty())
            return nullId;
        bool ok = false;
        const qint64 value = ToInt64(cell, &ok);
        if (!ok)
        {
            *pfBad = true;
            return nullId;
        }
        return value;
    }
    bool Missing(Id key) const { return key == nullId; }
    Id Initial() const { return nullId; }
    static QString Text(Id key) { return QString::number(key); }

    Id nullId = 0;
};

// Text IDs: the trimmed cell, upper-cased unless IDs are case-sensitive.
struct CTextIds
{
    using Id = QString;

    explicit CTextIds(const CBioImportColumnLayout& layout)
        : fCaseSensitive(layout.CaseSensitiveIDs)
        , nullId(layout.CaseSensitiveIDs ? layout.NullID : layout.NullID.toUpper())
    {
    }
    Id Key(QStringView cell, bool* pfBad) const
    {
        *pfBad = false;
        return fCaseSensitive ? cell.toString() : cell.toString().toUpper();
    }
    // An empty cell is no ID whatever the null ID, so that empty parent cells never
    // name an animal listed with an empty ID.
    bool Missing(const Id& key) const { return key.isEmpty() || key == nullId; }
    Id Initial() const { return QString(); }
    static const QString& Text(const Id& key) { return key; }

    bool fCaseSensitive = false;
    QString nullId;
};

// The keys a pass has met.
class CIntegerSeenSet
{
public:
    CIntegerSeenSet(qint64 smallest, qint64 largest, int expected)
        : m_smallest(smallest)
    {
        // The difference of two 64-bit numbers always fits in an unsigned one.
        const quint64 span = quint64(largest) - quint64(smallest);
        m_fBits = span <= kMaxBitArraySpan;
        if (m_fBits)
            m_bits.resize(int(span + 1));
        else
            m_hash.reserve(expected);
    }
    // True when the key was new (it is now remembered).
    bool Insert(qint64 key)
    {
        if (m_fBits)
        {
            const int bit = int(quint64(key) - quint64(m_smallest));
            if (m_bits.testBit(bit))
                return false;
            m_bits.setBit(bit);
            return true;
        }
        const int before = m_hash.size();
        m_hash.insert(key);
        return m_hash.size() != before;
    }

private:
    qint64 m_smallest;
    bool m_fBits = false;
    QBitArray m_bits;
    QSet<qint64> m_hash;
};

class CTextSeenSet
{
public:
    explicit CTextSeenSet(int expected) { m_hash.reserve(expected); }
    bool Insert(const QString& key)
    {
        const int before = m_hash.size();
        m_hash.insert(key);
        return m_hash.size() != before;
    }

private:
    QSet<QString> m_hash;
};

// ---- Pending lines and the ID table ---------------------------------------

template <typename Id>
struct TBioImportLine
{
    int LineNumber = 0;
    // The record until the register takes it; fKept says whether the line is imported.
    QSharedPointer<CBioRegRecord> Record;
    bool fKept = false;
    Id ID;
    QString Name;
    Id SireID;
    QString SireName;
    Id DamID;
    QString DamName;
    // Positions in the sorted ID table, -1 for no ID; set once the table is sorted.
    int Self = -1;
    int Sire = -1;
    int Dam = -1;
};

template <typename Id>
struct TBioImportIdEntry
{
    Id ID;
    int RecordNumber = 0;
    QString Name;
    // The line that lists the animal itself; 0 for a parent the file does not list.
    int OwnLine = 0;
    // The first use as a parent: side (1 sire, 2 dam) and line; the first line that
    // uses it on the other side is reported once.
    int ParentSide = 0;
    int ParentLine = 0;
    bool fSidesReported = false;
};

// Everything that differs between the variants, and the steps after reading.
template <typename Ids>
class TBioImportBuilder
{
public:
    using Id = typename Ids::Id;
    using Line = TBioImportLine<Id>;
    using Entry = TBioImportIdEntry<Id>;

    TBioImportBuilder(const Ids& ids, CBioReg& reg, CBioImportProgress* progress, QStringList& messages)
        : m_ids(ids)
        , m_reg(reg)
        , m_progress(progress)
        , m_messages(messages)
    {
    }

    // Moved, never copied, as the vector grows.
    std::vector<Line> lines;

    // False when the user cancelled.
    bool Build(bool hasNameColumn);

private:
    bool Tick(int position)
    {
        return !m_progress || m_progress->SetPhaseValue(position);
    }
    void Phase(const QString& text, qint64 maximum)
    {
        if (!m_progress)
            return;
        m_progress->NextPhase(text);
        if (maximum >= 0)
            m_progress->SetPhaseMaximum(maximum);
    }
    int PositionOf(const Id& key) const
    {
        const auto it = std::lower_bound(m_table.begin(), m_table.end(), key,
                                         [](const Entry& entry, const Id& id) { return entry.ID < id; });
        Q_ASSERT(it != m_table.end() && it->ID == key);
        return int(it - m_table.begin());
    }
    // Each line's IDs become positions in the table once, so that the steps after
    // need no search. Integer IDs in a narrow span are looked up directly.
    void ResolvePositions()
    {
        std::vector<int> direct;
        if constexpr (std::is_same<Id, qint64>::value)
        {
            // A span a few times the number of IDs: the table of positions stays
            // small beside the records.
            const quint64 span = quint64(m_largest) - quint64(m_smallest);
            if (!m_table.isEmpty() && span <= 8 * quint64(m_table.size()) + 1024)
            {
                direct.assign(size_t(span) + 1, -1);
                for (int i = 0; i < m_table.size(); ++i)
                    direct[size_t(quint64(m_table[i].ID) - quint64(m_smallest))] = i;
            }
        }
        const auto position = [&](const Id& key) {
            if (m_ids.Missing(key))
                return -1;
            if constexpr (std::is_same<Id, qint64>::value)
            {
                if (!direct.empty())
                    return direct[size_t(quint64(key) - quint64(m_smallest))];
            }
            return PositionOf(key);
        };
        for (Line& line : lines)
        {
            if (!line.fKept)
                continue;
            line.Self = position(line.ID);
            line.Sire = position(line.SireID);
            line.Dam = position(line.DamID);
        }
    }
    // The seen set of a fresh pass.
    auto NewSeenSet() const
    {
        if constexpr (std::is_same<Id, qint64>::value)
            return CIntegerSeenSet(m_smallest, m_largest, int(lines.size()));
        else
            return CTextSeenSet(int(lines.size()));
    }
    void ScanRange();
    void LinkParents();

    const Ids& m_ids;
    CBioReg& m_reg;
    CBioImportProgress* m_progress;
    QStringList& m_messages;
    QVector<Entry> m_table;
    qint64 m_smallest = 0;
    qint64 m_largest = 0;
};

// The integer variant remembers keys by their distance from the smallest one.
template <typename Ids>
void TBioImportBuilder<Ids>::ScanRange()
{
    if constexpr (std::is_same<Id, qint64>::value)
    {
        bool fFirst = true;
        auto take = [&](qint64 key) {
            if (m_ids.Missing(key))
                return;
            if (fFirst)
            {
                m_smallest = m_largest = key;
                fFirst = false;
            }
            m_smallest = qMin(m_smallest, key);
            m_largest = qMax(m_largest, key);
        };
        for (const Line& line : qAsConst(lines))
        {
            if (!line.fKept)
                continue;
            take(line.ID);
            take(line.SireID);
            take(line.DamID);
        }
    }
}

template <typename Ids>
bool TBioImportBuilder<Ids>::Build(bool hasNameColumn)
{
    const QString animal = AnimalWord();

    // Lines without an ID.
    for (Line& line : lines)
    {
        if (m_ids.Missing(line.ID))
        {
            m_messages.append(Message(QStringLiteral("Line %1, %2 with no ID, ignored"), line.LineNumber, {animal}));
            line.fKept = false;
            line.Record.reset();
        }
    }
    ScanRange();

    // Duplicates: the first line with an ID wins.
    Phase(QStringLiteral("Detecting duplicate IDs..."), int(lines.size()));
    {
        auto seen = NewSeenSet();
        for (int i = 0; i < int(lines.size()); ++i)
        {
            Line& line = lines[i];
            if (!line.fKept)
                continue;
            if (!seen.Insert(line.ID))
            {
                m_messages.append(Message(QStringLiteral("Line %1, %2 with duplicate ID (%3), ignored"), line.LineNumber,
                                          {animal, Ids::Text(line.ID)}));
                line.fKept = false;
                line.Record.reset();
                continue;
            }
            if (i % kIdProgressEvery == 0 && !Tick(i))
                return false;
        }
        if (!Tick(int(lines.size())))
            return false;
    }

    // The table of every ID a kept line mentions, counted first so that it is
    // allocated once.
    Phase(QStringLiteral("Building ID list..."), -1);
    {
        int count = 0;
        auto seen = NewSeenSet();
        for (const Line& line : qAsConst(lines))
        {
            if (!line.fKept)
                continue;
            for (const Id* key : {&line.ID, &line.SireID, &line.DamID})
            {
                if (!m_ids.Missing(*key) && seen.Insert(*key))
                    ++count;
            }
        }
        m_table.reserve(count);
    }
    if (m_progress)
        m_progress->SetPhaseMaximum(int(lines.size()));
    {
        auto seen = NewSeenSet();
        for (int i = 0; i < int(lines.size()); ++i)
        {
            const Line& line = lines[i];
            if (!line.fKept)
                continue;
            for (const Id* key : {&line.ID, &line.SireID, &line.DamID})
            {
                if (!m_ids.Missing(*key) && seen.Insert(*key))
                {
                    Entry entry;
                    entry.ID = *key;
                    m_table.append(entry);
                }
            }
            if (i % kIdProgressEvery == 0 && !Tick(i))
                return false;
        }
        if (!Tick(int(lines.size())))
            return false;
    }

    Phase(QStringLiteral("Sorting IDs..."), -1);
    std::sort(m_table.begin(), m_table.end(), [](const Entry& a, const Entry& b) { return a.ID < b.ID; });
    // From here on the import runs to its end.
    ResolvePositions();

    // The file's animals first, in file order.
    for (Line& line : lines)
    {
        if (!line.fKept)
            continue;
        Entry& entry = m_table[line.Self];
        entry.RecordNumber = m_reg.AddRecord(line.Record, false);
        // Given up while its count is at hand, not in a later pass over cold memory.
        line.Record.reset();
        entry.OwnLine = line.LineNumber;
    }

    // Then the parents the file names but does not list, in order of first mention,
    // with the sex of that mention. An ID given as a sire and as a dam is reported.
    for (const Line& line : qAsConst(lines))
    {
        if (!line.fKept)
            continue;
        for (int side = 1; side <= 2; ++side)
        {
            const Id& key = side == 1 ? line.SireID : line.DamID;
            const int position = side == 1 ? line.Sire : line.Dam;
            if (position < 0)
                continue;
            Entry& entry = m_table[position];
            if (entry.ParentSide == 0)
            {
                entry.ParentSide = side;
                entry.ParentLine = line.LineNumber;
            }
            else if (entry.ParentSide != side && !entry.fSidesReported)
            {
                entry.fSidesReported = true;
                m_messages.append(Message(QStringLiteral("Line %1, %2 ID (%3) is also a %4 ID on line %5"),
                                          line.LineNumber,
                                          {ParentWord(side), Ids::Text(key), ParentWord(entry.ParentSide),
                                           QString::number(entry.ParentLine)}));
            }
            if (entry.RecordNumber == 0)
            {
                const auto parent = QSharedPointer<CBioRegRecord>::create(&m_reg);
                parent->SetSex(side);
                entry.RecordNumber = m_reg.AddRecord(parent, false);
            }
        }
    }

    // Names.
    if (!hasNameColumn)
    {
        for (Entry& entry : m_table)
            entry.Name = Ids::Text(entry.ID);
    }
    else
    {
        for (const Line& line : qAsConst(lines))
        {
            if (line.fKept && !line.Name.isEmpty())
                m_table[line.Self].Name = line.Name;
        }
        for (int side = 1; side <= 2; ++side)
        {
            for (const Line& line : qAsConst(lines))
            {
                if (!line.fKept)
                    continue;
                const int position = side == 1 ? line.Sire : line.Dam;
                const QString& name = side == 1 ? line.SireName : line.DamName;
                if (position < 0 || name.isEmpty())
                    continue;
                Entry& entry = m_table[position];
                if (entry.Name.isEmpty())
                    entry.Name = name;
            }
        }
        int unknown = 0;
        for (Entry& entry : m_table)
        {
            if (entry.Name.isEmpty())
                entry.Name = QStringLiteral("Unknown-%1").arg(++unknown);
        }
    }
    for (const Entry& entry : qAsConst(m_table))
    {
        if (CBioRegRecord* record = m_reg.Animal(entry.RecordNumber))
            record->SetName(entry.Name);
    }

    LinkParents();
    return true;
}

// Links, in line order. A link that would make an animal its own ancestor is left
// out and reported, as the register's own check does when the user sets a parent.
// Checking each link against the register would walk the descendants anew for every
// link; instead the loops are found on the graph of all links at once: a link can
// only close a loop when its animal and its parent lie in one strongly connected part
// of that graph, so only such links are checked one by one, in line order, against
// the links kept before them. A file without loops is linked in linear time.
template <typename Ids>
void TBioImportBuilder<Ids>::LinkParents()
{
    struct Link
    {
        const Line* line;
        int side;
        int child;
        int parent;
        enum { Kept, OwnId, Loop } outcome;
    };
    std::vector<Link> links;
    links.reserve(lines.size() * 2);
    int largest = 0;
    for (const Line& line : qAsConst(lines))
    {
        if (!line.fKept)
            continue;
        for (int side = 1; side <= 2; ++side)
        {
            const int position = side == 1 ? line.Sire : line.Dam;
            if (position < 0)
                continue;
            const int child = m_table[line.Self].RecordNumber;
            const int parent = m_table[position].RecordNumber;
            links.push_back({&line, side, child, parent, child == parent ? Link::OwnId : Link::Kept});
            largest = qMax(largest, qMax(child, parent));
        }
    }

    // Every animal has at most two links of its own (one line each), so the graph is
    // held as two parent numbers per record number.
    const size_t nodes = size_t(largest) + 1;
    std::vector<std::array<int, 2>> out(nodes, {0, 0});
    for (const Link& link : links)
    {
        if (link.outcome == Link::Kept)
            out[size_t(link.child)][size_t(link.side - 1)] = link.parent;
    }

    // Strongly connected parts (Tarjan's method without recursion: a pedigree can be
    // as deep as the file is long).
    std::vector<int> part(nodes, -1);
    {
        std::vector<int> index(nodes, -1);
        std::vector<int> low(nodes, 0);
        std::vector<char> onStack(nodes, 0);
        std::vector<int> stack;
        std::vector<std::pair<int, int>> frames; // node, next of its two links
        int counter = 0;
        int parts = 0;
        for (size_t start = 1; start < nodes; ++start)
        {
            if (index[start] >= 0)
                continue;
            frames.push_back({int(start), 0});
            while (!frames.empty())
            {
                auto& frame = frames.back();
                const size_t v = size_t(frame.first);
                if (frame.second == 0)
                {
                    index[v] = low[v] = counter++;
                    stack.push_back(int(v));
                    onStack[v] = 1;
                }
                bool fDescended = false;
                while (frame.second < 2)
                {
                    const int w = out[v][size_t(frame.second)];
                    ++frame.second;
                    if (w == 0)
                        continue;
                    if (index[size_t(w)] < 0)
                    {
                        // frame.second is past 0 now, so the node is not set up twice.
                        frames.push_back({w, 0});
                        fDescended = true;
                        break;
                    }
                    if (onStack[size_t(w)])
                        low[v] = qMin(low[v], index[size_t(w)]);
                }
                if (fDescended)
                    continue;
                if (low[v] == index[v])
                {
                    int w = 0;
                    do
                    {
                        w = stack.back();
                        stack.pop_back();
                        onStack[size_t(w)] = 0;
                        part[size_t(w)] = parts;
                    } while (size_t(w) != v);
                    ++parts;
                }
                frames.pop_back();
                if (!frames.empty())
                {
                    const size_t u = size_t(frames.back().first);
                    low[u] = qMin(low[u], low[v]);
                }
            }
        }
    }

    // Links inside one part, in line order: kept unless the parent already descends,
    // through links kept so far, from the animal (the walk goes up from the parent and
    // stays inside the part, where any such path lies).
    std::vector<std::array<int, 2>> kept(nodes, {0, 0});
    std::vector<int> seenStamp(nodes, 0);
    std::vector<int> walk;
    int stamp = 0;
    for (Link& link : links)
    {
        if (link.outcome != Link::Kept)
            continue;
        const size_t child = size_t(link.child);
        const size_t parent = size_t(link.parent);
        if (part[child] == part[parent])
        {
            ++stamp;
            walk.assign(1, link.parent);
            seenStamp[parent] = stamp;
            bool fLoop = false;
            while (!walk.empty() && !fLoop)
            {
                const size_t v = size_t(walk.back());
                walk.pop_back();
                for (const int w : kept[v])
                {
                    if (w == 0 || part[size_t(w)] != part[child] || seenStamp[size_t(w)] == stamp)
                        continue;
                    if (size_t(w) == child)
                    {
                        fLoop = true;
                        break;
                    }
                    seenStamp[size_t(w)] = stamp;
                    walk.push_back(w);
                }
            }
            if (fLoop)
            {
                link.outcome = Link::Loop;
                continue;
            }
        }
        kept[child][size_t(link.side - 1)] = link.parent;
    }

    // The records are not shown to anyone yet: the links go straight into them, and
    // the children index is rebuilt with the other indexes at the end.
    for (const Link& link : links)
    {
        if (link.outcome == Link::Kept)
        {
            if (CBioRegRecord* record = m_reg.Animal(link.child))
                record->SetParent(link.side, link.parent);
            continue;
        }
        const Line& line = *link.line;
        const Id& key = link.side == 1 ? line.SireID : line.DamID;
        if (link.outcome == Link::OwnId)
        {
            m_messages.append(Message(QStringLiteral("Line %1, %2 ID (%3) is the %4's own ID, ignored"),
                                      line.LineNumber, {ParentWord(link.side), Ids::Text(key), AnimalWord()}));
        }
        else
        {
            m_messages.append(
                Message(QStringLiteral("Line %1, %2 ID (%3) would make the %4 its own ancestor (see line %5), ignored"),
                        line.LineNumber,
                        {ParentWord(link.side), Ids::Text(key), AnimalWord(), QString::number(m_table[link.side == 1 ? line.Sire : line.Dam].OwnLine)}));
        }
    }
    m_reg.MarkChildrenIndexStale();
}

// ---- Preparing the fields ----------------------------------------------------

struct CPreparedFields
{
    // Per column: the position of its user field, -1 when it has none.
    QVector<int> columnFieldIds;
    int inputIdField = 0;
    int inputLineField = 0;
};

void AddUserField(CCmnRegUserFieldList& list, const QString& name, int type, const CCmnRegFieldContexts& contexts,
                  int& nextId, QList<CCmnRegNewFieldPlacement>& placements)
{
    CCmnRegFieldConf conf(type, CCmnRegFieldConf::ConstructedOptions);
    list.Add(name, CCmnRegUserField(nextId, conf, contexts));
    CCmnRegNewFieldPlacement placement;
    placement.nGroup = 0;
    placement.nOrder = placements.size();
    placement.nFieldId = nextId;
    placements.append(placement);
    ++nextId;
}

CPreparedFields PrepareFields(CBioReg& reg, const CBioImportColumnLayout& layout, const CCmnRegFieldContexts& contexts,
                              int maxUserFields, const QString& limitNote, QStringList& messages)
{
    CPreparedFields prepared;
    prepared.columnFieldIds.fill(0, layout.Columns.size());
    CCmnRegFieldsSettings settings = reg.FieldsSettings();
    CCmnRegUserFieldList list = settings.UserFields();
    int nextId = CmnRegUserFieldsMaxId(list) + 1;
    QList<CCmnRegNewFieldPlacement> placements;

    int limit = maxUserFields;
    if (layout.AddIDField)
        --limit;
    if (layout.AddLineNumberField)
        --limit;

    CCmnRegFieldContexts columnContexts = contexts;
    columnContexts.nFirstMask |= 6;
    int discarded = 0;
    int unnamed = 0;
    for (int c = 0; c < layout.Columns.size(); ++c)
    {
        const CBioImportColumnLayout::CColumn& column = layout.Columns.at(c);
        if (column.Role != BioImportColRole_UserField)
            continue;
        if (list.Count() >= limit)
        {
            ++discarded;
            continue;
        }
        int type = CmnRegFieldType_Text;
        if (column.Type == BioImportColType_Date)
            type = CmnRegFieldType_Date;
        else if (column.Type == BioImportColType_Integer)
            type = CmnRegFieldType_Integer;
        else if (column.Type == BioImportColType_Number)
            type = CmnRegFieldType_Number;
        const QString base = column.Label.isEmpty() ? QStringLiteral("User%1").arg(++unnamed) : column.Label;
        const QString name = CmnRegUserFieldsUniqueName(list, base);
        if (name.isEmpty())
            continue;
        prepared.columnFieldIds[c] = nextId;
        AddUserField(list, name, type, columnContexts, nextId, placements);
    }
    if (discarded > 0)
    {
        const QString what = discarded == 1 ? QStringLiteral("1 input column was discarded")
                                            : QStringLiteral("%1 input columns were discarded").arg(discarded);
        QString message = QStringLiteral("The number of user defined fields exceeded the maximum allowed with %1;  %2.")
                              .arg(CmnAppDescriptor()->ApplicationName(), what);
        if (!limitNote.isEmpty())
            message += QLatin1Char(' ') + limitNote;
        messages.append(message);
    }

    const CCmnRegFieldContexts inputContexts(2, 0);
    if (layout.AddIDField)
    {
        const QString name = CmnRegUserFieldsUniqueName(list, QStringLiteral("Input ID"));
        if (!name.isEmpty())
        {
            int selfType = BioImportColType_Text;
            for (const CBioImportColumnLayout::CColumn& column : layout.Columns)
            {
                if (column.Role == BioImportColRole_SelfID)
                {
                    selfType = column.Type;
                    break;
                }
            }
            prepared.inputIdField = nextId;
            AddUserField(list, name,
                         selfType == BioImportColType_Integer ? CmnRegFieldType_Integer : CmnRegFieldType_Text,
                         inputContexts, nextId, placements);
        }
    }
    if (layout.AddLineNumberField)
    {
        const QString name = CmnRegUserFieldsUniqueName(list, QStringLiteral("Input Line Number"));
        if (!name.isEmpty())
        {
            prepared.inputLineField = nextId;
            AddUserField(list, name, CmnRegFieldType_Integer, inputContexts, nextId, placements);
        }
    }

    settings.SetUserFields(list);
    settings.PlaceNewFields(placements);
    reg.SetFieldsSettings(settings, false);
    return prepared;
}

// ---- Reading the lines -------------------------------------------------------

struct CReadContext
{
    const CBioImportColumnLayout* layout = nullptr;
    const CPreparedFields* fields = nullptr;
    QStringList maleWords;
    QStringList femaleWords;
    int selfIdType = BioImportColType_Text;
};

// The values of one line as they are read: a later column of the same field replaces
// the earlier value, as setting it twice would. They go into the record at once.
class CLineValues
{
public:
    void Clear() { m_values.clear(); }
    void Set(int fieldId, int type, QVariant&& value)
    {
        for (CCmnRegFieldValue& stored : m_values)
        {
            if (stored.nFieldId == fieldId)
            {
                stored.nType = type;
                stored.value = std::move(value);
                return;
            }
        }
        m_values.push_back({fieldId, type, std::move(value)});
    }
    // Moves the values into the record (which may hold its fields' defaults).
    void MoveInto(CBioRegRecord& record)
    {
        if (record.Values().isEmpty())
        {
            record.ReserveValues(int(m_values.size()));
            for (CCmnRegFieldValue& value : m_values)
                record.AppendValue(value.nFieldId, value.nType, std::move(value.value));
        }
        else
        {
            for (const CCmnRegFieldValue& value : m_values)
                record.SetValue(value.nFieldId, value.nType, value.value);
        }
        m_values.clear();
    }

private:
    std::vector<CCmnRegFieldValue> m_values;
};

// The text of a view for a reader that only looks at it while the view lives.
QString Borrowed(QStringView v)
{
    return QString::fromRawData(v.data(), v.size());
}

void StoreUserValue(CLineValues& values, int fieldId, int type, QStringView v, const QString& dateFormat)
{
    switch (type)
    {
    case BioImportColType_Date:
    {
        const CCmnDate date = CCmnDate::Parse(Borrowed(v), dateFormat, ECmnCalendar::Gregorian);
        if (!date.IsEmpty())
            values.Set(fieldId, CmnDataType_Date, QVariant::fromValue(date));
        break;
    }
    case BioImportColType_Integer:
    {
        bool ok = false;
        const int value = v.toInt(&ok, 10);
        if (ok)
            values.Set(fieldId, CmnDataType_Integer, value);
        break;
    }
    case BioImportColType_Number:
    {
        bool ok = false;
        const double value = v.toDouble(&ok);
        if (ok)
            values.Set(fieldId, CmnDataType_Number, value);
        break;
    }
    default:
        if (!v.isEmpty())
            values.Set(fieldId, CmnDataType_String, v.toString());
        break;
    }
}

// Whether the cell, upper-cased, is one of the words (which are upper case). A cell
// of plain ASCII letters is compared as it stands.
bool IsOneOf(QStringView cell, const QStringList& words)
{
    for (const QChar c : cell)
    {
        if (c.unicode() >= 0x80)
            return words.contains(cell.toString().toUpper());
    }
    for (const QString& word : words)
    {
        if (word.size() != cell.size())
            continue;
        int i = 0;
        for (; i < cell.size(); ++i)
        {
            ushort c = cell.at(i).unicode();
            if (c >= 'a' && c <= 'z')
                c = ushort(c - 'a' + 'A');
            if (word.at(i).unicode() != c)
                break;
        }
        if (i == cell.size())
            return true;
    }
    return false;
}

// The IDs, names, sex, dates and values of one data line.
template <typename Ids>
bool ReadLineFields(const Ids& ids, const CReadContext& context, CBioReg& reg, const CCmnCSVRecordReader& fields,
                    int lineNumber, TBioImportLine<typename Ids::Id>& line, CLineValues& values,
                    QStringList& messages)
{
    const CBioImportColumnLayout& layout = *context.layout;
    const CPreparedFields& prepared = *context.fields;
    line.LineNumber = lineNumber;
    line.Record = QSharedPointer<CBioRegRecord>::create(&reg);
    line.fKept = true;
    line.ID = ids.Initial();
    line.SireID = ids.Initial();
    line.DamID = ids.Initial();
    CBioRegRecord& record = *line.Record;
    values.Clear();
    if (prepared.inputLineField)
        values.Set(prepared.inputLineField, CmnDataType_Integer, lineNumber);

    bool fKeep = true;
    const int count = qMin(layout.Columns.size(), fields.FieldCount());
    for (int i = 0; i < count; ++i)
    {
        const CBioImportColumnLayout::CColumn& column = layout.Columns.at(i);
        const QStringView v = fields.Field(i).trimmed();
        bool fBad = false;
        switch (column.Role)
        {
        case BioImportColRole_SelfID:
            line.ID = ids.Key(v, &fBad);
            if (fBad)
            {
                messages.append(Message(QStringLiteral("Line %1, %2 ID \"%3\" is not a number, ignored"), lineNumber,
                                        {AnimalWord(), v.toString()}));
                fKeep = false;
            }
            else if (prepared.inputIdField && !ids.Missing(line.ID))
            {
                if (context.selfIdType == BioImportColType_Integer)
                    values.Set(prepared.inputIdField, CmnDataType_Int64, v.toLongLong());
                else
                    values.Set(prepared.inputIdField, CmnDataType_String, v.toString());
            }
            break;
        case BioImportColRole_SireID:
        case BioImportColRole_DamID:
        {
            const int side = column.Role == BioImportColRole_SireID ? 1 : 2;
            (side == 1 ? line.SireID : line.DamID) = ids.Key(v, &fBad);
            if (fBad)
            {
                messages.append(Message(QStringLiteral("Line %1, %2 ID \"%3\" is not a number, ignored"), lineNumber,
                                        {ParentWord(side), v.toString()}));
            }
            break;
        }
        case BioImportColRole_Sex:
            if (IsOneOf(v, context.maleWords))
                record.SetSex(1);
            else if (IsOneOf(v, context.femaleWords))
                record.SetSex(2);
            break;
        case BioImportColRole_DateOfBirth:
        case BioImportColRole_DateOfDeath:
        {
            const CCmnDate date = CCmnDate::Parse(Borrowed(v), layout.DateFormat, ECmnCalendar::Gregorian);
            if (!date.IsEmpty())
            {
                values.Set(column.Role == BioImportColRole_DateOfBirth ? BioRegField_DateOfBirth
                                                                       : BioRegField_DateOfDeath,
                           CmnDataType_Date, QVariant::fromValue(date));
            }
            break;
        }
        case BioImportColRole_Name:
            line.Name = v.toString();
            break;
        case BioImportColRole_SireName:
            line.SireName = v.toString();
            break;
        case BioImportColRole_DamName:
            line.DamName = v.toString();
            break;
        case BioImportColRole_UserField:
            if (prepared.columnFieldIds.at(i))
                StoreUserValue(values, prepared.columnFieldIds.at(i), column.Type, v, layout.DateFormat);
            break;
        case BioImportColRole_Title:
            if (!v.isEmpty())
                values.Set(BioRegField_Title, CmnDataType_String, v.toString());
            break;
        case BioImportColRole_Suffix:
            if (!v.isEmpty())
                values.Set(BioRegField_Suffix, CmnDataType_String, v.toString());
            break;
        default:
            break;
        }
    }
    values.MoveInto(record);
    return fKeep;
}

template <typename Ids>
QString ReadAndBuild(const Ids& ids, const CReadContext& context, CBioReg& reg, CBioImportProgress* progress,
                     QStringList& messages, const CCmnCSVFormat& format, CCmnTextReader& textReader,
                     QIODevice* device)
{
    TBioImportBuilder<Ids> builder(ids, reg, progress, messages);
    if (progress)
    {
        progress->NextPhase(QStringLiteral("Scanning file..."));
        progress->SetPhaseMaximum(device->size());
    }
    bool fHeader = format.fHeaderLine;
    CCmnCSVRecordReader records(format, &textReader);
    CLineValues values;
    int read = 0;
    while (records.NextRecord())
    {
        if (records.FieldCount() == 0 || (records.FieldCount() == 1 && records.Field(0).isEmpty()))
            continue;
        if (fHeader)
        {
            fHeader = false;
            continue;
        }
        TBioImportLine<typename Ids::Id> line;
        if (ReadLineFields(ids, context, reg, records, records.LineNumber(), line, values, messages))
            builder.lines.push_back(std::move(line));
        if (++read % kReadProgressEvery == 0 && progress && !progress->SetPhaseValue(device->pos()))
            return QStringLiteral("Cancelled");
    }
    if (!records.Error().isEmpty())
        return records.Error();

    bool hasName = false;
    for (const CBioImportColumnLayout::CColumn& column : context.layout->Columns)
        hasName = hasName || column.Role == BioImportColRole_Name;
    if (!builder.Build(hasName))
        return QStringLiteral("Cancelled");
    return QString();
}
}

QString BioImportDelimitedText(CBioReg& reg, CBioImportProgress* progress, QStringList& messages,
                               const CCmnRegFieldContexts& userFieldContexts, const CCmnTextEncoding& encoding,
                               const CCmnCSVFormat& format, const CBioImportColumnLayout& layout, QIODevice* device,
                               int maxUserFields, const QString& limitNote)
{
    const QString problem = layout.Validate();
    if (!problem.isEmpty())
        return problem;
    CCmnTextReader textReader;
    const QString openError = textReader.Open(encoding, device, nullptr);
    if (!openError.isEmpty())
        return openError;

    reg.ClearRecords();
    reg.ResetIndexes();
    reg.ClearMetadata();
    reg.ClearChildrenIndex();

    CReadContext context;
    context.layout = &layout;
    const CPreparedFields prepared = PrepareFields(reg, layout, userFieldContexts, maxUserFields, limitNote, messages);
    context.fields = &prepared;
    context.maleWords = layout.MaleWordList();
    context.femaleWords = layout.FemaleWordList();
    for (const CBioImportColumnLayout::CColumn& column : layout.Columns)
    {
        if (column.Role == BioImportColRole_SelfID)
        {
            context.selfIdType = column.Type;
            break;
        }
    }

    const QString result =
        context.selfIdType == BioImportColType_Integer
            ? ReadAndBuild(CIntegerIds(layout), context, reg, progress, messages, format, textReader, device)
            : ReadAndBuild(CTextIds(layout), context, reg, progress, messages, format, textReader, device);
    if (!result.isEmpty())
    {
        // Nothing half made stays behind; the caller discards the document.
        reg.ClearRecords();
        reg.ClearChildrenIndex();
        return result;
    }
    reg.ClearChildrenIndex();
    reg.RebuildIndexes();
    reg.RebuildMetadata();
    return QString();
}
