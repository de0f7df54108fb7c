#pragma once

#include "TKXBADataSet.h"

#include <QPointer>

// A data set over one model object, given when the data set is made: setting it makes the object the
// search list and fills the data set.
class ObjectDataSet : public TKXBADataSet
{
    Q_OBJECT
public:
    explicit ObjectDataSet(QObject *owner = nullptr) : TKXBADataSet(owner) {}
    void pSetObject(QObject *object);
    QObject *oObject() const { return m_object; }
    bool pFill() override { return true; }

private:
    QPointer<QObject> m_object;
};
