#pragma once

#include <QtGlobal>

class CBioLegacyDataImport_EntSchema;

// Builds a kind's schema from the fields that every kind shares: the user fields and the
// common fields, in Kestrova's wide numbering or Lothmere's compact one (none for an
// edition of neither), version 1 with a flag byte, no token-coded fields. A kind whose
// own field table is carried in builds from that instead.
void BioLegacyBuildSharedFieldSchema(CBioLegacyDataImport_EntSchema& schema, quint8 recordTypeByte);
