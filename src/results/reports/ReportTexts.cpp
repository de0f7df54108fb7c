#include "ReportTexts.h"

#include "ClassRegistry.h"
#include "PropertyValueText.h"
#include "TKXDataObject.h"
#include "TKXLanguageObject.h"
#include "enums/TKXEnumObject.h"

#include <memory>

namespace ReportTexts {

namespace {

const TKXEnumObject *enumerationOf(const QObject *object, const char *property)
{
    return object ? qobject_cast<const TKXEnumObject *>(object->property(property).value<QObject *>()) : nullptr;
}

} // namespace

QString strEnumText(const TKXEnumObject *enumeration)
{
    return enumeration ? PropertyValueText::strEnumObjectText(enumeration) : QString();
}

int iOrdinal(const TKXEnumObject *enumeration)
{
    return enumeration ? int(enumeration->GeteValue()) : -1;
}

QString strEnumText(const QObject *object, const char *property)
{
    return strEnumText(enumerationOf(object, property));
}

int iOrdinal(const QObject *object, const char *property)
{
    return iOrdinal(enumerationOf(object, property));
}

QString strEnumValueText(const QObject *object, const char *property)
{
    if (!object)
        return {};
    const QMetaProperty meta = PropertyValueText::propertyOf(object, QString::fromLatin1(property));
    if (!meta.isValid())
        return {};
    PropertyEnumTexts texts;
    return texts.strText(object, meta, object->property(property).toInt());
}

QString strEnumValueText(const QObject *owner, const QMetaEnum &enumeration, int ordinal)
{
    // The enumeration class of a plain enumeration is its type's name behind a "T", as the grid finds it.
    const QString text = strEnumClassText(owner, (QByteArray("T") + enumeration.enumName()).constData(), ordinal);
    return text.isEmpty() ? QString::fromLatin1(enumeration.valueToKey(ordinal)) : text;
}

QString strEnumClassText(const QObject *owner, const char *className, int ordinal)
{
    const auto *data = qobject_cast<const TKXDataObject *>(owner);
    const QMetaObject *meta = ClassRegistry::instance().find(QString::fromLatin1(className));
    if (!data || !meta || !ClassRegistry::inheritsFrom(meta, &TKXEnumObject::staticMetaObject))
        return {};
    struct Free
    {
        void operator()(TKXEnumObject *object) const { kxFree(object); }
    };
    const std::unique_ptr<TKXEnumObject, Free> enumeration(static_cast<TKXEnumObject *>(ClassRegistry::create(meta)));
    if (!enumeration)
        return {};
    enumeration->pSetLanguage(data->oGetLanguage());
    enumeration->SeteValue(ordinal);
    return PropertyValueText::strEnumObjectText(enumeration.get());
}

QString strConstant(const QObject *object, const QString &name)
{
    const auto *data = qobject_cast<const TKXDataObject *>(object);
    TKXLanguageObject *language = data ? data->oGetLanguage() : nullptr;
    return language ? language->strGetConstant(name) : QString();
}

QString strNameOf(const QObject *object)
{
    return object ? object->property("aName").toString() : QString();
}

} // namespace ReportTexts
