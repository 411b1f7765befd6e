/*
 * Builds the tabbed settings dialog of a header ornament box. The constructor makes the photo,
 * text and layout pages with their help pages, and BuildRows fills their rows.
 */
#include "common/forms/CmnThemedFormHeaderOrnamentBoxPropertiesDialog.h"

#include "common/forms/CmnThemeEltGetters.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"

CCmnThemedFormHeaderOrnamentBoxPropertiesDialog::CCmnThemedFormHeaderOrnamentBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
    const QString& layoutEltName, const QString& dataEltName, const CCmnThemedFormBoxNames& boxNames,
    const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesTabDialog(workingTheme, defaultsTheme, layoutEltName, dataEltName, boxNames,
                                           pAutoParams, parent)
{
    MakeGenericTabs(QStringLiteral("CCmnThemedFormHeaderOrnamentBoxPropertiesDialog_Pic.html"),
                    QStringLiteral("CCmnThemedFormHeaderOrnamentBoxPropertiesDialog_Text.html"),
                    QStringLiteral("CCmnThemedFormHeaderOrnamentBoxPropertiesDialog_Layout.html"));
}

void CCmnThemedFormHeaderOrnamentBoxPropertiesDialog::BuildRows()
{
    // Starts from the base class's header getters and replaces only the picture position, with the
    // generic getter that the footer dialog also uses. Every other property keeps the getter
    // HeaderBoxGetters set.
    SGenericGetters getters = HeaderBoxGetters();
    getters.picpos = &CmnThemeEltPicpos;
    AddGenericRows(getters);
}
