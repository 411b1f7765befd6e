#pragma once

#include <QVector>

#include <cstdarg>
#include <memory>

class CBioLegacyDataImport_StreamReader;

// A list of legacy field numbers (1 to 480) in the order they were added, duplicates
// kept. Once built it can carry a reverse index of 481 entries (number -> position, -1
// when absent; a later duplicate wins) that answers IndexOf in one step. The index shows
// the numbers as they were when it was built: the change operations leave it alone.
// The variadic operations take numbers up to a terminating 0.
class CBioLegacyDataImport_FieldNumList
{
public:
    enum : int
    {
        MaxFieldNo = 480
    };

    CBioLegacyDataImport_FieldNumList() = default;
    explicit CBioLegacyDataImport_FieldNumList(int first, ...);
    // The copy is not indexed.
    CBioLegacyDataImport_FieldNumList(const CBioLegacyDataImport_FieldNumList& other);
    CBioLegacyDataImport_FieldNumList& operator=(const CBioLegacyDataImport_FieldNumList& other);

    void Clear();
    void Append(int first, ...);
    void AppendV(int first, va_list args);
    void Set(int first, ...);
    void SetV(int first, va_list args);
    // Numbers outside 0 to 480 get no entry and are not found through the index.
    void BuildIndex();
    int IndexOf(int number) const
    {
        if (m_indexed)
            return m_reverseIndex && unsigned(number) <= unsigned(MaxFieldNo) ? m_reverseIndex[number] : -1;
        return m_numbers.indexOf(number);
    }
    bool IsIndexed() const { return m_indexed; }
    void AppendMissing(const CBioLegacyDataImport_FieldNumList& other);
    bool Remove(int number);
    int RemoveAll(const CBioLegacyDataImport_FieldNumList& other);
    // Version byte 1, a uint16 count, that many uint16 numbers (remapped by edition) and
    // a uint16 indexed flag. A failed read, or a number that lies outside 0 to 480 after
    // the remap, leaves the list empty and answers false.
    bool Load(CBioLegacyDataImport_StreamReader& reader);

    const QVector<int>& Numbers() const { return m_numbers; }
    int Count() const { return m_numbers.size(); }
    int At(int position) const { return m_numbers.at(position); }
    bool IsEmpty() const { return m_numbers.isEmpty(); }

private:
    bool m_indexed = false;
    std::unique_ptr<int[]> m_reverseIndex;
    QVector<int> m_numbers;
};

// The empty list handed out where a schema version has no fields of a type.
extern const CBioLegacyDataImport_FieldNumList BioLegacyEmptyFieldNumList;

// A set of field numbers 1 to 480: number n is bit (n - 1) % 32 of word (n - 1) / 32.
class CBioLegacyDataImport_FieldNumSet
{
public:
    CBioLegacyDataImport_FieldNumSet() = default;
    explicit CBioLegacyDataImport_FieldNumSet(int first, ...);

    // Answers how many of the numbers were new. Numbers outside 1 to 480 are ignored.
    int Insert(int first, ...);
    int InsertV(int first, va_list args);
    bool First(int& n) const;
    // The lowest member above n (n the one returned last, or 0 to start).
    bool Next(int& n) const;
    bool Contains(int n) const;

    quint32 Count() const { return m_count; }
    quint32 Word(int w) const { return m_bits[w]; }

private:
    quint32 m_count = 0;
    quint32 m_bits[15] = {};
};
