#pragma once

#include "ObserverSet.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <utility>

// Notification codes passed with the sender to every observer.
namespace KXNotify {
constexpr quint8 Changed = 0;        // the object's data changed (also: the current language changed)
constexpr quint8 MovedUp = 100;      // a child moved one place forward; sender is the child
constexpr quint8 MovedDown = 101;    // a child moved one place back; sender is the child
constexpr quint8 ChildRemoved = 102; // a child was removed; sender is the parent
constexpr quint8 ChildCreated = 103; // a child was created; sender is the parent
}

// Root of every framework object. All set-up lives in pInit, run right after construction; all tear-down
// lives in pDone, run right before destruction. Create objects with kxCreate<T>() or the class registry and
// free them with Free(), so that both hooks run with the object's full class.
class TKXObject : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXObject(QObject *owner = nullptr);
    ~TKXObject() override;

    // Runs pInit once; called by every creation path right after the constructor.
    void AfterConstruction();
    // Runs pDone once, then deletes the object.
    void Free();
    bool bInitDone() const { return m_initDone; }

    // Observers: objects told about changes through OnNotify. An object occurs at most once.
    virtual void pAddObserver(QObject *object);
    void pRemoveObserver(QObject *object);
    void pNotifyObservers(TKXObject *sender, quint8 code);
    void pUnlinkObservers();
    int iGetObserverCount() const;
    int iIndexOfObserver(const QObject *object) const;
    QList<TKXObject *> observers() const;

    virtual void OnNotify(TKXObject *sender, quint8 code);
    virtual void OnObserverAdded(TKXObject *object);
    virtual void OnObserverRemoved(TKXObject *object);

    // Applies the caption list to the object's controls; objects without controls leave it empty.
    virtual void pTranslate();
    // Input check before a calculation: a failed check clears ok and posts messages.
    virtual void pCheckInput(bool &ok);

    // Caption list (control name = translated text), filled by the language object.
    QStringList &captions() { return m_captions; }
    const QStringList &captions() const { return m_captions; }

    // When set, tear-down leaves the observer lists of other objects alone (the owner frees everything).
    bool bNoDetach() const { return m_noDetach; }
    void SetbNoDetach(bool value) { m_noDetach = value; }

    // The one place where a published value's change is compared, assigned and reported: every write
    // accessor (the KX_PROPERTY setters among them) goes through here, so whatever reacts to changes (dirty
    // marks, saving, the kernel) sees all of them, and writing the same value again reports nothing.
    template <class T, class V>
    void pSetValue(T &field, V &&value)
    {
        if (field == value)
            return;
        field = std::forward<V>(value);
        pChanged();
    }
    // The single point through which every setter reports a change. A plain framework object (a record
    // of values) has nobody to tell; the persistent objects mark, save and report.
    virtual void pChanged() {}

    // The one place where Name=Value lines are formed.
    static QString strNameValue(const QString &name, const QString &value);
    // Thousands separators, three decimals, in the process's number format.
    static QString strFormatFloat(double value);

protected:
    virtual void pInit();
    virtual void pDone();

private:
    void detachFromEveryone();

    QStringList m_captions;
    bool m_noDetach = false;
    bool m_initDone = false;
    bool m_doneRun = false;
    // Guarded: an entry of an object that was freed without detaching reads as absent and is passed over.
    ObserverSet m_observers;
    // The objects whose observer lists hold this one, so tear-down can leave them too.
    ObserverSet m_observing;
};

// Constructs an object of class T and runs its set-up hook.
template <class T, class... Args>
T *kxCreate(Args &&...args)
{
    T *object = new T(std::forward<Args>(args)...);
    // A set-up that fails (a database whose file does not parse) must not leave a half-made object behind.
    try {
        object->AfterConstruction();
    } catch (...) {
        delete object;
        throw;
    }
    return object;
}

// Frees an object through its tear-down hook; nil is allowed.
inline void kxFree(TKXObject *object)
{
    if (object)
        object->Free();
}
