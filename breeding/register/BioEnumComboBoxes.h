#pragma once

#include <QList>
#include <QString>

#include "breeding/register/BioLivingDeadFilter.h"
#include "breeding/register/BioOffspringFilter.h"
#include "breeding/register/BioTerminology.h"

class CBioTerminologySettings;
class CCmnComboBox;
class CCmnDataExchange;
class QComboBox;
class QWidget;

// Combo boxes for the terminology set, an animal's sex, the sex filter of a record
// list and the living-and-dead and with-and-without-offspring filters, each item named in the terminology in force and carrying its value as item
// data. Per enumeration, as for the kit's enumeration combos: a factory (all values in
// ascending order without a list; the prefix goes before each text; items with an
// empty text are left out), a value getter clamped to the enumeration (0 when nothing
// is current), an index setter (an item index, not a value; out of range does
// nothing) and a data exchange by item data.

CCmnComboBox* BioMakeTerminologyComboBox(const QList<EBioTerminology>* values = nullptr,
                                         const QString& prefix = QString(), QWidget* parent = nullptr);
EBioTerminology BioTerminologyComboBoxValue(QComboBox* combo);
void BioSetTerminologyComboBoxIndex(QComboBox* combo, int index);
// Exchanges the chosen set of the settings.
bool BioDxTerminologyComboBox(CCmnDataExchange& context, CBioTerminologySettings& settings, QComboBox* combo,
                              const QString& label = QString());

// flags are those of BioSexText.
CCmnComboBox* BioMakeSexComboBox(const QList<EBioSex>* values = nullptr, int flags = 0,
                                 const QString& prefix = QString(), QWidget* parent = nullptr);
EBioSex BioSexComboBoxValue(QComboBox* combo);
void BioSetSexComboBoxIndex(QComboBox* combo, int index);
bool BioDxSexComboBox(CCmnDataExchange& context, EBioSex& value, QComboBox* combo,
                      const QString& label = QString());

// style is that of BioSexFilterText (1: "Show All", "Show Males Only").
CCmnComboBox* BioMakeSexFilterComboBox(const QList<EBioSexFilter>* values = nullptr, int style = 0,
                                       const QString& prefix = QString(), QWidget* parent = nullptr);
EBioSexFilter BioSexFilterComboBoxValue(QComboBox* combo);
void BioSetSexFilterComboBoxIndex(QComboBox* combo, int index);
bool BioDxSexFilterComboBox(CCmnDataExchange& context, EBioSexFilter& value, QComboBox* combo,
                            const QString& label = QString());

CCmnComboBox* BioMakeLivingDeadFilterComboBox(const QList<EBioLivingDeadFilter>* values = nullptr,
                                              const QString& prefix = QString(), QWidget* parent = nullptr);
EBioLivingDeadFilter BioLivingDeadFilterComboBoxValue(QComboBox* combo);
void BioSetLivingDeadFilterComboBoxIndex(QComboBox* combo, int index);
bool BioDxLivingDeadFilterComboBox(CCmnDataExchange& context, EBioLivingDeadFilter& value, QComboBox* combo,
                                   const QString& label = QString());

// The texts name the offspring in the terminology in force when the box is made.
CCmnComboBox* BioMakeOffspringFilterComboBox(const QList<EBioOffspringFilter>* values = nullptr,
                                             const QString& prefix = QString(), QWidget* parent = nullptr);
EBioOffspringFilter BioOffspringFilterComboBoxValue(QComboBox* combo);
void BioSetOffspringFilterComboBoxIndex(QComboBox* combo, int index);
bool BioDxOffspringFilterComboBox(CCmnDataExchange& context, EBioOffspringFilter& value, QComboBox* combo,
                                  const QString& label = QString());
