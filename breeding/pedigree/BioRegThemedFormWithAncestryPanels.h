/*
 * Declares a register form that keeps a list of ancestry panels and hooks into the base form's
 * theme, box-data, split-storage and record-notification steps. Each panel sits in a shared entry
 * together with its key, its subject flag and its box grab. The panels are looked up by key or by
 * box id, and generation boxes and ancestor cells are found from a box event. The four element
 * names read by the accessors are held as members. Shared settings and sticky-state objects are
 * kept for subclasses.
 */
#pragma once

#include "breeding/pedigree/BioRegAncestryPanel.h"
#include "breeding/pedigree/BioRegAncestryPanelBoxGrab.h"
#include "breeding/pedigree/BioRegThemedForm.h"

// A register form with ancestry panels. Each panel fills one box (the panel key is
// that box's id); its position in the panel list keys its stored column widths. The
// panel box's look comes from prefix + "-LAYOUT" and "-DATA", the cells' from
// prefix + "-CELLLAYOUT" and "-CELLDATA".
class CBioRegThemedFormWithAncestryPanels : public CBioRegThemedForm
{
    Q_OBJECT

public:
    // Entries are held through shared pointers, so the list returned by Panels() refers to the
    // very entries the form keeps. A new entry starts with key 0 and the subject flag set.
    struct SPanelEntry
    {
        int panelKey = 0;
        QSharedPointer<CBioRegAncestryPanel> panel;
        bool fSubject = true;
        CBioRegAncestryPanelBoxGrab grab;
    };

    CBioRegThemedFormWithAncestryPanels(const QString& eltPrefix, const QPointF& origin, const QSizeF& size,
                                        const QSizeF& unitsPerInch, const QSharedPointer<CBioReg>& reg,
                                        const QSharedPointer<CBioRegThemedFormWithAncestryPanelsSettings>& settings,
                                        const QSharedPointer<CBioRegThemedFormWithAncestryPanelsStickyState>& sticky,
                                        QWidget* pageWidget);
    ~CBioRegThemedFormWithAncestryPanels() override;

    void AddAncestryPanel(const CCmnTheme& theme, const CCmnTheme& defaults,
                          const CCmnThemedFormAutoParams* pAutoParams, int panelKey, bool fSubject);
    // Null when no panel has that key.
    QSharedPointer<CBioRegAncestryPanel> PanelOfKey(int panelKey) const;
    bool IsPanelBox(int boxId) const;
    // The bool result tells whether the event hit a generation box; the out-pointers carry the
    // generation and the panel key.
    bool FindGenerationBox(const CCmnFormBoxEvent& event, int* pGeneration, int* pPanelKey) const;
    bool IsSubjectPanel(int panelKey) const;
    const QList<QSharedPointer<SPanelEntry>>& Panels() const { return m_panels; }

    bool ApplyTheme(const QString& eltName, const CCmnTheme& theme, const CCmnTheme& defaults,
                    const CCmnThemedFormAutoParams* pAutoParams, const QVariant& detail) override;
    void ApplyBoxData() override;
    void RefreshBoxData(int changeHint) override;
    void StoreBoxSplit(int boxId) override;
    void OnRegRecordNotification(int recNo, int kind) override;
    // These three are virtual so a subclass can change how an ancestor cell and a panel's root
    // parents are found and set. Results come back through the bool and the out-pointers.
    virtual bool FindAncestorCell(const CCmnFormBoxEvent& event, int* pChildRecNo, int* pRelation, int* pGeneration,
                                  int* pPathCode, int* pPanelKey);
    virtual bool RootParent(int panelKey, int relation, int* pRecNo) const;
    virtual bool SetRootParent(int panelKey, int relation, int recNo);

    // These return references to the member strings, so they stay valid only as long as the form
    // does.
    const QString& PanelLayoutEltName() const { return m_panelLayoutElt; }
    const QString& PanelDataEltName() const { return m_panelDataElt; }
    const QString& CellLayoutEltName() const { return m_cellLayoutElt; }
    const QString& CellDataEltName() const { return m_cellDataElt; }

protected:
    // These are protected, unlike the panel list, so subclasses can read and change the same
    // settings and sticky-state objects that the form was built with.
    QSharedPointer<CBioRegThemedFormWithAncestryPanelsSettings> m_panelSettings;
    QSharedPointer<CBioRegThemedFormWithAncestryPanelsStickyState> m_panelStickyState;

private:
    // The order of this list is the panel index that stored column widths are keyed by, so
    // reordering entries moves their widths.
    QList<QSharedPointer<SPanelEntry>> m_panels;
    QString m_panelLayoutElt;
    QString m_panelDataElt;
    QString m_cellLayoutElt;
    QString m_cellDataElt;
};
