#pragma once

#include "KXProperty.h"
#include "TKXObject.h"

class NameValueList;

// A plain record of published properties (contact and address records, translated captions): copied as
// Name=Value lines, but no persistent object. Unlike persistent objects it writes every published
// property, read-only ones too, Booleans as "True"/"False".
class TKXStructObject : public TKXObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXStructObject(QObject *owner = nullptr);

    virtual void pSaveToStrings(NameValueList &lines) const;
    // Lines whose name is no published property are ignored, and so are values a property does not take.
    virtual void pLoadFromStrings(const NameValueList &lines);
};

// Caption and description in one language.
class TKXTransStruct : public TKXStructObject
{
    Q_OBJECT
    KX_PROPERTY(QString, aCaption)
    KX_PROPERTY(QString, aDescription)
public:
    Q_INVOKABLE explicit TKXTransStruct(QObject *owner = nullptr);
};
