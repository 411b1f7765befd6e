// The data file read from its compressed bytes, as the program opens it. A file that
// opens must save, open again and save to the same bytes.
#include "FuzzDocument.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzDocumentRoundTrip(FuzzBytes(data, size));
    return 0;
}
