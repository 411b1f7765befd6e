#pragma once

#include "common/forms/CmnRegThemedForm.h"

class CBioReg;

// A themed form of the animal register: the base of the breeding layer's forms.
class CBioRegThemedForm : public CCmnRegThemedForm
{
    Q_OBJECT

public:
    CBioRegThemedForm(const QPointF& origin, const QSizeF& size, const QSizeF& unitsPerInch,
                      const QSharedPointer<CBioReg>& reg, const QSharedPointer<CCmnThemedFormSettings>& settings,
                      const QSharedPointer<CCmnThemedFormStickyState>& stickyState, QWidget* pageWidget);
    ~CBioRegThemedForm() override;

    const QSharedPointer<CBioReg>& Register() const { return m_reg; }

private:
    QSharedPointer<CBioReg> m_reg;
};
