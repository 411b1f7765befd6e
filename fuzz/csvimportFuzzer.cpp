// Delimited text files through the whole import: the columns deduced from the head of
// the file as the wizard does, or one of a few fixed column choices, then every line
// read into a fresh register. Whatever the file, the import either refuses it with a
// message and leaves no animal behind, or gives a register whose every parent link
// names an animal of the register, where no animal is its own ancestor, and whose list
// of all animals is the one the register makes of its records itself.
#include "FuzzRegister.h"
#include "FuzzSupport.h"

#include <QBuffer>
#include <QStringList>

#include "breeding/import/BioImportColsSpec.h"
#include "breeding/import/BioImportDelimitedText.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/exchange/CmnCSVFormat.h"
#include "common/exchange/CmnCSVRecordReader.h"
#include "common/text/CmnTextEncoding.h"

namespace
{
const char* const kColumns[] = {
    "0;1:1,3,ID;2:6,1,NAME;3:2,3,SIRE;4:3,3,DAM;5:4,1,SEX;6:5,2,DOB;7:12,4,W;addidfield:1;addlinenumberfield:1",
    "0;1:1,1,ID;2:7,1,SN;3:2,1,SIRE;4:3,1,DAM;5:8,1,DN;6:6,1,NAME;7:12,2,D;nullid:0",
    "0;1:2,1,S;2:3,1,D;3:1,1,ID;4:14,1,T;5:15,1,X;6:9,2,DOD;cs:1;nullid:-",
    "0;1:1,3,ID;2:2,3,S;3:3,3,D;nullid:-1",
};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Room for a file of more records than the reading thread hands on at once (2,048),
    // longer than the 10,000 bytes the columns are deduced from (the seed takes 33 kB).
    FuzzDefaultMaxLen(argc, argv, 40960);
    FuzzInitialize();
    CBioTerminologySettings::CreateGlobal();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t choice = data[0];
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);

    const QByteArray head = bytes.left(10000);
    CCmnTextEncoding encoding;
    encoding.DetectFromBytes(head);
    const QStringList lines = CmnDecodeSampleLines(head, encoding);
    CCmnCSVFormat format;
    format.Deduce(lines, QChar('#'));
    if (choice & 0x40)
        format.SetCommaSeparated(true);

    CBioImportColsSpec spec;
    if (choice & 0x80)
        spec.Deduce(format.HeaderFields(lines), format.DataRows(lines), QStringLiteral("[[dd/]mm/]yyyy"));
    else
        FUZZ_CHECK(spec.FromText(QString::fromLatin1(kColumns[choice & 3])));

    CBioReg reg(BioDefaultRegFieldsSettings());
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QStringList messages;
    const QString error = BioImportDelimitedText(reg, nullptr, messages, BioDefaultFieldContexts(0), encoding,
                                                 format, spec, &buffer, (choice & 0x20) ? 3 : 100, QString());
    if (!error.isEmpty())
        FUZZ_CHECK(reg.RecordCount() == 0);
    else
        FuzzCheckRegisterSound(reg);
    return 0;
}
