/*
 * Builds the pedigree's built-in theme once and keeps it. Layout and Data make generic layout and
 * data elements by name, MakeTheme adds the whole fixed set to a new theme, and
 * BioPedigreeDefaultTheme holds the result in a function-local static.
 */
#include "breeding/pedigree/BioPedigreeDefaultTheme.h"

#include <memory>

#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellDataElt.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayoutElt.h"
#include "breeding/register/BioTerminology.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"

namespace
{
CCmnThemeElt* Layout(const char* name)
{
    return new CCmnThemedFormBoxGenericLayoutElt(QString::fromLatin1(name));
}

// The text defaults to empty, and every data element made here is marked as not HTML.
CCmnThemeElt* Data(const char* name, const QString& text = QString())
{
    auto* pElt = new CCmnThemedFormBoxGenericDataElt(QString::fromLatin1(name));
    pElt->content.text.text = text;
    pElt->content.text.fHtml = false;
    return pElt;
}

CCmnTheme* MakeTheme()
{
    auto* pTheme = new CCmnTheme;
    pTheme->AddElt(Layout("CMN-DEFAULT"));
    pTheme->AddElt(Layout("CMN-HEADER"));
    pTheme->AddElt(Layout("CMN-FOOTER"));
    pTheme->AddElt(Layout("CMN-RIGHTHEADERORNAMENT-LAYOUT"));
    pTheme->AddElt(Data("CMN-RIGHTHEADERORNAMENT-DATA"));
    // Unlike the other layouts, the left header ornament sets its text size: clearing the unset
    // flag makes the font text below count.
    auto* pLogo = new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("CMN-LEFTHEADERORNAMENT-LAYOUT"));
    pLogo->content.fUnsetTextsize = false;
    pLogo->content.textsize.fontText = QStringLiteral(";24;");
    pTheme->AddElt(pLogo);
    pTheme->AddElt(Data("CMN-LEFTHEADERORNAMENT-DATA"));
    pTheme->AddElt(Layout("PEDIGREE-ROOT-LAYOUT"));
    pTheme->AddElt(Data("PEDIGREE-ROOT-DATA"));
    pTheme->AddElt(Layout("PEDIGREE-TITLE-LAYOUT"));
    // The name by its default-terminology name, so that the reference holds whatever
    // terms the user chose.
    pTheme->AddElt(Data("PEDIGREE-TITLE-DATA",
                        QStringLiteral("Pedigree Of\n{S 120}[#%1]{/S}\n{S 40}[$b * L]{/S}")
                            .arg(BioTermText(BioTerm_Name, BioTermFlag_Generic))));
    pTheme->AddElt(Layout("PEDIGREE-DETAILS-LAYOUT"));
    pTheme->AddElt(Data("PEDIGREE-DETAILS-DATA", QStringLiteral("[$b * T]")));
    pTheme->AddElt(Layout("PEDIGREE-ANCESTORSPANEL0-LAYOUT"));
    pTheme->AddElt(Data("PEDIGREE-ANCESTORSPANEL0-DATA"));
    // The ancestry panel's cell layout and cell data use their own element types, the ones the
    // cell resolvers and edit helpers look up and cast to.
    pTheme->AddElt(new CBioThemedFormWithAncestryPanelsCellLayoutElt(QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT")));
    pTheme->AddElt(new CBioThemedFormWithAncestryPanelsCellDataElt(QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLDATA")));
    pTheme->AddElt(Layout("PEDIGREE-PIC-LAYOUT"));
    pTheme->AddElt(Data("PEDIGREE-PIC-DATA"));
    pTheme->AddElt(Layout("PEDIGREE-LEFTFOOTERORNAMENT-LAYOUT"));
    pTheme->AddElt(Data("PEDIGREE-LEFTFOOTERORNAMENT-DATA",
                        QStringLiteral("I certify this pedigree to be true.  Signed: ......................")));
    return pTheme;
}
} // namespace

const CCmnTheme& BioPedigreeDefaultTheme()
{
    // Built on the first call only, after which every call returns the same theme; the unique_ptr
    // deletes it at program exit.
    static const std::unique_ptr<const CCmnTheme> s_pTheme(MakeTheme());
    return *s_pTheme;
}
