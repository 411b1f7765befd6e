#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "common/forms/boxprops/CmnFormBoxPropertiesPanel.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayout.h"

class CCmnTheme;
class CCmnThemedFormAutoParams;
class CCmnThemedFormBoxGenericDataElt;
class CCmnThemedFormBoxGenericLayoutElt;
struct CCmnThemedFormBoxNames;
class QWidget;

// One fall-back getter of a box property: the value in force for the element, or
// (force automatic) the value it falls back to.
template <typename T>
using TCmnThemeGetter = T (*)(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,
                              const CCmnThemedFormBoxNames& names, const CCmnThemedFormAutoParams* pAutoParams,
                              bool fForceAutomatic);

// What every box-properties dialog of a themed form knows: the working copy of the
// theme that it edits (owned by the caller, who stores it only when the dialog was
// accepted), the built-in theme that supplies what the copy lacks, the element it
// edits and the names of every element it may change, which the caller hands to
// the form afterwards.
//
// The dialogs add their property rows through the Add...Row operations, each with
// the getter whose values the row shows: the element's unset flag decides whether
// the row starts automatic, the getter gives the value in force and the automatic
// value. After acceptance WriteBackRows turns every row back into the element: an
// automatic row unsets the property and leaves its stored value alone (it comes
// back when the user makes the row custom again), a custom row sets it.
class CCmnThemedFormBoxPropertiesDialogOrTabMixin
{
public:
    CCmnThemedFormBoxPropertiesDialogOrTabMixin(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
                                                const QString& eltName, const CCmnThemedFormBoxNames& boxNames,
                                                const CCmnThemedFormAutoParams* pAutoParams);
    virtual ~CCmnThemedFormBoxPropertiesDialogOrTabMixin();

    CCmnTheme& WorkingTheme() const { return *m_pWorkingTheme; }
    const CCmnTheme& DefaultsTheme() const { return *m_pDefaultsTheme; }
    const QString& EltName() const { return m_eltName; }
    const QStringList& EditedEltNames() const { return m_editedEltNames; }
    const CCmnThemedFormBoxNames& BoxNames() const { return *m_pBoxNames; }
    const CCmnThemedFormAutoParams* AutoParams() const { return m_pAutoParams; }

    // The element of that name in the working theme, copied there from the
    // defaults theme first when only that has it; a new element with every
    // property unset (or an empty picture and text) when neither has it.
    CCmnThemedFormBoxGenericLayoutElt* LayoutEltForEdit(const QString& name);
    CCmnThemedFormBoxGenericDataElt* DataEltForEdit(const QString& name);

protected:
    void AddEditedEltName(const QString& name);

    // Rows of the primary element (EltName). The label is the row's own when empty.
    void AddPaddingRow(CCmnFormBoxPropertiesPanel* panel, TCmnThemeGetter<CCmnFormBoxPropPadding> getter,
                       const CCmnGridCell& cell, const QString& label = QString());
    void AddBordercolorRow(CCmnFormBoxPropertiesPanel* panel, TCmnThemeGetter<CCmnFormBoxPropBordercolor> getter,
                           const CCmnGridCell& cell, const QString& label = QString());
    void AddBorderstyleRow(CCmnFormBoxPropertiesPanel* panel, TCmnThemeGetter<CCmnFormBoxPropBorderstyle> getter,
                           const CCmnGridCell& cell, const QString& label = QString());
    void AddFillcolorRow(CCmnFormBoxPropertiesPanel* panel, TCmnThemeGetter<CCmnFormBoxPropFillcolor> getter,
                         const CCmnGridCell& cell, const QString& label = QString());
    void AddFillstyleRow(CCmnFormBoxPropertiesPanel* panel, TCmnThemeGetter<CCmnFormBoxPropFillstyle> getter,
                         const CCmnGridCell& cell, const QString& label = QString());
    void AddTextfaceRow(CCmnFormBoxPropertiesPanel* panel, TCmnThemeGetter<CCmnFormBoxPropTextface> getter,
                        const CCmnGridCell& cell, const QString& label = QString());
    void AddTextsizeRow(CCmnFormBoxPropertiesPanel* panel, TCmnThemeGetter<CCmnFormBoxPropTextsize> getter,
                        const CCmnGridCell& cell, const QString& label = QString());
    void AddTextcolorRow(CCmnFormBoxPropertiesPanel* panel, TCmnThemeGetter<CCmnFormBoxPropTextcolor> getter,
                         const CCmnGridCell& cell, const QString& label = QString());
    void AddTextalignRow(CCmnFormBoxPropertiesPanel* panel, TCmnThemeGetter<CCmnFormBoxPropTextalign> getter,
                         const CCmnGridCell& cell, const QString& label = QString());
    void AddPicposRow(CCmnFormBoxPropertiesPanel* panel, TCmnThemeGetter<CCmnFormBoxPropPicpos> getter,
                      const CCmnGridCell& cell, const QString& label = QString());
    void AddBoxgapRow(CCmnFormBoxPropertiesPanel* panel, TCmnThemeGetter<CCmnMetricLength> getter,
                      const CCmnGridCell& cell, const QString& label);

    // A row whose editor the dialog added to the panel itself, with values of its
    // own working out: WriteBackRows writes it back with the others.
    void AddOwnRow(CCmnFormBoxPropertiesPanel* panel, CCmnThemedFormBoxGenericLayout::EProperty prop);

    // The rows' values into the edited layout set, in the order the rows were added.
    void WriteBackRows();

    // The layout set the rows start from and are written back into: the primary
    // element's own. A dialog that edits one level of a larger record (a set among
    // several in one element) gives that set instead.
    virtual CCmnThemedFormBoxGenericLayout& EditedLayout();

private:
    struct SRow
    {
        CCmnFormBoxPropertiesPanel* panel;
        CCmnThemedFormBoxGenericLayout::EProperty prop;
    };

    CCmnTheme* m_pWorkingTheme;
    const CCmnTheme* m_pDefaultsTheme;
    QString m_eltName;
    QStringList m_editedEltNames;
    const CCmnThemedFormBoxNames* m_pBoxNames;
    const CCmnThemedFormAutoParams* m_pAutoParams;
    QList<SRow> m_rows;
};
