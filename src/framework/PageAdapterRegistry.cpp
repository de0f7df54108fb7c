#include "PageAdapterRegistry.h"

#include "ClassRegistry.h"
#include "TKXBAObject.h"

PageAdapterRegistry &PageAdapterRegistry::program()
{
    static PageAdapterRegistry registry;
    return registry;
}

void PageAdapterRegistry::addClass(const QMetaObject *adapterClass)
{
    if (!adapterClass || !ClassRegistry::inheritsFrom(adapterClass, &TKXBAObject::staticMetaObject)
        || m_classes.contains(adapterClass))
        return;
    m_classes.append(adapterClass);
    ClassRegistry::instance().addMetaObject(adapterClass);
}

void PageAdapterRegistry::addHosted(const QString &adapterClass, const QMetaObject *hostClass, const char *hostProperty)
{
    if (adapterClass.isEmpty() || !hostClass || !hostProperty)
        return;
    for (const HostedAdapter &row : std::as_const(m_hosted))
        if (row.adapterClass == adapterClass)
            return;
    m_hosted.append({adapterClass, QString::fromLatin1(hostClass->className()), QByteArray(hostProperty)});
}

bool PageAdapterRegistry::contains(const QString &className) const
{
    for (const QMetaObject *meta : m_classes)
        if (QLatin1String(meta->className()) == className)
            return true;
    return false;
}

QStringList PageAdapterRegistry::missingKnownClasses() const
{
    // The adapters that registered classes name (ClassFacts::adapter).
    QStringList known;
    const ClassRegistry &classes = ClassRegistry::instance();
    for (const QString &className : classes.classNames())
        if (const ClassFacts *facts = classes.facts(classes.find(className)); facts && !facts->adapter.isEmpty())
            known.append(facts->adapter);
    known.removeDuplicates();
    QStringList missing;
    for (const QString &name : known)
        if (!contains(name))
            missing.append(name);
    return missing;
}
