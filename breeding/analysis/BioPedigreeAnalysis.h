#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include "breeding/analysis/BioAncestorHighlight.h"

class CBioPedigreeAnalysisIdIndex;
class CCmnSimpleMemoryAllocator;

// The sire and dam ids of one animal; 0 for an unknown parent.
struct CBioPedigreeAnalysisParents
{
    qint32 m_nSire = 0;
    qint32 m_nDam = 0;
};

// One row of a pedigree handed to the inbreeding computation: the row positions of
// the animal's sire and dam, 0 for an unknown parent (while rows are being built the
// same fields hold ids, and -1 marks a parent the id index does not hold).
struct CBioPedigreeAnalysisRow
{
    qint32 m_nSire = 0;
    qint32 m_nDam = 0;
};

// An animal id with its place in the caller's list, so that results computed in id
// order can be handed back in the caller's order.
struct CBioPedigreeAnalysisIdPair
{
    qint32 m_nId = 0;
    qint32 m_nPosition = 0;
};

// Where an animal of a trial mating stands in the pedigree of the virtual offspring
// (generation 0), at its nearest occurrence.
struct CBioPedigreeAnalysisAncInfo
{
    qint32 m_nId = 0;
    qint32 m_nGeneration = 0;
    // The deepest generation among the ancestors walked above the animal, -1 when
    // none was walked.
    qint32 m_nDeepestGeneration = -1;
    // The smallest generation an unknown parent would have, among the animal's
    // parents and the ancestors walked above it; -1 when every parent met is known.
    qint32 m_nFirstGapGeneration = -1;
    // The ancestor occurrences above the animal, each path counted separately
    // (held at the largest 64-bit value when there are more); -1 when the
    // generation limit cut the animal's pedigree. The virtual offspring always gets
    // its count.
    qint64 m_nPathCount = 0;

    static bool ltID(const CBioPedigreeAnalysisAncInfo& a, const CBioPedigreeAnalysisAncInfo& b)
    {
        return a.m_nId < b.m_nId;
    }
};

// What a long computation reports to while it runs, for instance a progress dialog
// (see BioPedigreeAnalysisProgressDialog.h). Step is called every 100 rows with the
// number of rows done; it may run pending events and answers false when the user
// asked to stop.
class CBioPedigreeAnalysisProgress
{
public:
    virtual ~CBioPedigreeAnalysisProgress() = default;
    virtual bool Step(int done) = 0;
    // Asked while rows are numbered, every 100 rows; true stops the computation.
    virtual bool Cancelled() = 0;
};

// The pedigree analysis engine: coefficients of inbreeding (F), the trial mating of
// a sire and a dam, and the repeat and common ancestors of two animals, all over a
// table of parents by animal id. It reads no register records and stores nothing.
//
// Ids run from 1 to m_nMaxId; m_parents has an entry for every id from 0 (entry 0 is
// never read). The operations rely on every known parent having a smaller id than
// its offspring, which also rules out loops: SetPedigree renumbers any table that
// way and refuses one with a loop, and the walks refuse a table that breaks it
// instead of walking for ever. The id m_nMaxId + 1 stands for the virtual offspring
// of a trial mating.
//
// Long operations take two cancel flags (pointers to bools, null for a flag that
// stays false) that they read at fixed intervals; a true flag makes them fail.
class CBioPedigreeAnalysis
{
public:
    QVector<CBioPedigreeAnalysisParents> m_parents;
    qint32 m_nMaxId = 0;

    // ---- The parent table ----

    // Numbers the animals of a parent table in pedigree order, parents before their
    // offspring, keeping the given order wherever it already is one, and makes that
    // the engine's table. table[id] holds the parents of animal id for ids 1 to
    // table.size() - 1, with 0 for an unknown parent. newIds receives, for each
    // given id, its id in the engine (entry 0 is 0); oldIds the reverse. Fails,
    // leaving the engine as it was, with a message in error when an animal is its
    // own ancestor or names a parent outside the table.
    bool SetPedigree(const QVector<CBioPedigreeAnalysisParents>& table, QVector<int>* newIds, QVector<int>* oldIds,
                     QString* error);
    // True when every parent id lies from 0 to one below its animal's id and the
    // table covers ids up to m_nMaxId; the operations below refuse a table for which
    // this is false.
    bool IsParentsFirst() const;

    // ---- Rows ----

    // animals + sires x dams, -1 when that exceeds the 32-bit range.
    static int RowCount(int animals, int sires, int dams);
    static int RowCount(int animals) { return animals; }
    // animals + 1 rows from the arena, row 0 set to {0, 0}; null for no animals or
    // when the arena has no room. rowCount receives the number of animals.
    static CBioPedigreeAnalysisRow* AllocRows(int animals, int* rowCount, CCmnSimpleMemoryAllocator& arena);
    // Room for the animals followed by every mating of one of the sires with one of
    // the dams; null (rowCount untouched) when that is no row, exceeds 2 x cap or
    // the 32-bit range.
    static CBioPedigreeAnalysisRow* AllocRowsWithMatings(int animals, int sires, int dams, int* rowCount,
                                                         CCmnSimpleMemoryAllocator& arena, int cap);
    // Rows 1 to n for the animals ids[0..n-1], which the index must already hold,
    // then a row per mating, grouped by dam; afterwards every field is a row
    // position (animal ids[i] is row i + 1; a repeated id keeps its first row), 0
    // for an unknown parent and -1 for a parent outside the set. A parent outside
    // the set becomes unknown; with dropBoth, both parents do. rows needs room for
    // RowCount(n, sireCount, damCount) + 1 rows. False when cancelled, for n < 1 or
    // for an id outside the table.
    bool MakeRows(CBioPedigreeAnalysisRow* rows, const bool* cancel1, const bool* cancel2, const int* ids, int n,
                  bool dropBoth, CBioPedigreeAnalysisIdIndex& index, const int* sires, int sireCount,
                  const int* dams, int damCount) const;
    // As MakeRows for the animals in ascending id order; pairs (n + 1 entries)
    // receives, for each row k from 1, the animal's id and its place in ids. The
    // arena, when given, lends the working memory and gets it back.
    bool PrepareRows(CBioPedigreeAnalysisRow* rows, CBioPedigreeAnalysisIdPair* pairs, const bool* cancel1,
                     const bool* cancel2, const int* ids, int n, bool dropBoth, CBioPedigreeAnalysisIdIndex& index,
                     const int* sires, int sireCount, const int* dams, int damCount,
                     CCmnSimpleMemoryAllocator* arena) const;
    // Turns the ids of rows 1 to n into the index's positions (-1 for an id it does
    // not hold).
    static bool TranslateRows(CBioPedigreeAnalysisRow* rows, int n, const bool* cancel1, const bool* cancel2,
                              const CBioPedigreeAnalysisIdIndex& index);

    // ---- Inbreeding ----

    // F[k], the coefficient of inbreeding of row k, for k from 1 to n; F[0] = -1.
    // Rows hold row positions, every known parent at a smaller position than its
    // offspring: rows that break this are refused (false) before anything is
    // computed. The working memory (8 bytes a row and about 36 bytes a parent)
    // comes from the arena when one is given, else from the heap; false when it
    // cannot be had, when a cancel flag is set (read every 100 rows, so never for
    // fewer than 100) or when the progress reports a cancel.
    static bool ComputeInbreeding(const CBioPedigreeAnalysisRow* rows, int n, double* F, const bool* cancel1,
                                  const bool* cancel2, CBioPedigreeAnalysisProgress* progress,
                                  CCmnSimpleMemoryAllocator* arena);

    // ---- Repeat and common ancestors ----

    // Every distinct animal of the pedigrees of firstId and secondId (each counted as
    // generation 1) up to the given generation (0 acts as 1, negative has no limit),
    // in the order a depth-first walk meets them (an animal before its ancestors,
    // sire lines before dam lines, the first animal's side first), with the number of
    // paths by which it occurs in each generation on each side. A side whose id is 0
    // is skipped. occurrences and ids, when given, must be empty; indexStorage is
    // lent to the id index. False when cancelled, when the table is not parents
    // first or names an id beyond m_nMaxId.
    bool CollectAncestors(const bool* cancel1, const bool* cancel2, int generations, int firstId, int secondId,
                          QList<CBioPedigreeAnalysisOccurrences>* occurrences, QVector<int>* ids,
                          QVector<int>* indexStorage) const;
    // The colour of each ancestor that the mode highlights (repeat: more than one
    // occurrence; common: occurrences on both sides), handed out in walk order.
    QHash<int, QString> AncestorColours(EBioAncestorHighlight mode,
                                        const QList<CBioPedigreeAnalysisOccurrences>& occurrences,
                                        const QVector<int>& ids) const;

    // ---- Trial mating ----

    // Analyses the mating of sireId with damId: collects every distinct animal in
    // the pedigree of their virtual offspring up to the given generation (0 acts as
    // 1; negative has no limit), the sire and dam included, as records (when records
    // is not null) or as ids, with the virtual offspring last; then, when F is not
    // null, sorts them by id and computes every one's F, the last being the mating's,
    // and, when ancestralF is not null, Ballou's ancestral inbreeding. Arrays are
    // allocated with malloc, entry 0 unused, and belong to the caller (also after a
    // failure). Returns the number N of entries, the virtual offspring included; 0
    // when sireId or damId is 0 or they are equal, or when cancelled; -1 when memory
    // runs out, an id lies beyond m_nMaxId or the table is not parents first (a
    // table with a loop never is). restartOnReentry has no effect: a table in which
    // the walk could meet the sire or dam again is refused.
    int TrialMating(const bool* cancel1, const bool* cancel2, QVector<int>* indexStorage, int generations,
                    int sireId, int damId, bool restartOnReentry, CBioPedigreeAnalysisAncInfo** records, int** ids,
                    double** F, double** ancestralF) const;

private:
    // The parents of an id from 1 to m_nMaxId, {0, 0} for any other.
    CBioPedigreeAnalysisParents ParentsOf(int id) const
    {
        return id > 0 && id <= m_nMaxId && id < m_parents.size() ? m_parents.at(id) : CBioPedigreeAnalysisParents();
    }
    bool IsKnownAnimal(int id) const { return id > 0 && id <= m_nMaxId && id < m_parents.size(); }
};
