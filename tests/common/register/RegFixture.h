#pragma once

// Helpers of the record-store tests: byte fixtures written field by field in the
// documented stored order, and a small register subclass.

#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QMultiHash>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include "common/register/CmnReg.h"
#include "common/register/CmnRegIndex.h"
#include "common/text/CmnStream.h"

// Builds the bytes of a stored record one field at a time. Byte-array records use
// stream version 17; the data file's register body uses version 12.
class CFixture
{
public:
    explicit CFixture(int version = CmnByteArrayStreamVersion)
        : m_stream(&m_bytes, QIODevice::WriteOnly)
    {
        m_stream.setVersion(version);
    }
    CFixture& i8(int v) { m_stream << qint8(v); return *this; }
    CFixture& i16(int v) { m_stream << qint16(v); return *this; }
    CFixture& i32(qint32 v) { m_stream << v; return *this; }
    CFixture& i64(qint64 v) { m_stream << v; return *this; }
    CFixture& u64(quint64 v) { m_stream << v; return *this; }
    CFixture& dbl(double v) { m_stream << v; return *this; }
    CFixture& str(const QString& s) { m_stream << s; return *this; }
    CFixture& boolean(bool b) { m_stream << b; return *this; }
    CFixture& raw(const QByteArray& hex)
    {
        const QByteArray bytes = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
        m_stream.writeRawData(bytes.constData(), bytes.size());
        return *this;
    }
    CFixture& bytes(const QByteArray& b)
    {
        m_stream.writeRawData(b.constData(), b.size());
        return *this;
    }
    // An empty date (tag 3).
    CFixture& emptyDate() { return i8(3); }
    // Contexts record, version 1.
    CFixture& contexts(quint64 first, quint64 second) { return i8(40).i8(1).u64(first).u64(second); }
    // A default field configuration, version 2, of the given type and option word.
    CFixture& conf(int type = 0, qint32 options = 0x020C010C)
    {
        // Texts never set are null texts, stored as the length 0xFFFFFFFF.
        const QString none;
        i8(39).i8(2).i8(type).i32(options).str(none).i8(0).i16(15).str(none).str("Yes").str("No").str("Not Given");
        i32(0).str(none).i8(0).i32(0).i32(0).i32(0).str(none).dbl(0).dbl(0).dbl(0).str(none).i8(3);
        dbl(0).dbl(1.0).dbl(0).i8(2).emptyDate().str(none).i8(0).i16(30).i16(3);
        return *this;
    }
    // A field record (user 42, relation 57, detail 58) with a default configuration.
    CFixture& field(int tag, qint32 id, int type = 0, quint64 firstMask = 0)
    {
        return i8(tag).i8(0).i32(id).conf(type).contexts(firstMask, 0);
    }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

// A data stream over bytes in the data file's version.
class CDataFileStream : public QDataStream
{
public:
    explicit CDataFileStream(const QByteArray& bytes)
        : QDataStream(bytes)
    {
        setVersion(12);
    }
    explicit CDataFileStream(QByteArray* bytes)
        : QDataStream(bytes, QIODevice::WriteOnly)
    {
        setVersion(12);
    }
};

// A record with a name and one link to another record.
class CTestRegRecord : public CCmnRegRecord
{
public:
    explicit CTestRegRecord(CCmnReg* reg, const QString& name = QString(), int parent = 0)
        : CCmnRegRecord(reg)
        , name(name)
        , parent(parent)
    {
    }
    const QString& Name() const override { return name; }

    QString name;
    int parent = 0;
};

// A register with one index of all records, records linked to a parent, and its own
// stored block after the generic one (a name and the parent).
class CTestReg : public CCmnReg
{
public:
    CTestReg()
    {
        AddIdFieldConf();
    }

    CCmnRegRecord* NewRecord() override { return new CTestRegRecord(this); }

    QSharedPointer<CCmnRegRecord> Make(const QString& name, int parent = 0)
    {
        return QSharedPointer<CCmnRegRecord>(new CTestRegRecord(this, name, parent));
    }
    CTestRegRecord* Get(int recNo) const { return static_cast<CTestRegRecord*>(GetRecord(recNo)); }

    int Add(const QString& name, int parent = 0, bool update = true)
    {
        const int recNo = AddRecord(Make(name, parent), update);
        if (keepChildren && parent)
            children.insert(parent, recNo);
        return recNo;
    }

    bool RemoveReferencesTo(int recNo, int deletedRecNo) override
    {
        referenceCalls.append(qMakePair(recNo, deletedRecNo));
        CTestRegRecord* record = Get(recNo);
        if (!record || record->parent != deletedRecNo)
            return false;
        record->parent = 0;
        return true;
    }

    QVector<int> RecordsReferencing(int recNo) const override
    {
        if (!keepChildren)
            return CCmnReg::RecordsReferencing(recNo);
        QVector<int> result = children.values(recNo).toVector();
        std::sort(result.begin(), result.end());
        return result;
    }

    void WriteRecord(int recNo, QDataStream& stream) const override
    {
        CCmnReg::WriteRecord(recNo, stream);
        const CTestRegRecord* record = Get(recNo);
        stream << qint8(97) << qint8(0) << (record ? record->name : QString()) << qint32(record ? record->parent : 0);
    }

    bool ReadRecord(int recNo, QDataStream& stream) override
    {
        if (!CCmnReg::ReadRecord(recNo, stream))
            return false;
        qint8 tag = 0;
        qint8 version = 0;
        stream >> tag >> version;
        if (tag != 97 || version != 0)
            return false;
        CTestRegRecord* record = Get(recNo);
        qint32 parent = 0;
        stream >> record->name >> parent;
        record->parent = parent;
        return stream.status() == QDataStream::Ok;
    }

    bool IndexKeysDiffer(const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord) const override
    {
        return oldRecord->Name() != newRecord->Name();
    }
    QList<CCmnRegIndex*> AllIndexes() const override { return {const_cast<CCmnRegIndex*>(&all)}; }
    QList<CCmnRegIndex*> IndexesOfRecord(const CCmnRegRecord*) const override
    {
        return {const_cast<CCmnRegIndex*>(&all)};
    }
    CCmnRegIndex* IndexForFilter(int) const override { return const_cast<CCmnRegIndex*>(&all); }

    CCmnRegIndex all;
    QVector<QPair<int, int>> referenceCalls;
    bool keepChildren = false;
    QMultiHash<int, int> children;
};
