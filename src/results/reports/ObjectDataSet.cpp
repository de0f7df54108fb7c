#include "ObjectDataSet.h"

void ObjectDataSet::pSetObject(QObject *object)
{
    m_object = object;
    pClearObjects();
    pAddObject(object);
    pFill();
}
