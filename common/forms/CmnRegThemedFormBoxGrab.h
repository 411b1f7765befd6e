#pragma once

#include <QList>

#include "common/forms/CmnThemedFormBoxGrab.h"

class CCmnReg;

// The grab of a box that shows fields of a record of a register: the base of the
// breeding layer's grabs. It knows which register fields its template names, so that
// only those are rendered for the value table.
class CCmnRegThemedFormBoxGrab : public CCmnThemedFormBoxGrab
{
public:
    // As the base, and the next record shown collects the field references again.
    void LoadData(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& dataEltName,
                  const CCmnThemedFormBoxNames& names, const CCmnThemedFormAutoParams* pAutoParams) override;

    // Whether a new template was loaded since the last call; marks the grab changed
    // and empties the value table.
    bool TakeTemplateChanged();
    // Rebuilds the all-fields list (the display names of fieldIds, in order, when a
    // field list selects all fields) and the ids of the fields the template names.
    void CollectFieldReferences(const CCmnReg& reg, const QList<int>& fieldIds);

    QList<int> referencedFieldIds; // in no particular order
};
