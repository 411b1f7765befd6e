#pragma once

#include "common/forms/CmnThemedForm.h"

// A themed form bound to a register: the base of the breeding layer's forms. The
// register interface hands it every notification of its register while it is the
// installed form.
class CCmnRegThemedForm : public CCmnThemedForm
{
    Q_OBJECT

public:
    using CCmnThemedForm::CCmnThemedForm;
    ~CCmnRegThemedForm() override;

    // A record was added, changed or deleted, or a parent link changed; the base has
    // nothing to refill.
    virtual void OnRegRecordNotification(int recNo, int kind);
};
