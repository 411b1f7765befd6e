#pragma once

#include <QList>
#include <QString>

class CCmnElidedLabel;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class QWidget;

// The widgets made for one field of a record form. The record-form code creates
// these records and owns them; the widgets belong to the dialog they are laid out
// in, the record holds plain pointers. Most widget slots are null.
struct CCmnRegFieldEditCtrls
{
    // A display-only field: its label is bold and gets no buddy.
    bool fBoldLabel = false;
    QString labelText;
    bool fHasLabel = false;
    // The what's-this key of the field's widgets.
    QString whatsThisKey;
    QLineEdit* lineEdit = nullptr;
    QComboBox* comboBox = nullptr;
    QCheckBox* checkBox = nullptr;
    QSpinBox* spinBox = nullptr;
    QDoubleSpinBox* doubleSpinBox = nullptr;
    QWidget* otherEditor = nullptr;
    // Shows a read-only field's rendition.
    QLabel* renditionLabel = nullptr;
    // Holds the field's editors (radio-button groups and the like).
    QLayout* editorLayout = nullptr;
    QList<QRadioButton*> radioButtons;
    QTextEdit* textEdit = nullptr;
    // Shows a read-only field's text.
    CCmnElidedLabel* elidedLabel = nullptr;
    // 1: the field starts a new column.
    unsigned char columnBreak = 0;
    int rowSpan = 1;
    bool fLabelAbove = false;
};
