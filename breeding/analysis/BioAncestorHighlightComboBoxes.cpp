/*
 * Wraps the generic enum combo-box helpers for ancestor highlight modes. The item texts come from
 * BioAncestorHighlightText, and the mode is stored as item data.
 */
#include "breeding/analysis/BioAncestorHighlightComboBoxes.h"

#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnComboBoxHelpers.h"
#include "common/widgets/CmnDx.h"

CCmnComboBox* BioMakeAncestorHighlightComboBox(const QList<EBioAncestorHighlight>* modes,
                                               const QString& leadingText, QWidget* parent)
{
    // 3 is the number of modes, used when no list is given.
    return CmnMakeEnumComboBox(CmnEnumComboValues(modes, 3), leadingText, parent, [&leadingText](int mode) {
        return BioAncestorHighlightText(EBioAncestorHighlight(mode), leadingText);
    });
}

EBioAncestorHighlight BioAncestorHighlightComboBoxValue(QComboBox* combo)
{
    // BioAncestorHighlight_Common, the highest mode, bounds the value that is read.
    return EBioAncestorHighlight(CmnEnumComboBoxValue(combo, BioAncestorHighlight_Common));
}

void BioSetAncestorHighlightComboBox(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool BioDxAncestorHighlightComboBox(CCmnDataExchange& context, EBioAncestorHighlight& mode, QComboBox* combo)
{
    return CmnDxEnumComboBox(context, mode, combo);
}
