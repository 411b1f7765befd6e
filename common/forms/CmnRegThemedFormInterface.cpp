/*
 * Passes register notifications to the installed register form, and drops the form reference on
 * release and on destruction.
 */
#include "common/forms/CmnRegThemedFormInterface.h"

#include "common/forms/CmnRegThemedForm.h"
#include "common/register/CmnReg.h"

CCmnRegThemedFormInterface::~CCmnRegThemedFormInterface()
{
    m_regForm.reset();
}

void CCmnRegThemedFormInterface::ReleaseForm()
{
    CCmnThemedFormInterface::ReleaseForm();
    m_regForm.reset();
}

void CCmnRegThemedFormInterface::RegRecordNotification(CCmnReg* reg, int nRecNo, int nNotification)
{
    // Notifications for another register, or arriving while no register form is set, are ignored.
    if (!reg || reg != m_reg.data() || !m_regForm)
        return;
    m_regForm->OnRegRecordNotification(nRecNo, nNotification);
    m_regForm->UpdateLayout();
}
