/*
 * Keeps the fixed catalogue of optional user fields offered for a new data file and turns the
 * user's ticks into fields. BuildOptionalFieldCatalogue expands each row of a static table into an
 * entry, turning option sets, shared list names and context sets into a field spec and contexts.
 * Exchange then loads or saves the ticks by key, SelectSpeciesFields may tick species entries, and
 * ApplyToFieldsSettings makes user fields and their placements from the ticked entries. The
 * catalogue must be built first, because the other methods only change the flags of entries
 * already in the list.
 */
#include "app/document/DocumentNewParams.h"

#include <QSettings>
#include <QStringList>

#include "app/document/DocumentSettingsBundle.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/register/CmnRegNewFieldPlacement.h"
#include "common/register/CmnRegUserField.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnString.h"

namespace
{
using Spec = CCmnRegFieldSpec;
using Field = CDocumentNewParamsField;

// Option sets of the catalogue.
constexpr int kNone = 0;
// Each set combines CCmnRegFieldSpec flags, and each row's options column takes one of these sets.
constexpr int kWrap = Spec::WordWrap;
constexpr int kKey = Spec::KeyField;
constexpr int kKeyWrap = Spec::KeyField | Spec::WordWrap;
constexpr int kPrivateWrap = Spec::PrivateList | Spec::WordWrap;
constexpr int kKeyPrivate = Spec::KeyField | Spec::PrivateList;
constexpr int kKeyPrivateWrap = Spec::KeyField | Spec::PrivateList | Spec::WordWrap;
constexpr int kDate = Spec::Date;
// Only rows with this set give a line count (3, 7 or 10); every other row gives 0.
constexpr int kNotes = Spec::Multiline | Spec::FormatParagraphs;

// Context sets of the catalogue: the chart's title box with the general contexts, the
// details box with general context 1, the details box alone, the title box and the
// first three ancestor generations, and none.
enum EContexts
{
    kTitle,
    kDetails,
    kDetailsOnly,
    kTitleAndAncestors,
    // No context is set, so the field exists but is not added to the chart or details box by
    // default.
    kNowhere,
};

// Caption markers for the two entries named after the colour word.
const char* const kColourWord = "\x01";
// Caption compares these by pointer, so only rows that use these very constants are matched, not
// their text.
const char* const kEyeColour = "\x02";

// One catalogue row. category is given on the first row of a category only and null after it; key
// is what Exchange stores; lines is the multiline line count; list names a shared lookup list or
// is null; flags are entry flags; group and position place the field in the record details window.
struct SEntry
{
    const char* category;
    const char* caption;
    int key;
    int options;
    int lines;
    const char* list;
    EContexts contexts;
    int flags;
    int group;
    int position;
};

// Short names of the entry flags, for the table below.
constexpr int kSel = Field::Selected;
constexpr int kCol = Field::NewColumn;
constexpr int kCats = Field::ForCats;
constexpr int kDogs = Field::ForDogs;
constexpr int kProm = Field::Prominent;

// Row order matters: the dialog builds its groups and columns in this order, Exchange writes keys
// in it, and ApplyToFieldsSettings gives ids in it. The 62 keys are all distinct (10 to 71), as
// they must be, because FindByKey reaches only the first entry with a key. Eight rows carry kSel.
const SEntry kCatalogue[] = {
    {"General", "Pet Name", 10, kWrap, 0, nullptr, kDetails, 0, 1, 0},
    {nullptr, "Additional Titles", 56, kNotes, 3, nullptr, kDetailsOnly, kSel, 1, 1},
    {nullptr, "Breeder", 11, kKeyWrap, 0, "Breeders", kTitle, kSel | kProm, 1, 2},
    {nullptr, "Owner", 12, kKeyWrap, 0, nullptr, kTitle, kSel | kProm, 1, 3},
    {nullptr, "Notes", 55, kNotes, 10, nullptr, kDetailsOnly, kSel, 14, 0},
    {nullptr, "Genus", 42, kPrivateWrap, 0, nullptr, kDetails, 0, 3, 6},
    {nullptr, "Species", 43, kWrap, 0, nullptr, kDetails, 0, 3, 7},
    {nullptr, "Subspecies", 44, kWrap, 0, nullptr, kDetails, 0, 3, 8},
    {"Identity", "Microchip", 14, kNone, 0, nullptr, kDetails, kSel, 4, 0},
    {nullptr, "Tattoo", 13, kNone, 0, nullptr, kDetails, 0, 4, 1},
    {nullptr, "Band No.", 15, kNone, 0, nullptr, kDetails, 0, 4, 2},
    {nullptr, "Brand Mark", 16, kNone, 0, nullptr, kDetails, 0, 4, 3},
    {nullptr, "Ear No.", 17, kNone, 0, nullptr, kDetails, 0, 4, 4},
    {"Registration", "Reg. No.", 18, kKey, 0, nullptr, kTitle, kSel | kCol | kProm, 5, 0},
    {nullptr, "Reg. Body", 19, kWrap, 0, "Registering Bodies", kDetails, 0, 5, 1},
    {nullptr, "Reg. Country", 20, kWrap, 0, "Countries", kDetails, 0, 5, 2},
    {nullptr, "Reg. Date", 21, kDate, 0, nullptr, kDetails, 0, 5, 3},
    {nullptr, "Reg. No. #2", 22, kNone, 0, nullptr, kDetails, 0, 6, 4},
    {nullptr, "Reg. Body #2", 23, kWrap, 0, "Registering Bodies", kDetails, 0, 6, 0},
    {nullptr, "Reg. Country #2", 24, kWrap, 0, "Countries", kDetails, 0, 6, 1},
    {nullptr, "Reg. Date #2", 25, kDate, 0, nullptr, kDetails, 0, 6, 2},
    {nullptr, "Litter Reg. No.", 26, kNone, 0, nullptr, kDetails, 0, 7, 3},
    {nullptr, "BRS No.", 27, kNone, 0, nullptr, kDetails, 0, 7, 0},
    {nullptr, "Stud Book No.", 28, kNone, 0, nullptr, kDetails, 0, 7, 1},
    {nullptr, "GC No.", 29, kNone, 0, nullptr, kDetails, 0, 7, 2},
    {"Breed", "Breed", 30, kKeyPrivateWrap, 0, nullptr, kDetails, kSel | kCol | kProm, 2, 0},
    {nullptr, kColourWord, 31, kKeyPrivateWrap, 0, nullptr, kTitleAndAncestors, kSel | kProm, 2, 1},
    {nullptr, "Breed No.", 32, kKeyPrivate, 0, nullptr, kTitle, kCats | kProm, 2, 2},
    {nullptr, "EMS Code", 33, kKeyPrivate, 0, nullptr, kTitle, kCats | kProm, 2, 3},
    {nullptr, "Pattern", 37, kPrivateWrap, 0, nullptr, kDetails, 0, 2, 4},
    {nullptr, kEyeColour, 38, kPrivateWrap, 0, nullptr, kDetails, 0, 2, 5},
    {nullptr, "Full Breed Description", 46, kPrivateWrap, 0, nullptr, kDetails, 0, 2, 6},
    {nullptr, "Faults", 45, kNotes, 3, nullptr, kDetailsOnly, 0, 2, 7},
    {nullptr, "TICA Category", 34, kPrivateWrap, 0, nullptr, kDetails, kCats, 3, 0},
    {nullptr, "TICA Division", 35, kPrivateWrap, 0, nullptr, kDetails, kCats, 3, 1},
    {nullptr, "Breed Group", 36, kPrivateWrap, 0, nullptr, kDetails, 0, 3, 2},
    {nullptr, "Ear Type", 39, kPrivateWrap, 0, nullptr, kDetails, 0, 3, 3},
    {nullptr, "Tail Type", 40, kPrivateWrap, 0, nullptr, kDetails, 0, 3, 4},
    {nullptr, "Fur Type", 41, kPrivateWrap, 0, nullptr, kDetails, 0, 3, 5},
    {"Health", "Hip Score", 57, kKey, 0, nullptr, kTitle, kCol | kDogs | kProm, 9, 0},
    {nullptr, "Elbow Score", 58, kNone, 0, nullptr, kDetails, kDogs, 9, 1},
    {nullptr, "OFA No.", 60, kNone, 0, nullptr, kDetails, 0, 9, 2},
    {nullptr, "CERF No.", 59, kNone, 0, nullptr, kDetails, 0, 10, 0},
    {nullptr, "Last Eye Test Date", 61, kDate, 0, nullptr, kDetails, 0, 10, 1},
    {nullptr, "Last Eye Test Result", 62, kPrivateWrap, 0, nullptr, kDetails, 0, 10, 2},
    {nullptr, "Cause Of Death", 63, kPrivateWrap, 0, nullptr, kDetails, 0, 11, 0},
    {nullptr, "DNA Profile", 64, kNone, 0, nullptr, kDetails, 0, 11, 1},
    {nullptr, "Temperament", 68, kPrivateWrap, 0, nullptr, kDetails, 0, 11, 2},
    {nullptr, "Usual Vet", 69, kPrivateWrap, 0, nullptr, kNowhere, 0, 11, 3},
    {nullptr, "Height", 65, kNone, 0, nullptr, kDetails, 0, 12, 0},
    {nullptr, "Length", 66, kNone, 0, nullptr, kDetails, 0, 12, 1},
    {nullptr, "Weight", 67, kNone, 0, nullptr, kDetails, 0, 12, 2},
    {nullptr, "Health Notes", 70, kNotes, 7, nullptr, kDetailsOnly, 0, 14, 1},
    {nullptr, "Vaccination History", 71, kNotes, 7, nullptr, kDetailsOnly, 0, 14, 2},
    {"Purchase", "Bought From", 47, kWrap, 0, "Breeders", kNowhere, kCol, 8, 0},
    {nullptr, "Purchase Price", 48, kNone, 0, nullptr, kDetails, 0, 8, 1},
    {nullptr, "Bought On", 49, kDate, 0, nullptr, kDetails, 0, 8, 2},
    {nullptr, "Country Imported From", 50, kWrap, 0, "Countries", kNowhere, 0, 8, 3},
    {"Sale", "Sold To", 51, kWrap, 0, nullptr, kNowhere, 0, 8, 4},
    {nullptr, "Sale Price", 52, kNone, 0, nullptr, kDetails, 0, 8, 5},
    {nullptr, "Sold On", 53, kDate, 0, nullptr, kDetails, 0, 8, 6},
    {nullptr, "Country Exported To", 54, kWrap, 0, "Countries", kNowhere, 0, 8, 7},
};

// For example, kDetails gives the default details box contexts (kind 1) with general context 1
// added, while kNowhere returns the contexts as default-constructed.
CCmnRegFieldContexts ContextsOf(EContexts set)
{
    // The default contexts of the title box (kind 0), the details box (kind 1) and the
    // first ancestor generations (kind 4), with the general contexts 1 and 2.
    CCmnRegFieldContexts contexts;
    // Both masks are merged, because context bits are spread over the two.
    const auto add = [&contexts](const CCmnRegFieldContexts& more) {
        contexts.nFirstMask |= more.nFirstMask;
        contexts.nSecondMask |= more.nSecondMask;
    };
    switch (set)
    {
    case kTitle:
        add(BioDefaultFieldContexts(0));
        contexts.Set(1, true);
        contexts.Set(2, true);
        break;
    case kDetails:
        add(BioDefaultFieldContexts(1));
        contexts.Set(1, true);
        break;
    case kDetailsOnly:
        add(BioDefaultFieldContexts(1));
        break;
    case kTitleAndAncestors:
        add(BioDefaultFieldContexts(0));
        add(BioDefaultFieldContexts(4));
        contexts.Set(1, true);
        contexts.Set(2, true);
        break;
    case kNowhere:
        break;
    }
    return contexts;
}

// Returns the colour word for the colour marker and "Eye " followed by the colour word for the eye
// marker, so both follow the user's spelling.
QString Caption(const char* caption)
{
    if (caption == kColourWord)
        return CmnColorWord();
    if (caption == kEyeColour)
        return QStringLiteral("Eye %1").arg(CmnColorWord());
    // The table's captions are plain Latin-1 text.
    return QString::fromLatin1(caption);
}

const QString kGroup = QStringLiteral("newbioregparams");
// It is passed as the default when loading, so a list that was never stored can be told apart from
// a stored one and skipped.
const QString kNeverStored = QStringLiteral("!");
}

void BuildOptionalFieldCatalogue(CDocumentNewParams& params)
{
    // The entries are cleared first, so building a second time does not double the catalogue.
    params.nTerminologyOnLastSave = BioTerminology_Other;
    params.fields.clear();
    for (const SEntry& entry : kCatalogue)
    {
        CDocumentNewParamsField field;
        field.nGroup = entry.group;
        field.nPosition = entry.position;
        field.nKey = entry.key;
        field.nFlags = entry.flags;
        if (entry.category)
            field.strCategory = QString::fromLatin1(entry.category);
        field.spec.strName = Caption(entry.caption);
        field.spec.nFlags = entry.options;
        field.spec.nMultilineLines = entry.lines;
        // Here the row's list name wins over the PrivateList flag of its option set; "Breeder" on
        // "Breeders" is one case.
        if (entry.list)
        {
            // A field on a shared list offers that list's values, not a list of its own.
            field.spec.nFlags = (field.spec.nFlags | Spec::SharedList) & ~Spec::PrivateList;
            field.spec.strSharedLookupList = QString::fromLatin1(entry.list).trimmed();
        }
        field.contexts = ContextsOf(entry.contexts);
        params.fields.append(field);
    }
}

// The result points into fields and holds only until that list is changed.
CDocumentNewParamsField* CDocumentNewParams::FindByKey(int key)
{
    for (CDocumentNewParamsField& field : fields)
    {
        if (field.nKey == key)
            return &field;
    }
    return nullptr;
}

void CDocumentNewParams::Exchange(int direction, QSharedPointer<QSettings> store)
{
    // Any nonzero direction saves.
    const CCmnSettingsExchanger root(direction != 0, store);
    CCmnSettingsExchanger exchanger(root, kGroup);
    // On loading, a missing value gives Other.
    exchanger.ExchangeInt(QStringLiteral("terminologyonlastsave"), nTerminologyOnLastSave, BioTerminology_Other);

    if (exchanger.fSave)
    {
        QStringList enabled;
        // Each key goes to one list or the other by its tick, in catalogue order; with only
        // Breeder and Owner ticked, the enabled list is "11,12" and the other 60 keys are
        // disabled.
        QStringList disabled;
        for (const CDocumentNewParamsField& field : qAsConst(fields))
            (field.IsSelected() ? enabled : disabled).append(QString::number(field.nKey));
        QString enabledText = enabled.join(QLatin1Char(','));
        QString disabledText = disabled.join(QLatin1Char(','));
        exchanger.ExchangeString(QStringLiteral("enabledfields"), enabledText, kNeverStored);
        exchanger.ExchangeString(QStringLiteral("disabledfields"), disabledText, kNeverStored);
        // Saving never changes the entries.
        return;
    }

    // The unticked keys first, then the ticked ones: a key in both ends up ticked.
    for (const bool fTick : {false, true})
    {
        QString text;
        exchanger.ExchangeString(fTick ? QStringLiteral("enabledfields") : QStringLiteral("disabledfields"), text,
                                 kNeverStored);
        // An empty stored list splits into one empty part that fails to parse, so nothing changes.
        if (text == kNeverStored)
            continue;
        const QStringList parts = text.split(QLatin1Char(','));
        for (const QString& part : parts)
        {
            bool fOk = false;
            const int key = part.toInt(&fOk, 10);
            if (!fOk)
                continue;
            // Keys that no entry has are skipped.
            if (CDocumentNewParamsField* pField = FindByKey(key))
            {
                if (fTick)
                    pField->nFlags |= CDocumentNewParamsField::Selected;
                else
                    pField->nFlags &= ~CDocumentNewParamsField::Selected;
            }
        }
    }
}

void CDocumentNewParams::SelectSpeciesFields()
{
    const int current = BioTerminologySettings()->Set();
    // With the same terminology as at the last save, the stored ticks stand as they are.
    // nTerminologyOnLastSave is not changed here.
    if (current == nTerminologyOnLastSave)
        return;
    int speciesFlag = 0;
    // From the default Other, switching to Dogs ticks Hip Score and Elbow Score, and switching to
    // Cats ticks Breed No., EMS Code, TICA Category and TICA Division. Other terminologies tick
    // nothing.
    if (current == BioTerminology_Dogs)
        speciesFlag = CDocumentNewParamsField::ForDogs;
    else if (current == BioTerminology_Cats)
        speciesFlag = CDocumentNewParamsField::ForCats;
    if (!speciesFlag)
        return;
    for (CDocumentNewParamsField& field : fields)
    {
        if (field.nFlags & speciesFlag)
            field.nFlags |= CDocumentNewParamsField::Selected;
    }
}

void CDocumentNewParams::ApplyToFieldsSettings(CDocumentSettingsBundle& bundle) const
{
    // The method works on a copy and writes it back at the end.
    CCmnRegFieldsSettings settings = bundle.fieldsSettings;
    // A fresh list; the template that fields added later start from stays.
    CCmnRegUserFieldList userFields;
    // Only the template for fields added later is carried over from the old list; its fields are
    // not.
    userFields.SetDefaultItem(settings.UserFields().DefaultItem());
    userFields.SetDefaultName(settings.UserFields().DefaultName());
    QList<CCmnRegNewFieldPlacement> placements;
    // Ids continue from the highest id of the new list and rise by one for each ticked entry, in
    // catalogue order.
    int nextId = CmnRegUserFieldsMaxId(userFields) + 1;
    for (const CDocumentNewParamsField& field : fields)
    {
        if (!field.IsSelected())
            continue;
        CCmnRegFieldConf conf;
        conf.InitFromFieldSpec(field.spec);
        // Each field is stored under its caption.
        userFields.Add(field.spec.strName, CCmnRegUserField(nextId, conf, field.contexts));
        CCmnRegNewFieldPlacement placement;
        placement.nGroup = field.nGroup;
        placement.nOrder = field.nPosition;
        placement.nFieldId = nextId;
        // Prominent entries join the first fields of the record details window.
        placement.bJoinsMainBlock = (field.nFlags & CDocumentNewParamsField::Prominent) != 0;
        placements.append(placement);
        ++nextId;
    }
    settings.SetUserFields(userFields);
    // The placements name ids from the list set just before them.
    settings.PlaceNewFields(placements);
    // The bundle changes only here, once the fields and placements are complete.
    bundle.fieldsSettings = settings;
}
