/*
 * Rebuilds the register's records from the animal register of a loaded older file, in two passes.
 * The first pass adds one user field per chosen candidate, then walks every animal entity,
 * building a record from the parameters' fixed fields and the candidates' values. It also notes
 * each animal's legacy sire and dam in a table that holds the animal's legacy record number. The
 * second pass looks the parents up in that table and links them, so a parent stored after its
 * offspring is still found. Values are read through Present and Text, which treat absent, null and
 * zero-numbered fields alike as no value.
 */
#include "BioImportLegacyAnimals.h"

#include <QDir>
#include <QSharedPointer>

#include <algorithm>
#include <vector>

#include "BioLegacyDataImportParams.h"
#include "breeding/import/BioImportDelimitedText.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Reg.h"
#include "breeding/legacy/reader/BioLegacyDataImport_RegDoc.h"
#include "breeding/legacy/reader/BioLegacyDataImport_StreamReader.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntPtr.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_RegCursor.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioTerminology.h"
#include "common/dates/CmnDate.h"
#include "common/register/CmnRegFieldsSettings.h"
#include "common/register/CmnRegNewFieldPlacement.h"
#include "common/register/CmnRegUserField.h"
#include "common/text/CmnTextEncoding.h"

namespace
{
// The cursor and the reference values use this marker for "no record"; sire and dam keep it when
// the animal has none.
const int NoRecord = CBioLegacyDataImport_RegCursor::NoRecord;

// The entity's value of the field when it holds one; never creates a value.
const CBioLegacyDataImport_FieldVal* Present(const CBioLegacyDataImport_Ent* ent, int fieldNo)
{
    // A field number of 0 is how the parameters mark a fixed field the edition lacks, so it reads
    // as no value without touching the entity.
    if (!ent || fieldNo <= 0)
        return nullptr;
    const CBioLegacyDataImport_FieldVal* value = ent->PeekFieldVal(fieldNo);
    return value && !value->m_null ? value : nullptr;
}

// Gives the decoded text of a text field, or an empty string when the field is absent, null or of
// another type; strip asks the decoder to remove formatting escapes.
QString Text(const CBioLegacyDataImport_Ent* ent, int fieldNo, QTextCodec* codec, bool strip)
{
    const auto* value = dynamic_cast<const CBioLegacyDataImport_TextFieldVal*>(Present(ent, fieldNo));
    return value ? BioLegacyDecodeText(value->m_text, codec, strip ? BioLegacyDecode_StripEscapes : 0) : QString();
}

CCmnDate DateOf(const CBioLegacyDataImport_DateFieldVal& value)
{
    // A stored year of 0 gives an empty date; any other value is taken as a Gregorian day, month
    // and year.
    if (value.m_date.year == 0)
        return CCmnDate();
    return CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, value.m_date.day, value.m_date.month,
                                      value.m_date.year);
}

// The names of the contacts a Ref candidate names, joined by ", ".
QString ContactNames(const CBioLegacyDataImport_Ent* animal, int candidateField, CBioLegacyDataImport_Reg* contacts,
                     QTextCodec* codec, bool strip)
{
    // Chooses which ref fields of the animal to follow, and which three text fields of each
    // contact make up a name (94, 95 and 96 unless the case below changes them). Candidates 24 and
    // 25 each also follow two further ref fields, so one user field can gather up to three names.
    // Any other candidate number yields an empty result.
    QList<int> refs;
    int parts[3] = {94, 95, 96};
    switch (candidateField)
    {
    case 24:
        refs = {24, 460, 461};
        break;
    case 25:
        refs = {25, 458, 459};
        break;
    case 51:
    case 53:
    case 460:
    case 461:
        refs = {candidateField};
        break;
    case 43:
    case 44:
        refs = {candidateField};
        parts[0] = 63;
        parts[1] = 64;
        parts[2] = 65;
        break;
    default:
        return QString();
    }
    QStringList names;
    for (int refField : refs)
    {
        const auto* ref = dynamic_cast<const CBioLegacyDataImport_RefFieldVal*>(Present(animal, refField));
        if (!ref || ref->m_recNo == NoRecord || !contacts)
            continue;
        // A contact the file does not hold gives no name.
        if (!contacts->Map().IsPresent(ref->m_recNo))
            continue;
        CBioLegacyDataImport_EntPtr contact;
        contact.Load(*contacts, ref->m_recNo);
        // A name is its non-empty parts joined by single spaces: parts "A", "" and "B" give "A B".
        // A contact whose three parts are all empty adds nothing to the list.
        QString name = Text(contact.Get(), parts[0], codec, strip);
        for (int k = 1; k < 3; ++k)
        {
            const QString part = Text(contact.Get(), parts[k], codec, strip);
            if (part.isEmpty())
                continue;
            if (!name.isEmpty())
                name += QLatin1Char(' ');
            name += part;
        }
        if (!name.isEmpty())
            names << name;
    }
    return names.join(QStringLiteral(", "));
}

// One animal's row of the parent table: its legacy and new record numbers, and the legacy numbers
// of its sire and dam, which are NoRecord when absent.
struct SParentEntry
{
    int legacyRecNo;
    int recNo;
    int legacySire;
    int legacyDam;
};

// How a line of the log names an animal: by its name, or by its place in the older file
// when it has none.
QString AnimalInLog(const CBioReg& reg, int recNo, int legacyRecNo)
{
    const CBioRegRecord* animal = reg.Animal(recNo);
    if (animal && !animal->Name().isEmpty())
        return animal->Name();
    // A nameless animal at legacy record 17 appears as the term for an animal followed by "record
    // 17 of the file".
    return QStringLiteral("%1 record %2 of the file").arg(BioTermText(BioTerm_Animal, 0)).arg(legacyRecNo);
}

// The progress advances this often; the conversion cannot be cancelled.
constexpr int kProgressStep = 1000;
}

QString BioImportLegacyAnimals(CBioReg& reg, const CBioLegacyDataImport_RegDoc& doc,
                               const CBioLegacyDataImportParams& params, QStringList* log,
                               CBioImportProgress* progress)
{
    // The register loses its records, indexes and metadata before anything is added. The indexes
    // and metadata are rebuilt only at the end, after the parents are linked.
    reg.ClearRecords();
    reg.ResetIndexes();
    reg.ClearMetadata();
    reg.MarkChildrenIndexStale();

    // One user field per chosen candidate, ids after the largest one.
    CCmnRegFieldsSettings settings = reg.FieldsSettings();
    CCmnRegUserFieldList userFields = settings.UserFields();
    // New ids start after the largest existing user field id. Unnamed candidates are called User1,
    // User2 and so on, in the order they are met.
    int nextId = CmnRegUserFieldsMaxId(userFields) + 1;
    int defaultName = 1;
    // Runs parallel to each candidate list, with one id per candidate. A candidate that is not
    // chosen or gets no name keeps -1, so the conversion loop can index this by the candidate's
    // position.
    QVector<int> fieldIds[CBioLegacyDataImportParams::ListCount];
    QList<CCmnRegNewFieldPlacement> placements;
    // Gives the type bit added to each new field's flags, indexed by list. The text, currency and
    // ref lists get none, and the conversion stores their values as strings.
    const int typeBits[] = {0, CCmnRegFieldSpec::Boolean, CCmnRegFieldSpec::Integer, 0, CCmnRegFieldSpec::Date, 0};
    for (int list = 0; list < CBioLegacyDataImportParams::ListCount; ++list)
    {
        for (const CBioLegacyDataImportTargetField& candidate : params.Candidates(list))
        {
            fieldIds[list].append(-1);
            if (!candidate.IsSelected())
                continue;
            QString name = candidate.m_spec.strName;
            if (name.isEmpty())
                name = QStringLiteral("User%1").arg(defaultName++);
            const QString unique = CmnRegUserFieldsUniqueName(userFields, name);
            // An empty unique name means every variant is taken; the candidate keeps -1 and its
            // values are skipped.
            if (unique.isEmpty())
            {
                if (log)
                    *log << QStringLiteral("No free name is left for the field \"%1\"; its values were not imported.")
                                .arg(name);
                continue;
            }
            CCmnRegFieldSpec spec = candidate.m_spec;
            spec.nFlags |= typeBits[list];
            CCmnRegFieldConf conf;
            conf.InitFromFieldSpec(spec);
            userFields.Add(unique, CCmnRegUserField(nextId, conf, candidate.m_contexts));
            fieldIds[list].last() = nextId;
            CCmnRegNewFieldPlacement placement;
            placement.nGroup = candidate.m_group;
            placement.nOrder = candidate.m_order;
            placement.nFieldId = nextId;
            placement.bJoinsMainBlock = candidate.m_flags & CBioLegacyDataImportTargetField::Placed;
            placements.append(placement);
            ++nextId;
        }
    }
    settings.SetUserFields(userFields);
    settings.PlaceNewFields(placements);
    reg.SetFieldsSettings(settings, false);

    // Register 1 of the document holds the animals and register 0 the contacts.
    CBioLegacyDataImport_Reg* animals = doc.GetReg(1);
    CBioLegacyDataImport_Reg* contacts = doc.GetReg(0);
    QTextCodec* codec = CmnTextCodecForName("Windows-1252");
    // Without it the texts are read as Latin-1, which differs in a few letters and signs.
    if (!codec && log)
        *log << QStringLiteral("The character set Windows-1252 is not available on this computer: the file's texts "
                               "were read as Latin-1, so a few letters or signs (such as the euro sign or curly "
                               "quotes) may be wrong.");
    // This count is the phase maximum. The loop reports every kProgressStep animals, and a final
    // report after the parent pass sets the value to the count: 2500 animals report 1000, 2000 and
    // then 2500.
    const int animalCount = animals ? qMax(0, animals->Map().PresentCount()) : 0;
    if (progress)
    {
        progress->NextPhase(QStringLiteral("Scanning file..."));
        progress->SetPhaseMaximum(animalCount);
    }
    int converted = 0;
    const bool strip = params.m_stripEscapes;
    // The long title field replaces the short one only when the option is on and the edition has a
    // long title field; a long field of 0 keeps the short title.
    const int titleField =
        params.m_useLongTitle && params.m_longTitleField ? params.m_longTitleField : params.m_titleField;
    // Gets one entry per animal in cursor order; the binary search after the loop relies on that
    // order.
    std::vector<SParentEntry> parents;
    int sinceTrim = 0;
    CBioLegacyDataImport_RegCursor cursor(animals ? &animals->Map() : nullptr);
    for (int legacyRecNo = cursor.First(); legacyRecNo != NoRecord; legacyRecNo = cursor.Next())
    {
        // Starts with no sire or dam, and a recNo of 0 until the record is added.
        SParentEntry entry{legacyRecNo, 0, NoRecord, NoRecord};
        {
            // The block ends the handle's life before the entry is stored and the cache may be
            // trimmed, so the entity is let go before TrimCache runs.
            CBioLegacyDataImport_EntPtr handle;
            handle.Load(*animals, legacyRecNo);
            const CBioLegacyDataImport_Ent* ent = handle.Get();
            // An unreadable entity still yields an empty record, which gets a parent-table entry
            // so that references to its legacy number can still be linked. A refused entity is
            // imported with whatever could be read.
            if (log && !ent)
                *log << QStringLiteral("%1 record %2 of the file could not be read: it was imported without a name "
                                       "or other details.")
                            .arg(BioTermText(BioTerm_Animal, 0))
                            .arg(legacyRecNo);
            else if (log && ent->IsRefused())
                *log << QStringLiteral("%1 record %2 of the file is damaged: what could be read was imported.")
                            .arg(BioTermText(BioTerm_Animal, 0))
                            .arg(legacyRecNo);
            QSharedPointer<CBioRegRecord> record(new CBioRegRecord(&reg));
            // A true sex value becomes 1 and a false one 2; without the field, the record's sex
            // stays as created.
            if (const auto* sex = dynamic_cast<const CBioLegacyDataImport_BOOLFieldVal*>(Present(ent, params.m_sexField)))
                record->SetSex(sex->m_value ? 1 : 2);
            // Unlike the date candidates below, the birth and death dates are stored even when
            // DateOf gives an empty date.
            if (const auto* birth = dynamic_cast<const CBioLegacyDataImport_DateFieldVal*>(Present(ent, params.m_birthDateField)))
                record->SetValue(BioRegField_DateOfBirth, CmnDataType_Date, QVariant::fromValue(DateOf(*birth)));
            if (const auto* death = dynamic_cast<const CBioLegacyDataImport_DateFieldVal*>(Present(ent, params.m_deathDateField)))
                record->SetValue(BioRegField_DateOfDeath, CmnDataType_Date, QVariant::fromValue(DateOf(*death)));
            const QString title = Text(ent, titleField, codec, strip);
            if (!title.isEmpty())
                record->SetValue(BioRegField_Title, CmnDataType_String, title);
            const QString suffix = Text(ent, params.m_nameSuffixField, codec, strip);
            if (!suffix.isEmpty())
                record->SetValue(BioRegField_Suffix, CmnDataType_String, suffix);
            record->SetName(Text(ent, params.m_nameField, codec, strip));
            // The photo path is read without stripping escapes, with native separators turned into
            // '/'.
            const QString photo = QDir::fromNativeSeparators(Text(ent, params.m_photoField, codec, false));
            if (!photo.isEmpty())
            {
                CCmnPicture picture;
                picture.SetFileName(photo);
                record->SetPhoto(picture);
            }
            for (int list = 0; list < CBioLegacyDataImportParams::ListCount; ++list)
            {
                const BioLegacyTargetFieldList& candidates = params.Candidates(list);
                for (int i = 0; i < candidates.size(); ++i)
                {
                    // value(i, -1) covers a candidate list longer than fieldIds. A candidate with
                    // id -1, or with no value in this animal, is skipped.
                    const int id = fieldIds[list].value(i, -1);
                    const CBioLegacyDataImport_FieldVal* value = Present(ent, candidates.at(i).m_field);
                    if (id < 0 || !value)
                        continue;
                    switch (list)
                    {
                    case CBioLegacyDataImportParams::TextList:
                    {
                        const QString text = Text(ent, candidates.at(i).m_field, codec, strip);
                        if (!text.isEmpty())
                            record->SetValue(id, CmnDataType_String, text);
                        break;
                    }
                    case CBioLegacyDataImportParams::BoolList:
                        if (const auto* flag = dynamic_cast<const CBioLegacyDataImport_BOOLFieldVal*>(value))
                            record->SetValue(id, CmnDataType_Boolean, flag->m_value);
                        break;
                    case CBioLegacyDataImportParams::IntList:
                        if (const auto* number = dynamic_cast<const CBioLegacyDataImport_IntFieldVal*>(value))
                            record->SetValue(id, CmnDataType_Integer, number->m_value);
                        break;
                    case CBioLegacyDataImportParams::CurrencyList:
                        if (const auto* amount = dynamic_cast<const CBioLegacyDataImport_CurrencyFieldVal*>(value))
                        {
                            // The stored word is split into a whole part from its low 24 bits and
                            // a two-digit fraction from the next 7 bits: low bits of 1234 with 5
                            // above them give "1234.05". The top bit is not used.
                            const quint32 word = quint32(amount->m_amount.value);
                            record->SetValue(id, CmnDataType_String,
                                             QStringLiteral("%1.%2")
                                                 .arg(word & 0xFFFFFF)
                                                 .arg((word >> 24) & 0x7F, 2, 10, QLatin1Char('0')));
                        }
                        break;
                    case CBioLegacyDataImportParams::DateList:
                        if (const auto* date = dynamic_cast<const CBioLegacyDataImport_DateFieldVal*>(value))
                        {
                            const CCmnDate built = DateOf(*date);
                            if (!built.IsEmpty())
                                record->SetValue(id, CmnDataType_Date, QVariant::fromValue(built));
                        }
                        break;
                    // Handles the ref list: the candidate's referenced contacts become one text of
                    // names.
                    default:
                    {
                        const QString names =
                            ContactNames(ent, candidates.at(i).m_field, contacts, codec, strip);
                        if (!names.isEmpty())
                            record->SetValue(id, CmnDataType_String, names);
                        break;
                    }
                    }
                }
            }
            if (const auto* sire = dynamic_cast<const CBioLegacyDataImport_RefFieldVal*>(Present(ent, params.m_sireField)))
                entry.legacySire = sire->m_recNo;
            if (const auto* dam = dynamic_cast<const CBioLegacyDataImport_RefFieldVal*>(Present(ent, params.m_damField)))
                entry.legacyDam = dam->m_recNo;
            // Keeps the record's new number so the parent pass can link it.
            entry.recNo = reg.AddRecordQuietly(record);
        }
        parents.push_back(entry);
        // Trims the reader's cache every 1000 animals, using a counter kept apart from the
        // progress count.
        if (++sinceTrim == 1000)
        {
            sinceTrim = 0;
            animals->TrimCache();
        }
        // The answer of SetPhaseValue is ignored, so a Cancel does not stop the conversion.
        if (progress && ++converted % kProgressStep == 0)
            progress->SetPhaseValue(converted);
    }

    // Parents once every animal exists: the table is sorted by legacy record number.
    const auto newRecNo = [&](int legacyRecNo) {
        // Searches the table by legacy number; a number that is not found gives 0, which the loop
        // below treats as a missing parent.
        const auto it = std::lower_bound(parents.begin(), parents.end(), legacyRecNo,
                                         [](const SParentEntry& e, int n) { return e.legacyRecNo < n; });
        return it != parents.end() && it->legacyRecNo == legacyRecNo ? it->recNo : 0;
    };
    for (const SParentEntry& entry : parents)
    {
        // Side 1 is the sire and side 2 the dam, the numbering SetParent takes.
        for (int side : {1, 2})
        {
            const int legacyParent = side == 1 ? entry.legacySire : entry.legacyDam;
            if (legacyParent == NoRecord)
                continue;
            const QString parentWord = BioTermText(side == 1 ? BioTerm_Sire : BioTerm_Dam, BioTermFlag_Lower);
            const int parent = newRecNo(legacyParent);
            if (!parent)
            {
                // Older files keep the links of animals that were deleted since.
                if (log)
                    *log << QStringLiteral("%1: its %2 (record %3 of the file) is not in the file; the link was "
                                           "left empty.")
                                .arg(AnimalInLog(reg, entry.recNo, entry.legacyRecNo), parentWord)
                                .arg(legacyParent);
                continue;
            }
            QString error;
            // SetParent can refuse a link; only a refusal that comes with an error text is logged,
            // naming both animals by name or legacy number.
            if (!reg.SetParent(entry.recNo, side, parent, &error) && !error.isEmpty() && log)
                *log << QStringLiteral("%1: not linked to its %2 %3, which would make an ancestor descend from itself.")
                            .arg(AnimalInLog(reg, entry.recNo, entry.legacyRecNo), parentWord,
                                 AnimalInLog(reg, parent, legacyParent));
        }
    }
    if (progress)
        progress->SetPhaseValue(animalCount);
    // With every record and parent link in place, the children index, the other indexes and the
    // metadata are rebuilt together.
    reg.MarkChildrenIndexStale();
    reg.RebuildIndexes();
    reg.RebuildMetadata();
    // Problems go to the log, so the answer is always empty.
    return QString();
}
