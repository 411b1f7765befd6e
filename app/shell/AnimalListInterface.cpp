/*
 * Lists the animals of a register in a list view, headed by a label that counts them in the
 * terminology's words. CreateWidgets builds the widgets and the index list model once. SetRegister
 * points the model at the register's index of all animals. The model's row and reset signals keep
 * the count label current.
 */
#include "app/shell/AnimalListInterface.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include "breeding/register/BioReg.h"
#include "breeding/register/BioTerminology.h"
#include "common/register/CmnRegIndexListModel.h"

CAnimalListInterface::CAnimalListInterface(const QString& name, QWidget* parent)
    : CCmnInterface(name), m_parent(parent)
{
}

CAnimalListInterface::~CAnimalListInterface()
{
    // The model lets go of the register's index before the register may go.
    if (m_model)
        m_model->ClearIndex();
    delete m_mainWidget.data();
}

void CAnimalListInterface::CreateWidgets()
{
    // A second call keeps the widgets already built.
    if (m_mainWidget)
        return;
    m_mainWidget = new QWidget(m_parent);
    m_mainWidget->setObjectName(QStringLiteral("animallist"));
    m_countLabel = new QLabel(m_mainWidget);
    m_listView = new QListView(m_mainWidget);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_model = new CCmnRegIndexListModel(m_mainWidget);
    m_listView->setModel(m_model);
    // The count follows the list, whichever way the register changed.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &CAnimalListInterface::UpdateCount);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &CAnimalListInterface::UpdateCount);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CAnimalListInterface::UpdateCount);
    auto* layout = new QVBoxLayout(m_mainWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_countLabel);
    layout->addWidget(m_listView, 1);
    UpdateCount();
}

QWidget* CAnimalListInterface::MainWidget()
{
    return m_mainWidget;
}

bool CAnimalListInterface::CanOpen(const QString& component)
{
    return component == QLatin1String("PEDIGREE");
}

void CAnimalListInterface::UpdateTexts()
{
    UpdateCount();
}

void CAnimalListInterface::RegRecordNotification(CCmnReg*, int, int)
{
    // The index tells the model of its rows itself, and the model the count.
}

void CAnimalListInterface::SetRegister(const QSharedPointer<CBioReg>& reg, bool)
{
    // Clears the old index before the register is replaced, so the model never holds an index of a
    // register that is no longer listed.
    if (m_model)
        m_model->ClearIndex();
    m_register = reg;
    if (m_model && m_register)
        m_model->SetIndex(m_register->Index(BioSexFilter_All));
    UpdateCount();
}

void CAnimalListInterface::UpdateCount()
{
    // Before CreateWidgets there is no label, so calls from SetRegister or UpdateTexts do nothing.
    if (!m_countLabel)
        return;
    const int count = m_register ? m_register->RecordCount() : 0;
    // Only a count of exactly 1 uses the singular; zero and larger counts use the plural, e.g. "0
    // dogs" or "3 dogs" when the terminology's animal is "Dog".
    const QString animals = BioTermText(BioTerm_Animal, count == 1 ? 0 : BioTermFlag_Plural);
    // Without a register the label is empty rather than showing a count of 0.
    m_countLabel->setText(m_register ? tr("%1 %2").arg(count).arg(animals.toLower()) : QString());
}
