#pragma once

#include <QString>

#include "common/forms/CmnRegThemedFormStickyState.h"

// The remembered view state of the breeding layer's themed forms. It holds nothing of
// its own; Exchange passes the key prefix on with "_b" appended and stores nothing.
class CBioRegThemedFormStickyState : public CCmnRegThemedFormStickyState
{
    Q_OBJECT

public:
    CBioRegThemedFormStickyState();
    ~CBioRegThemedFormStickyState() override;

    void Exchange(bool fGet, const QString& prefix);
};

// The level of the remembered state that belongs to forms with ancestry panels; holds
// nothing of its own.
class CBioRegThemedFormWithAncestryPanelsStickyState : public CBioRegThemedFormStickyState
{
    Q_OBJECT

public:
    CBioRegThemedFormWithAncestryPanelsStickyState();
    ~CBioRegThemedFormWithAncestryPanelsStickyState() override;

    void Exchange(bool fGet, const QString& prefix);
};
