// The data file from its decompressed stream, compressed here before the program reads
// it: mutations of compressed bytes mostly break the compression, while these reach the
// register and the settings sections. A file that opens must save, open again and save
// to the same bytes.
#include "FuzzDocument.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzDocumentRoundTrip(FuzzCompressStream(FuzzBytes(data, size)));
    return 0;
}
