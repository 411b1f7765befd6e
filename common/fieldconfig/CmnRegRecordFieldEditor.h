#pragma once

#include "common/register/CmnRegFieldConf.h"
#include "common/widgets/CmnRegFieldEditCtrls.h"

// The editor of one field in a record tab or the Select window: the field id, a copy
// of its configuration and the widgets made for it. The widgets belong to the
// window they are laid out in; the editor only points at them.
class CCmnRegRecordFieldEditor
{
public:
    CCmnRegRecordFieldEditor(int fieldId, const CCmnRegFieldConf& fieldConf, const CCmnRegFieldEditCtrls& editCtrls,
                             bool rendered)
        : nFieldId(fieldId)
        , conf(fieldConf)
        , ctrls(editCtrls)
        , fRendered(rendered)
    {
    }

    int nFieldId = 0;
    CCmnRegFieldConf conf;
    CCmnRegFieldEditCtrls ctrls;
    // The register renders the value (primary and relation fields, whose values the
    // register keeps in its own record members); otherwise the value is the
    // record's and is edited or shown read-only.
    bool fRendered = false;
};
