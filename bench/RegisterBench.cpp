// The register at breeder scale: 100,000 animals. Adding them the way a file load or
// an import does (no index work, then one rebuild), adding them one at a time with
// the indexes kept current, and deleting 10,000 of them in a burst, with the links
// of the other records cleared from the register's own look-up of its links and,
// for comparison, by asking every record.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMultiHash>
#include <QTextStream>

#include <algorithm>
#include <cstring>

#include "common/register/CmnReg.h"
#include "common/register/CmnRegIndex.h"
#include "bench/BenchSupport.h"

namespace
{
class CBenchRecord : public CCmnRegRecord
{
public:
    CBenchRecord(CCmnReg* reg, const QString& name, int parent)
        : CCmnRegRecord(reg)
        , m_name(name)
        , parent(parent)
    {
    }
    const QString& Name() const override { return m_name; }

    QString m_name;
    int parent;
};

// Records with a name and a parent link; two indexes (all records, and those of
// one "sex"), as the animal register lists its animals.
class CBenchReg : public CCmnReg
{
public:
    explicit CBenchReg(bool linkLookUp)
        : m_linkLookUp(linkLookUp)
    {
    }

    CCmnRegRecord* NewRecord() override { return new CBenchRecord(this, QString(), 0); }

    int Add(const QString& name, int parent, bool update)
    {
        const int recNo = AddRecord(QSharedPointer<CCmnRegRecord>(new CBenchRecord(this, name, parent)), update);
        if (parent)
            m_children.insert(parent, recNo);
        return recNo;
    }

    bool RemoveReferencesTo(int recNo, int deletedRecNo) override
    {
        auto* record = static_cast<CBenchRecord*>(GetRecord(recNo));
        if (!record || record->parent != deletedRecNo)
            return false;
        record->parent = 0;
        return true;
    }

    QVector<int> RecordsReferencing(int recNo) const override
    {
        if (!m_linkLookUp)
            return CCmnReg::RecordsReferencing(recNo);
        QVector<int> result = m_children.values(recNo).toVector();
        std::sort(result.begin(), result.end());
        return result;
    }

    QList<CCmnRegIndex*> AllIndexes() const override
    {
        return {const_cast<CCmnRegIndex*>(&m_all), const_cast<CCmnRegIndex*>(&m_odd)};
    }
    QList<CCmnRegIndex*> IndexesOfRecord(const CCmnRegRecord* record) const override
    {
        QList<CCmnRegIndex*> indexes{const_cast<CCmnRegIndex*>(&m_all)};
        if (static_cast<const CBenchRecord*>(record)->m_name.size() % 2)
            indexes.append(const_cast<CCmnRegIndex*>(&m_odd));
        return indexes;
    }

    CCmnRegIndex m_all;
    CCmnRegIndex m_odd;

private:
    bool m_linkLookUp;
    QMultiHash<int, int> m_children;
};

QString Name(int i)
{
    static const char* const words[] = {"Ch. ", "Ébène ", "Lady ", "", "Sir ", "Willow "};
    return QString::fromUtf8(words[i % 6]) + QStringLiteral("Brook %1 of Elm").arg((i * 7919) % 1000003);
}

void Fill(CBenchReg& reg, int count, bool update)
{
    for (int i = 1; i <= count; ++i)
        reg.Add(Name(i), i > 2 ? (i * 31) % (i - 1) + 1 : 0, update);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int count = smoke ? 2000 : 100000;
    const int deletions = count / 10;
    QTextStream out(stdout);
    QElapsedTimer timer;

    {
        CBenchReg reg(true);
        timer.start();
        Fill(reg, count, false);
        const double addMs = BenchMs(timer);
        timer.restart();
        reg.RebuildIndexes();
        out << count << " records added without index work in " << addMs << " ms, indexes rebuilt in " << BenchMs(timer)
            << " ms (" << reg.m_all.Count() << " + " << reg.m_odd.Count() << " entries)\n";
    }

    CBenchReg reg(true);
    timer.start();
    Fill(reg, count, true);
    out << count << " records added one at a time with the indexes kept current in " << BenchMs(timer) << " ms\n";

    // Every tenth record, spread over the whole register.
    timer.restart();
    for (int i = 0; i < deletions; ++i)
        reg.DeleteRecord(i * 10 + 1, true);
    out << deletions << " of " << count << " records deleted (links from the register's look-up) in " << BenchMs(timer)
        << " ms; " << reg.RecordCount() << " left\n";

    CBenchReg asking(false);
    Fill(asking, count, true);
    const int asked = smoke ? deletions : 1000;
    timer.restart();
    for (int i = 0; i < asked; ++i)
        asking.DeleteRecord(i * 10 + 1, true);
    const double askMs = BenchMs(timer);
    out << asked << " of " << count << " records deleted asking every record about links in " << askMs
        << " ms (about " << askMs * deletions / asked << " ms for " << deletions << ")\n";
    return 0;
}
