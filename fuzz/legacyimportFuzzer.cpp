// The older programs' data files through the whole import: a file that loads is turned
// into a fresh register with the fields the options dialog offers, chosen as the first
// byte says. The conversion always succeeds; it must give one animal per animal the
// file holds, every parent link must name an animal of the register, no animal may be
// its own ancestor, and the list of all animals must be the one the register makes of
// its records itself.
//   first byte, bits 0-1: the fields chosen as filled from the file (0), all (1), none
//   (2) or every other one (3); bit 2: long titles; bit 3: formatting escapes kept;
//   bit 4: the register already has user fields of the names the new ones take.
#include "FuzzRegister.h"
#include "FuzzSupport.h"

#include <QBuffer>

#include "breeding/legacy/conversion/BioImportLegacyAnimals.h"
#include "breeding/legacy/conversion/BioLegacyDataImportParams.h"
#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Reg.h"
#include "breeding/legacy/reader/BioLegacyDataImport_RegMap.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/register/CmnRegFieldsSettings.h"
#include "common/register/CmnRegUserField.h"

namespace
{
void Choose(CBioLegacyDataImportParams& params, int choice)
{
    int index = 0;
    for (int list = 0; list < CBioLegacyDataImportParams::ListCount; ++list)
    {
        for (CBioLegacyDataImportTargetField& candidate : params.Candidates(list))
        {
            if (choice == 1)
                candidate.SetSelected(true);
            else if (choice == 2)
                candidate.SetSelected(false);
            else if (choice == 3)
                candidate.SetSelected(index % 2 == 0);
            ++index;
        }
    }
}

// Field settings whose user fields already take the names of the candidates, and more.
CCmnRegFieldsSettings TakenNames(const CBioLegacyDataImportParams& params)
{
    CCmnRegUserFieldList fields;
    int id = 1;
    const auto field = [&id] { return CCmnRegUserField(id, CCmnRegFieldConf(), CCmnRegFieldContexts()); };
    for (int list = 0; list < CBioLegacyDataImportParams::ListCount; ++list)
        for (const CBioLegacyDataImportTargetField& candidate : params.Candidates(list))
            if (fields.Add(candidate.m_spec.strName, field()) >= 0)
                ++id;
    fields.Add(QStringLiteral("User1"), field());
    CCmnRegFieldsSettings settings = BioDefaultRegFieldsSettings();
    settings.SetUserFields(fields);
    return settings;
}

int PresentAnimals(const CBioLegacyDataImport_KvDoc& doc)
{
    const CBioLegacyDataImport_Reg* animals = doc.GetReg(1);
    if (!animals)
        return 0;
    int count = 0;
    const CBioLegacyDataImport_RegMap& map = animals->Map();
    for (int r = map.NextPresent(0); r != CBioLegacyDataImport_RegMap::NoRecord; r = map.NextPresent(r + 1))
        ++count;
    return count;
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The seeds are files of a dozen animals with their contacts, up to 10 kB.
    FuzzDefaultMaxLen(argc, argv, 16384);
    FuzzInitialize();
    CBioTerminologySettings::CreateGlobal();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t choice = data[0];
    QByteArray bytes = FuzzBytes(data + 1, size - 1);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CBioLegacyDataImport_KvDoc doc;
    if (!doc.LoadFile(&buffer).isEmpty())
        return 0;

    CBioLegacyDataImportParams params;
    params.InitFromDoc(doc, BioDefaultFieldContexts(0), BioDefaultFieldContexts(1), BioDefaultFieldContexts(4));
    Choose(params, choice & 3);
    params.m_useLongTitle = choice & 4;
    params.m_stripEscapes = !(choice & 8);

    CBioReg reg((choice & 16) ? TakenNames(params) : BioDefaultRegFieldsSettings());
    QStringList log;
    FUZZ_CHECK(BioImportLegacyAnimals(reg, doc, params, &log).isEmpty());
    FUZZ_CHECK(reg.RecordCount() == PresentAnimals(doc));
    FuzzCheckRegisterSound(reg);
    return 0;
}
