#pragma once

#include <QDialogButtonBox>
#include <QList>
#include <QString>

#include "common/widgets/CmnDialog.h"

class CCmnDialogButtonBox;
class CCmnTab;
class CCmnTabWidget;
class QVBoxLayout;

// A dialog of tab pages with OK, Cancel and (when a page has a help page) Help.
// Running it builds every page, loads every page and shows the dialog; OK saves
// the pages in order and stays open on the first page that refuses a value. The
// dialog is run with exec().
class CCmnTabDialog : public CCmnDialog
{
    Q_OBJECT
public:
    explicit CCmnTabDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = CmnDefaultDialogFlags);

    // Appends the page, at once also to the tab widget (the first page added
    // becomes current and is activated right away).
    void AddTab(CCmnTab* page, const QString& label);
    void SetCurrentTab(QWidget* page);
    CCmnTabWidget* TabWidget() const { return m_tabWidget; }
    CCmnDialogButtonBox* ButtonBox() const { return m_buttonBox; }
    CCmnTab* CurrentTab() const;
    int PageCount() const { return m_pages.size(); }
    CCmnTab* Page(int index) const { return m_pages.at(index).page; }

    int exec() override;

    virtual void OnTabActivated(CCmnTab* page);
    virtual void CreateExtraContents(QVBoxLayout* layout);
    virtual void CreateExtraButtons(QVBoxLayout* layout);

    QDialogButtonBox::StandardButtons m_standardButtons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    // When set, the page with this label is shown first.
    QString m_tabToShowFirst;

public slots:
    // Saves every page in order; closes only when all succeed.
    void accept() override;
    void Slot_HelpRequested();
    void Slot_currentChanged_TabWidget(int nTabIndex);

protected:
    // A size given before stands; else the size WantedSize gives.
    QSize OpeningSize(const QSize& room) override;
    // The size the layout asks for, wide enough, where the tab bar scrolls, for every
    // caption to show, and with room for the scroll bars of pages the room is too
    // small for, as far as the room allows.
    QSize WantedSize(const QSize& room);
    // The shown tab's first field takes the keyboard once the window is up: the
    // window system gives the focus to the window's first control, the tab bar.
    void showEvent(QShowEvent* event) override;
    // Runs the pages' exchange in order; false at the first page that refuses.
    bool ExchangeTabs(bool fSave);
    void UpdateHelpButton();

private:
    struct CPage
    {
        CCmnTab* page;
        QString label;
    };

    void BuildContents();

    CCmnTabWidget* m_tabWidget;
    CCmnDialogButtonBox* m_buttonBox = nullptr;
    QList<CPage> m_pages;
    bool m_fBuilt = false;
};
