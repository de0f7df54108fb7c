#pragma once

#include "TKXDBConnectionObject.h"

class TKXLanguageObject;

// Persistent object bound to the language object (for its captions) and to an owner control. It is
// "creating" from construction until the object factory has loaded, attached and named it; during that
// time it neither saves its children nor announces them, and the domain layer reports no changes.
class TKXDataObject : public TKXDBConnectionObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXDataObject(QObject *owner = nullptr);

    // Binds the object to a language object: observes it, refills the captions and translates.
    void pSetLanguage(TKXLanguageObject *language);
    TKXLanguageObject *oGetLanguage() const { return m_language; }

    // The control given at construction; nil for objects made by the object factory.
    QObject *oGetOwnerControl() const { return m_ownerControl.data(); }
    void SetoOwnerControl(QObject *control) { m_ownerControl = control; }

    bool bCreating() const { return m_creating; }
    // Clearing the flag completes the object: pAfterCreate runs, then the flag is cleared.
    void SetbCreating(bool value);

protected:
    void pDone() override;

    // Runs when the creating flag is cleared (the object still counts as creating); subclasses create
    // their sub-objects here.
    virtual void pAfterCreate() {}
    virtual void OnLanguageSet() {}

private:
    TKXLanguageObject *m_language = nullptr;
    QPointer<QObject> m_ownerControl;
    bool m_creating = true;
};

// Data object whose texts exist in several languages (the base of translated result captions). It reads
// itself like the others and takes no children from lists.
class TKXTransObject : public TKXDataObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXTransObject(QObject *owner = nullptr);

    void pTranslate() override {}
    void pAddChildFromList(const NameValueList &) override {}
};
