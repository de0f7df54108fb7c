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
    const auto myObservers = m_observers;
    for (const auto &entry : myObservers)
        if (entry)
            entry->pRemoveObserver(this);
    // And this object leaves the lists of everything it observes.
    const auto subjects = m_observing;
    for (const auto &subject : subjects)
        if (subject)
            subject->pRemoveObserver(this);
    m_observing.clear();
}

void TKXObject::pAddObserver(QObject *object)
{
    auto *observer = qobject_cast<TKXObject *>(object);
    if (!observer || iIndexOfObserver(observer) >= 0)
        return;
    m_observers.append(observer);
    observer->m_observing.append(this);
    OnObserverAdded(observer);
}

void TKXObject::pRemoveObserver(QObject *object)
{
    const int index = iIndexOfObserver(object);
    if (index < 0)
        return;
    auto *observer = static_cast<TKXObject *>(object);
    OnObserverRemoved(observer);
    // The hook may have changed the list: look the entry up again.
    const int now = m_observers.indexOf(observer);
    if (now >= 0)
        m_observers.removeAt(now);
    observer->m_observing.removeAll(this);
}

void TKXObject::pNotifyObservers(TKXObject *sender, quint8 code)
{
    TKXObject *from = sender ? sender : this;
    // A receiver may add or remove observers while it is told: work on a copy, skip freed entries.
    const auto snapshot = m_observers;
    for (const auto &entry : snapshot)
        if (entry)
            entry->OnNotify(from, code);
}

void TKXObject::pUnlinkObservers()
{
    const auto snapshot = m_observers;
    for (const auto &entry : snapshot)
        if (entry)
            entry->pRemoveObserver(this);
}

int TKXObject::iGetObserverCount() const
{
    int count = 0;
    for (const auto &entry : m_observers)
        if (entry)
            ++count;
    return count;
}

int TKXObject::iIndexOfObserver(const QObject *object) const
{
    if (!object)
        return -1;
    int index = 0;
    for (const auto &entry : m_observers) {
        if (!entry)
            continue;
        if (entry.data() == object)
            return index;
        ++index;
    }
    return -1;
}

QList<TKXObject *> TKXObject::observers() const
{
    QList<TKXObject *> result;
    for (const auto &entry : m_observers)
        if (entry)
            result.append(entry.data());
    return result;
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
