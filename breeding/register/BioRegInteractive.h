#pragma once

class CBioReg;
class CCmnRegFieldsSettings;
class QWidget;

// The register's interactive operations (CBioReg::NewRecordInteractive and the
// like) are defined with the widget library. The layout tests reach the dialogs
// through a runner that the headless register cannot name itself: start-up installs
// it once.
void BioInstallRecordDialogs();

// The layout test: installs the candidate settings, runs the record dialog (or with
// fSelect the select dialog) with only a Cancel button, centred on the window of the
// page's parent, and puts the register's settings and metadata back.
void BioRunLayoutTest(CBioReg& reg, const CCmnRegFieldsSettings& candidate, QWidget* page, bool fSelect);
