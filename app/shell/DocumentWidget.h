#pragma once

#include <QHash>
#include <QList>
#include <QSharedPointer>

#include "app/document/DocumentSettingsBundle.h"
#include "app/document/DocumentStickyState.h"
#include "common/shell/CmnInterfaceHostWidget.h"

class CBioRegThemedFormInterface;
class CCmnReg;
class CCmnSettingsExchanger;
class CDocument;
class CMainWindow;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QMenu;

// The main window's central widget: the host of the open document's views. It holds
// the document with the settings in force and the view it was left in, hands them
// to the view, relays the register's changes, records whether the document's
// settings changed, and accepts one data file dropped on it.
class CDocumentWidget : public CCmnInterfaceHostWidget
{
    Q_OBJECT
public:
    static const QString PedigreeKey;       // "BIOREGTHEMEDFORMINTERFACE"
    static const QString PedigreeComponent; // "PEDIGREE"

    // The extra items stand at the start of the tool row.
    CDocumentWidget(CMainWindow* mainWindow, const QList<CCmnWidgetOrLayout>& extraItems);
    ~CDocumentWidget() override;

    QSharedPointer<CCmnInterface> CreateInterface(const QString& key, QWidget* parent) override;
    void OnCurrentInterfaceChanged(const QString& currentKey, const QString& component) override;

    // Attaches a document (or none) with its settings and remembered view. The parent
    // is handed to the document's update bracket.
    void SetDocument(QWidget* parent, const QSharedPointer<CDocument>& document,
                     const CDocumentSettingsBundle& bundle, const CDocumentStickyState& state);
    // Edited settings: a bundle that differs from the one in force is applied to the
    // document and marks the settings modified.
    void ApplyDocumentSettings(QWidget* parent, const CDocumentSettingsBundle& bundle);
    void GetSettingsBundle(CDocumentSettingsBundle& out) const;
    void ApplySettingsToInterfaces();
    void ApplyStickyState();
    // Enables the host when there is a document and shows the remembered component.
    void SelectCurrentInterface();
    // After the preferences or the terminology changed.
    void RefreshAfterPreferences(bool fCheckNames);
    // The widget keeps no application settings of its own.
    void ExchangeSettings(CCmnSettingsExchanger& exchanger);

    // The main window's named menus and their own entries, handed to the host at
    // every SetDocument.
    void SetSavedMenus(const QHash<QString, QMenu*>& menus, const QHash<QString, QList<CCmnMenuItem>>& baseItems);

    virtual void SetSettingsModified(bool fModified);
    virtual bool HasDocument();

    // The data table commands on the document's register; nothing without a document.
    // The export offers text and CSV files.
    void ExportData();
    void PrintData();
    void PreviewData();

    bool IsSettingsModified() const { return m_fSettingsModified; }
    const QSharedPointer<CDocument>& Document() const { return m_document; }
    const CDocumentStickyState& StickyState() const { return m_stickyState; }
    CDocumentStickyState& StickyState() { return m_stickyState; }
    // The pedigree chart's interface; null before the widget built its contents.
    CBioRegThemedFormInterface* PedigreeInterface() const { return m_pedigree.data(); }

signals:
    void SignalFileNameDropped(const QString& fileName);

public slots:
    void Slot_RegModified(CCmnReg* reg);
    void Slot_RegRecordNotification(CCmnReg* reg, int nRecNo, int nNotification);
    void Slot_SettingsModified();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CMainWindow* m_mainWindow;
    QSharedPointer<CDocument> m_document;
    CDocumentSettingsBundle m_settingsBundle;
    bool m_fSettingsModified = false;
    CDocumentStickyState m_stickyState;
    QHash<QString, QMenu*> m_savedMenus;
    QHash<QString, QList<CCmnMenuItem>> m_savedBaseItems;
    QSharedPointer<CBioRegThemedFormInterface> m_pedigree;
};
