#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "common/widgets/CmnTabDialog.h"

class CCmnReg;
class CCmnRegRecord;
class CCmnTab;
class CCmnWindowPlacement;

// The record edit dialog: one tab per tab of the register's record-details layout,
// each a grid of the field editors of that tab, and an optional "More Information"
// button. A subclass supplies the record, its first tab name and the names of the
// tabs it adds itself (aliases of the first tab), and may make its own tab classes.
class CCmnRegRecordEditTabDialog : public CCmnTabDialog
{
    Q_OBJECT
public:
    CCmnRegRecordEditTabDialog(const CCmnWindowPlacement& placement, CCmnReg* reg, QWidget* parent = nullptr);

    // Stores the record (the caller's working copy; written only on save) and queues
    // the tabs of the layout. Layout tabs named like an alias (ignoring case) are
    // merged into the first tab, tab names differing only in case into one tab.
    void AddFieldTabs(const QString& firstTabName, const QStringList& aliasNames, CCmnRegRecord* record);

    // The tab of one layout tab; by default a CCmnRegRecordEditableFieldsTab.
    virtual CCmnTab* CreateFieldsTab(const QString& tabName, const QList<int>& fieldIds,
                                     const QSet<int>& columnBreaks, QWidget* parent);
    // Called after each layout tab was queued; nothing by default.
    virtual void TabAdded(CCmnTab* tab, const QString& tabName);

    // The tab names and field ids AddFieldTabs derives from the layout, in tab order.
    struct CTabFields
    {
        QString name;
        QList<int> fieldIds;
        QSet<int> columnBreaks;
    };
    static QList<CTabFields> LayoutTabs(const CCmnReg* reg, const QString& firstTabName,
                                        const QStringList& aliasNames);

    CCmnReg* Register() const { return m_reg; }
    CCmnRegRecord* Record() const { return m_record; }

    int m_nRecNo = 0;
    // Empty: "More Information".
    QString m_moreInfoButtonText;
    // HTML; empty: no "More Information" button.
    QString m_moreInfoText;

public slots:
    void Slot_clicked_ForMoreInfo();

protected:
    // The size that shows every page whole, within the room; on a screen too small
    // for it the pages scroll, with room beside them for their scroll bars. A size
    // remembered from a smaller screen grows to it.
    QSize OpeningSize(const QSize& room) override;
    // Runs once the button box stands in the dialog: adds the dialog's own buttons
    // to it, by default the "More Information" button when there is a text for it.
    virtual void AddButtons();
    void CreateExtraButtons(QVBoxLayout* layout) override;

private:
    CCmnReg* m_reg;
    CCmnRegRecord* m_record = nullptr;
};
