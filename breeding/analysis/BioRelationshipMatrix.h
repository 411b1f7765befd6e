#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>

#include "breeding/analysis/BioPedigreeAnalysis.h"
#include "breeding/analysis/BioSparseTriangularMatrix.h"
#include "breeding/analysis/BioTriangularMatrix.h"

// Relationship matrices of a pedigree by the tabular method, each entry worked out
// from two (for dominance four) entries before it:
// - additive (A): 1 + F(i) on the diagonal, twice the coefficient of kinship off it;
//   with a focus animal only the share that traces back to it;
// - gametic (G) over the 2n gametes (animal i owns gamete 2i - 1 from its first
//   parent and 2i from its second): the probability that two gametes carry genes
//   identical by descent;
// - dominance (D), derived from G.
//
// The pedigree is a parent table of count + 1 rows, row i holding the indices of
// animal i's first and second parent (0 unknown), every known parent before its
// offspring; a table that breaks this is refused. The result lands in one of six
// storages picked by the value type (0 double, 1 float, any other 32-bit fixed
// point) and the storage form (0 dense, any other sparse) and is read through its
// Get, indices from 1. A computation works in the caller's block (allocating nothing)
// or on the heap, where every storage may take at most HeapLimit() bytes, so that a
// large register gives a clear refusal (ErrorText) instead of exhausting memory.
// The two cancel flags are read at the pass of every hundredth animal.
class CBioRelationshipMatrix
{
public:
    enum
    {
        ValueDouble = 0,
        ValueFloat = 1,
        ValueFixed = 2
    };
    enum
    {
        StorageDense = 0,
        StorageSparse = 1
    };

    explicit CBioRelationshipMatrix(int valueType = ValueDouble, int storageForm = StorageDense)
        : m_nValueType(valueType)
        , m_nStorageForm(storageForm)
    {
    }

    // focus 0 for the whole matrix, else the index of the focus animal.
    bool ComputeAdditive(const CBioPedigreeAnalysisRow* parents, int count, int focus, const bool* cancel1,
                         const bool* cancel2, void* block, std::size_t blockSize, std::size_t* bytesUsed);
    bool ComputeGametic(const CBioPedigreeAnalysisRow* parents, int count, const bool* cancel1, const bool* cancel2,
                        void* block, std::size_t blockSize, std::size_t* bytesUsed);
    // Needs the gametic matrix as a temporary: in the front of the caller's block,
    // the result after it; bytesUsed counts both.
    bool ComputeDominance(const CBioPedigreeAnalysisRow* parents, int count, const bool* cancel1,
                          const bool* cancel2, void* block, std::size_t blockSize, std::size_t* bytesUsed);

    // Why the last computation failed; empty after a success.
    QString ErrorText() const { return m_strError; }

    std::size_t HeapLimit() const { return m_nHeapLimit; }
    void SetHeapLimit(std::size_t bytes) { m_nHeapLimit = bytes; }

    qint32 m_nValueType;
    qint32 m_nStorageForm;
    TBioTriangularMatrix<double> m_denseDouble;
    TBioTriangularMatrix<float> m_denseFloat;
    TBioTriangularMatrix<qint32> m_denseFixed;
    TBioSparseTriangularMatrix<double> m_sparseDouble;
    TBioSparseTriangularMatrix<float> m_sparseFloat;
    TBioSparseTriangularMatrix<qint32> m_sparseFixed;

private:
    template <typename Storage, typename T>
    bool Additive(Storage& matrix, const CBioPedigreeAnalysisRow* parents, int count, int focus, const bool* cancel1,
                  const bool* cancel2, void* block, std::size_t blockSize, std::size_t* bytesUsed);
    template <typename Storage, typename T>
    bool Gametic(Storage& matrix, const CBioPedigreeAnalysisRow* parents, int count, const bool* cancel1,
                 const bool* cancel2, void* block, std::size_t blockSize, std::size_t* bytesUsed);
    template <typename Storage, typename T>
    bool Dominance(Storage& matrix, const CBioPedigreeAnalysisRow* parents, int count, const bool* cancel1,
                   const bool* cancel2, void* block, std::size_t blockSize, std::size_t* bytesUsed);
    template <typename Storage>
    bool Lay(Storage& matrix, int dimension, void* block, std::size_t blockSize, std::size_t heapLimit);
    bool CheckParents(const CBioPedigreeAnalysisRow* parents, int count);

    std::size_t m_nHeapLimit = BioMatrixDefaultHeapLimit;
    QString m_strError;
};
