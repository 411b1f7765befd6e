/*
 * Keeps the remembered form name and pedigree state together as one value: construction, copying
 * and assignment each give the object a pedigree state of its own, equality compares contents
 * rather than pointers, and Exchange moves both parts to or from the hidden preference settings
 * under keys derived from one base name.
 */
#include "app/document/DocumentStickyState.h"

#include "common/text/CmnPreferenceHiddenSettings.h"

CDocumentStickyState::CDocumentStickyState()
    : pedigreeState(new CBioRegPedigreeStickyState)
{
}

// Copies the contents of the other pedigree state into a fresh object rather than sharing its
// pointer, so later edits to the copy never reach the original.
CDocumentStickyState::CDocumentStickyState(const CDocumentStickyState& other)
    : strFormName(other.strFormName)
    , pedigreeState(new CBioRegPedigreeStickyState)
{
    *pedigreeState = *other.pedigreeState;
}

CDocumentStickyState& CDocumentStickyState::operator=(const CDocumentStickyState& other)
{
    if (this == &other)
        return *this;
    strFormName = other.strFormName;
    // A new object: the chart that shares the old one keeps it.
    pedigreeState.reset(new CBioRegPedigreeStickyState);
    *pedigreeState = *other.pedigreeState;
    return *this;
}

// Pedigree states are compared by value, so two separately allocated but equal states count as
// equal.
bool CDocumentStickyState::operator==(const CDocumentStickyState& other) const
{
    return strFormName == other.strFormName && *pedigreeState == *other.pedigreeState;
}

void CDocumentStickyState::Reset()
{
    strFormName.clear();
    pedigreeState->Reset();
}

void CDocumentStickyState::ResetToFirst()
{
    strFormName.clear();
    pedigreeState->ResetToFirst();
}

void CDocumentStickyState::Exchange(bool fGet, const QString& baseName)
{
    // Without a preference settings object, reading falls back to an empty form name and storing
    // writes nothing for it; the pedigree state's own exchange is called in either case.
    if (CCmnPreferenceHiddenSettings* pSettings = CCmnPreferenceHiddenSettings::Get())
        pSettings->ExchangeString(fGet, baseName + QStringLiteral("_formselect"), strFormName, QString());
    else if (fGet)
        strFormName.clear();
    pedigreeState->Exchange(fGet, baseName + QStringLiteral("_aniped"));
}
