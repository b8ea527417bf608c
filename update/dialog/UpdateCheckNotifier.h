// The object the update dialog owns for its worker to signal through. The worker emits
// DecisionWaiting on its own thread and the dialog takes it as a queued call on the GUI thread.
// The signal carries nothing: the decision itself crosses in the channel, under its lock.
#pragma once

#include <QObject>

class UpdateCheckNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void DecisionWaiting();
};
