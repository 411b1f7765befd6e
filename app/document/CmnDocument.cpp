#include "app/document/CmnDocument.h"

#include <QDataStream>
#include <QFileDevice>
#include <QIODevice>

#include <algorithm>

#include "app/document/CmnIOCompressor.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnDataReader.h"

CCmnDocument::CCmnDocument(qint32 header, qint32 trailer, qint32 flags)
    : m_nHeader(header)
    , m_nTrailer(trailer)
    , m_nFlags(flags)
{
}

CCmnDocument::~CCmnDocument()
{
    Reset();
}

void CCmnDocument::Reset()
{
    m_nUpdateDepth = 0;
    m_fOpen = false;
    OnClosed();
    m_fModified = false;
}

void CCmnDocument::MarkClosed()
{
    m_nUpdateDepth = 0;
    m_fOpen = false;
    OnClosed();
}

void CCmnDocument::MarkOpened()
{
    if (m_fOpen)
        return;
    m_fOpen = true;
    OnOpened();
}

void CCmnDocument::BeginUpdate()
{
    ++m_nUpdateDepth;
    if (m_nUpdateDepth == 1 && m_fOpen)
        OnBeginUpdate();
}

void CCmnDocument::EndUpdate()
{
    --m_nUpdateDepth;
    if (m_nUpdateDepth == 0 && m_fOpen)
        OnEndUpdate();
}

QString CCmnDocument::Load(CCmnProgressDialog* progress, QString* message, QStringList* log, const QString& path,
                           QIODevice* device, QHash<QString, QByteArray>* sections)
{
    m_strPath = path;
    QHash<QString, QByteArray> discarded;
    QHash<QString, QByteArray>& target = sections ? *sections : discarded;
    target.clear();
    if (!device)
        return ReportInvalidFormat();

    // The file is read from memory, in blocks the device inflates in one go; the
    // compressor inflates the next blocks on a thread of its own meanwhile.
    CCmnDataReader stream(device, DataFileStreamVersion, QDataStream::DoublePrecision);
    if (qobject_cast<CCmnIOCompressor*>(device))
        stream.ReadAheadInThread();

    qint32 header = 0;
    stream >> header;
    if (header != m_nHeader)
        return ReportInvalidFormat();

    const QString docResult = ReadDocSpecific(stream);
    if (!docResult.isEmpty())
        return CompressedStreamDamaged(device, stream) ? CorruptedText() : docResult;

    // A damaged own part does not keep the sections from being read; the failure is
    // put back afterwards so that the check below still sees it.
    const QDataStream::Status docStatus = stream.status();
    stream.resetStatus();
    ReadSections(stream, target);
    if (docStatus != QDataStream::Ok)
    {
        stream.resetStatus();
        stream.setStatus(docStatus);
    }

    qint32 trailer = 0;
    stream >> trailer;
    if (trailer != m_nTrailer || stream.status() != QDataStream::Ok || !CompressedStreamEnded(device, stream))
        return CorruptedText();

    return AfterLoad(progress, message, log);
}

QString CCmnDocument::Save(CCmnProgressDialog* progress, const QString& path, QIODevice* device,
                           const QHash<QString, QByteArray>& sections)
{
    Q_UNUSED(progress);
    m_strPath = path;
    BeginUpdate();
    QString result;
    if (!device)
    {
        result = WriteErrorText();
    }
    else
    {
        QDataStream stream(device);
        stream.setVersion(DataFileStreamVersion);
        stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
        stream.setByteOrder(QDataStream::BigEndian);

        stream << m_nHeader;
        result = SerializeDocSpecific(stream, true);
        if (result.isEmpty())
        {
            QStringList names = sections.keys();
            std::sort(names.begin(), names.end());
            stream << quint32(names.size());
            for (const QString& name : qAsConst(names))
                stream << name << sections.value(name);
            stream << m_nTrailer;
            if (stream.status() != QDataStream::Ok || !FinishDevice(device))
                result = WriteErrorText();
        }
    }
    EndUpdate();
    return result;
}

void CCmnDocument::AfterFileIO()
{
}

QString CCmnDocument::AfterLoad(CCmnProgressDialog* progress, QString* message, QStringList* log)
{
    Q_UNUSED(progress);
    Q_UNUSED(message);
    Q_UNUSED(log);
    MarkOpened();
    return QString();
}

void CCmnDocument::OnOpened()
{
}

void CCmnDocument::OnClosed()
{
}

void CCmnDocument::OnBeginUpdate()
{
}

void CCmnDocument::OnEndUpdate()
{
}

QString CCmnDocument::DocumentTypeName(const CCmnApplicationDescriptor& descriptor)
{
    if (!descriptor.documentTypeName.isEmpty())
        return descriptor.documentTypeName;
    return descriptor.ApplicationName() + QLatin1Char(' ') + descriptor.documentNoun;
}

QString CCmnDocument::ReportInvalidFormat()
{
    const QString typeName = DocumentTypeName(*CmnAppDescriptor());
    const bool fAn = !typeName.isEmpty() && typeName.at(0).toUpper() == QLatin1Char('A');
    return QStringLiteral("Invalid file format - file does not appear to be %1 %2")
        .arg(fAn ? QStringLiteral("an") : QStringLiteral("a"), typeName);
}

QString CCmnDocument::ReportUnsupportedVersion()
{
    return QStringLiteral("Unsupported file version.\n\nPossibly you are trying to open a %1 data file that was "
                          "written with a later version; in this case you should upgrade to the current version "
                          "of %1.")
        .arg(CmnAppDescriptor()->ApplicationName());
}

QString CCmnDocument::CorruptedText()
{
    return QStringLiteral("File is corrupted");
}

QString CCmnDocument::WriteErrorText()
{
    return QStringLiteral("Write error");
}

QString CCmnDocument::ReadDocSpecific(CCmnDataReader& reader)
{
    QDataStream& stream = reader.BeginStream();
    const QString result = SerializeDocSpecific(stream, false);
    reader.EndStream();
    return result;
}

void CCmnDocument::ReadSections(CCmnDataReader& stream, QHash<QString, QByteArray>& sections)
{
    sections.clear();
    quint32 count = 0;
    stream >> count;
    // Every entry takes at least eight bytes of the stream, so a count that the data
    // does not back ends with the data.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
    {
        QString name;
        QByteArray bytes;
        stream >> name >> bytes;
        if (stream.status() == QDataStream::Ok)
            sections.insert(name, bytes);
    }
    if (stream.status() != QDataStream::Ok)
        sections.clear();
}

bool CCmnDocument::CompressedStreamEnded(QIODevice* device, CCmnDataReader& reader)
{
    auto* compressor = qobject_cast<CCmnIOCompressor*>(device);
    if (!compressor)
        return true;
    // Content after the trailer (also what the reader has taken ahead). At its end the
    // reader has given the device back.
    if (!reader.AtEnd())
        return false;
    char next = 0;
    const qint64 read = compressor->read(&next, 1);
    if (read < 0 || compressor->HasFailed())
        return false;
    // The trailer is the last thing in the stream: more content, or a stream that
    // stops before its end (its checksum cut off, or damage that zlib sees only
    // there), means the file is damaged.
    return read == 0 && compressor->State() == CCmnIOCompressor::EndOfStream;
}

bool CCmnDocument::CompressedStreamDamaged(QIODevice* device, CCmnDataReader& reader)
{
    auto* compressor = qobject_cast<CCmnIOCompressor*>(device);
    if (!compressor)
        return false;
    // The rest is read to the end of the stream; whatever the content says, a
    // stream that zlib cannot inflate to its checksum is a damaged file.
    char scratch[4096];
    while (reader.readRawData(scratch, int(sizeof scratch)) > 0)
    {
    }
    while (compressor->read(scratch, sizeof scratch) > 0)
    {
    }
    return compressor->HasFailed() || compressor->State() != CCmnIOCompressor::EndOfStream;
}

bool CCmnDocument::FinishDevice(QIODevice* device)
{
    if (auto* compressor = qobject_cast<CCmnIOCompressor*>(device))
    {
        if (compressor->HasFailed())
            return false;
        compressor->close();
        return !compressor->HasFailed();
    }
    if (auto* file = qobject_cast<QFileDevice*>(device))
        return file->flush() && file->error() == QFileDevice::NoError;
    return true;
}
