#include "TKXObject.h"

#include <QLocale>

TKXObject::TKXObject(QObject *owner) : QObject(owner)
{
}

TKXObject::~TKXObject()
{
    // Deleted without Free() (for instance by a QObject owner): the subclasses' parts are gone already,
    // but the base still leaves every list it is in, so nobody keeps a pointer to it.
    if (!m_doneRun) {
        m_doneRun = true;
        if (!m_noDetach)
            detachFromEveryone();
    }
}

void TKXObject::AfterConstruction()
{
    if (m_initDone)
        return;
    m_initDone = true;
    pInit();
}

void TKXObject::Free()
{
    if (!m_doneRun) {
        m_doneRun = true;
        pDone();
    }
    delete this;
}

void TKXObject::pInit()
{
    m_observers.clear();
}

void TKXObject::pDone()
{
    if (!m_noDetach)
        detachFromEveryone();
    m_observers.clear();
    m_observing.clear();
}

void TKXObject::detachFromEveryone()
{
    // Those who observe this object drop it from their own lists (the parent and child watch each other).
    for (const auto &entry : m_observers.snapshot())
        if (entry)
            entry->pRemoveObserver(this);
    // And this object leaves the lists of everything it observes.
    for (const auto &subject : m_observing.snapshot())
        if (subject)
            subject->pRemoveObserver(this);
    m_observing.clear();
}

void TKXObject::pAddObserver(QObject *object)
{
    auto *observer = qobject_cast<TKXObject *>(object);
    if (!observer || !m_observers.add(observer))
        return;
    observer->m_observing.add(this);
    OnObserverAdded(observer);
}

void TKXObject::pRemoveObserver(QObject *object)
{
    auto *observer = qobject_cast<TKXObject *>(object);
    if (!observer || !m_observers.contains(observer))
        return;
    OnObserverRemoved(observer);
    // The hook may have changed the list already.
    m_observers.remove(observer);
    observer->m_observing.remove(this);
}

void TKXObject::pNotifyObservers(TKXObject *sender, quint8 code)
{
    TKXObject *from = sender ? sender : this;
    // A receiver may add or remove observers while it is told: work on a copy, skip freed entries.
    for (const auto &entry : m_observers.snapshot())
        if (entry)
            entry->OnNotify(from, code);
}

void TKXObject::pUnlinkObservers()
{
    for (const auto &entry : m_observers.snapshot())
        if (entry)
            entry->pRemoveObserver(this);
}

int TKXObject::iGetObserverCount() const
{
    return m_observers.count();
}

int TKXObject::iIndexOfObserver(const QObject *object) const
{
    return m_observers.indexOf(qobject_cast<const TKXObject *>(object));
}

QList<TKXObject *> TKXObject::observers() const
{
    return m_observers.objects();
}

void TKXObject::OnNotify(TKXObject *, quint8) {}
void TKXObject::OnObserverAdded(TKXObject *) {}
void TKXObject::OnObserverRemoved(TKXObject *) {}
void TKXObject::pTranslate() {}
void TKXObject::pCheckInput(bool &) {}

QString TKXObject::strNameValue(const QString &name, const QString &value)
{
    return name + QLatin1Char('=') + value;
}

QString TKXObject::strFormatFloat(double value)
{
    return QLocale().toString(value, 'f', 3);
}

#include "moc_TKXObject.cpp"
