#pragma once

#include <QObject>

namespace database {

// The change signal of a database state holder (templates cannot declare signals).
class StateNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

} // namespace database
