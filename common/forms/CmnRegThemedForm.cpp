/*
 * The out-of-line destructor and the empty default handler for register notifications.
 */
#include "common/forms/CmnRegThemedForm.h"

CCmnRegThemedForm::~CCmnRegThemedForm() = default;

void CCmnRegThemedForm::OnRegRecordNotification(int, int)
{
}
