#pragma once

#include <QSharedPointer>

#include "app/document/CmnDocument.h"

class QIODevice;
class QWidget;
class CBioReg;
class CDocumentSettingsBundle;

// The open document: the animal register and its place in the data file. Its own
// part of the file is the document version (qint32, 1; 0 is read too) followed by the
// register (record 99).
class CDocument : public CCmnDocument
{
    Q_OBJECT

public:
    static constexpr qint32 FileHeader = 0x76720398;
    static constexpr qint32 FileTrailer = 0x55329fde;
    static constexpr qint32 DocumentVersion = 1;

    // The register's name indexes fold accents as CmnRegIndexFoldAccents says now
    // (the application keeps it equal to its "foldaccentsinindexes" setting), so a
    // change of that setting reaches the documents created afterwards only.
    explicit CDocument(qint32 flags = 0);
    ~CDocument() override;

    const QSharedPointer<CBioReg>& Register() const { return m_register; }

    QString SerializeDocSpecific(QDataStream& stream, bool fWriting) override;
    // Opens the document; what the register had to put right in the file, or found
    // wrong and kept, is added to *message for the user, and a repair that changed
    // the data marks the document modified, so that the user decides whether to
    // save it.
    QString AfterLoad(CCmnProgressDialog* progress, QString* message, QStringList* log) override;
    QString ReadDocSpecific(CCmnDataReader& reader) override;

    // Reset, then an empty register (for a new file).
    void ResetRegister(CCmnProgressDialog* progress);
    // Installs the bundle's field settings and name display settings in the register.
    // Unless keepRemovedFieldValues, the values of fields the settings no longer hold
    // are removed from every record (the user removed those fields).
    void ApplySettings(QWidget* parent, const CDocumentSettingsBundle& settings, bool keepRemovedFieldValues);
    // Fills this new, empty document from a file that is not a data file: a file of
    // Kestrova or Lothmere, known by its extension (ImportLegacyFile), or else a
    // delimited text file, read through the import wizard (shown to the user unless
    // the file's options file says otherwise) and the text import. On success the
    // bundle's field settings become the register's, with the user fields the import
    // made, and log holds the import's messages about left-out lines. Returns "" on success, "!"
    // when the user cancelled the wizard, else the text to show; the caller then
    // discards the document.
    QString ImportFile(CCmnProgressDialog* progress, QString* message, QStringList* log, const QString& path,
                       QIODevice* file, CDocumentSettingsBundle* settings, QWidget* parent);
    // Fills this new, empty document from a data file of Kestrova or Lothmere: the file
    // is read whole, the user chooses the fields in the import options (the choices are
    // remembered per file), and the animals are converted. On success the bundle's field
    // settings become the register's, with the user fields the conversion made; what
    // could not be taken over is in log, and then message says so. Returns "" on
    // success, else the text to show ("Import cancelled" when the user cancelled); the
    // caller then discards the document.
    QString ImportLegacyFile(CCmnProgressDialog* progress, QString* message, QStringList* log, const QString& path,
                             QIODevice* file, CDocumentSettingsBundle* settings, QWidget* parent);
    // Closed and opened again, for the views that show it.
    void Reopen();

private:
    QSharedPointer<CBioReg> m_register;
};
