/*
 * Fills the breeding layer's box grabs with rendered field values. The base grab clears its box,
 * ShowAnimal renders one animal, and the pairing grab renders a temporary offspring that is added
 * to the register and then removed. Each setter first refreshes the field references when the
 * template has changed. It then sets fShowText and marks the grab as changed.
 */
#include "breeding/pedigree/BioRegThemedFormBoxGrab.h"

#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "common/register/CmnRegFieldRendition.h"

CBioRegThemedFormBoxGrab::CBioRegThemedFormBoxGrab(int context, bool fPhoto)
    : fieldContext(context), fUsesRecordPhoto(fPhoto)
{
}

CBioRegThemedFormBoxGrab::~CBioRegThemedFormBoxGrab() = default;

void CBioRegThemedFormBoxGrab::PrepareFieldReferences(const CBioReg& reg)
{
    // The field references are collected again only after a template change. Otherwise the list
    // collected earlier stays in use.
    if (!TakeTemplateChanged())
        return;
    // A context of 0 passes an empty field order, so the register's field settings are not
    // consulted.
    CollectFieldReferences(reg, fieldContext != 0 ? reg.FieldsSettings().FieldOrder(fieldContext) : QList<int>());
}

bool CBioRegThemedFormBoxGrab::SetRecord(const CBioReg& reg, int)
{
    PrepareFieldReferences(reg);
    // The base grab never shows text, whatever the record. It only keeps the field references
    // current.
    fShowText = false;
    fChanged = true;
    return fShowText;
}

bool CBioRegThemedFormBoxGrab::ShowAnimal(const CBioReg& reg, int recNo)
{
    PrepareFieldReferences(reg);
    // A number that names no animal (it cannot arise, the register keeps its links
    // whole) shows nothing rather than reading past the register.
    const CBioRegRecord* pRecord = recNo > 0 ? reg.Animal(recNo) : nullptr;
    fShowText = pRecord != nullptr;
    // The picture is cleared first, so a missing record never leaves the previous animal's photo
    // in the box.
    if (fUsesRecordPhoto)
        picture = CCmnPicture();
    if (pRecord)
    {
        if (fUsesRecordPhoto)
            picture = pRecord->Photo();
        // Values are replaced only when a record exists. Without one, fShowText is false and the
        // old values stay unrendered.
        values = CmnRegRenditionLineLists(reg.RenderFields(recNo, referencedFieldIds, 4 | 1));
    }
    fChanged = true;
    return fShowText;
}

bool CBioRegPairingThemedFormBoxGrab::SetRecord(CBioReg& reg, int sireRecNo, int damRecNo)
{
    PrepareFieldReferences(reg);
    // A number that names no animal is no parent: the offspring must not link to it.
    const int sire = sireRecNo > 0 && reg.Animal(sireRecNo) ? sireRecNo : 0;
    const int dam = damRecNo > 0 && reg.Animal(damRecNo) ? damRecNo : 0;
    // One valid parent is enough. For example, sire 12 with dam 0 still renders an offspring of
    // the sire alone.
    fShowText = sire > 0 || dam > 0;
    picture = CCmnPicture();
    if (fShowText)
    {
        // The new record is given only the checked parent numbers, so the rendered fields are
        // those the register derives for such an animal.
        QSharedPointer<CBioRegRecord> offspring(static_cast<CBioRegRecord*>(reg.NewRecord()));
        offspring->SetSire(sire);
        offspring->SetDam(dam);
        const int recNo = reg.AddRecordQuietly(offspring);
        if (recNo > 0)
        {
            values = CmnRegRenditionLineLists(reg.RenderFields(recNo, referencedFieldIds, 4 | 1));
            // Removing the record straight after rendering leaves the register as it was. If
            // AddRecordQuietly returned 0, values are left untouched.
            reg.RemoveRecordQuietly(recNo);
        }
    }
    fChanged = true;
    return fShowText;
}
