#pragma once

#include "common/register/CmnRegIndexListModel.h"

class CCmnReg;

// The list of the record select dialog: one of the register's name indexes, chosen
// by the register for the model's filter (a subclass of the dialog passes its own,
// such as the sex of the animals a sire or dam may be chosen from).
class CCmnRegRecordSelectDialogModel : public CCmnRegIndexListModel
{
    Q_OBJECT
public:
    // Shows the index the register gives for the filter.
    explicit CCmnRegRecordSelectDialogModel(CCmnReg* reg, int filter = 0, QObject* parent = nullptr);

    CCmnReg* Register() const { return m_reg; }
    int Filter() const { return m_nFilter; }

    // The list view's type-ahead asks for the first row whose text starts with the
    // typed text; that is answered by a binary search of the index instead of a
    // visit of every row. Other questions go to the toolkit's search.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

private:
    CCmnReg* m_reg;
    int m_nFilter;
};
