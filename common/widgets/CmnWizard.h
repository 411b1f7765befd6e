#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWizard>
#include <QWizardPage>

#include "common/widgets/CmnOpeningFit.h"
#include "common/widgets/CmnSlotBlockingMixin.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

class CCmnDataExchange;
class CCmnPanel;
class QScrollArea;
class QVBoxLayout;

// A wizard that drives its pages through the page protocol: a page is loaded on
// every entry and saved on every Next or Finish, and pages that the user backed
// out of before finishing put back the values they had on their first entry, so
// that the shared data holds only what the pages of the final path saved. Its
// modal loop goes through the dialog runner.
class CCmnWizardEx : public QWizard, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnWizardEx(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // QWizard::addPage, remembering the id.
    int AddPage(QWizardPage* page);
    // The text after "key:" of the first deduced value that begins so; empty when
    // none does.
    QString DeducedValue(const QString& key) const;

    // Reads the options file that may lie beside a file to import (the file's path
    // without its extension, "-", the short product name in lower case and ".txt")
    // into the deduced values, then applies them. Lines that begin with "#" are
    // comments and a line that begins with "+" continues the line before it; each
    // other line is one "key:value" entry. A missing file gives no entries.
    void DeduceTextFileSettings(const QString& importFilePath);
    // The path of that options file.
    static QString OptionsFilePath(const QString& importFilePath);

    int exec() override;
    void initializePage(int id) override;
    // Takes over what the deduced values fix; nothing here.
    virtual void ApplyDeducedValues();

    const QVector<int>& PageIds() const { return m_pageIds; }
    const QVector<int>& InitializedIds() const { return m_initializedIds; }

    // Texts "key:value" that a subclass fills.
    QStringList m_deducedValues;

public slots:
    void Slot_helpRequested_this();

protected:
    bool event(QEvent* event) override;
    // Notes where the window stood when the user left a page.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Opens, as the program's dialogs do, at the size its first page wants within the
    // screen, centred on the window it belongs to.
    void showEvent(QShowEvent* event) override;

private:
    // Lays out the page just entered and grows the window for it.
    void FitToPage();
    // Lays out the current page, from the window down.
    void LayOutPage();
    // The size the window wants for the current page within the room: it grows by what
    // the page lacks, never shrinks.
    QSize SizeForPage(const QSize& room);

    QVector<int> m_pageIds;
    QVector<int> m_initializedIds;
    // The window's frame when the user left the page before the current one; null
    // once the current page was fitted.
    QRect m_leftFrame;
    bool m_fModalRunning = false;
    CCmnOpeningFit m_fit;
};

// QWizardPage with the kit's slot-blocking counter.
class CCmnWizardPage : public QWizardPage, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnWizardPage(QWidget* parent = nullptr)
        : QWizardPage(parent)
    {
    }
};

// A wizard page that follows the page protocol. Subclasses keep a copy of the
// data they edit on the first entry and put it back when asked.
class CCmnWizardPageEx : public CCmnWizardPage, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT
public:
    explicit CCmnWizardPageEx(QWidget* parent = nullptr);
    ~CCmnWizardPageEx() override;

    virtual void SaveInitialValues() = 0;
    virtual void RestoreInitialValues() = 0;
    // Enables the wizard's Help button exactly when the page has help, then gives
    // the first focus.
    virtual void OnPageShown();
    virtual bool DataExchange(CCmnDataExchange& context);
    virtual bool HasHelp();
    virtual void ShowHelp(QWidget* parent);
    virtual void SetInitialFocus();

    // Saves the page's widgets into the data; false keeps the wizard on the page.
    bool validatePage() override;

    QWizard* Wizard() const { return wizard(); }
    QVBoxLayout* MainLayout() const { return m_mainLayout; }
    // The scroll area the page's contents stand in (null until FinishContents).
    QScrollArea* ContentsArea() const { return m_contentsArea; }

protected:
    // Installs the main layout; every page constructor ends with it.
    void FinishContents();

private:
    QVBoxLayout* m_mainLayout;
    QScrollArea* m_contentsArea = nullptr;
};

// A wizard page that shows one panel. Its subclass creates the panel on the
// page's main layout and calls SetPanel.
class CCmnWizardPanelPage : public CCmnWizardPageEx
{
    Q_OBJECT
public:
    explicit CCmnWizardPanelPage(QWidget* parent = nullptr);

    void SetPanel(CCmnPanel* panel);
    CCmnPanel* Panel() const { return m_panel; }

    bool DataExchange(CCmnDataExchange& context) override;
    bool HasHelp() override;
    void ShowHelp(QWidget* parent) override;
    void SetInitialFocus() override;

private:
    QSharedPointer<QObject> m_panelHolder;
    CCmnPanel* m_panel = nullptr;
};
