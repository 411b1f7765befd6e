#pragma once

#include <QSharedPointer>

#include "common/forms/CmnThemedFormInterface.h"

class CCmnReg;
class CCmnRegThemedForm;

// A themed form interface that shows a register: the installed form, seen as a
// register form, hears of every change of that register.
class CCmnRegThemedFormInterface : public CCmnThemedFormInterface
{
    Q_OBJECT
public:
    using CCmnThemedFormInterface::CCmnThemedFormInterface;
    ~CCmnRegThemedFormInterface() override;

    void ReleaseForm() override;
    // Of the interface's own register only: the installed form refills what changed
    // and is laid out again.
    void RegRecordNotification(CCmnReg* reg, int nRecNo, int nNotification) override;

    const QSharedPointer<CCmnReg>& Reg() const { return m_reg; }
    const QSharedPointer<CCmnRegThemedForm>& RegForm() const { return m_regForm; }

protected:
    void SetReg(const QSharedPointer<CCmnReg>& reg) { m_reg = reg; }
    void SetRegForm(const QSharedPointer<CCmnRegThemedForm>& form) { m_regForm = form; }

private:
    QSharedPointer<CCmnReg> m_reg;
    QSharedPointer<CCmnRegThemedForm> m_regForm;
};
