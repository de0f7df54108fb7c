#include "ClassRegistry.h"
#include "ModelFixtures.h"
#include "ModelStandIns.h"
#include "NameValueList.h"
#include "TKXDBObject.h"
#include "TKXStructObject.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QMetaEnum>

#include <memory>

// Driven by the class registry: every class the libraries register is covered by registering it.

namespace {

struct Freer
{
    void operator()(TKXObject *object) const { kxFree(object); }
};
using Owned = std::unique_ptr<TKXObject, Freer>;

// A value of the property's kind that differs from the current one; invalid when the kind has none.
QVariant otherValue(const PublishedProperty &property, const QVariant &current)
{
    switch (property.kind) {
    case PropertyKind::Text:
        if (property.name == QLatin1String("aGUID"))
            return QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
        return QStringLiteral("Wert Ä/ß; \"x\" = 1");
    case PropertyKind::Flag:
        return !current.toBool();
    case PropertyKind::Enumeration: {
        const QMetaEnum enumeration = property.meta.enumerator();
        for (int i = enumeration.keyCount() - 1; i >= 0; --i)
            if (enumeration.value(i) != current.toInt())
                return enumeration.value(i);
        return {};
    }
    case PropertyKind::Int32:
        return QVariant(current.toInt() + 7).value<qint32>();
    case PropertyKind::Int64:
        return QVariant::fromValue(current.toLongLong() + 3000000000LL);
    case PropertyKind::FixedPoint:
        return QVariant::fromValue(TKXCurrency(12.3456));
    case PropertyKind::Float:
        return current.toDouble() + 2.5;
    case PropertyKind::DateTime:
        if (property.meta.metaType() == QMetaType::fromType<QDate>())
            return QDate(2024, 2, 29);
        // Noon: files keep four decimals of a day, so a time on that grid comes back exactly.
        return QDateTime(QDate(2024, 2, 29), QTime(12, 0));
    case PropertyKind::ObjectRef:
    case PropertyKind::Other:
        break;
    }
    return {};
}

// Name=Value lines of the object, for persistent objects and plain records alike.
bool saveLines(const TKXObject *object, NameValueList &lines)
{
    if (auto *persistent = qobject_cast<const TKXDBObject *>(object)) {
        persistent->pSaveToStrings(lines);
        return true;
    }
    if (auto *record = qobject_cast<const TKXStructObject *>(object)) {
        record->pSaveToStrings(lines);
        return true;
    }
    return false;
}

void loadLines(TKXObject *object, const NameValueList &lines)
{
    if (auto *persistent = qobject_cast<TKXDBObject *>(object))
        persistent->pLoadFromStrings(lines);
    else if (auto *record = qobject_cast<TKXStructObject *>(object))
        record->pLoadFromStrings(lines);
}

// The info texts keep lines of their own: the text and its date under the current language's name
// (TQDInfo), one record per control (TQDInfos). Their own tests cover them (tests/language). A climatic zone
// keeps the named row lists the master database delivers and nothing else (tests/masterdata).
const QStringList kOwnLineFormat = {QStringLiteral("TQDInfo"), QStringLiteral("TQDInfos"),
                                    QStringLiteral("TQDKernelClimaticZone")};

class RegisteredClasses : public ::testing::Test
{
protected:
    void SetUp() override { registerStandIns(); }
    ClassRegistry &registry = ClassRegistry::instance();
};

TEST_F(RegisteredClasses, EveryPublishedValueSurvivesItsNameValueLines)
{
    int covered = 0;
    for (const QString &name : registry.classNames()) {
        SCOPED_TRACE(name.toStdString());
        const QMetaObject *meta = registry.find(name);
        // Page adapters are registered for creation by name but publish no stored values.
        if (!ClassRegistry::inheritsFrom(meta, &TKXDBObject::staticMetaObject)
            && !ClassRegistry::inheritsFrom(meta, &TKXStructObject::staticMetaObject))
            continue;
        // Abstract bases are registered for the class tests only: they have no invokable constructor.
        if (meta->constructorCount() == 0 || kOwnLineFormat.contains(name))
            continue;
        Owned source(registry.create(name));
        ASSERT_TRUE(source) << "the registry cannot create " << name.toStdString();
        QStringList changed;
        for (const PublishedProperty &property : ClassRegistry::properties(meta)) {
            if (property.readOnly)
                continue;
            const QVariant value = otherValue(property, property.meta.read(source.get()));
            if (!value.isValid())
                continue;
            ASSERT_TRUE(property.meta.write(source.get(), value)) << property.name.toStdString();
            changed.append(property.name);
        }
        NameValueList lines;
        ASSERT_TRUE(saveLines(source.get(), lines));

        Owned copy(registry.create(name));
        ASSERT_TRUE(copy);
        loadLines(copy.get(), lines);
        for (const QString &propertyName : changed) {
            const PublishedProperty *property = ClassRegistry::findProperty(meta, propertyName);
            EXPECT_EQ(property->meta.read(copy.get()), property->meta.read(source.get()))
                << propertyName.toStdString() << " after the lines:\n" << lines.texts().join(QLatin1Char('\n')).toStdString();
        }
        ++covered;
    }
    EXPECT_GT(covered, 10);
}

// A new object is what reading its own saved lines makes of it: whatever reading derives from the stored
// values (a method a mode sets), a new object has already, so an object made in a session reaches the kernel
// as the same object read back from its file does.
TEST_F(RegisteredClasses, ANewObjectIsWhatItsOwnLinesMakeOfItWhenReadBack)
{
    int covered = 0;
    for (const QString &name : registry.classNames()) {
        SCOPED_TRACE(name.toStdString());
        const QMetaObject *meta = registry.find(name);
        if (!ClassRegistry::inheritsFrom(meta, &TKXDBObject::staticMetaObject)
            && !ClassRegistry::inheritsFrom(meta, &TKXStructObject::staticMetaObject))
            continue;
        // A message of a calculation run is no input of the next one.
        if (meta->constructorCount() == 0 || kOwnLineFormat.contains(name) || name == QLatin1String("TQDEvent"))
            continue;
        Owned fresh(registry.create(name));
        ASSERT_TRUE(fresh) << "the registry cannot create " << name.toStdString();
        NameValueList lines;
        ASSERT_TRUE(saveLines(fresh.get(), lines));
        Owned read(registry.create(name));
        ASSERT_TRUE(read);
        // As a project file is read: the object knows it is being loaded.
        auto *persistent = qobject_cast<TKXDBObject *>(read.get());
        if (persistent)
            persistent->SetbLoading(true);
        loadLines(read.get(), lines);
        if (persistent)
            persistent->SetbLoading(false);
        NameValueList again;
        ASSERT_TRUE(saveLines(read.get(), again));
        EXPECT_EQ(again.texts().join(QLatin1Char('\n')).toStdString(), lines.texts().join(QLatin1Char('\n')).toStdString());
        ++covered;
    }
    EXPECT_GT(covered, 10);
}

// A domain class is stored at the place its node-path row gives, or says that it has none: a class put on a
// registration list without that fact would silently not be saved.
TEST_F(RegisteredClasses, EveryDomainClassSaysWhereItsObjectsAreStored)
{
    for (const QString &name : registry.classNames()) {
        const QMetaObject *meta = registry.find(name);
        bool domain = false;
        for (const QMetaObject *m = meta; m; m = m->superClass())
            domain = domain || registry.ownRoleOf(m) == QLatin1String(KXRole::DomainObject);
        if (!domain)
            continue;
        bool placed = registry.pathRuleOf(meta) != nullptr;
        for (const QMetaObject *m = meta->superClass(); m && !placed; m = m->superClass())
            if (const NodePathRule *rule = registry.pathRuleOf(m))
                placed = rule->isSet() && rule->match == NodePathRule::Match::Descendants;
        EXPECT_TRUE(placed) << name.toStdString()
                            << " is registered without a node-path row: give its registration a .path "
                               "(NodePathRule::Scope::Unstored when its objects have no place of their own)";
    }
}

} // namespace
