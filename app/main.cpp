#include "app/shell/AppStart.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"

int main(int argc, char* argv[])
{
    // The value types that travel in variants are known before anything is read.
    CmnAddVariantTypeRegistration(&CmnRegisterDateMetaType);
    CmnAddVariantTypeRegistration(&CmnRegisterHighlightMetaType);
    CmnAppStartup(AppDescriptor());
    return AppRun(argc, argv);
}
