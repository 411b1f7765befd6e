#pragma once

class QDialog;

// A dialog of the toolkit's own (the page setup, the colour chooser) opens as the
// program's dialogs do: at the size its layout asks for, within the screen of the
// window it belongs to and centred on that window. Its contents, all but its row of
// buttons, scroll on a screen lower than they are, so that the buttons stay on the
// screen. Called once, before the dialog is shown; the dialog owns what it adds.
void CmnFitToolkitDialog(QDialog* dialog);
