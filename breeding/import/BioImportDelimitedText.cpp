#include "breeding/import/BioImportDelimitedText.h"

#include <QBitArray>
#include <QIODevice>
#include <QSet>
#include <QSharedPointer>
#include <QStringBuilder>
#include <QVector>

#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "breeding/import/BioImportColsSpec.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioTerminology.h"
#include "common/dates/CmnDate.h"
#include "common/exchange/CmnCSVFormat.h"
#include "common/exchange/CmnCSVRecordReader.h"
#include "common/exchange/CmnCSVRecordSplitter.h"
#include "common/register/CmnRegIndex.h"
#include "common/register/CmnRegNewFieldPlacement.h"
#include "common/register/CmnRegUserField.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnParallel.h"
#include "common/text/CmnString.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextReader.h"
#include "common/widgets/CmnDataType.h"

namespace
{
// How often the progress is told, in lines: reading costs little per line, the ID
// passes less.
constexpr int kReadProgressEvery = 500;
constexpr int kIdProgressEvery = 2000;
// The messages of the animals added for parents no line lists are made on several
// cores in parts of at least this many.
constexpr int kAddedMessagesPart = 4096;
// The reading thread hands lines on to be split and converted in chunks of this
// many, or of fewer when their text is this long or they take this many lines of
// the file: an empty line within a quoted value adds no text, but each line takes a
// place in the chunk.
constexpr int kChunkLines = 2048;
constexpr int kChunkCharacters = 1 << 20;
constexpr size_t kChunkFileLines = 1 << 17;
// Integer IDs no further apart than this are remembered in a bit array (12.5 MB at
// most); wider ones in a hash set.
constexpr quint64 kMaxBitArraySpan = 99999999;

// Runs work on a thread of its own when fBeside, else (or when no thread can be had)
// at once on this one.
void RunBeside(std::thread& thread, bool fBeside, const std::function<void()>& work)
{
    if (fBeside)
    {
        try
        {
            thread = std::thread(work);
            return;
        }
        catch (...)
        {
        }
    }
    work();
}

// Asks the processor to fetch memory that is about to be changed.
inline void PrefetchForWriting(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 1);
#else
    Q_UNUSED(address);
#endif
}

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

    // The layout has been validated: its null ID is a whole number, or empty for 0.
    explicit CIntegerIds(const CBioImportColsSpec& layout) { layout.IntegerNullId(&nullId); }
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

    explicit CTextIds(const CBioImportColsSpec& layout)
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

CPreparedFields PrepareFields(CBioReg& reg, const CBioImportColsSpec& layout, const CCmnRegFieldContexts& contexts,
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
        const CBioImportColsSpec::CColumn& column = layout.Columns.at(c);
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
            for (const CBioImportColsSpec::CColumn& column : layout.Columns)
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

// What every line's conversion needs; read only while lines are converted, so that
// several threads can share it.
struct CReadContext
{
    const CBioImportColsSpec* layout = nullptr;
    const CPreparedFields* fields = nullptr;
    const CCmnCSVFormat* format = nullptr;
    QStringList maleWords;
    QStringList femaleWords;
    int selfIdType = BioImportColType_Text;
    // The words of the messages, in the terminology in force.
    QString animalWord;
    QString sireWord;
    QString damWord;
    bool hasNameColumn = false;
    bool hasParentNameColumns = false;
    // The character set the file is read in, for the messages about bytes not
    // valid in it.
    QString charsetName;
    // The list of all animals, whose keys the converted names get.
    const CCmnRegIndex* allIndex = nullptr;

    const QString& ParentWord(int side) const { return side == 1 ? sireWord : damWord; }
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

// A number written as plain decimals ("27.5", "-3", "1500"), as most numbers in a
// file are, read without the toolkit's general reading, which first copies the text:
// the same value (both round correctly). Anything else is left to the toolkit.
bool ReadPlainDecimal(QStringView v, double* value)
{
    const int n = int(v.size());
    char digits[64];
    if (n == 0 || n >= int(sizeof digits))
        return false;
    int i = 0;
    if (v[0] == QLatin1Char('-'))
        digits[i++] = '-';
    const int first = i;
    int point = -1;
    for (; i < n; ++i)
    {
        const char16_t c = v[i].unicode();
        if (c == u'.' && point < 0 && i > first)
            point = i;
        else if (c < u'0' || c > u'9')
            return false;
        digits[i] = char(c);
    }
    if (i == first || point == n - 1)
        return false;
    const std::from_chars_result read = std::from_chars(digits, digits + n, *value);
    return read.ec == std::errc() && read.ptr == digits + n;
}

// The texts of a chunk's cells as values. A column of a few texts that come again and
// again (colours, breeders, titles, the names of much-used sires) would otherwise
// hold a copy of the same text for every animal: equal texts of a column share one.
// A column whose texts do not repeat much is soon left alone, so that it costs a
// look-up per cell only until then.
class CRepeatedTexts
{
public:
    explicit CRepeatedTexts(int columns)
        : m_columns(size_t(qMax(0, columns)))
    {
    }
    // The text of a cell of the column (an index of the layout's columns).
    QString Text(int column, QStringView v)
    {
        SColumn& texts = m_columns[size_t(column)];
        if (texts.fLeft || v.isEmpty())
            return v.toString();
        if (texts.table.empty())
            texts.table.resize(kSlots);
        size_t i = qHash(v) & (kSlots - 1);
        for (; !texts.table[i].isNull(); i = (i + 1) & (kSlots - 1))
        {
            if (QStringView(texts.table[i]) == v)
                return texts.table[i];
        }
        QString text = v.toString();
        if (++texts.count > kMaxTexts)
        {
            // Many different texts: the column is left alone from here on.
            texts.fLeft = true;
            std::vector<QString>().swap(texts.table);
        }
        else
            texts.table[i] = text;
        return text;
    }

private:
    // The distinct texts remembered of a column: at most half the slots, so that a
    // look-up ends after few of them.
    static constexpr size_t kSlots = 1024;
    static constexpr int kMaxTexts = 512;
    struct SColumn
    {
        std::vector<QString> table;
        int count = 0;
        bool fLeft = false;
    };
    std::vector<SColumn> m_columns;
};

// Stores the cell's value in a field of the column's type; false when a cell that is
// not empty does not convert to it, so that nothing is stored for it.
bool StoreTypedValue(CLineValues& values, int fieldId, int type, QStringView v, const QString& dateFormat,
                    CRepeatedTexts& texts, int column)
{
    switch (type)
    {
    case BioImportColType_Date:
    {
        const CCmnDate date = CCmnDate::Parse(Borrowed(v), dateFormat, ECmnCalendar::Gregorian);
        if (!date.IsEmpty())
            values.Set(fieldId, CmnDataType_Date, QVariant::fromValue(date));
        return !date.IsEmpty() || v.isEmpty();
    }
    case BioImportColType_Integer:
    {
        bool ok = false;
        const int value = v.toInt(&ok, 10);
        if (ok)
            values.Set(fieldId, CmnDataType_Integer, value);
        return ok || v.isEmpty();
    }
    case BioImportColType_Number:
    {
        double value = 0;
        bool ok = ReadPlainDecimal(v, &value);
        if (!ok)
            value = v.toDouble(&ok);
        if (ok)
            values.Set(fieldId, CmnDataType_Number, value);
        return ok || v.isEmpty();
    }
    default:
        if (!v.isEmpty())
            values.Set(fieldId, CmnDataType_String, texts.Text(column, v));
        return true;
    }
}

// What the import says of a cell that does not convert to its column's type: the
// value cannot be stored, and the user must learn which one was left out.
QString UnconvertedMessage(int lineNumber, int column, QStringView v, int type, const QString& dateFormat)
{
    QString what;
    if (type == BioImportColType_Date)
    {
        // Written as the format asks, the day is what is wrong: said as the windows
        // say it of a typed date, rather than sending the user to a format they kept.
        CCmnDate::CMissingDay missing;
        CCmnDate::Parse(v.toString(), dateFormat, ECmnCalendar::Gregorian, &missing);
        if (missing.day != 0)
            return Message(QStringLiteral("Line %1, column %2: %3: \"%4\" is not a date, not imported"), lineNumber,
                           {QString::number(column + 1), missing.Reason(), v.toString()});
        what = QStringLiteral("a date (%1)").arg(CCmnDate::FormatDisplayText(dateFormat));
    }
    else if (type == BioImportColType_Integer)
        what = QStringLiteral("a whole number from -2147483648 to 2147483647");
    else
        what = QStringLiteral("a number");
    return Message(QStringLiteral("Line %1, column %2: \"%3\" is not %4, not imported"), lineNumber,
                   {QString::number(column + 1), v.toString(), what});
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


// Lines as the reading thread hands them on to be split and converted: the text of
// each record's lines one after another in one text, with the start and length of
// each line.
struct CRawLines
{
    struct SLine
    {
        int number;
        int firstSpan;
        int spanCount;
        // The first line of the record that held bytes not valid in the character
        // set; 0 for none.
        int undecodableLine;
    };

    QString text;
    std::vector<std::pair<int, int>> spans;
    std::vector<SLine> lines;

    void AddSpan(QStringView line)
    {
        spans.emplace_back(text.size(), int(line.size()));
        text.append(line.data(), int(line.size()));
    }
    // The spans from firstSpan on become the record of the line numbered number.
    void AddRecord(int number, int firstSpan, int undecodableLine)
    {
        lines.push_back({number, firstSpan, int(spans.size()) - firstSpan, undecodableLine});
    }
    // Drops the spans from firstSpan on.
    void DropSpans(int firstSpan)
    {
        if (size_t(firstSpan) < spans.size())
            text.truncate(spans[size_t(firstSpan)].first);
        spans.resize(size_t(firstSpan));
    }
    // Splits the record's lines with splitter, as the record reader would have.
    void Split(const SLine& line, CCmnCSVRecordSplitter& splitter) const
    {
        for (int i = 0; i < line.spanCount; ++i)
        {
            const std::pair<int, int>& span = spans[size_t(line.firstSpan + i)];
            if (i > 0)
                splitter.LineBreak();
            splitter.Feed(text.constData() + span.first, span.second);
        }
        splitter.FinishRecord();
    }
    // Empty, with the storage kept.
    void Clear()
    {
        text.resize(0);
        spans.clear();
        lines.clear();
    }
};

// The raw lines' storage, handed back once their chunk is converted, so that the
// reading thread fills storage it has had before instead of new memory each time.
class CRawLinesPool
{
public:
    std::unique_ptr<CRawLines> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_free.empty())
            return std::make_unique<CRawLines>();
        std::unique_ptr<CRawLines> raw = std::move(m_free.back());
        m_free.pop_back();
        return raw;
    }
    void GiveBack(std::unique_ptr<CRawLines> raw)
    {
        raw->Clear();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_free.push_back(std::move(raw));
    }

private:
    std::mutex m_mutex;
    std::vector<std::unique_ptr<CRawLines>> m_free;
};

// One of these is held for every line until the import ends: the members are ordered
// so that no room is lost between them.
template <typename Id>
struct TBioImportLine
{
    // The record until the register takes it; fKept says whether the line is imported.
    // Held as the register holds it, so that handing it over costs no conversion. The
    // name the line gives is the record's own.
    QSharedPointer<CCmnRegRecord> Record;
    Id ID;
    Id SireID;
    Id DamID;
    QString SireName;
    QString DamName;
    int LineNumber = 0;
    // Positions in the sorted ID table, -1 for no ID; set once the table is sorted.
    int Self = -1;
    int Sire = -1;
    int Dam = -1;
    // The place of the sire (side 1) or dam (side 2).
    int Parent(int side) const { return side == 1 ? Sire : Dam; }
    // The line's place among the data lines read, and the record's number once the
    // register holds it.
    int Raw = 0;
    int RecNo = 0;
    bool fKept = false;
    // Whether the line gives the animal a name.
    bool fNamed = false;
};

// The IDs, names, sex, dates and values of one data line.
template <typename Ids>
bool ReadLineFields(const Ids& ids, const CReadContext& context, CBioReg& reg, const CCmnCSVRecordSplitter& fields,
                    int lineNumber, TBioImportLine<typename Ids::Id>& line, CLineValues& values,
                    CRepeatedTexts& texts, QStringList& messages)
{
    const CBioImportColsSpec& layout = *context.layout;
    const CPreparedFields& prepared = *context.fields;
    line.LineNumber = lineNumber;
    QSharedPointer<CBioRegRecord> made = QSharedPointer<CBioRegRecord>::create(&reg);
    CBioRegRecord& record = *made;
    line.Record = std::move(made);
    line.fKept = true;
    line.ID = ids.Initial();
    line.SireID = ids.Initial();
    line.DamID = ids.Initial();
    values.Clear();
    if (prepared.inputLineField)
        values.Set(prepared.inputLineField, CmnDataType_Integer, lineNumber);

    bool fKeep = true;
    const int count = qMin(layout.Columns.size(), fields.FieldCount());
    for (int i = 0; i < count; ++i)
    {
        const CBioImportColsSpec::CColumn& column = layout.Columns.at(i);
        const QStringView cell = fields.Field(i);
        const QStringView v = CmnTrimmedView(cell);
        // A text value keeps its blanks unless the format strips them, which the
        // splitter has done already; a cell of blanks alone is empty either way.
        const QStringView text = v.isEmpty() ? v : cell;
        // A value stored in a field of its type; one that does not convert is named.
        const auto storeTyped = [&](int fieldId, int type, QStringView value) {
            if (!StoreTypedValue(values, fieldId, type, value, layout.DateFormat, texts, i))
                messages.append(UnconvertedMessage(lineNumber, i, v, type, layout.DateFormat));
        };
        bool fBad = false;
        switch (column.Role)
        {
        case BioImportColRole_SelfID:
            line.ID = ids.Key(v, &fBad);
            if (fBad)
            {
                messages.append(Message(QStringLiteral("Line %1, %2 ID \"%3\" is not a number, ignored"), lineNumber,
                                        {context.animalWord, v.toString()}));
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
                                        {context.ParentWord(side), v.toString()}));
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
            storeTyped(column.Role == BioImportColRole_DateOfBirth ? BioRegField_DateOfBirth : BioRegField_DateOfDeath,
                       BioImportColType_Date, v);
            break;
        case BioImportColRole_Name:
            record.SetName(text.toString());
            break;
        case BioImportColRole_SireName:
            line.SireName = texts.Text(i, text);
            break;
        case BioImportColRole_DamName:
            line.DamName = texts.Text(i, text);
            break;
        case BioImportColRole_UserField:
            if (prepared.columnFieldIds.at(i))
                storeTyped(prepared.columnFieldIds.at(i), column.Type, column.Type == BioImportColType_Text ? text : v);
            break;
        case BioImportColRole_Title:
            if (!text.isEmpty())
                values.Set(BioRegField_Title, CmnDataType_String, texts.Text(i, text));
            break;
        case BioImportColRole_Suffix:
            if (!text.isEmpty())
                values.Set(BioRegField_Suffix, CmnDataType_String, texts.Text(i, text));
            break;
        default:
            break;
        }
    }
    // A line with more fields than there are columns (a value holding the separator
    // unquoted, lines run together) would lose what stands past the last column.
    for (int i = count; i < fields.FieldCount(); ++i)
    {
        if (!CmnTrimmedView(fields.Field(i)).isEmpty())
        {
            messages.append(Message(QStringLiteral("Line %1 has %2 fields but there are %3 columns: the fields "
                                                   "after column %3 were not imported"),
                                    lineNumber,
                                    {QString::number(fields.FieldCount()), QString::number(layout.Columns.size())}));
            break;
        }
    }
    values.MoveInto(record);
    return fKeep;
}

QString UndecodableMessage(const CReadContext& context, int lineNumber)
{
    return Message(QStringLiteral("Line %1 holds bytes that are not valid in the character set %2: they were read "
                                  "as \uFFFD"),
                   lineNumber, {context.charsetName});
}

// A chunk of data lines: read by the reading thread, converted by another one.
template <typename Id>
struct TBioImportChunk
{
    // The place of the chunk's first line among the data lines read, and how many
    // were read.
    int firstLine = 0;
    int readCount = 0;
    std::unique_ptr<CRawLines> raw;
    // The lines with an ID, in file order; a line whose own ID is not a number or
    // missing is left out with its message.
    std::vector<TBioImportLine<Id>> lines;
    // The messages of reading the lines, in line order; the messages about lines
    // without an ID are given after those of every line.
    QStringList messages;
    QStringList noIdMessages;
    // The list entries of the lines that have a name, sorted; each entry's record
    // number stands for the line's place (Raw) until the register numbers it.
    std::vector<CCmnRegIndexEntry> entries;
    // The smallest and largest integer ID the lines name (own, sire, dam).
    bool fHasKey = false;
    qint64 smallest = 0;
    qint64 largest = 0;
};

template <typename Ids>
void ConvertChunk(const Ids& ids, const CReadContext& context, CBioReg& reg, CRawLinesPool& pool,
                  TBioImportChunk<typename Ids::Id>& chunk)
{
    using Line = TBioImportLine<typename Ids::Id>;
    CLineValues values;
    CRepeatedTexts texts(context.layout->Columns.size());
    CCmnCSVRecordSplitter splitter(*context.format);
    chunk.lines.reserve(chunk.raw->lines.size());
    if (context.hasNameColumn)
        chunk.entries.reserve(chunk.raw->lines.size());
    int place = chunk.firstLine;
    for (const CRawLines::SLine& raw : chunk.raw->lines)
    {
        Line line;
        line.Raw = place++;
        if (raw.undecodableLine)
            chunk.messages.append(UndecodableMessage(context, raw.undecodableLine));
        chunk.raw->Split(raw, splitter);
        if (!ReadLineFields(ids, context, reg, splitter, raw.number, line, values, texts, chunk.messages))
            continue;
        if (ids.Missing(line.ID))
        {
            chunk.noIdMessages.append(
                Message(QStringLiteral("Line %1, %2 with no ID, ignored"), line.LineNumber, {context.animalWord}));
            continue;
        }
        const QString& name = line.Record->Name();
        if (context.hasNameColumn && !name.isEmpty())
        {
            line.fNamed = true;
            chunk.entries.push_back(context.allIndex->EntryOf(name, line.Raw));
        }
        if constexpr (std::is_same<typename Ids::Id, qint64>::value)
        {
            for (const qint64 key : {line.ID, line.SireID, line.DamID})
            {
                if (ids.Missing(key))
                    continue;
                if (!chunk.fHasKey)
                {
                    chunk.smallest = chunk.largest = key;
                    chunk.fHasKey = true;
                }
                chunk.smallest = qMin(chunk.smallest, key);
                chunk.largest = qMax(chunk.largest, key);
            }
        }
        chunk.lines.push_back(std::move(line));
    }
    chunk.readCount = int(chunk.raw->lines.size());
    pool.GiveBack(std::move(chunk.raw));
    std::sort(chunk.entries.begin(), chunk.entries.end());
}

// Converts chunks of lines on other cores while the calling thread reads the file:
// the lines of a chunk are independent of all others, and only the reading has to go
// in file order. The chunks keep their order whatever order they are converted in.
// A small file (one chunk) is converted on the calling thread alone.
template <typename Chunk>
class TChunkConverter
{
public:
    using Convert = std::function<void(Chunk&)>;

    explicit TChunkConverter(Convert convert)
        : m_convert(std::move(convert))
    {
    }
    ~TChunkConverter() { Stop(); }
    TChunkConverter(const TChunkConverter&) = delete;
    TChunkConverter& operator=(const TChunkConverter&) = delete;

    // Hands a full chunk on; waits while the converting threads are behind by more
    // than a few chunks, so that the text read and not yet converted stays small.
    void Submit(std::unique_ptr<Chunk> chunk)
    {
        if (m_threads.empty() && !m_fInline)
            Start();
        if (m_fInline)
        {
            m_convert(*chunk);
            m_chunks.push_back(std::move(chunk));
            ++m_next;
            ++m_done;
            return;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_room.wait(lock, [this] { return m_chunks.size() - m_done < m_backlog; });
        m_chunks.push_back(std::move(chunk));
        m_work.notify_one();
    }
    // Adds the last chunk (which may be null), helps converting what is left and
    // gives every chunk in file order.
    std::vector<std::unique_ptr<Chunk>> Finish(std::unique_ptr<Chunk> last)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (last)
                m_chunks.push_back(std::move(last));
            m_fNoMore = true;
        }
        m_work.notify_all();
        Work();
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_room.wait(lock, [this] { return m_done == m_chunks.size(); });
        }
        Join();
        return std::move(m_chunks);
    }
    // Gives up: the threads end after the chunk they are converting.
    void Stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_fStop = true;
        }
        m_work.notify_all();
        Join();
    }

private:
    void Start()
    {
        // On one processor a converting thread would only take turns with the
        // reading one: the reading thread then converts each chunk itself.
        const int count = CmnParallelThreads() - 1;
        m_backlog = size_t(count + 1);
        for (int i = 0; i < count; ++i)
        {
            try
            {
                m_threads.emplace_back([this] { Work(); });
            }
            catch (...)
            {
                break;
            }
        }
        // Without a thread of its own, the reading thread converts each chunk.
        m_fInline = m_threads.empty();
    }
    void Work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (true)
        {
            m_work.wait(lock, [this] { return m_fStop || m_next < m_chunks.size() || m_fNoMore; });
            if (m_fStop || m_next >= m_chunks.size())
                return;
            Chunk* chunk = m_chunks[m_next++].get();
            lock.unlock();
            m_convert(*chunk);
            lock.lock();
            ++m_done;
            m_room.notify_all();
        }
    }
    void Join()
    {
        for (std::thread& thread : m_threads)
            thread.join();
        m_threads.clear();
    }

    Convert m_convert;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_room;
    std::vector<std::unique_ptr<Chunk>> m_chunks;
    size_t m_next = 0;
    size_t m_done = 0;
    size_t m_backlog = 1;
    bool m_fNoMore = false;
    bool m_fStop = false;
    bool m_fInline = false;
    std::vector<std::thread> m_threads;
};

// ---- The ID table and the register -------------------------------------------

// One for every animal; ordered, as the lines are, so that no room is lost.
template <typename Id>
struct TBioImportIdEntry
{
    Id ID;
    // The name the animal gets here; empty for an animal whose own line gave it its
    // name already (fNamed).
    QString Name;
    int RecordNumber = 0;
    // The line that lists the animal itself; 0 for a parent the file does not list.
    int OwnLine = 0;
    // The first use as a parent: side (1 sire, 2 dam) and line; the first line that
    // uses it on the other side is reported once.
    int ParentLine = 0;
    qint8 ParentSide = 0;
    bool fSidesReported = false;
    bool fNamed = false;
    // Whether a line of the file lists the animal itself.
    bool fListed = false;
};

// Sorted runs of list entries merged into one sorted sequence, on several cores: the
// entries are cut into parts at keys drawn from the runs, and every part takes the
// entries between two such keys from every run and merges them on a core of its own.
// The runs are emptied; the parts follow each other in entry order. Each part comes
// in blocks of the size the list keeps its entries in, so that the list can take
// the blocks as they are instead of copying every entry once more.
using CEntryBlocks = std::vector<CCmnRegIndex::Block>;
std::vector<CEntryBlocks> MergeRuns(const std::vector<std::vector<CCmnRegIndexEntry>*>& runs)
{
    size_t total = 0;
    for (const std::vector<CCmnRegIndexEntry>* run : runs)
        total += run->size();
    // Half the cores: the records are made and the loops found on others meanwhile.
    const int parts = qBound(1, int(total / 16384), qMax(1, CmnParallelThreads() / 2));
    // Every 64th entry of every run, sorted, gives keys that cut the entries into
    // parts of about the same size.
    std::vector<const CCmnRegIndexEntry*> samples;
    for (const std::vector<CCmnRegIndexEntry>* run : runs)
    {
        for (size_t i = 32; i < run->size(); i += 64)
            samples.push_back(&(*run)[i]);
    }
    std::sort(samples.begin(), samples.end(),
              [](const CCmnRegIndexEntry* a, const CCmnRegIndexEntry* b) { return *a < *b; });
    // bounds[part][run]: where the part begins in the run.
    std::vector<std::vector<size_t>> bounds(static_cast<size_t>(parts) + 1, std::vector<size_t>(runs.size(), 0));
    for (size_t r = 0; r < runs.size(); ++r)
        bounds[size_t(parts)][r] = runs[r]->size();
    for (int part = 1; part < parts; ++part)
    {
        if (samples.empty())
            break;
        const CCmnRegIndexEntry& cut = *samples[samples.size() * size_t(part) / size_t(parts)];
        for (size_t r = 0; r < runs.size(); ++r)
            bounds[size_t(part)][r] = size_t(std::lower_bound(runs[r]->begin(), runs[r]->end(), cut) - runs[r]->begin());
    }

    std::vector<CEntryBlocks> merged(static_cast<size_t>(parts));
    CmnParallelFor(parts, 1, [&](int first, int end) {
        for (int part = first; part < end; ++part)
        {
            struct SCursor
            {
                CCmnRegIndexEntry* next;
                CCmnRegIndexEntry* end;
            };
            std::vector<SCursor> heap;
            size_t count = 0;
            for (size_t r = 0; r < runs.size(); ++r)
            {
                const size_t from = bounds[size_t(part)][r];
                const size_t to = qMax(from, bounds[size_t(part) + 1][r]);
                if (from < to)
                    heap.push_back({runs[r]->data() + from, runs[r]->data() + to});
                count += to - from;
            }
            // A heap of the runs by their next entry, the smallest on top.
            const auto later = [](const SCursor& a, const SCursor& b) { return *b.next < *a.next; };
            std::make_heap(heap.begin(), heap.end(), later);
            CEntryBlocks& blocks = merged[size_t(part)];
            blocks.reserve((count + CCmnRegIndex::BlockSize - 1) / CCmnRegIndex::BlockSize);
            while (!heap.empty())
            {
                SCursor& top = heap.front();
                if (blocks.empty() || blocks.back().size() >= size_t(CCmnRegIndex::BlockSize))
                {
                    blocks.emplace_back();
                    blocks.back().reserve(size_t(qMin<size_t>(count, CCmnRegIndex::BlockSize)));
                }
                count -= 1;
                blocks.back().push_back(std::move(*top.next));
                if (++top.next == top.end)
                {
                    std::pop_heap(heap.begin(), heap.end(), later);
                    heap.pop_back();
                    continue;
                }
                // The top run's next entry sinks to its place.
                size_t at = 0;
                const size_t size = heap.size();
                while (true)
                {
                    const size_t left = 2 * at + 1;
                    if (left >= size)
                        break;
                    size_t smaller = left;
                    if (left + 1 < size && *heap[left + 1].next < *heap[left].next)
                        smaller = left + 1;
                    if (!(*heap[smaller].next < *heap[at].next))
                        break;
                    std::swap(heap[at], heap[smaller]);
                    at = smaller;
                }
            }
        }
    });
    for (std::vector<CCmnRegIndexEntry>* run : runs)
        std::vector<CCmnRegIndexEntry>().swap(*run);
    return merged;
}

// The list of all animals from the entries the converting threads made: their runs
// are merged on other cores while the calling thread makes the records and links;
// then each entry gets its record number (the entries of lines left out go) and the
// entries of animals named later are merged in as the list takes them.
class CAllAnimalsList
{
public:
    CAllAnimalsList() = default;
    ~CAllAnimalsList() { Wait(); }
    CAllAnimalsList(const CAllAnimalsList&) = delete;
    CAllAnimalsList& operator=(const CAllAnimalsList&) = delete;

    // fBeside: on a thread of its own (else at once, on this one).
    void StartMerging(std::vector<std::vector<CCmnRegIndexEntry>*> runs, bool fBeside)
    {
        RunBeside(m_thread, fBeside, [this, runs] { m_parts = MergeRuns(runs); });
    }
    // recNos: the record number of each line by its place, 0 for a line left out;
    // fInLineOrder: whether they rise with the places (else the list is sorted anew).
    void FillList(CCmnRegIndex& list, const std::vector<int>& recNos, bool fInLineOrder,
                  std::vector<CCmnRegIndexEntry>& late)
    {
        Wait();
        std::sort(late.begin(), late.end());
        if (!fInLineOrder)
        {
            for (CEntryBlocks& part : m_parts)
            {
                for (CCmnRegIndex::Block& block : part)
                {
                    Number(block, recNos);
                    late.insert(late.end(), std::make_move_iterator(block.begin()),
                                std::make_move_iterator(block.end()));
                }
                CEntryBlocks().swap(part);
            }
            std::sort(late.begin(), late.end());
        }
        auto next = late.begin();
        for (CEntryBlocks& part : m_parts)
        {
            for (CCmnRegIndex::Block& block : part)
            {
                Number(block, recNos);
                if (block.empty())
                    continue;
                while (next != late.end() && *next < block.front())
                    list.AppendSorted(std::move(*next++));
                // No entry named later falls among the block's: the list takes it whole.
                if (next == late.end() || !(*next < block.back()))
                {
                    list.AppendSortedBlock(std::move(block));
                    continue;
                }
                for (CCmnRegIndexEntry& entry : block)
                {
                    while (next != late.end() && *next < entry)
                        list.AppendSorted(std::move(*next++));
                    list.AppendSorted(std::move(entry));
                }
            }
            CEntryBlocks().swap(part);
        }
        while (next != late.end())
            list.AppendSorted(std::move(*next++));
        std::vector<CCmnRegIndexEntry>().swap(late);
    }
    // Waits for the merge (whose result may go unused).
    void Wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    // Each entry of the block takes its record's number; an entry without one (its
    // line was left out) goes. The entries kept stay in their order, which is the
    // list's while the numbers rise with the places.
    static void Number(CCmnRegIndex::Block& block, const std::vector<int>& recNos)
    {
        size_t kept = 0;
        for (size_t i = 0; i < block.size(); ++i)
        {
            CCmnRegIndexEntry& entry = block[i];
            entry.nRecNo = recNos[size_t(entry.nRecNo)];
            if (entry.nRecNo == 0)
                continue;
            if (kept != i)
                block[kept] = std::move(entry);
            ++kept;
        }
        block.resize(kept);
    }

    std::thread m_thread;
    std::vector<CEntryBlocks> m_parts;
};

// The steps after reading: IDs, records, parents, names, links and the list of all
// animals.
template <typename Ids>
class TBioImportBuilder
{
public:
    using Id = typename Ids::Id;
    using Line = TBioImportLine<Id>;
    using Entry = TBioImportIdEntry<Id>;
    using Chunk = TBioImportChunk<Id>;

    TBioImportBuilder(const Ids& ids, const CReadContext& context, CBioReg& reg, CBioImportProgress* progress,
                      QStringList& messages)
        : m_ids(ids)
        , m_context(context)
        , m_reg(reg)
        , m_progress(progress)
        , m_messages(messages)
    {
    }

    // The converted lines in file order.
    std::vector<std::unique_ptr<Chunk>> chunks;

    // False when the user cancelled.
    bool Build();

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
    // The seen set of a fresh pass.
    auto NewSeenSet() const
    {
        if constexpr (std::is_same<Id, qint64>::value)
            return CIntegerSeenSet(m_smallest, m_largest, m_lineCount);
        else
            return CTextSeenSet(m_lineCount);
    }
    bool MakeTable();
    bool MakeTableDirect();
    void ResolvePositions();
    void AddRecords();
    void NameAnimals();
    void ReportAddedParents();
    void FindLoops();
    void SetLinks();

    struct Link
    {
        const Line* line;
        int side;
        // The animal and its parent by their place in the table, from 1.
        int child;
        int parent;
        enum { Kept, OwnId, Loop } outcome;
    };

    const Ids& m_ids;
    const CReadContext& m_context;
    CBioReg& m_reg;
    CBioImportProgress* m_progress;
    QStringList& m_messages;
    QVector<Entry> m_table;
    int m_lineCount = 0;
    // The data lines read, and the record number of each by its place (0 for a line
    // left out).
    int m_placeCount = 0;
    std::vector<int> m_recNos;
    bool m_fHasKey = false;
    qint64 m_smallest = 0;
    qint64 m_largest = 0;
    // The list entries of the animals named after reading.
    std::vector<CCmnRegIndexEntry> m_lateEntries;
    // Whether the records' numbers rise with their lines (as in a register emptied
    // for the import).
    bool m_fNumbersInLineOrder = true;
    // The links that are left out, in line order (sire before dam); every link of
    // the lines kept when the links hold a loop.
    std::vector<Link> m_links;
    bool m_fEveryLinkListed = false;
    // The parents the file names but does not list, by their place in the table, in
    // order of first mention.
    std::vector<int> m_unlisted;
    // The messages of the links left out, made beside the naming of the animals and
    // given after the messages of the animals added.
    QStringList m_linkMessages;
};

template <typename Ids>
bool TBioImportBuilder<Ids>::Build()
{
    // The messages of reading, then those of lines without an ID, each in line order.
    for (const auto& chunk : chunks)
        m_messages.append(chunk->messages);
    for (const auto& chunk : chunks)
        m_messages.append(chunk->noIdMessages);
    for (const auto& chunk : chunks)
    {
        m_lineCount += int(chunk->lines.size());
        m_placeCount += chunk->readCount;
        if (!chunk->fHasKey)
            continue;
        m_smallest = m_fHasKey ? qMin(m_smallest, chunk->smallest) : chunk->smallest;
        m_largest = m_fHasKey ? qMax(m_largest, chunk->largest) : chunk->largest;
        m_fHasKey = true;
    }

    // Integer IDs in a narrow span (the usual numbering) are counted out in a direct
    // table; any others are found through sets and sorted.
    bool fDirect = false;
    if constexpr (std::is_same<Id, qint64>::value)
        fDirect = m_fHasKey && quint64(m_largest) - quint64(m_smallest) <= 8 * quint64(m_lineCount) + 1024;

    // The lists by sex and the drop-down lists are made when first asked for, as
    // after a file is read. The list of all animals is merged on other cores from the
    // entries made while reading, while the records and links are made here, unless
    // a list by sex is on show: then every list is refilled from the records.
    m_reg.DeferListsUntilAsked();
    const QList<CCmnRegIndex*> lists = m_reg.AllIndexes();
    CCmnRegIndex* all = m_reg.Index(0);
    const bool fMerge = lists.size() == 1 && lists.first() == all;
    CAllAnimalsList allAnimals;
    std::vector<std::vector<CCmnRegIndexEntry>*> runs;
    for (const auto& chunk : chunks)
        runs.push_back(&chunk->entries);
    if (fMerge)
        allAnimals.StartMerging(runs, m_lineCount >= kChunkLines && CmnParallelThreads() > 1);
    else
        for (std::vector<CCmnRegIndexEntry>* run : runs)
            std::vector<CCmnRegIndexEntry>().swap(*run);

    if (!(fDirect ? MakeTableDirect() : MakeTable()))
        return false;

    // From here on the import runs to its end. The loops are found on another core
    // while the records are made here, and the links are set there while the animals
    // are named here: each pair reads or changes different things. A small file is
    // done on this thread alone.
    const bool fLarge = m_lineCount >= kChunkLines && CmnParallelThreads() > 1;
    std::thread linking;
    RunBeside(linking, fLarge, [this] { FindLoops(); });
    AddRecords();
    if (linking.joinable())
        linking.join();
    RunBeside(linking, fLarge, [this] { SetLinks(); });
    NameAnimals();
    ReportAddedParents();
    if (fMerge)
    {
        all->BeginRebuild();
        allAnimals.FillList(*all, m_recNos, m_fNumbersInLineOrder, m_lateEntries);
    }
    if (linking.joinable())
        linking.join();
    m_messages.append(m_linkMessages);
    // The records' links were set in place: the children's look-up is made anew when
    // first asked for.
    m_reg.MarkChildrenIndexStale();
    if (fMerge)
        all->EndRebuild();
    else
        m_reg.RebuildIndexes();
    return true;
}

template <typename Ids>
bool TBioImportBuilder<Ids>::MakeTable()
{
    // Duplicates: the first line with an ID wins.
    Phase(QStringLiteral("Detecting duplicate IDs..."), m_lineCount);
    {
        auto seen = NewSeenSet();
        int i = 0;
        for (const auto& chunk : chunks)
        {
            for (Line& line : chunk->lines)
            {
                if (!seen.Insert(line.ID))
                {
                    m_messages.append(Message(QStringLiteral("Line %1, %2 with duplicate ID (%3), ignored"),
                                              line.LineNumber, {m_context.animalWord, Ids::Text(line.ID)}));
                    line.fKept = false;
                    line.Record.reset();
                }
                if (++i % kIdProgressEvery == 0 && !Tick(i))
                    return false;
            }
        }
        if (!Tick(m_lineCount))
            return false;
    }

    // The table of every ID a kept line mentions, counted first so that it is
    // allocated once.
    Phase(QStringLiteral("Building ID list..."), -1);
    {
        int count = 0;
        auto seen = NewSeenSet();
        for (const auto& chunk : chunks)
        {
            for (const Line& line : chunk->lines)
            {
                if (!line.fKept)
                    continue;
                for (const Id* key : {&line.ID, &line.SireID, &line.DamID})
                {
                    if (!m_ids.Missing(*key) && seen.Insert(*key))
                        ++count;
                }
            }
        }
        m_table.reserve(count);
    }
    if (m_progress)
        m_progress->SetPhaseMaximum(m_lineCount);
    {
        auto seen = NewSeenSet();
        int i = 0;
        for (const auto& chunk : chunks)
        {
            for (const Line& line : chunk->lines)
            {
                if (line.fKept)
                {
                    for (const Id* key : {&line.ID, &line.SireID, &line.DamID})
                    {
                        if (!m_ids.Missing(*key) && seen.Insert(*key))
                        {
                            Entry entry;
                            entry.ID = *key;
                            m_table.append(entry);
                        }
                    }
                }
                if (++i % kIdProgressEvery == 0 && !Tick(i))
                    return false;
            }
        }
        if (!Tick(m_lineCount))
            return false;
    }

    Phase(QStringLiteral("Sorting IDs..."), -1);
    std::sort(m_table.begin(), m_table.end(), [](const Entry& a, const Entry& b) { return a.ID < b.ID; });
    ResolvePositions();
    return true;
}

// The same for integer IDs in a narrow span: one slot per number of the span says
// whether a line lists it, a line names it as a parent, or neither, and the table
// is made by walking the marks in ascending order.
template <typename Ids>
bool TBioImportBuilder<Ids>::MakeTableDirect()
{
    if constexpr (std::is_same<Id, qint64>::value)
    {
        constexpr int Unseen = -1;
        constexpr int Parent = -2;
        constexpr int Own = -3;
        std::vector<int> marks(size_t(quint64(m_largest) - quint64(m_smallest)) + 1, Unseen);
        const auto slot = [&](qint64 key) -> int& { return marks[size_t(quint64(key) - quint64(m_smallest))]; };

        Phase(QStringLiteral("Detecting duplicate IDs..."), m_lineCount);
        int i = 0;
        for (const auto& chunk : chunks)
        {
            for (Line& line : chunk->lines)
            {
                int& own = slot(line.ID);
                if (own == Own)
                {
                    m_messages.append(Message(QStringLiteral("Line %1, %2 with duplicate ID (%3), ignored"),
                                              line.LineNumber, {m_context.animalWord, Ids::Text(line.ID)}));
                    line.fKept = false;
                    line.Record.reset();
                }
                own = Own;
                if (++i % kIdProgressEvery == 0 && !Tick(i))
                    return false;
            }
        }
        if (!Tick(m_lineCount))
            return false;

        Phase(QStringLiteral("Building ID list..."), -1);
        if (m_progress)
            m_progress->SetPhaseMaximum(m_lineCount);
        int count = 0;
        i = 0;
        for (const auto& chunk : chunks)
        {
            for (const Line& line : chunk->lines)
            {
                if (line.fKept)
                {
                    for (const qint64 key : {line.SireID, line.DamID})
                    {
                        if (!m_ids.Missing(key) && slot(key) == Unseen)
                            slot(key) = Parent;
                    }
                }
                if (++i % kIdProgressEvery == 0 && !Tick(i))
                    return false;
            }
        }
        if (!Tick(m_lineCount))
            return false;
        for (const int s : marks)
            count += s != Unseen ? 1 : 0;

        Phase(QStringLiteral("Sorting IDs..."), -1);
        m_table.reserve(count);
        for (size_t v = 0; v < marks.size(); ++v)
        {
            if (marks[v] == Unseen)
                continue;
            Entry entry;
            entry.ID = qint64(quint64(m_smallest) + v);
            entry.fListed = marks[v] == Own;
            marks[v] = m_table.size();
            m_table.append(entry);
        }
        for (const auto& chunk : chunks)
        {
            for (Line& line : chunk->lines)
            {
                if (!line.fKept)
                    continue;
                line.Self = slot(line.ID);
                line.Sire = m_ids.Missing(line.SireID) ? -1 : slot(line.SireID);
                line.Dam = m_ids.Missing(line.DamID) ? -1 : slot(line.DamID);
            }
        }
    }
    return true;
}

// Each line's IDs become positions in the table once, so that the steps after need
// no search. Integer IDs in a narrow span are looked up directly.
template <typename Ids>
void TBioImportBuilder<Ids>::ResolvePositions()
{
    std::vector<int> direct;
    if constexpr (std::is_same<Id, qint64>::value)
    {
        // A span a few times the number of IDs: the table of positions stays small
        // beside the records.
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
    for (const auto& chunk : chunks)
    {
        for (Line& line : chunk->lines)
        {
            if (!line.fKept)
                continue;
            line.Self = position(line.ID);
            line.Sire = position(line.SireID);
            line.Dam = position(line.DamID);
            m_table[line.Self].fListed = true;
        }
    }
}

template <typename Ids>
void TBioImportBuilder<Ids>::AddRecords()
{
    // The file's animals first, in file order; then the parents the file names but
    // does not list, in order of first mention, with the sex of that mention. An ID
    // given as a sire and as a dam is reported. One pass over the lines does both.
    m_recNos.assign(size_t(m_placeCount), 0);
    // Every animal of the table becomes a record.
    m_reg.ReserveRecords(m_table.size());
    std::vector<int>& unlisted = m_unlisted;
    int previous = 0;
    Entry* const table = m_table.data();
    for (const auto& chunk : chunks)
    {
        const size_t count = chunk->lines.size();
        for (size_t i = 0; i < count; ++i)
        {
            // The table is read and written in the file's order of IDs: the entries a
            // few lines ahead are fetched while this one is done.
            if (i + 8 < count)
            {
                const Line& ahead = chunk->lines[i + 8];
                for (const int position : {ahead.Self, ahead.Sire, ahead.Dam})
                {
                    if (position >= 0)
                        PrefetchForWriting(table + position);
                }
            }
            Line& line = chunk->lines[i];
            if (!line.fKept)
                continue;
            Entry& entry = table[line.Self];
            // Handed over, not shared: the record's memory, made on another core, is not
            // touched here.
            line.RecNo = m_reg.AddRecord(std::move(line.Record), false);
            m_fNumbersInLineOrder = m_fNumbersInLineOrder && line.RecNo > previous;
            previous = line.RecNo;
            m_recNos[size_t(line.Raw)] = line.RecNo;
            entry.RecordNumber = line.RecNo;
            entry.OwnLine = line.LineNumber;
            entry.fNamed = line.fNamed;

            for (int side = 1; side <= 2; ++side)
            {
                const int position = line.Parent(side);
                if (position < 0)
                    continue;
                Entry& parent = table[position];
                if (parent.ParentSide == 0)
                {
                    parent.ParentSide = qint8(side);
                    parent.ParentLine = line.LineNumber;
                    if (!parent.fListed)
                        unlisted.push_back(position);
                }
                else if (parent.ParentSide != side && !parent.fSidesReported)
                {
                    parent.fSidesReported = true;
                    const Id& key = side == 1 ? line.SireID : line.DamID;
                    m_messages.append(Message(QStringLiteral("Line %1, %2 ID (%3) is also a %4 ID on line %5"),
                                              line.LineNumber,
                                              {m_context.ParentWord(side), Ids::Text(key),
                                               m_context.ParentWord(parent.ParentSide),
                                               QString::number(parent.ParentLine)}));
                }
            }
        }
    }
    for (const int position : unlisted)
    {
        Entry& entry = m_table[position];
        auto parent = QSharedPointer<CBioRegRecord>::create(&m_reg);
        parent->SetSex(entry.ParentSide);
        entry.RecordNumber = m_reg.AddRecord(std::move(parent), false);
    }
}

// The animals without a name of their own line: the name a line gives them as a
// sire or dam, else "Unknown-N" in ID order; without a name column, every animal is
// named by its ID.
template <typename Ids>
void TBioImportBuilder<Ids>::NameAnimals()
{
    if (!m_context.hasNameColumn)
    {
        for (Entry& entry : m_table)
            entry.Name = Ids::Text(entry.ID);
    }
    else
    {
        for (int side = 1; side <= 2 && m_context.hasParentNameColumns; ++side)
        {
            for (const auto& chunk : chunks)
            {
                for (const Line& line : chunk->lines)
                {
                    if (!line.fKept)
                        continue;
                    const int position = line.Parent(side);
                    const QString& name = side == 1 ? line.SireName : line.DamName;
                    if (position < 0 || name.isEmpty())
                        continue;
                    Entry& entry = m_table[position];
                    if (!entry.fNamed && entry.Name.isEmpty())
                        entry.Name = name;
                }
            }
        }
        int unknown = 0;
        for (Entry& entry : m_table)
        {
            if (!entry.fNamed && entry.Name.isEmpty())
                entry.Name = QStringLiteral("Unknown-%1").arg(++unknown);
        }
    }
    const CCmnRegIndex& all = *m_reg.Index(0);
    for (const Entry& entry : qAsConst(m_table))
    {
        if (entry.fNamed)
            continue;
        if (CBioRegRecord* record = m_reg.Animal(entry.RecordNumber))
        {
            record->SetName(entry.Name);
            m_lateEntries.push_back(all.EntryOf(entry.Name, entry.RecordNumber));
        }
    }
}

// Every animal added for a sire or dam ID that no line has is named to the user, by
// the first line that gives the ID (as which parent) and the name it got: a file
// whose parents are given by name in the ID columns (as an export writes them) would
// otherwise come in with parents that are new animals, and nothing said.
//
// Such a file may name hundreds of thousands of parents: the messages are put
// together from parts made once, each in a single allocation, on several cores
// (most of their cost is the fresh memory they take), and then given in order.
template <typename Ids>
void TBioImportBuilder<Ids>::ReportAddedParents()
{
    // "Line %1, %2 ID (%3): no line has this ID, so a new %4 \"%5\" was added for it"
    const QString sideParts[2] = {QStringLiteral(", ") + m_context.sireWord + QStringLiteral(" ID ("),
                                  QStringLiteral(", ") + m_context.damWord + QStringLiteral(" ID (")};
    const QString middle =
        QStringLiteral("): no line has this ID, so a new ") + m_context.animalWord + QStringLiteral(" \"");
    const QVector<Entry>& table = m_table;
    const std::vector<int>& unlisted = m_unlisted;
    std::vector<QString> added(unlisted.size());
    CmnParallelFor(int(added.size()), kAddedMessagesPart, [&](int first, int end) {
        for (int i = first; i < end; ++i)
        {
            const Entry& entry = table[unlisted[size_t(i)]];
            added[size_t(i)] = QLatin1String("Line ") % QString::number(entry.ParentLine) %
                               sideParts[entry.ParentSide == 1 ? 0 : 1] % Ids::Text(entry.ID) % middle % entry.Name %
                               QLatin1String("\" was added for it");
        }
    });
    m_messages.reserve(m_messages.size() + int(added.size()));
    for (QString& message : added)
        m_messages.append(std::move(message));
}

// Whether the links (two parent numbers per record number, 0 for none) hold a
// loop: a walk up from every animal not yet seen, which meets an animal on its own
// path only on a loop.
bool HasLoop(const std::vector<std::array<int, 2>>& out)
{
    // 0 not seen, 1 on the path being walked, 2 done.
    std::vector<char> state(out.size(), 0);
    std::vector<std::pair<int, int>> path; // animal, next of its two links
    for (size_t start = 1; start < out.size(); ++start)
    {
        if (state[start])
            continue;
        state[start] = 1;
        path.push_back({int(start), 0});
        while (!path.empty())
        {
            const int v = path.back().first;
            const int next = path.back().second;
            if (next == 2)
            {
                state[size_t(v)] = 2;
                path.pop_back();
                continue;
            }
            ++path.back().second;
            const int w = out[size_t(v)][size_t(next)];
            if (w == 0 || state[size_t(w)] == 2)
                continue;
            if (state[size_t(w)] == 1)
                return true;
            state[size_t(w)] = 1;
            path.push_back({w, 0});
        }
    }
    return false;
}

// Links, in line order. A link that would make an animal its own ancestor is left
// out and reported, as the register's own check does when the user sets a parent.
// Checking each link against the register would walk the descendants anew for every
// link; instead the loops are found on the graph of all links at once: a link can
// only close a loop when its animal and its parent lie in one strongly connected part
// of that graph, so only such links are checked one by one, in line order, against
// the links kept before them. A file without loops is linked in linear time, and
// most files have none: one walk over the graph tells, before the finer search runs.
//
// The loops are found beside the making of the records (only the lines are read),
// and the links set beside the naming of the animals (only the records' links are
// changed, and only the links' messages given).
template <typename Ids>
void TBioImportBuilder<Ids>::FindLoops()
{
    // The animals are the graph's nodes by their place in the table, from 1 (0 is no
    // parent), so that the loops can be found before the records are numbered. Every
    // animal has at most two links of its own (one line each), so the graph is held
    // as two parent numbers per animal. Without a loop only the links to an animal's
    // own ID are listed.
    std::vector<Link>& links = m_links;
    const size_t nodes = size_t(m_table.size()) + 1;
    std::vector<std::array<int, 2>> out(nodes, {0, 0});
    // Every link of a kept line, in line order: the line, its side, the parent's place.
    const auto forEachLink = [this](const auto& visit) {
        for (const auto& chunk : chunks)
        {
            for (const Line& line : chunk->lines)
            {
                if (!line.fKept)
                    continue;
                for (int side = 1; side <= 2; ++side)
                {
                    const int position = line.Parent(side);
                    if (position >= 0)
                        visit(line, side, position);
                }
            }
        }
    };
    forEachLink([&links, &out](const Line& line, int side, int position) {
        if (line.Self == position)
            links.push_back({&line, side, line.Self + 1, position + 1, Link::OwnId});
        else
            out[size_t(line.Self) + 1][size_t(side - 1)] = position + 1;
    });

    // Strongly connected parts (Tarjan's method without recursion: a pedigree can be
    // as deep as the file is long), when there is a loop at all; then every link is
    // listed.
    std::vector<int> part;
    if (HasLoop(out))
    {
        m_fEveryLinkListed = true;
        links.clear();
        links.reserve(size_t(m_lineCount) * 2);
        forEachLink([&links](const Line& line, int side, int position) {
            links.push_back({&line, side, line.Self + 1, position + 1,
                             line.Self == position ? Link::OwnId : Link::Kept});
        });
        part.assign(nodes, -1);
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
    std::vector<std::array<int, 2>> kept(part.empty() ? 0 : nodes, {0, 0});
    std::vector<int> seenStamp(part.empty() ? 0 : nodes, 0);
    std::vector<int> walk;
    int stamp = 0;
    for (Link& link : links)
    {
        if (part.empty())
            break;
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

}

// The records are not shown to anyone yet: the links kept go straight into them, on
// several cores (each record takes only its own two links), and the children's
// look-up is made anew when first asked for. Then the messages of those left out.
template <typename Ids>
void TBioImportBuilder<Ids>::SetLinks()
{
    const QVector<Entry>& table = m_table;
    const std::vector<Link>& links = m_links;
    if (m_fEveryLinkListed)
    {
        CmnParallelFor(int(links.size()), 32768, [this, &links, &table](int first, int end) {
            for (int i = first; i < end; ++i)
            {
                const Link& link = links[size_t(i)];
                if (link.outcome != Link::Kept)
                    continue;
                if (CBioRegRecord* record = m_reg.Animal(link.line->RecNo))
                    record->SetParent(link.side, table[link.parent - 1].RecordNumber);
            }
        });
    }
    else
    {
        // No loop: every link is kept but those to an animal's own ID.
        CmnParallelFor(int(chunks.size()), 8, [this, &table](int first, int end) {
            for (int c = first; c < end; ++c)
            {
                for (const Line& line : chunks[size_t(c)]->lines)
                {
                    if (!line.fKept)
                        continue;
                    CBioRegRecord* record = m_reg.Animal(line.RecNo);
                    for (int side = 1; side <= 2 && record; ++side)
                    {
                        const int position = line.Parent(side);
                        if (position >= 0 && position != line.Self)
                            record->SetParent(side, table[position].RecordNumber);
                    }
                }
            }
        });
    }
    for (const Link& link : links)
    {
        if (link.outcome == Link::Kept)
            continue;
        const Line& line = *link.line;
        const Id& key = link.side == 1 ? line.SireID : line.DamID;
        if (link.outcome == Link::OwnId)
        {
            m_linkMessages.append(Message(QStringLiteral("Line %1, %2 ID (%3) is the %4's own ID, ignored"),
                                          line.LineNumber,
                                          {m_context.ParentWord(link.side), Ids::Text(key), m_context.animalWord}));
        }
        else
        {
            m_linkMessages.append(
                Message(QStringLiteral("Line %1, %2 ID (%3) would make the %4 its own ancestor (see line %5), ignored"),
                        line.LineNumber,
                        {m_context.ParentWord(link.side), Ids::Text(key), m_context.animalWord,
                         QString::number(table[line.Parent(link.side)].OwnLine)}));
        }
    }
}

template <typename Ids>
QString ReadAndBuild(const Ids& ids, const CReadContext& context, CBioReg& reg, CBioImportProgress* progress,
                     QStringList& messages, const CCmnCSVFormat& format, CCmnTextReader& textReader,
                     QIODevice* device)
{
    using Chunk = TBioImportChunk<typename Ids::Id>;
    TBioImportBuilder<Ids> builder(ids, context, reg, progress, messages);
    if (progress)
    {
        progress->NextPhase(QStringLiteral("Scanning file..."));
        progress->SetPhaseMaximum(device->size());
    }
    bool fHeader = format.fHeaderLine;
    CCmnCSVRecordReader records(format, &textReader);
    CRawLinesPool pool;
    TChunkConverter<Chunk> converter(
        [&ids, &context, &reg, &pool](Chunk& chunk) { ConvertChunk(ids, context, reg, pool, chunk); });
    auto chunk = std::make_unique<Chunk>();
    chunk->raw = pool.Take();
    int read = 0;
    int handedOn = 0;
    // The reading thread only finds where each record ends and keeps its lines; the
    // records are split where they are converted, on the other cores.
    int firstSpan = 0;
    const std::function<void(QStringView)> keepLine = [&chunk](QStringView line) { chunk->raw->AddSpan(line); };
    CCmnCSVRecordSplitter blankCheck(format);
    while (true)
    {
        firstSpan = int(chunk->raw->spans.size());
        if (!records.NextRecordLines(keepLine))
            break;
        CRawLines& raw = *chunk->raw;
        raw.AddRecord(records.LineNumber(), firstSpan, records.UndecodableLine());
        bool fSkip = false;
        if (records.RecordFieldCount() <= 1)
        {
            // Only a record of one field can be blank.
            raw.Split(raw.lines.back(), blankCheck);
            fSkip = blankCheck.FieldCount() == 0 || (blankCheck.FieldCount() == 1 && blankCheck.Field(0).isEmpty());
        }
        if (!fSkip && fHeader)
        {
            fHeader = false;
            fSkip = true;
            if (records.UndecodableLine())
                messages.append(UndecodableMessage(context, records.UndecodableLine()));
        }
        if (fSkip)
        {
            raw.lines.pop_back();
            raw.DropSpans(firstSpan);
            continue;
        }
        if (int(raw.lines.size()) >= kChunkLines || raw.text.size() >= kChunkCharacters ||
            raw.spans.size() >= kChunkFileLines)
        {
            handedOn += int(raw.lines.size());
            converter.Submit(std::move(chunk));
            chunk = std::make_unique<Chunk>();
            chunk->firstLine = handedOn;
            chunk->raw = pool.Take();
        }
        if (++read % kReadProgressEvery == 0 && progress && !progress->SetPhaseValue(device->pos()))
            return QStringLiteral("Cancelled");
    }
    if (!records.Error().isEmpty())
        return records.Error();
    builder.chunks = converter.Finish(std::move(chunk));

    if (!builder.Build())
        return QStringLiteral("Cancelled");
    return QString();
}
}

QString BioImportDelimitedText(CBioReg& reg, CBioImportProgress* progress, QStringList& messages,
                               const CCmnRegFieldContexts& userFieldContexts, const CCmnTextEncoding& encoding,
                               const CCmnCSVFormat& format, const CBioImportColsSpec& layout, QIODevice* device,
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
    context.format = &format;
    context.maleWords = layout.MaleWordList();
    context.femaleWords = layout.FemaleWordList();
    context.animalWord = AnimalWord();
    context.sireWord = ParentWord(1);
    context.damWord = ParentWord(2);
    context.allIndex = reg.Index(0);
    context.charsetName = CmnResolveEncodingName(encoding.charset);
    bool fSelfSeen = false;
    for (const CBioImportColsSpec::CColumn& column : layout.Columns)
    {
        if (column.Role == BioImportColRole_SelfID && !fSelfSeen)
        {
            context.selfIdType = column.Type;
            fSelfSeen = true;
        }
        context.hasNameColumn = context.hasNameColumn || column.Role == BioImportColRole_Name;
        context.hasParentNameColumns = context.hasParentNameColumns || column.Role == BioImportColRole_SireName ||
                                       column.Role == BioImportColRole_DamName;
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
    return QString();
}
