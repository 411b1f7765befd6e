#pragma once

#include <QWidget>

#include "common/widgets/CmnAutoOrManualCtrl.h"
#include "common/widgets/CmnDataExchange.h"

// What a box-property editor edits: the owner's value (not owned) and a copy of
// the automatic value, the inherited value shown greyed while the editor is
// automatic. Source() picks the value the widgets exchange with:
//
// - a load while the automatic choice is offered and taken: the automatic copy;
// - any other exchange: the owner's value, so that a save always writes what the
//   widgets show, even while automatic (only the editor's automatic flag then
//   tells the owner that the property stays unset).
//
// Two rules make a switch to custom show what the user expects. An editor that
// was automatic when it was first loaded has no custom value of its own yet: its
// first switch to custom starts from the automatic value, not from whatever the
// owner had put into a value it does not use. And a save while automatic, which
// overwrites the owner's value with the automatic one, keeps the custom value
// aside, so that it comes back if the dialog stays open (a refused value
// elsewhere) and the user switches to custom again.
template <typename V>
class TCmnFormBoxPropCtrlBinding
{
public:
    explicit TCmnFormBoxPropCtrlBinding(const V& automaticValue = V())
        : m_automatic(automaticValue)
    {
    }

    void Bind(V* value, const V& automaticValue)
    {
        m_pValue = value;
        m_automatic = automaticValue;
    }

    V* Value() const { return m_pValue; }
    const V& AutomaticValue() const { return m_automatic; }

    // True when a load of the editor in this state shows the automatic value.
    static bool ShowsAutomatic(const CCmnDataExchange& context, const CCmnAutoOrManualCtrl& ctrl)
    {
        return context.IsLoad() && ctrl.IsChoiceLive() && ctrl.IsAutomatic();
    }

    V& Source(const CCmnDataExchange& context, const CCmnAutoOrManualCtrl& ctrl)
    {
        if (!m_pValue)
            return m_automatic;
        if (context.IsLoad())
        {
            const bool fFirstLoad = !m_fLoaded;
            m_fLoaded = true;
            if (ShowsAutomatic(context, ctrl))
                return m_automatic;
            if (m_fKept)
            {
                *m_pValue = m_kept;
                m_fKept = false;
            }
            else if (!fFirstLoad && !m_fHadCustom)
                *m_pValue = m_automatic;
            m_fHadCustom = true;
            return *m_pValue;
        }
        if (ctrl.IsChoiceLive() && ctrl.IsAutomatic() && m_fHadCustom && !m_fKept)
        {
            m_kept = *m_pValue;
            m_fKept = true;
        }
        return *m_pValue;
    }

private:
    V* m_pValue = nullptr;
    V m_automatic;
    V m_kept = V();
    bool m_fKept = false;
    bool m_fLoaded = false;
    bool m_fHadCustom = false;
};

// One widget or layout of an editor's grid, with spans of 1 and no alignment.
inline CCmnGridLayoutItem CmnFormBoxPropGridItem(QWidget* widget, int row, int column)
{
    CCmnGridLayoutItem item;
    item.widget = widget;
    item.row = row;
    item.column = column;
    return item;
}

inline CCmnGridLayoutItem CmnFormBoxPropGridItem(QLayout* layout, int row, int column)
{
    CCmnGridLayoutItem item;
    item.layout = layout;
    item.row = row;
    item.column = column;
    return item;
}

// The widget that shows an editor (its host), which parents the editor's widgets
// until the editor's layout is installed.
inline QWidget* CmnFormBoxPropHostWidget(const CCmnCtrl* ctrl)
{
    return qobject_cast<QWidget*>(ctrl->Host());
}
