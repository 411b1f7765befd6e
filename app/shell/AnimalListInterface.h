#pragma once

#include <QPointer>
#include <QSharedPointer>

#include "common/forms/CmnInterface.h"

class CBioReg;
class CCmnRegIndexListModel;
class QLabel;
class QListView;
class QWidget;

// The view the document widget shows until the pedigree chart takes its place: the
// animals of the open file by name, with their number, so that opening, editing
// elsewhere and saving can be seen at work. It serves the component "PEDIGREE".
class CAnimalListInterface : public CCmnInterface
{
    Q_OBJECT
public:
    explicit CAnimalListInterface(const QString& name, QWidget* parent);
    ~CAnimalListInterface() override;

    void CreateWidgets() override;
    QWidget* MainWidget() override;
    bool CanOpen(const QString& component) override;
    void UpdateTexts() override;
    void RegRecordNotification(CCmnReg* reg, int nRecNo, int nNotification) override;

    // The register to list; null lists nothing. The flag marks an inbuilt sample.
    void SetRegister(const QSharedPointer<CBioReg>& reg, bool fExample);
    const QSharedPointer<CBioReg>& Register() const { return m_register; }

    QListView* ListView() const { return m_listView; }
    QLabel* CountLabel() const { return m_countLabel; }

private:
    void UpdateCount();

    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_mainWidget;
    QListView* m_listView = nullptr;
    QLabel* m_countLabel = nullptr;
    CCmnRegIndexListModel* m_model = nullptr;
    QSharedPointer<CBioReg> m_register;
};
