#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QDataStream;
class QIODevice;
class CCmnDataReader;
class CCmnApplicationDescriptor;
class CCmnProgressDialog;

// The base of the open document: its life flags (open, modified, update depth) with
// notifications a subclass may take, and the frame of the data file, read and written
// on a data stream over the device the caller hands in (for a data file, the zlib
// compressor over the file):
//
//     qint32 header, the subclass's own part, the named sections, qint32 trailer
//
// The sections are a count (quint32) and that many pairs of a name and a byte array;
// they are written in the order of their names, so that saving the same document
// twice gives the same bytes. The stream is big-endian, of version 12, with doubles
// of double precision.
class CCmnDocument : public QObject
{
    Q_OBJECT

public:
    // The data file's stream version (the Qt 4.6 format).
    static constexpr int DataFileStreamVersion = 12;

    enum EFlags
    {
        Flag_InbuiltSample = 0x1, // loaded from one of the program's own sample files
    };

    CCmnDocument(qint32 header, qint32 trailer, qint32 flags);
    ~CCmnDocument() override;

    // ---- Life flags ----
    // Depth 0, closed (OnClosed always), not modified.
    void Reset();
    // Depth 0, closed, OnClosed; the modified flag stays.
    void MarkClosed();
    // Opens (and sends OnOpened) unless already open.
    void MarkOpened();
    // The outermost bracket of an open document sends OnBeginUpdate and OnEndUpdate.
    void BeginUpdate();
    void EndUpdate();

    bool IsOpen() const { return m_fOpen; }
    bool IsModified() const { return m_fModified; }
    void SetModified(bool fModified) { m_fModified = fModified; }
    int UpdateDepth() const { return m_nUpdateDepth; }
    qint32 Flags() const { return m_nFlags; }
    qint32 Header() const { return m_nHeader; }
    qint32 Trailer() const { return m_nTrailer; }
    // The path given to the last Load or Save.
    const QString& Path() const { return m_strPath; }

    // ---- The data file ----
    // Reads a data file from the device (open for reading). The sections go into
    // *sections (emptied first; may be null). Returns the error text, empty on
    // success; after a failure the document holds what was read and is not open, and
    // the caller discards it. A data file is read to the end of its compressed
    // stream, which must end with the trailer, so that a file cut off in its
    // checksum or damaged where only the checksum shows it does not pass for whole.
    // progress, message and log go to AfterLoad unchanged.
    virtual QString Load(CCmnProgressDialog* progress, QString* message, QStringList* log, const QString& path,
                         QIODevice* device, QHash<QString, QByteArray>* sections);
    // Writes the data file to the device (open for writing) and returns the error
    // text, empty on success. When the device is the zlib compressor, Save ends the
    // compressed stream and closes the compressor, so that a stream that could not
    // be finished (a full disk, a device that refuses bytes) is reported here and
    // never passes for saved; a file given directly is flushed. A compressor writes
    // large blocks straight through, but a buffered file under it may still hold
    // its last bytes: the caller flushes and closes that file and checks it before
    // treating the save as done. The modified flag is not changed.
    virtual QString Save(CCmnProgressDialog* progress, const QString& path, QIODevice* device,
                         const QHash<QString, QByteArray>& sections);
    virtual void AfterFileIO();
    // Called by a Load that read the whole file: MarkOpened, then no error.
    virtual QString AfterLoad(CCmnProgressDialog* progress, QString* message, QStringList* log);
    // Reads or writes the subclass's own part. A non-empty text ends Load or Save
    // with it; a damaged part shows as the stream's status instead.
    virtual QString SerializeDocSpecific(QDataStream& stream, bool fWriting) = 0;
    // Reads the own part from the reader Load reads the file with. The base reads
    // it through SerializeDocSpecific; a subclass may read it from the reader
    // directly, which is faster.
    virtual QString ReadDocSpecific(CCmnDataReader& reader);
    virtual void OnOpened();
    virtual void OnClosed();
    virtual void OnBeginUpdate();
    virtual void OnEndUpdate();

    // ---- Texts ----
    // The descriptor's document type name when set, else its application name, a
    // blank and its document noun.
    static QString DocumentTypeName(const CCmnApplicationDescriptor& descriptor);
    // "Invalid file format - file does not appear to be a <type name>" ("an" when the
    // type name begins with the letter A).
    static QString ReportInvalidFormat();
    // The refusal of a document version that a later program wrote.
    static QString ReportUnsupportedVersion();
    static QString CorruptedText();
    static QString WriteErrorText();

private:
    // Reads the sections while the stream supplies them; nothing is sized from the
    // count. A failure leaves the hash empty.
    static void ReadSections(CCmnDataReader& reader, QHash<QString, QByteArray>& sections);
    // After the trailer: for the compressor, the compressed stream must end there
    // (a stream cut short in its checksum, or damaged, does not).
    static bool CompressedStreamEnded(QIODevice* device, CCmnDataReader& reader);
    // After a refusal of the content (a later version): for the compressor, whether
    // the stream is damaged further on, which makes the file corrupted rather than
    // refused for what its damaged bytes happen to say.
    static bool CompressedStreamDamaged(QIODevice* device, CCmnDataReader& reader);
    // Ends what the device holds back: the compressor's stream, a file's buffer.
    static bool FinishDevice(QIODevice* device);

    qint32 m_nHeader;
    qint32 m_nTrailer;
    qint32 m_nFlags;
    bool m_fModified = false;
    bool m_fOpen = false;
    int m_nUpdateDepth = 0;
    QString m_strPath;
};
