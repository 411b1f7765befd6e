/*
 * Builds the breeding layer's themed form. It passes the page geometry, settings, sticky state and
 * page widget to the common register form and keeps a shared handle on the animal register.
 */
#include "breeding/pedigree/BioRegThemedForm.h"

#include "breeding/register/BioReg.h"

CBioRegThemedForm::CBioRegThemedForm(const QPointF& origin, const QSizeF& size, const QSizeF& unitsPerInch,
                                     const QSharedPointer<CBioReg>& reg,
                                     const QSharedPointer<CCmnThemedFormSettings>& settings,
                                     const QSharedPointer<CCmnThemedFormStickyState>& stickyState,
                                     QWidget* pageWidget)
    : CCmnRegThemedForm(origin, size, unitsPerInch, settings, stickyState, pageWidget), m_reg(reg)
{
}

CBioRegThemedForm::~CBioRegThemedForm() = default;
