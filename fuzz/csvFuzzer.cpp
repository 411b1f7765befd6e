// Delimited text files as the import reads them: the encoding and format deduced
// from the head of the file, the header labels and rows of that sample, and every
// record of the whole file read with a chosen or the deduced format. Records that
// were read must be written by the same format (with a quote character and doubled
// escapes, which can carry any value) and read back equal.
#include "FuzzSupport.h"

#include <QBuffer>
#include <QStringList>

#include "common/exchange/CmnCSVFormat.h"
#include "common/exchange/CmnCSVRecordReader.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char quotes[] = {0, '"', '\'', ','};
    static const char separators[] = {',', '\t', ';', '"'};
    const uint8_t choice = data[0];
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);

    // What the wizard does with the head of the file.
    const QByteArray head = bytes.left(10000);
    CCmnTextEncoding encoding;
    encoding.DetectFromBytes(head);
    QString sample;
    const QStringList lines = CmnDecodeSampleLines(head, encoding, &sample);
    (void)CmnCheckSampleIsText(sample, encoding);
    CCmnCSVFormat format;
    format.Deduce(lines, QChar('#'));
    (void)format.HeaderFields(lines);
    (void)format.DataRows(lines);
    (void)format.Description(true);

    // Half the inputs are read with a format of their own choosing.
    if (choice & 0x80)
    {
        format.chQuote = QChar(quotes[choice & 3]);
        format.chSeparator = QChar(separators[(choice >> 2) & 3]);
        format.fBackslashEscapes = choice & 0x10;
        format.fStripSpaces = choice & 0x20;
        format.chComment = (choice & 0x40) ? QChar('#') : QChar();
    }
    CCmnCSVFormat again;
    FUZZ_CHECK(again.FromString(format.ToString()) && again == format);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextReader text;
    if (!text.Open(encoding, &buffer, nullptr).isEmpty())
        return 0;
    CCmnCSVRecordReader reader(format, &text);
    QList<QStringList> records;
    QStringList fields;
    while (reader.ReadRecord(&fields))
    {
        FUZZ_CHECK(!fields.isEmpty() && fields.size() <= CCmnCSVFormat::kMaxFields);
        records.append(fields);
    }
    if (!reader.Error().isEmpty())
        return 0;

    // Written with an enclosing quote every value survives.
    CCmnCSVFormat writer = format;
    writer.chQuote = QChar('"');
    writer.fBackslashEscapes = false;
    writer.chComment = QChar();
    if (writer.chSeparator == writer.chQuote)
        writer.chSeparator = QChar(',');
    QStringList written;
    for (const QStringList& record : records)
        written += writer.FormatLine(record).split(QLatin1Char('\n'));
    FUZZ_CHECK(writer.Records(written, 0, -1, nullptr) == records);
    return 0;
}
