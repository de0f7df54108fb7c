#pragma once

#include "TKXBAFormObject.h"

// Adapter of a contact: shows the dialog "Adresse" (TFormContact), made on first showing.
class TBAContact : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAContact(QObject *owner = nullptr);

protected:
    void pInit() override;
};
