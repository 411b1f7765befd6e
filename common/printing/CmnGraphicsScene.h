#pragma once

#include <QGraphicsScene>

// The scene of one chart page (on screen, printed, previewed or saved) and of a
// print preview. Scenes are shared between the scene widget and its host through
// QSharedPointer and have no parent object: the shared pointers are their only
// owners.
class CCmnGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit CCmnGraphicsScene(QObject* parent = nullptr)
        : QGraphicsScene(parent)
    {
    }
};
