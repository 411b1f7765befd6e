#pragma once

#include <QObject>

// The remembered view state of one component of a document view (such as the
// subject of the pedigree chart), kept per data file between runs.
class CCmnComponentStickyState : public QObject
{
    Q_OBJECT

public:
    CCmnComponentStickyState();
    ~CCmnComponentStickyState() override;
};
