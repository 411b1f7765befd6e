#pragma once

#include <QList>

// Where a field created in bulk (a new data file built from the optional-field
// catalogue, a text import, the conversion of older data) goes: fields of one group
// stay together, in their order within the group. A field that joins the main block
// is placed with the fields already in the details layout.
struct CCmnRegNewFieldPlacement
{
    int nGroup = 0;
    int nOrder = 0;
    int nFieldId = 0; // a user field present in the settings
    bool bJoinsMainBlock = false;
};

// The placements sorted by group, then order, then field id; equal ones keep their
// order.
QList<CCmnRegNewFieldPlacement> CmnRegSortedPlacements(const QList<CCmnRegNewFieldPlacement>& fields);
