/*
 * Owns the animal register behind a shared pointer and reads and writes the document's own part of
 * the data file: the document version, then the register. On reading, the version is checked
 * before the register reads itself, and a register that fails marks the stream corrupt. After
 * loading, the register's repair notes are appended to the user's message, and a repair that
 * changed data marks the document modified. ApplySettings first strips the values of fields that
 * leave the settings, then installs the new settings, all between BeginUpdate and EndUpdate.
 */
#include "app/document/Document.h"

#include <QDataStream>
#include <QSet>

#include "app/document/DocumentSettingsBundle.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "common/register/CmnRegIndex.h"
#include "common/text/CmnDataReader.h"

namespace
{
// The fields whose values records hold: the detail system fields and the user fields.
QSet<int> ValueFieldIds(const CCmnRegFieldsSettings& settings)
{
    // A set, so an id that appears among both the system and the user fields is counted once.
    QSet<int> ids;
    for (int id : settings.DetailSystemFieldIds(0))
        ids.insert(id);
    for (int id : CmnRegUserFieldIds(settings.UserFields()))
        ids.insert(id);
    return ids;
}
}

CDocument::CDocument(qint32 flags)
    : CCmnDocument(FileHeader, FileTrailer, flags)
    , m_register(new CBioReg(BioDefaultRegFieldsSettings(), CmnRegIndexFoldAccents))
{
    m_register->SetFieldContexts(&BioRegFieldContexts());
}

CDocument::~CDocument()
{
    // Drops this document's reference to the register before the base class destructor runs; other
    // holders of the shared pointer keep it alive.
    m_register.reset();
}

QString CDocument::SerializeDocSpecific(QDataStream& stream, bool fWriting)
{
    if (fWriting)
    {
        stream << DocumentVersion;
        m_register->Write(stream);
        return QString();
    }
    CCmnDataReader reader(stream);
    return ReadDocSpecific(reader);
}

QString CDocument::ReadDocSpecific(CCmnDataReader& stream)
{
    qint32 version = 0;
    // The comparison below is unsigned, so a negative version such as -1 reads as 4294967295 and
    // is rejected, just as version 2 would be.
    stream >> version;
    // A stream that ran dry reads as version 0 and fails in the register below.
    if (quint32(version) > quint32(DocumentVersion))
        return ReportUnsupportedVersion();
    // The result stays empty here; the caller learns of a damaged register only through the stream
    // status.
    if (!m_register->Read(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return QString();
}

QString CDocument::AfterLoad(CCmnProgressDialog* progress, QString* message, QStringList* log)
{
    // The base class's result is returned unchanged; this only adds the register's notes to it.
    const QString result = CCmnDocument::AfterLoad(progress, message, log);
    const QString repairs = m_register->LoadRepairsMessage();
    if (message && !repairs.isEmpty())
    {
        // A blank line separates the register's notes from any text the base class already put in
        // the message.
        if (!message->isEmpty())
            *message += QStringLiteral("\n\n");
        *message += repairs;
    }
    if (m_register->LoadChangedData())
        SetModified(true);
    return result;
}

void CDocument::ResetRegister(CCmnProgressDialog* progress)
{
    Q_UNUSED(progress);
    Reset();
    m_register->Clear();
}

void CDocument::ApplySettings(QWidget* parent, const CDocumentSettingsBundle& settings, bool keepRemovedFieldValues)
{
    Q_UNUSED(parent);
    BeginUpdate();
    if (!keepRemovedFieldValues)
    {
        // Example: current fields {1, 2, 5} and new fields {1, 5} leave {2}, whose values are then
        // removed from each used record.
        QSet<int> removed = ValueFieldIds(m_register->FieldsSettings());
        removed.subtract(ValueFieldIds(settings.fieldsSettings));
        if (!removed.isEmpty())
        {
            for (int recNo : m_register->UsedRecNos())
            {
                CCmnRegRecord* record = m_register->GetRecord(recNo);
                for (int id : qAsConst(removed))
                {
                    // Repeats until RemoveValue returns false, so a record holding several values
                    // for one field loses all of them.
                    while (record->RemoveValue(id))
                    {
                    }
                }
            }
        }
    }
    m_register->SetFieldsSettings(settings.fieldsSettings, !keepRemovedFieldValues);
    m_register->SetNameDisplaySettings(settings.generalSettings.nameDisplay);
    EndUpdate();
}

void CDocument::Reopen()
{
    MarkClosed();
    MarkOpened();
}
