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
    if (!TakeTemplateChanged())
        return;
    CollectFieldReferences(reg, fieldContext != 0 ? reg.FieldsSettings().FieldOrder(fieldContext) : QList<int>());
}

bool CBioRegThemedFormBoxGrab::SetRecord(const CBioReg& reg, int)
{
    PrepareFieldReferences(reg);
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
    if (fUsesRecordPhoto)
        picture = CCmnPicture();
    if (pRecord)
    {
        if (fUsesRecordPhoto)
            picture = pRecord->Photo();
        values = CmnRegRenditionLineLists(reg.RenderFields(recNo, referencedFieldIds, 4 | 1));
    }
    fChanged = true;
    return fShowText;
}
