/*
 * Implements the field number list and the field number set. The list keeps its numbers in a
 * QVector. After BuildIndex it answers IndexOf from a table of MaxFieldNo + 1 positions; otherwise
 * it searches the vector. Load fills the list from the stream and builds the table when the stored
 * flag asks for it. The set keeps one bit per number in fifteen 32-bit words plus a member count,
 * and walks its members in rising order through First and Next.
 */
#include "BioLegacyDataImport_FieldNumList.h"

#include <cstring>

#include "BioLegacyDataImport_StreamReader.h"
#include "BioLegacyFileSuffixes.h"

const CBioLegacyDataImport_FieldNumList BioLegacyEmptyFieldNumList;

CBioLegacyDataImport_FieldNumList::CBioLegacyDataImport_FieldNumList(int first, ...)
{
    va_list args;
    va_start(args, first);
    AppendV(first, args);
    va_end(args);
}

// Copies only the numbers: m_indexed keeps its false default and no table is allocated.
CBioLegacyDataImport_FieldNumList::CBioLegacyDataImport_FieldNumList(const CBioLegacyDataImport_FieldNumList& other)
    : m_numbers(other.m_numbers)
{
}

CBioLegacyDataImport_FieldNumList& CBioLegacyDataImport_FieldNumList::operator=(
    const CBioLegacyDataImport_FieldNumList& other)
{
    if (&other != this)
    {
        // The index's storage stays for the next build; it is no longer used.
        m_indexed = false;
        m_numbers = other.m_numbers;
    }
    return *this;
}

void CBioLegacyDataImport_FieldNumList::Clear()
{
    // Clear also keeps the table's storage but drops the indexed state, so IndexOf goes back to
    // searching the vector.
    m_indexed = false;
    m_numbers.clear();
}

void CBioLegacyDataImport_FieldNumList::Append(int first, ...)
{
    va_list args;
    va_start(args, first);
    AppendV(first, args);
    va_end(args);
}

void CBioLegacyDataImport_FieldNumList::AppendV(int first, va_list args)
{
    // Reading stops at the first 0, so 0 itself can never be added this way, and callers must end
    // every argument list with 0.
    for (int number = first; number != 0; number = va_arg(args, int))
        m_numbers.append(number);
}

void CBioLegacyDataImport_FieldNumList::Set(int first, ...)
{
    va_list args;
    va_start(args, first);
    SetV(first, args);
    va_end(args);
}

void CBioLegacyDataImport_FieldNumList::SetV(int first, va_list args)
{
    m_numbers.resize(0);
    AppendV(first, args);
}

void CBioLegacyDataImport_FieldNumList::BuildIndex()
{
    m_indexed = true;
    // An empty list finds nothing; it needs no table for that, but a table left from an
    // earlier build is cleared so that it answers for the list as it is now.
    if (m_numbers.isEmpty() && !m_reverseIndex)
        return;
    // The table is allocated once and reused by later builds.
    if (!m_reverseIndex)
        m_reverseIndex.reset(new int[MaxFieldNo + 1]);
    int* index = m_reverseIndex.get();
    std::memset(index, 0xFF, sizeof(int) * (MaxFieldNo + 1)); // every entry -1
    const int* numbers = m_numbers.constData();
    // Later positions overwrite earlier ones. For the numbers 5, 9, 5 the table gives 5 -> 2 and 9
    // -> 1, and every other entry stays -1.
    for (int p = 0, count = m_numbers.size(); p < count; ++p)
        if (unsigned(numbers[p]) <= unsigned(MaxFieldNo))
            index[numbers[p]] = p;
}

void CBioLegacyDataImport_FieldNumList::AppendMissing(const CBioLegacyDataImport_FieldNumList& other)
{
    const QVector<int> numbers = other.m_numbers;
    // When the list is not indexed, a number repeated in other is added only once, because the
    // search for the second copy finds the first.
    for (int number : numbers)
        if (IndexOf(number) == -1)
            m_numbers.append(number);
}

bool CBioLegacyDataImport_FieldNumList::Remove(int number)
{
    const int position = IndexOf(number);
    // The upper bound check stops a position taken from a table built before earlier removals from
    // pointing past the end.
    if (position < 0 || position >= m_numbers.size())
        return false;
    m_numbers.remove(position);
    return true;
}

int CBioLegacyDataImport_FieldNumList::RemoveAll(const CBioLegacyDataImport_FieldNumList& other)
{
    // The numbers are copied first: when other is this list, removing entries from the vector
    // being iterated would skip numbers.
    const QVector<int> numbers = other.m_numbers;
    int removed = 0;
    // Each Remove takes out one occurrence only, so a number held twice must appear twice in other
    // to go.
    for (int number : numbers)
        if (Remove(number))
            ++removed;
    return removed;
}

bool CBioLegacyDataImport_FieldNumList::Load(CBioLegacyDataImport_StreamReader& reader)
{
    // The list is emptied first, so a failed Load never leaves numbers from an earlier load
    // behind.
    Clear();
    quint8 version;
    quint16 count;
    // The count is checked against the reader through CanHold before reserve sizes the vector from
    // it.
    if (!reader.ReadU8(version) || version != 1 || !reader.ReadU16(count) || !reader.CanHold(qint64(count) * 2))
        return false;
    m_numbers.reserve(count);
    for (int i = 0; i < count; ++i)
    {
        quint16 stored;
        if (!reader.ReadU16(stored))
        {
            Clear();
            return false;
        }
        const int number = BioLegacyRemapFieldNumber(stored);
        // A number without a place in the reverse index names no field of any schema.
        if (unsigned(number) > unsigned(MaxFieldNo))
        {
            Clear();
            return false;
        }
        m_numbers.append(number);
    }
    quint16 indexed;
    if (!reader.ReadU16(indexed))
    {
        Clear();
        return false;
    }
    // Only a nonzero flag builds the table; the numbers are read either way.
    if (indexed != 0)
        BuildIndex();
    return true;
}

CBioLegacyDataImport_FieldNumSet::CBioLegacyDataImport_FieldNumSet(int first, ...)
{
    va_list args;
    va_start(args, first);
    InsertV(first, args);
    va_end(args);
}

int CBioLegacyDataImport_FieldNumSet::Insert(int first, ...)
{
    va_list args;
    va_start(args, first);
    const int added = InsertV(first, args);
    va_end(args);
    return added;
}

int CBioLegacyDataImport_FieldNumSet::InsertV(int first, va_list args)
{
    int added = 0;
    for (int number = first; number != 0; number = va_arg(args, int))
    {
        // An out-of-range number is skipped without ending the argument list, unlike 0.
        if (number < 1 || number > CBioLegacyDataImport_FieldNumList::MaxFieldNo)
            continue;
        // For example, number 33 is bit 0 of word 1, and number 32 is bit 31 of word 0.
        quint32& word = m_bits[(number - 1) / 32];
        const quint32 bit = 1u << ((number - 1) % 32);
        // m_count grows only for numbers not yet present, so a number repeated in one call counts
        // once.
        if (!(word & bit))
        {
            word |= bit;
            ++m_count;
            ++added;
        }
    }
    return added;
}

bool CBioLegacyDataImport_FieldNumSet::Contains(int n) const
{
    return n >= 1 && n <= CBioLegacyDataImport_FieldNumList::MaxFieldNo && (m_bits[(n - 1) / 32] >> ((n - 1) % 32) & 1u);
}

bool CBioLegacyDataImport_FieldNumSet::First(int& n) const
{
    // An empty set answers false and leaves n untouched; only a nonempty set in which no member is
    // found writes 0.
    if (m_count == 0)
        return false;
    int member = 0;
    if (Next(member))
    {
        n = member;
        return true;
    }
    n = 0;
    return false;
}

bool CBioLegacyDataImport_FieldNumSet::Next(int& n) const
{
    if (n >= CBioLegacyDataImport_FieldNumList::MaxFieldNo)
        return false;
    // Starting above qMax(n, 0) lets a negative n begin at 1; each call scans bit by bit up to
    // 480.
    for (int candidate = qMax(n, 0) + 1; candidate <= CBioLegacyDataImport_FieldNumList::MaxFieldNo; ++candidate)
    {
        if (Contains(candidate))
        {
            n = candidate;
            return true;
        }
    }
    return false;
}
