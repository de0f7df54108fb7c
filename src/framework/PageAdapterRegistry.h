#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QMetaObject;

// The adapter classes the project context creates, one adapter each. Adapter classes live in the widget
// libraries, which the model does not link: each page library fills the registry with an explicit list
// (registerProjectPageAdapters, registerTechnicsPageAdapters, ...), and the program hands the registry to
// the factory (TKXObjectFactory::pCreateAdapters). Model objects name their adapter class by its name.
class PageAdapterRegistry
{
public:
    // The registry of the running program: filled once at start, read by every project context.
    static PageAdapterRegistry &program();

    template <class T> void add() { addClass(&T::staticMetaObject); }
    // Adds a page adapter class (also to the class registry); a class added twice is kept once.
    void addClass(const QMetaObject *adapterClass);

    // An adapter hosted in a control of another adapter: when the project context has made its adapters, the
    // adapter of that class name (when one was made) gets the host adapter's control, read from the host's
    // property, as its parent control. Rows keep their order.
    struct HostedAdapter
    {
        QString adapterClass;
        QString hostClass;
        QByteArray hostProperty;
    };
    void addHosted(const QString &adapterClass, const QMetaObject *hostClass, const char *hostProperty);
    const QList<HostedAdapter> &hostedAdapters() const { return m_hosted; }

    const QList<const QMetaObject *> &classes() const { return m_classes; }
    bool contains(const QString &className) const;
    // The adapter class names that registered classes name (ClassFacts::adapter) without a registered class.
    QStringList missingKnownClasses() const;

private:
    QList<const QMetaObject *> m_classes;
    QList<HostedAdapter> m_hosted;
};
