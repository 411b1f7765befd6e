#pragma once

#include <QList>
#include <QString>

#include "breeding/analysis/BioAncestorHighlight.h"

class CCmnComboBox;
class CCmnDataExchange;
class QComboBox;
class QWidget;

// The combo box of the ancestor highlight modes: one item per mode of the list (all
// three without one), showing the leading text and the mode's text, with the mode
// as item data.
CCmnComboBox* BioMakeAncestorHighlightComboBox(const QList<EBioAncestorHighlight>* modes = nullptr,
                                               const QString& leadingText = QString(), QWidget* parent = nullptr);
// The current item's mode held within the modes; none without a current item.
EBioAncestorHighlight BioAncestorHighlightComboBoxValue(QComboBox* combo);
// Makes the item at the index current; an index the box does not have changes nothing.
void BioSetAncestorHighlightComboBox(QComboBox* combo, int index);
// Exchanged by item data; a refused exchange leaves the mode as it was.
bool BioDxAncestorHighlightComboBox(CCmnDataExchange& context, EBioAncestorHighlight& mode, QComboBox* combo);
