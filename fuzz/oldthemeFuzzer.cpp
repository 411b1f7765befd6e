// The old theme format: one theme (with its closing bytes) or a whole collection of
// them, chosen by the first byte. A theme that reads converts into today's theme,
// which must write and read back equal.
#include "FuzzSupport.h"

#include "app/document/DocumentSettingsBundle.h"
#include "app/document/OldTheme.h"
#include "app/document/OldThemes.h"
#include "common/forms/themes/CmnTheme.h"

namespace
{
void CheckConverted(COldTheme& oldTheme)
{
    CCmnTheme converted;
    ConvertOldTheme(oldTheme, converted);
    const QByteArray bytes = converted.ToByteArray();
    CCmnTheme again;
    FUZZ_CHECK(again.FromByteArray(bytes));
    FUZZ_CHECK(again == converted);
    FUZZ_CHECK(again.ToByteArray() == bytes);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);
    if (data[0] & 1)
    {
        COldThemes themes;
        if (!themes.FromByteArray(bytes))
            return 0;
        CheckConverted(themes.ownTheme);
        for (auto it = themes.namedThemes.begin(); it != themes.namedThemes.end(); ++it)
            CheckConverted(it.value());
    }
    else
    {
        COldTheme theme;
        if (!theme.FromByteArray(bytes))
            return 0;
        CheckConverted(theme);
    }
    return 0;
}
