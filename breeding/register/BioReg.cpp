/*
 * Keeps the animal register on top of the common register: animal records with a name, sex, sire
 * and dam, lists by sex, a children index and checks on parent links. Every record goes into the
 * all-animals index, while the three sex indexes are built from it only when a sex filter is first
 * asked for. They are dropped again on load and clear unless a list shows one. The children index
 * maps each parent to its children in ascending order; it is rebuilt lazily and kept in step by
 * RecordStored while it is valid. Reading a file clears links to parents the file does not hold
 * and finds animals that are their own ancestors, and the repair messages report both. Parent
 * changes go through SetParent, which refuses any link that would make an animal its own ancestor.
 */
#include "breeding/register/BioReg.h"

#include <QDataStream>
#include <QSet>
#include <algorithm>
#include <vector>

#include "breeding/register/BioTerminology.h"
#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegUserField.h"
#include "common/widgets/CmnDataType.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnDataReader.h"
#include "common/text/CmnHtml.h"
#include "common/text/CmnHtmlEscape.h"

namespace
{
// Read refuses a stream whose first two bytes are not exactly this tag and version, so a file of
// any other layout is not read at all.
const qint8 RegisterTag = 99;
const qint8 RegisterVersion = 0;

const CBioRegRecord* AsAnimal(const CCmnRegRecord* record)
{
    // Every record of the animal register is an animal record (NewRecord and the
    // callers of AddRecord make nothing else).
    return static_cast<const CBioRegRecord*>(record);
}

// Joins two sets of contexts by or-ing both masks, so a field shown in either set is shown in the
// result.
CCmnRegFieldContexts Union(const CCmnRegFieldContexts& a, const CCmnRegFieldContexts& b)
{
    return CCmnRegFieldContexts(a.nFirstMask | b.nFirstMask, a.nSecondMask | b.nSecondMask);
}

// Returns a copy of the contexts with each listed id switched on; ids already set stay set.
CCmnRegFieldContexts WithIds(CCmnRegFieldContexts contexts, std::initializer_list<int> ids)
{
    for (int id : ids)
        contexts.Set(id, true);
    return contexts;
}

// A field configuration that differs from the default only in its type.
CCmnRegFieldConf TypedConf(ECmnRegFieldType type)
{
    CCmnRegFieldConf conf;
    conf.nType = type;
    return conf;
}

// Term lookups of the field names: the generic word when asked, else the word of
// the terminology in force.
QString FieldTerm(int term, bool generic)
{
    return BioTermText(term, generic ? BioTermFlag_Generic : 0);
}

// Keys never change with the terminology: the generic word without blanks.
QString FieldKey(int term)
{
    QString key = BioTermText(term, BioTermFlag_Generic);
    key.remove(QLatin1Char(' '));
    return key;
}

// Name, sex and parents are exported as text columns.
CCmnExportTableColumn TextColumn()
{
    return CCmnExportTableColumn(CmnDataType_String, CCmnExportTableColumn::NumberStyle_Plain, -1,
                                 CmnDefaultDateEntryPattern());
}

// A sex outside male and female reads as not set.
int KnownSex(int sex)
{
    return sex == BioSex_Male || sex == BioSex_Female ? sex : BioSex_NotSet;
}

// True when the name matches the term's word, current or generic as asked, ignoring case.
bool SameWord(const QString& name, int term, bool generic)
{
    return name.compare(FieldTerm(term, generic), Qt::CaseInsensitive) == 0;
}

// Maps the sex, sire and dam fields to their terms; -1 for any other field tells callers to fall
// back to the common register.
int TermOfRelationField(int fieldId)
{
    switch (fieldId) {
    case BioRegField_Sex:
        return BioTerm_Sex;
    case BioRegField_Sire:
        return BioTerm_Sire;
    case BioRegField_Dam:
        return BioTerm_Dam;
    default:
        return -1;
    }
}

// Maps the date, title and suffix fields to their terms; callers turn -1 for any other field into
// an empty name or key.
int TermOfDetailField(int fieldId)
{
    switch (fieldId) {
    case BioRegField_DateOfBirth:
        return BioTerm_DateOfBirth;
    case BioRegField_DateOfDeath:
        return BioTerm_DateOfDeath;
    case BioRegField_Title:
        return BioTerm_Title;
    case BioRegField_Suffix:
        return BioTerm_Suffix;
    default:
        return -1;
    }
}
} // namespace

// ---- Construction ----

CBioReg::CBioReg(const CCmnRegFieldsSettings& defaults)
    : CBioReg(defaults, CmnRegIndexFoldAccents)
{
}

// All four indexes take the same accent folding, so a name sorts and matches alike in every list;
// the other constructor passes the program-wide setting.
CBioReg::CBioReg(const CCmnRegFieldsSettings& defaults, bool foldAccents)
    : m_defaultFieldsSettings(defaults)
    , m_allIndex(foldAccents)
    , m_maleIndex(foldAccents)
    , m_femaleIndex(foldAccents)
    , m_unknownSexIndex(foldAccents)
{
    InstallDefaults();
}

CBioReg::~CBioReg() = default;

// Puts back the default field settings, then the name and id fields; Clear relies on this to leave
// the register like a new one.
void CBioReg::InstallDefaults()
{
    SetFieldsSettings(m_defaultFieldsSettings, false);
    AddNameAndIdFieldConfs();
}

void CBioReg::AddNameAndIdFieldConfs()
{
    // The name field keeps no private lookup list of its own.
    CCmnRegFieldConf nameConf;
    nameConf.SetOption(RegFieldOpt_PrivateLookupList, false);
    AddPrimaryFieldConf(BioRegField_Name, nameConf);
    AddIdFieldConf();
}

// Empties the base records, the indexes, the name display settings, the children index and the
// load-report lists, then reinstalls the default fields last so none of the resets before it wipes
// them.
void CBioReg::Clear()
{
    Reset();
    ResetIndexes();
    DropSexIndexes();
    m_nameDisplaySettings = CBioRegNameDisplaySettings();
    ClearChildrenIndex();
    m_missingParentLinksCleared = 0;
    m_missingParentAnimals.clear();
    m_ancestorLoopAnimals.clear();
    m_clearedLinks.clear();
    InstallDefaults();
}

// ---- Streaming ----

void CBioReg::Write(QDataStream& stream) const
{
    // Tag and version go first so Read can reject a foreign stream before handing it to Load.
    stream << RegisterTag << RegisterVersion;
    Save(stream);
}

bool CBioReg::Read(QDataStream& stream)
{
    CCmnDataReader reader(stream);
    return Read(reader);
}

bool CBioReg::Read(CCmnDataReader& stream)
{
    // The load-report state is reset before any check, so a refused or failed read never leaves
    // the messages of an earlier file behind.
    m_missingParentLinksCleared = 0;
    m_missingParentAnimals.clear();
    m_ancestorLoopAnimals.clear();
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag;
    if (tag != RegisterTag || stream.status() != QDataStream::Ok)
        return false;
    stream >> version;
    if (version != RegisterVersion || stream.status() != QDataStream::Ok)
        return false;
    // Both derived structures are emptied before Load so nothing built from the old records
    // survives; the children index is rebuilt when first asked for.
    ClearChildrenIndex();
    // The first screen lists all animals; the lists by sex are made when first asked
    // for.
    DropSexIndexes();
    if (!Load(stream) || stream.status() != QDataStream::Ok)
        return false;
    // Dangling links are cleared first, so the loop search that follows only sees links between
    // records the file holds.
    m_missingParentLinksCleared = ClearMissingParentLinks();
    m_ancestorLoopAnimals = FindAncestorLoops();
    return true;
}

// Sets to 0 each sire or dam that names a number not in the store, and notes each changed animal
// once even when both sides are cleared. For example, an animal whose sire 40 and dam 41 are both
// absent adds 2 to the count but its number to the list only once. Records are changed in place,
// not through ReplaceRecord, so the children index is marked stale here to be rebuilt on next use.
int CBioReg::ClearMissingParentLinks()
{
    int cleared = 0;
    const CCmnRegRecordStore& records = RecordStore();
    records.ForEach([this, &records, &cleared](int recNo, CCmnRegRecord* record) {
        CBioRegRecord* animal = const_cast<CBioRegRecord*>(AsAnimal(record));
        bool fCleared = false;
        for (int side = 1; side <= 2; ++side) {
            const int parent = animal->Parent(side);
            if (parent != 0 && !records.Contains(parent)) {
                // A file that names a parent it does not hold: the link can only lead
                // nowhere, and the user is told how many were dropped and where.
                animal->SetParent(side, 0);
                ++cleared;
                fCleared = true;
            }
        }
        if (fCleared)
            m_missingParentAnimals.append(recNo);
    });
    if (cleared)
        m_childrenIndexValid = false;
    return cleared;
}

QVector<int> CBioReg::FindAncestorLoops() const
{
    // The walks below jump from animal to parent across the whole register, so one
    // pass over the records first turns every link into the parent's node: a walk
    // then touches a few arrays of numbers only. Nodes are the record numbers
    // themselves when they lie close together, as numbers handed out from 1 up do;
    // the numbers of a damaged file that lie far apart are put in ascending order
    // and an animal is the node of its place among them.
    const int count = RecordCount();
    // An empty register has no loops.
    if (count <= 0)
        return {};
    std::vector<int> parents; // per node the sire's node, then the dam's; -1 for none
    std::vector<int> recNos;  // the record number of each node, when nodes are places
    int nodes = 0;
    const CCmnRegRecordStore& records = RecordStore();
    // Both bounds start at 0, so lowest stays 0 unless some record number is negative, which
    // forces the layout by sorted places.
    int lowest = 0;
    int highest = 0;
    records.ForEach([&lowest, &highest](int recNo, const CCmnRegRecord*) {
        lowest = qMin(lowest, recNo);
        highest = qMax(highest, recNo);
    });
    // The direct layout needs no negative number and a highest number at most four times the count
    // plus 4096. With 1000 records numbered up to 3000, 3000 <= 8096, so node n is record n. With
    // 3 records numbered 5, 900000 and 900001, 900001 > 4108, so the nodes are places 0 to 2.
    if (lowest >= 0 && highest <= 4 * qint64(count) + 4096) {
        nodes = highest + 1;
        // Two slots per node, sire then dam, so the slot of a side is 2 * node + side; -1 marks no
        // parent.
        parents.assign(2 * size_t(nodes), -1);
        records.ForEach([&parents, nodes](int recNo, const CCmnRegRecord* record) {
            const CBioRegRecord* animal = AsAnimal(record);
            for (int side = 0; side < 2; ++side) {
                const int parent = animal->Parent(side + 1);
                // A link to a number that holds no record (a link left to a missing
                // parent) leads to a node without parents: no loop runs through it.
                if (parent >= 0 && parent < nodes)
                    parents[2 * size_t(recNo) + size_t(side)] = parent;
            }
        });
    } else {
        recNos.reserve(size_t(count));
        parents.reserve(2 * size_t(count));
        records.ForEach([&recNos, &parents](int recNo, const CCmnRegRecord* record) {
            const CBioRegRecord* animal = AsAnimal(record);
            recNos.push_back(recNo);
            parents.push_back(animal->Sire());
            parents.push_back(animal->Dam());
        });
        nodes = int(recNos.size());
        // Each parent number becomes its place among recNos by binary search, which needs recNos
        // in ascending order; a number held by no record becomes -1. With the records 5, 900000
        // and 900001, a dam of 900000 becomes node 1 and a sire of 7 becomes -1.
        for (int& parent : parents) {
            const auto it = std::lower_bound(recNos.cbegin(), recNos.cend(), parent);
            parent = it != recNos.cend() && *it == parent ? int(it - recNos.cbegin()) : -1;
        }
    }
    // The sire (side 0) or dam (side 1) node of a node, or -1.
    const auto parentOf = [&parents](int node, int side) { return parents[2 * size_t(node) + size_t(side)]; };
    // One level of an explicit depth-first walk: the node and which of its two parents to follow
    // next; side 2 means both are done.
    struct Frame
    {
        int node;
        int side;
    };
    std::vector<Frame> frames;

    // Nearly every register holds no loop: a first walk tells whether one exists,
    // with one byte per node (depth first, a link back to a node on the path is a loop).
    {
        enum : char
        {
            Unseen,
            OnPath,
            Done
        };
        // A node is unseen, on the current path or fully explored. An explored node cannot lead
        // back to the path, so it is never walked again and the pass stays linear in nodes plus
        // links.
        std::vector<char> state(size_t(nodes), Unseen);
        bool fLoop = false;
        for (int start = 0; start < nodes && !fLoop; ++start) {
            if (state[size_t(start)] != Unseen)
                continue;
            state[size_t(start)] = OnPath;
            frames.push_back({start, 0});
            while (!frames.empty() && !fLoop) {
                Frame& frame = frames.back();
                if (frame.side < 2) {
                    const int w = parentOf(frame.node, frame.side++);
                    if (w < 0)
                        continue;
                    // A parent already on the path closes a loop, and an animal that is its own
                    // parent counts too; this pass stops at the first loop.
                    if (state[size_t(w)] == OnPath)
                        fLoop = true;
                    else if (state[size_t(w)] == Unseen) {
                        state[size_t(w)] = OnPath;
                        frames.push_back({w, 0}); // frame is not used after this
                    }
                    continue;
                }
                // Both parents are explored, so the node leaves the path.
                state[size_t(frame.node)] = Done;
                frames.pop_back();
            }
        }
        if (!fLoop)
            return {};
        // The stack may still hold the frames of the walk that found the loop.
        frames.clear();
    }

    // The strongly connected parts of the links (Tarjan's walk, without recursion): an
    // animal is its own ancestor exactly when it shares such a part with another
    // animal, or is its own sire or dam.
    std::vector<int> order(size_t(nodes), -1);
    // order, just above, is a node's visit number, -1 while unvisited; low is the smallest visit
    // number the node reaches through nodes still on the stack.
    std::vector<int> low(size_t(nodes), 0);
    std::vector<char> onStack(size_t(nodes), 0);
    std::vector<char> inLoop(size_t(nodes), 0);
    std::vector<int> stack;
    int counter = 0;
    for (int start = 0; start < nodes; ++start) {
        if (order[size_t(start)] >= 0)
            continue;
        order[size_t(start)] = low[size_t(start)] = counter++;
        stack.push_back(start);
        onStack[size_t(start)] = 1;
        frames.push_back({start, 0});
        while (!frames.empty()) {
            Frame& frame = frames.back();
            const int v = frame.node;
            if (frame.side < 2) {
                const int w = parentOf(v, frame.side++);
                if (w < 0)
                    continue;
                // A self-link never makes a part larger than one node, so it is marked here
                // directly.
                if (w == v) {
                    inLoop[size_t(v)] = 1;
                } else if (order[size_t(w)] < 0) {
                    order[size_t(w)] = low[size_t(w)] = counter++;
                    stack.push_back(w);
                    onStack[size_t(w)] = 1;
                    frames.push_back({w, 0}); // frame is not used after this
                } else if (onStack[size_t(w)]) {
                    low[size_t(v)] = qMin(low[size_t(v)], order[size_t(w)]);
                }
                continue;
            }
            // A finished node hands its low value to the node that reached it, as the return of a
            // recursive call would.
            frames.pop_back();
            if (!frames.empty()) {
                const int u = frames.back().node;
                low[size_t(u)] = qMin(low[size_t(u)], low[size_t(v)]);
            }
            // Only the first-visited node of a part keeps low equal to its own order; every other
            // node carries on to its caller.
            if (low[size_t(v)] != order[size_t(v)])
                continue;
            // v and everything above it on the stack make one strongly connected part.
            size_t first = stack.size() - 1;
            while (stack[first] != v)
                --first;
            // A part of one node is a loop only if it was marked as a self-link above; in a part
            // of two or more nodes each one is its own ancestor. For example, sire links 3 -> 5 ->
            // 3 give one part {3, 5}.
            const bool fLoop = stack.size() - first > 1;
            for (size_t i = first; i < stack.size(); ++i) {
                onStack[size_t(stack[i])] = 0;
                if (fLoop)
                    inLoop[size_t(stack[i])] = 1;
            }
            // Once the part leaves the stack, links into its nodes can no longer lower any low
            // value.
            stack.resize(first);
        }
    }
    // Results come in ascending node order; in the layout by sorted places each node turns back
    // into its record number.
    QVector<int> result;
    for (int node = 0; node < nodes; ++node) {
        if (inLoop[size_t(node)])
            result.append(recNos.empty() ? node : recNos[size_t(node)]);
    }
    return result;
}

// Lists at most 10 escaped names for a message, joined with commas and 'and' before the last, or
// followed by 'and N more' when more are given. Three animals give 'A, B and C'; twelve give the
// first ten then 'and 2 more'; one gives just its name; none give an empty string. An animal
// without a name, or not in the register, shows as '#' and its record number.
QString CBioReg::AnimalNamesHtml(const QVector<int>& recNos) const
{
    const int shown = 10;
    QStringList names;
    for (int i = 0; i < recNos.size() && i < shown; ++i) {
        const CBioRegRecord* animal = Animal(recNos.at(i));
        const QString name = animal ? animal->Name() : QString();
        names.append(CmnHtmlEscape(name.isEmpty() ? QStringLiteral("#%1").arg(recNos.at(i)) : name));
    }
    if (recNos.size() > shown)
        return QStringLiteral("%1 and %2 more").arg(names.join(QStringLiteral(", "))).arg(recNos.size() - shown);
    if (names.size() <= 1)
        return names.join(QString());
    const QString last = names.takeLast();
    return QStringLiteral("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

// Empty when no link was cleared on the last read. Links and animals are counted apart: 3 cleared
// links on 2 animals give the plural sentence and the plural animal word, while 1 link on 1 animal
// gives the singular forms.
QString CBioReg::MissingParentLinksMessage() const
{
    if (m_missingParentLinksCleared <= 0)
        return QString();
    const QString sire = BioTermText(BioTerm_Sire, BioTermFlag_Lower);
    const QString dam = BioTermText(BioTerm_Dam, BioTermFlag_Lower);
    const QString text = m_missingParentLinksCleared == 1
        ? QStringLiteral("1 link to a %1 or %2 that is not in this file was removed.").arg(sire, dam)
        : QStringLiteral("%1 links to a %2 or %3 that is not in this file were removed.")
              .arg(QString::number(m_missingParentLinksCleared), sire, dam);
    // The words are the user's own with a custom terminology.
    const QString concerned =
        BioTermText(BioTerm_Animal, BioTermFlag_Lower | (m_missingParentAnimals.size() > 1 ? BioTermFlag_Plural : 0));
    // Only the sentence built here is escaped; the names come from AnimalNamesHtml already
    // escaped.
    return CmnHtmlP(CmnHtmlEscape(text)
                    + QStringLiteral(" The %1 concerned: %2.")
                          .arg(CmnHtmlEscape(concerned), AnimalNamesHtml(m_missingParentAnimals)));
}

// Joins up to four HTML paragraphs: cleared parent links, a record-number list put right, animals
// moved to new numbers and animals that are their own ancestors. It is empty when there is nothing
// to report. The terms are escaped once at the start because a custom terminology is user text.
QString CBioReg::LoadRepairsMessage() const
{
    const QString animals = CmnHtmlEscape(BioTermText(BioTerm_Animal, BioTermFlag_Plural | BioTermFlag_Lower));
    const QString animal = CmnHtmlEscape(BioTermText(BioTerm_Animal, BioTermFlag_Lower));
    const QString sire = CmnHtmlEscape(BioTermText(BioTerm_Sire, BioTermFlag_Lower));
    const QString dam = CmnHtmlEscape(BioTermText(BioTerm_Dam, BioTermFlag_Lower));
    const QString offspring = CmnHtmlEscape(BioTermText(BioTerm_Offspring, BioTermFlag_Plural | BioTermFlag_Lower));
    QString text = MissingParentLinksMessage();
    const LoadRepairsInfo& repairs = LoadRepairs();
    if (repairs.reconciledNumbers > 0)
        text += CmnHtmlP(QStringLiteral("The list of record numbers in use stored in this file did not match its "
                                        "%1; it was put right.")
                             .arg(animals));
    if (!repairs.renumbered.isEmpty())
        text += CmnHtmlP(QStringLiteral("These %1 were stored under the record number of another %2 and were given "
                                        "a number of their own: %3. Any %4 linked to that number are now linked to "
                                        "the other %2; please check their %5 and %6.")
                             .arg(animals, animal, AnimalNamesHtml(repairs.renumbered), offspring, sire, dam));
    if (!m_ancestorLoopAnimals.isEmpty())
        text += CmnHtmlP(QStringLiteral("In this file these %1 are their own ancestors: %2. Their %3 and %4 were "
                                        "kept as they are; please correct them.")
                             .arg(animals, AnimalNamesHtml(m_ancestorLoopAnimals), sire, dam));
    return text;
}

// True when loading changed what the file held; ancestor loops are only reported and left as they
// are, so they do not count.
bool CBioReg::LoadChangedData() const
{
    const LoadRepairsInfo& repairs = LoadRepairs();
    return m_missingParentLinksCleared > 0 || repairs.reconciledNumbers > 0 || !repairs.renumbered.isEmpty();
}

QDataStream& operator<<(QDataStream& stream, const CBioReg& reg)
{
    reg.Write(stream);
    return stream;
}

// A failed Read marks the stream as corrupt, so callers of the operator can test the stream status
// alone.
QDataStream& operator>>(QDataStream& stream, CBioReg& reg)
{
    if (!reg.Read(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

// ---- Records ----

CBioRegRecord* CBioReg::Animal(int recNo) const
{
    // Null when no record has this number, since a static cast of a null pointer stays null; const
    // is cast away so callers can change the animal in place.
    return const_cast<CBioRegRecord*>(AsAnimal(GetRecord(recNo)));
}

// The new animal is handed to AddRecord, with update passed through unchanged.
int CBioReg::AddNewRecord(const QString& name, bool update)
{
    return AddRecord(QSharedPointer<CBioRegRecord>::create(name, this), update);
}

QString CBioReg::RecordNameWithSuffix(int recNo) const
{
    // These three name methods return an empty string for a number with no record, and all use the
    // register's name display settings.
    const CBioRegRecord* animal = Animal(recNo);
    return animal ? animal->NameWithSuffix(m_nameDisplaySettings) : QString();
}

QString CBioReg::RecordDisplayName(int recNo) const
{
    const CBioRegRecord* animal = Animal(recNo);
    return animal ? animal->DisplayName(m_nameDisplaySettings) : QString();
}

QString CBioReg::RecordDisplayNameHtml(int recNo) const
{
    const CBioRegRecord* animal = Animal(recNo);
    return animal ? animal->DisplayNameHtml(m_nameDisplaySettings) : QString();
}

// ---- Indexes ----

CCmnRegIndex* CBioReg::Index(int filter) const
{
    // Any sex filter builds the three sex indexes on first use; every other filter value gets the
    // all-animals index.
    switch (filter) {
    case BioSexFilter_Males:
        BuildSexIndexes();
        return &m_maleIndex;
    case BioSexFilter_Females:
        BuildSexIndexes();
        return &m_femaleIndex;
    case BioSexFilter_NotSet:
        BuildSexIndexes();
        return &m_unknownSexIndex;
    default:
        return &m_allIndex;
    }
}

// Returns 0 when the chosen list is empty. A male or female sex takes the first entry of that
// sex's list, building the sex lists if needed; any other value takes the first of all animals.
int CBioReg::FirstRecordNo(int sex) const
{
    const CCmnRegIndex* index = sex == BioSex_Male ? Index(BioSexFilter_Males)
        : sex == BioSex_Female                     ? Index(BioSexFilter_Females)
                                                   : &m_allIndex;
    return index->Count() > 0 ? index->EntryAt(0).nRecNo : 0;
}

// ---- Parent links ----

void CBioReg::Notify(int recNo, int kind)
{
    // Each change sends the per-record notice first, then the register-wide modified signal.
    emit RegRecordNotification(this, recNo, kind);
    emit RegModified(this);
}

// 0, meaning no parent, is always allowed. The animal itself, a number with no record and any
// descendant of the animal are refused, since a descendant as parent would make the animal its own
// ancestor.
bool CBioReg::ParentAllowed(int recNo, int parentRecNo) const
{
    if (parentRecNo == 0)
        return true;
    if (parentRecNo == recNo || !GetRecord(parentRecNo))
        return false;
    return !IsDescendant(recNo, parentRecNo);
}

// Returns true only when the link really changed. It returns false with an empty error when the
// side already holds this parent, so callers can tell a no-op from a refusal. Side 1 is the sire,
// 2 the dam.
bool CBioReg::SetParent(int recNo, int side, int parentRecNo, QString* error)
{
    if (error)
        error->clear();
    const CBioRegRecord* animal = Animal(recNo);
    if (!animal || (side != 1 && side != 2)) {
        if (error)
            *error = QStringLiteral("Sorry, this record cannot be changed because it is not in the file.");
        return false;
    }
    if (animal->Parent(side) == parentRecNo)
        return false;
    if (parentRecNo != 0 && !GetRecord(parentRecNo)) {
        if (error)
            *error = QStringLiteral("Sorry, this record cannot be used because it is not in the file.");
        return false;
    }
    if (!ParentAllowed(recNo, parentRecNo)) {
        if (error)
            *error = QStringLiteral(
                "Sorry, this record cannot be used because it would cause an ancestor to be descended from itself.");
        return false;
    }
    // The change goes through a copy and ReplaceRecord rather than in place, unlike
    // ClearMissingParentLinks, which has to mark the children index stale itself.
    QSharedPointer<CBioRegRecord> copy(new CBioRegRecord(*animal));
    copy->SetParent(side, parentRecNo);
    ReplaceRecord(recNo, copy, true);
    Notify(recNo, side == 1 ? CmnRegNotification_SireChanged : CmnRegNotification_DamChanged);
    return true;
}

namespace
{
// One runner serves the whole program; it is null until set, and while it is null both layout
// tests do nothing.
CBioReg::LayoutTestRunner g_layoutTestRunner = nullptr;
}

void CBioReg::SetLayoutTestRunner(LayoutTestRunner runner)
{
    g_layoutTestRunner = runner;
}

// The last argument tells the runner which layout is under test: false for the details page, true
// for the select page.
void CBioReg::TestDetailsLayout(const CCmnRegFieldsSettings& settings, QWidget* page)
{
    if (g_layoutTestRunner)
        g_layoutTestRunner(*this, settings, page, false);
}

void CBioReg::TestSelectLayout(const CCmnRegFieldsSettings& settings, QWidget* page)
{
    if (g_layoutTestRunner)
        g_layoutTestRunner(*this, settings, page, true);
}

// Numbers below 1 are refused before DeleteRecord is tried. After the deletion, the deleted
// record's notice goes out first, then one sire or dam notice for each link to it that was
// cleared.
bool CBioReg::DeleteRecordAndNotify(int recNo)
{
    if (recNo < 1 || !DeleteRecord(recNo, true))
        return false;
    // A copy, so this loop is not disturbed if a handler of the notices starts another deletion,
    // which empties m_clearedLinks.
    const QList<QPair<int, int>> cleared = m_clearedLinks;
    Notify(recNo, CmnRegNotification_Deleted);
    for (const auto& link : cleared)
        Notify(link.first, link.second == 1 ? CmnRegNotification_SireChanged : CmnRegNotification_DamChanged);
    return true;
}

// Clears in place each side of recNo that names deletedRecNo, keeping the children index and
// m_clearedLinks in step; an animal whose sire and dam were both that animal gives two entries.
// Returns false when nothing pointed at deletedRecNo or recNo holds no record.
bool CBioReg::RemoveReferencesTo(int recNo, int deletedRecNo)
{
    CBioRegRecord* animal = Animal(recNo);
    if (!animal)
        return false;
    bool changed = false;
    for (int side = 1; side <= 2; ++side) {
        if (animal->Parent(side) == deletedRecNo) {
            animal->SetParent(side, 0);
            RemoveChildLink(deletedRecNo, recNo);
            m_clearedLinks.append(qMakePair(recNo, side));
            changed = true;
        }
    }
    return changed;
}

// The children of recNo, each listed once, in ascending order.
QVector<int> CBioReg::RecordsReferencing(int recNo) const
{
    const QList<int> children = ChildrenIndex().value(recNo);
    QVector<int> referrers;
    referrers.reserve(children.size());
    for (int child : children) {
        // The list is ascending; a child with the same sire and dam is listed twice.
        if (referrers.isEmpty() || referrers.constLast() != child)
            referrers.append(child);
    }
    return referrers;
}

// ---- Children index ----

void CBioReg::ClearChildrenIndex()
{
    // Also marks the index stale, so the next ChildrenIndex call rebuilds it.
    m_childrenIndex.clear();
    m_childrenIndexValid = false;
}

// Used numbers are visited in ascending order, so each child list comes out ascending, as the
// binary searches of AddChildLink and RemoveChildLink need. Links below 1 mean no parent and are
// skipped.
void CBioReg::RebuildChildrenIndex() const
{
    m_childrenIndex.clear();
    const CCmnRegRecordIdAllocator& allocator = Allocator();
    for (int recNo = allocator.NextUsed(1); recNo; recNo = allocator.NextUsed(recNo + 1)) {
        const CBioRegRecord* animal = Animal(recNo);
        if (!animal)
            continue;
        if (animal->Sire() >= 1)
            m_childrenIndex[animal->Sire()].append(recNo);
        if (animal->Dam() >= 1)
            m_childrenIndex[animal->Dam()].append(recNo);
    }
    m_childrenIndexValid = true;
}

// Rebuilds only when stale, so a run of queries costs one pass over the records.
const QHash<int, QList<int>>& CBioReg::ChildrenIndex() const
{
    if (!m_childrenIndexValid)
        RebuildChildrenIndex();
    return m_childrenIndex;
}

QList<int> CBioReg::Children(int recNo) const
{
    return ChildrenIndex().value(recNo);
}

// Inserts after any equal entry to keep the list ascending, so an animal with the same sire and
// dam appears twice. Parents below 1 are ignored.
void CBioReg::AddChildLink(int parent, int child)
{
    if (parent < 1)
        return;
    QList<int>& children = m_childrenIndex[parent];
    children.insert(int(std::upper_bound(children.begin(), children.end(), child) - children.begin()), child);
}

// Nothing to do while the index is stale, since the next rebuild reads the records afresh. Removes
// one occurrence only and drops a parent whose list becomes empty.
void CBioReg::RemoveChildLink(int parent, int child)
{
    if (!m_childrenIndexValid || parent < 1)
        return;
    const auto it = m_childrenIndex.find(parent);
    if (it == m_childrenIndex.end())
        return;
    QList<int>& children = it.value();
    const auto found = std::lower_bound(children.begin(), children.end(), child);
    if (found != children.end() && *found == child)
        children.erase(found);
    if (children.isEmpty())
        m_childrenIndex.erase(it);
}

// Takes the old and new record of recNo: a null new record marks a deletion, and a null old record
// counts as no parents. While the index is valid, the child moves from the old parents' lists to
// the new ones; when neither parent changed, nothing is touched.
void CBioReg::RecordStored(int recNo, const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord)
{
    if (!newRecord)
        m_clearedLinks.clear(); // a deletion begins: its cleared links are collected anew
    if (!m_childrenIndexValid)
        return;
    const CBioRegRecord* before = AsAnimal(oldRecord);
    const CBioRegRecord* after = AsAnimal(newRecord);
    const int oldSire = before ? before->Sire() : 0;
    const int oldDam = before ? before->Dam() : 0;
    const int newSire = after ? after->Sire() : 0;
    const int newDam = after ? after->Dam() : 0;
    if (oldSire == newSire && oldDam == newDam)
        return;
    RemoveChildLink(oldSire, recNo);
    RemoveChildLink(oldDam, recNo);
    AddChildLink(newSire, recNo);
    AddChildLink(newDam, recNo);
}

void CBioReg::RecordsReset()
{
    // Any reset of the records makes the children index stale.
    ClearChildrenIndex();
}

// True when candidate descends from recNo; numbers below 1 and an animal compared with itself give
// false. With A the sire of B and B the sire of C, IsDescendant(A, C) first takes A's child B into
// the down set. It then finds C's sire B there and returns true.
bool CBioReg::IsDescendant(int recNo, int candidate) const
{
    if (recNo < 1 || candidate < 1 || recNo == candidate)
        return false;
    // Two walks at once, down from recNo over its children and up from candidate over
    // its parents, one animal each in turn: either finding what the other has seen
    // proves the link, and either running out proves there is none. The answer thus
    // costs about twice the smaller of the two family trees, which keeps linking an
    // import's animals fast whichever way round the file lists them. Sets of the
    // animals seen make both walks end on looped data.
    const QHash<int, QList<int>>& index = ChildrenIndex();
    QSet<int> down{recNo};
    QSet<int> up{candidate};
    QVector<int> downPending{recNo};
    QVector<int> upPending{candidate};
    while (!downPending.isEmpty() && !upPending.isEmpty()) {
        const auto children = index.constFind(downPending.takeLast());
        if (children != index.constEnd()) {
            for (int child : children.value()) {
                if (up.contains(child))
                    return true;
                if (!down.contains(child)) {
                    down.insert(child);
                    downPending.append(child);
                }
            }
        }
        // An upward step from a number with no record adds nothing.
        const CBioRegRecord* animal = Animal(upPending.takeLast());
        if (animal) {
            for (int parent : {animal->Sire(), animal->Dam()}) {
                if (parent < 1)
                    continue;
                if (down.contains(parent))
                    return true;
                if (!up.contains(parent)) {
                    up.insert(parent);
                    upPending.append(parent);
                }
            }
        }
    }
    return false;
}

// Every animal reached down the children index from recNo, in no set order. recNo is added when
// includeSelf is set; on looped data it can also turn up without it. Numbers below 1 give an empty
// list.
QList<int> CBioReg::Descendants(int recNo, bool includeSelf) const
{
    if (recNo < 1)
        return QList<int>();
    const QHash<int, QList<int>>& index = ChildrenIndex();
    // A walk with its own stack and a set of the animals found: it ends on looped
    // data and never recurses, however deep the pedigree.
    QSet<int> found;
    QVector<int> pending{recNo};
    while (!pending.isEmpty()) {
        const int current = pending.takeLast();
        const auto it = index.constFind(current);
        if (it == index.constEnd())
            continue;
        for (int child : it.value()) {
            if (!found.contains(child)) {
                found.insert(child);
                pending.append(child);
            }
        }
    }
    if (includeSelf)
        found.insert(recNo);
    return found.values();
}

// ---- Virtual operations ----

CCmnRegRecord* CBioReg::NewRecord()
{
    // Every record made here is an animal record, which AsAnimal depends on.
    return new CBioRegRecord(this);
}

// The common values come first, then the animal's own part; with no record at recNo a default
// animal's part is written, so each record keeps the layout ReadRecordFrom expects.
void CBioReg::WriteRecord(int recNo, QDataStream& stream) const
{
    CCmnReg::WriteRecord(recNo, stream);
    const CBioRegRecord* animal = Animal(recNo);
    if (animal)
        animal->WriteOwnPart(stream);
    else
        CBioRegRecord(nullptr).WriteOwnPart(stream);
}

bool CBioReg::ReadRecord(int recNo, QDataStream& stream)
{
    CCmnDataReader reader(stream);
    return ReadRecordFrom(recNo, reader);
}

// Reads in the order WriteRecord wrote, common values first and then the animal part; returns
// false if either step fails or no record exists at recNo afterwards.
bool CBioReg::ReadRecordFrom(int recNo, CCmnDataReader& reader)
{
    if (!ReadRecordValues(recNo, reader))
        return false;
    CBioRegRecord* animal = Animal(recNo);
    return animal && animal->ReadOwnPart(reader);
}

// Records made for loading are animal records too.
QSharedPointer<CCmnRegRecord> CBioReg::NewRecordToLoad()
{
    return QSharedPointer<CBioRegRecord>::create(this);
}

// Every id from BioRegField_Suffix up to BioRegField_Name counts as inbuilt, so this relies on the
// order of the field ids.
bool CBioReg::IsSystemField(int fieldId) const
{
    return fieldId >= BioRegField_Suffix && fieldId <= BioRegField_Name;
}

// Only the name field is handled here, with defaultTerms choosing the generic word over the
// terminology in force; other fields go to the common register.
QString CBioReg::PrimaryFieldName(int fieldId, bool defaultTerms) const
{
    if (fieldId == BioRegField_Name)
        return FieldTerm(BioTerm_Name, defaultTerms);
    return CCmnReg::PrimaryFieldName(fieldId, defaultTerms);
}

QString CBioReg::PrimaryFieldKey(int fieldId) const
{
    if (fieldId == BioRegField_Name)
        return FieldKey(BioTerm_Name);
    return CCmnReg::PrimaryFieldKey(fieldId);
}

// Matches case-insensitively against the word that defaultTerms selects, and asks the common
// register when the name is not this field's.
int CBioReg::PrimaryFieldIdByName(const QString& name, bool defaultTerms) const
{
    if (SameWord(name, BioTerm_Name, defaultTerms))
        return BioRegField_Name;
    return CCmnReg::PrimaryFieldIdByName(name, defaultTerms);
}

bool CBioReg::PrimaryFieldExportInfo(int fieldId, CCmnExportTableColumn& column) const
{
    if (fieldId != BioRegField_Name)
        return CCmnReg::PrimaryFieldExportInfo(fieldId, column);
    column = TextColumn();
    return true;
}

// The name is exported as both value and text; a missing record exports an empty name.
bool CBioReg::PrimaryFieldExportValue(int recNo, int fieldId, const CCmnExportTableColumn& format,
                                      CCmnExportTableValue& value) const
{
    if (fieldId != BioRegField_Name)
        return CCmnReg::PrimaryFieldExportValue(recNo, fieldId, format, value);
    const CBioRegRecord* animal = Animal(recNo);
    const QString name = animal ? animal->Name() : QString();
    value = CCmnExportTableValue(name, name);
    return true;
}

// The name field renders like a sire or dam, with display text, HTML and an untitled form.
bool CBioReg::RenderPrimaryField(int recNo, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const
{
    if (fieldId != BioRegField_Name)
        return CCmnReg::RenderPrimaryField(recNo, fieldId, forms, renditions);
    RenderNameField(recNo, BioTerm_Name, renditions);
    return true;
}

// Sex, sire and dam get their terms; any other relation field falls back to the common register.
QString CBioReg::RelationFieldName(int fieldId, bool defaultTerms) const
{
    const int term = TermOfRelationField(fieldId);
    return term >= 0 ? FieldTerm(term, defaultTerms) : CCmnReg::RelationFieldName(fieldId, defaultTerms);
}

QString CBioReg::RelationFieldKey(int fieldId) const
{
    const int term = TermOfRelationField(fieldId);
    return term >= 0 ? FieldKey(term) : CCmnReg::RelationFieldKey(fieldId);
}

// Sex, sire and dam are tried in that order, so when two share a word the first wins; the common
// register answers otherwise.
int CBioReg::RelationFieldIdByName(const QString& name, bool defaultTerms) const
{
    for (int fieldId : {BioRegField_Sex, BioRegField_Sire, BioRegField_Dam}) {
        if (SameWord(name, TermOfRelationField(fieldId), defaultTerms))
            return fieldId;
    }
    return CCmnReg::RelationFieldIdByName(name, defaultTerms);
}

// Only sex, sire and dam export here, all as text; any other relation field gives false, while the
// name lookups above fall back to the common register.
bool CBioReg::RelationFieldExportInfo(int fieldId, CCmnExportTableColumn& column) const
{
    if (TermOfRelationField(fieldId) < 0)
        return false;
    column = TextColumn();
    return true;
}

// Sex exports as the initial of its word. A sire or dam exports as its plain name, which is empty
// when the link is unset or the parent is not in the register.
bool CBioReg::RelationFieldExportValue(int recNo, int fieldId, const CCmnExportTableColumn&,
                                       CCmnExportTableValue& value) const
{
    if (TermOfRelationField(fieldId) < 0)
        return false;
    const CBioRegRecord* animal = Animal(recNo);
    QString text;
    if (fieldId == BioRegField_Sex) {
        text = BioSexText(animal ? KnownSex(animal->Sex()) : BioSex_NotSet, BioTermFlag_Initial);
    } else if (animal) {
        const CBioRegRecord* parent = Animal(animal->Parent(fieldId == BioRegField_Sire ? 1 : 2));
        if (parent)
            text = parent->Name();
    }
    value = CCmnExportTableValue(text, text);
    return true;
}

// Sire and dam render as names under their term keys, while sex renders its word in the requested
// forms; any other field returns false.
bool CBioReg::RenderRelationField(int recNo, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const
{
    const CBioRegRecord* animal = Animal(recNo);
    switch (fieldId) {
    case BioRegField_Sire:
        RenderNameField(animal ? animal->Sire() : 0, BioTerm_Sire, renditions);
        return true;
    case BioRegField_Dam:
        RenderNameField(animal ? animal->Dam() : 0, BioTerm_Dam, renditions);
        return true;
    case BioRegField_Sex: {
        const QString text = BioSexText(animal ? KnownSex(animal->Sex()) : BioSex_NotSet, 0);
        CCmnRegRenditionKeys(BioTermText(BioTerm_Sex, BioTermFlag_Upper),
                             BioTermText(BioTerm_Sex, BioTermFlag_Upper | BioTermFlag_Generic), QString())
            .InsertInto(renditions, CCmnRegFieldRendition(forms, text));
        return true;
    }
    default:
        return false;
    }
}

// Adds two renditions under keys made from the term's upper-case word, current and generic: the
// display name with its HTML, and an 'UNTITLED' one holding the name with its suffix. Without an
// animal the first says the term is not set and the second is empty; numbers below 1 count as no
// animal.
void CBioReg::RenderNameField(int recNo, int term, CCmnRegFieldRenditions& renditions) const
{
    const QString code = BioTermText(term, BioTermFlag_Upper);
    const QString name = BioTermText(term, BioTermFlag_Upper | BioTermFlag_Generic);
    const CBioRegRecord* animal = recNo >= 1 ? Animal(recNo) : nullptr;

    CCmnRegFieldRendition shown;
    CCmnRegFieldRendition untitled;
    if (animal) {
        shown.strText = animal->DisplayName(m_nameDisplaySettings);
        shown.nForms = CmnRegRendition_Text;
        shown.SetHtml(animal->DisplayNameHtml(m_nameDisplaySettings));
        untitled.SetText(animal->NameWithSuffix(m_nameDisplaySettings));
    } else {
        shown.SetText(QStringLiteral("(%1 not set)").arg(BioTermText(term, 0)));
        untitled.SetText(QString());
    }
    CCmnRegRenditionKeys(code, name, QString()).InsertInto(renditions, shown);
    CCmnRegRenditionKeys(code, name, QStringLiteral("UNTITLED")).InsertInto(renditions, untitled);
}

// Empty name for any field other than the date, title and suffix fields.
QString CBioReg::DetailFieldName(int fieldId, bool defaultTerms) const
{
    const int term = TermOfDetailField(fieldId);
    return term >= 0 ? FieldTerm(term, defaultTerms) : QString();
}

QString CBioReg::DetailFieldKey(int fieldId) const
{
    const int term = TermOfDetailField(fieldId);
    return term >= 0 ? FieldKey(term) : QString();
}

// Returns 0 when no detail field bears the name; the first match in this order wins.
int CBioReg::DetailFieldIdByName(const QString& name, bool defaultTerms) const
{
    for (int fieldId : {BioRegField_DateOfBirth, BioRegField_DateOfDeath, BioRegField_Title, BioRegField_Suffix}) {
        if (SameWord(name, TermOfDetailField(fieldId), defaultTerms))
            return fieldId;
    }
    return 0;
}

// Only sex and name decide which lists hold a record and where, so only they count. A null on one
// side differs, while two nulls do not.
bool CBioReg::IndexKeysDiffer(const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord) const
{
    const CBioRegRecord* before = AsAnimal(oldRecord);
    const CBioRegRecord* after = AsAnimal(newRecord);
    if (!before || !after)
        return before != after;
    return before->Sex() != after->Sex() || before->Name() != after->Name();
}

// Until the sex indexes are built, only the all-animals index needs updating.
QList<CCmnRegIndex*> CBioReg::AllIndexes() const
{
    if (!m_sexIndexesBuilt)
        return {&m_allIndex};
    return {&m_allIndex, &m_maleIndex, &m_femaleIndex, &m_unknownSexIndex};
}

// The all-animals index plus, once built, the one sex index the animal belongs to. A sex outside
// the three has no sex index, and a null record is in none.
QList<CCmnRegIndex*> CBioReg::IndexesOfRecord(const CCmnRegRecord* record) const
{
    const CBioRegRecord* animal = AsAnimal(record);
    if (!animal)
        return {};
    CCmnRegIndex* sexIndex = m_sexIndexesBuilt ? SexIndex(animal->Sex()) : nullptr;
    if (sexIndex)
        return {&m_allIndex, sexIndex};
    return {&m_allIndex};
}

// Bit n stands for position n of AllIndexes: a female gives 1 | 4 = 5 once the sex indexes exist
// and 1 before.
quint32 CBioReg::IndexBitsOfRecord(const CCmnRegRecord* record) const
{
    const CBioRegRecord* animal = AsAnimal(record);
    if (!animal)
        return 0;
    if (!m_sexIndexesBuilt)
        return 1u;
    // The positions of AllIndexes: all animals, males, females, unknown sex.
    switch (animal->Sex()) {
    case BioSex_Male:
        return 1u | 2u;
    case BioSex_Female:
        return 1u | 4u;
    case BioSex_NotSet:
        return 1u | 8u;
    default:
        return 1u;
    }
}

// Null for a sex value outside male, female and not set.
CCmnRegIndex* CBioReg::SexIndex(int sex) const
{
    switch (sex) {
    case BioSex_Male:
        return &m_maleIndex;
    case BioSex_Female:
        return &m_femaleIndex;
    case BioSex_NotSet:
        return &m_unknownSexIndex;
    default:
        return nullptr;
    }
}

// Runs once until the sex indexes are dropped again; Index and FirstRecordNo call it on demand.
void CBioReg::BuildSexIndexes() const
{
    if (m_sexIndexesBuilt)
        return;
    // The all-animals index is in entry order: each sex index takes its animals'
    // entries from it in that order.
    for (CCmnRegIndex* index : {&m_maleIndex, &m_femaleIndex, &m_unknownSexIndex})
        index->BeginRebuild();
    // Copying entries in one pass, rather than sorting records again, keeps each sex list in the
    // order of the all-animals list.
    for (int row = 0; row < m_allIndex.Count(); ++row) {
        const CCmnRegIndexEntry& entry = m_allIndex.EntryAt(row);
        const CBioRegRecord* animal = Animal(entry.nRecNo);
        if (CCmnRegIndex* index = animal ? SexIndex(animal->Sex()) : nullptr)
            index->AppendSorted(CCmnRegIndexEntry(entry));
    }
    for (CCmnRegIndex* index : {&m_maleIndex, &m_femaleIndex, &m_unknownSexIndex})
        index->EndRebuild();
    m_sexIndexesBuilt = true;
}

void CBioReg::DropSexIndexes()
{
    // When a list shows any of the three, all of them stay built so they remain consistent.
    // Otherwise all three are emptied and marked unbuilt, so the next sex filter rebuilds them.
    for (CCmnRegIndex* index : {&m_maleIndex, &m_femaleIndex, &m_unknownSexIndex}) {
        if (index->HasModels()) {
            // A list shows one of them: it is kept and rebuilt with the others.
            m_sexIndexesBuilt = true;
            return;
        }
    }
    for (CCmnRegIndex* index : {&m_maleIndex, &m_femaleIndex, &m_unknownSexIndex})
        index->Reset();
    m_sexIndexesBuilt = false;
}

void CBioReg::DeferListsUntilAsked()
{
    // The sex lists and the metadata are both left to be built when next needed.
    DropSexIndexes();
    DeferMetadataRebuild();
}

CCmnRegIndex* CBioReg::IndexForFilter(int filter) const
{
    return Index(filter);
}

// ---- Default field settings ----

void CBioReg::AddSexSireDamFieldDefaults(CCmnRegFieldsSettings& settings, const CCmnRegFieldContexts& c1,
                                         const CCmnRegFieldContexts&, const CCmnRegFieldContexts&,
                                         const CCmnRegFieldContexts&, const CCmnRegFieldContexts&)
{
    // Sex takes the contexts of c1 plus ids 1 and 2, while sire and dam take only ids 1 and 2; all
    // three use the default text configuration.
    const CCmnRegFieldConf text;
    settings.AddRelationSystemField(CCmnRegRelationSystemField(BioRegField_Sex, text, WithIds(c1, {1, 2})));
    settings.AddRelationSystemField(
        CCmnRegRelationSystemField(BioRegField_Sire, text, WithIds(CCmnRegFieldContexts(), {1, 2})));
    settings.AddRelationSystemField(
        CCmnRegRelationSystemField(BioRegField_Dam, text, WithIds(CCmnRegFieldContexts(), {1, 2})));
}

void CBioReg::AddDateTitleSuffixFieldDefaults(CCmnRegFieldsSettings& settings, const CCmnRegFieldContexts& c1,
                                              const CCmnRegFieldContexts& c2, const CCmnRegFieldContexts&,
                                              const CCmnRegFieldContexts& c4, const CCmnRegFieldContexts&)
{
    // Date of birth shows under c1 or c4 and date of death under c2 or c4, both also under id 1;
    // title and suffix show under id 1 only.
    const CCmnRegFieldConf date = TypedConf(CmnRegFieldType_Date);
    const CCmnRegFieldConf text;
    const CCmnRegFieldContexts general = WithIds(CCmnRegFieldContexts(), {1});
    settings.AddDetailSystemField(
        CCmnRegDetailSystemField(BioRegField_DateOfBirth, date, WithIds(Union(c1, c4), {1})));
    settings.AddDetailSystemField(
        CCmnRegDetailSystemField(BioRegField_DateOfDeath, date, WithIds(Union(c2, c4), {1})));
    settings.AddDetailSystemField(CCmnRegDetailSystemField(BioRegField_Title, text, general));
    settings.AddDetailSystemField(CCmnRegDetailSystemField(BioRegField_Suffix, text, general));
}

void CBioReg::SetNewUserFieldDefaults(CCmnRegFieldsSettings& settings, const CCmnRegFieldContexts& c1,
                                      const CCmnRegFieldContexts&, const CCmnRegFieldContexts&,
                                      const CCmnRegFieldContexts& c4, const CCmnRegFieldContexts&)
{
    // Only the template for new user fields changes, to c1 or c4 plus ids 1 and 2; existing user
    // fields keep their settings.
    CCmnRegUserFieldList userFields = settings.UserFields();
    userFields.SetDefaultItem(CCmnRegUserField(-1, CCmnRegFieldConf(), WithIds(Union(c1, c4), {1, 2})));
    settings.SetUserFields(userFields);
}

QList<int> CBioReg::DefaultFieldOrder()
{
    return {BioRegField_Title,       BioRegField_Suffix, BioRegField_Sex, BioRegField_DateOfBirth,
            BioRegField_DateOfDeath, BioRegField_Sire,   BioRegField_Dam};
}

// ---- Terminology check ----

QString CBioReg::CheckTerminologyAndFieldNames(const CCmnRegFieldsSettings& fields) const
{
    // The inbuilt fields with their names in the terminology in force and, for the
    // messages, in the generic words.
    struct SInbuilt
    {
        int id;
        QString current;
        QString generic;
    };
    // Gathers every inbuilt field from the primary, relation and detail settings with both of its
    // names. Three kinds of problem are reported in one HTML message: inbuilt fields sharing a
    // name, user fields named like an inbuilt field, and sire/dam or male/female terms with the
    // same initial. Returns an empty string when there are none.
    QList<SInbuilt> inbuilt;
    for (int id : SystemFieldIds())
        inbuilt.append({id, PrimaryFieldName(id, false), PrimaryFieldName(id, true)});
    for (int id : FieldsSettings().RelationSystemFieldIds(0))
        inbuilt.append({id, RelationFieldName(id, false), RelationFieldName(id, true)});
    for (int id : FieldsSettings().DetailSystemFieldIds(0))
        inbuilt.append({id, DetailFieldName(id, false), DetailFieldName(id, true)});

    // Upper-case name -> the fields that bear it, names in order of first use.
    QStringList names;
    QHash<QString, QList<int>> idsByName;
    QHash<int, const SInbuilt*> byId;
    // inbuilt is not changed after this loop, so the pointers kept in byId stay valid.
    for (const SInbuilt& field : qAsConst(inbuilt)) {
        const QString upper = field.current.toUpper();
        if (!idsByName.contains(upper))
            names.append(upper);
        idsByName[upper].append(field.id);
        byId.insert(field.id, &field);
    }

    QStringList problems;
    // Names are compared upper-cased, so 'Sire' and 'SIRE' collide. A shared name lists the
    // generic names of its fields in ascending id order and shows the name in force once.
    for (const QString& name : qAsConst(names)) {
        QList<int> ids = idsByName.value(name);
        if (ids.size() < 2)
            continue;
        std::sort(ids.begin(), ids.end());
        QStringList quoted;
        for (int id : qAsConst(ids))
            quoted.append(QStringLiteral("'%1'").arg(byId.value(id)->generic));
        const QString last = quoted.takeLast();
        problems.append(QStringLiteral("The inbuilt fields %1 and %2 have the same name '%3'")
                            .arg(quoted.join(QStringLiteral(", ")), last, byId.value(ids.first())->current));
    }

    bool userFieldInvolved = false;
    for (const auto& item : fields.UserFields().Items()) {
        // A user field's name is compared upper-cased against the inbuilt names in force.
        if (idsByName.contains(item.first.toUpper())) {
            problems.append(QStringLiteral("User defined field '%1' has the same name as an inbuilt field.").arg(item.first));
            userFieldInvolved = true;
        }
    }

    const auto checkInitials = [&problems](int first, int second) {
        // The initials as the lists show them, whole characters.
        const QString a = BioTermText(first, BioTermFlag_Initial);
        const QString b = BioTermText(second, BioTermFlag_Initial);
        // The check ignores case, so initials 's' and 'S' still give the warning.
        if (a.toUpper() == b.toUpper()) {
            problems.append(QStringLiteral("The terms for '%1' and '%2' should start with a different letter")
                                .arg(BioTermText(first, BioTermFlag_Generic), BioTermText(second, BioTermFlag_Generic)));
        }
    };
    checkInitials(BioTerm_Sire, BioTerm_Dam);
    checkInitials(BioTerm_Male, BioTerm_Female);

    if (problems.isEmpty())
        return QString();
    QString items;
    for (const QString& problem : qAsConst(problems))
        items += CmnHtmlLi(CmnHtmlEscape(problem));
    QString html = CmnHtmlP(CmnHtmlEscape(QStringLiteral("Your chosen terminology settings are not ideal:")));
    html += CmnHtmlUl(items);
    html += CmnHtmlP(CmnHtmlEscape(
        QStringLiteral("This may result in some fields not being correctly displayed in some of the forms.")));
    // The advice mentions user defined fields only when one of them caused a problem.
    html += CmnHtmlP(CmnHtmlEscape(
        userFieldInvolved
            ? QStringLiteral(
                "Please adjust your terminology settings and/or user defined field names to avoid these problems.")
            : QStringLiteral("Please adjust your terminology settings to avoid these problems.")));
    return html;
}
