/*
 * Copies an object's published properties to text lines and back through Qt's meta-object system,
 * so a subclass has them stored just by declaring them. Both directions take the property
 * descriptions from ClassRegistry and choose the conversion by property kind. Loading changes only
 * the properties that the lines name; the others keep their values.
 */
#include "TKXStructObject.h"

#include "ClassRegistry.h"
#include "NameValueCodec.h"
#include "NameValueList.h"
#include "TKXCurrency.h"

#include <QVariant>

TKXStructObject::TKXStructObject(QObject *owner) : TKXObject(owner) {}

void TKXStructObject::pSaveToStrings(NameValueList &lines) const
{
    for (const PublishedProperty &p : ClassRegistry::properties(metaObject())) {
        const QVariant v = p.meta.read(this);
        QString text;
        switch (p.kind) {
        case PropertyKind::Flag:
            text = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            break;
        case PropertyKind::Enumeration: {
            // valueToKey gives null for a number that is no enumerator; such a value is stored as
            // its digits, 7 as "7".
            const char *key = p.meta.enumerator().valueToKey(v.toInt());
            text = key ? QString::fromLatin1(key) : QString::number(v.toInt());
            break;
        }
        case PropertyKind::FixedPoint:
            text = NameValueCodec::strFormatFixed(v.value<TKXCurrency>().raw());
            break;
        case PropertyKind::Float:
            // Records keep the decimal comma whatever the process locale, so they read back alike.
            text = NameValueCodec::strFormatNumber(v.toDouble());
            break;
        case PropertyKind::ObjectRef:
        case PropertyKind::Other:
            // Leaves the switch and the loop step alike, so no line is appended for a property
            // without a text form.
            continue;
        default:
            text = v.toString();
            break;
        }
        lines.appendNameValue(p.name, text);
    }
}

void TKXStructObject::pLoadFromStrings(const NameValueList &lines)
{
    for (int i = 0; i < lines.count(); ++i) {
        if (lines.at(i).bHasObject())
            continue;
        const PublishedProperty *p = ClassRegistry::findProperty(metaObject(), lines.name(i));
        // Saving writes read-only properties too, so a saved record brings such lines back here.
        if (!p || p->readOnly)
            continue;
        const QString value = lines.valueFromIndex(i);
        const QString lower = value.trimmed().toLower();
        if (p->kind == PropertyKind::Flag || p->kind == PropertyKind::Enumeration) {
            // "-1" and "0" are the stored forms of true and false; otherwise the identifier.
            if (lower == QLatin1String("-1") || lower == QLatin1String("0")) {
                // An enumeration given "-1" receives 1, not -1.
                if (p->kind == PropertyKind::Flag)
                    p->meta.write(this, lower == QLatin1String("-1"));
                else
                    p->meta.write(this, lower == QLatin1String("-1") ? 1 : 0);
                continue;
            }
            if (p->kind == PropertyKind::Flag) {
                bool flag = false;
                if (NameValueCodec::bTextToBoolean(value, flag))
                    p->meta.write(this, flag);
                // Text that is no Boolean must stop here: the plain write below would let QVariant
                // turn nearly any non-empty text into true.
                continue;
            }
        }
        // Numbers read alike under every locale; any other value is handed over as it stands.
        if (p->kind == PropertyKind::FixedPoint || p->kind == PropertyKind::Float || p->kind == PropertyKind::Int32
            || p->kind == PropertyKind::Int64 || p->kind == PropertyKind::DateTime || p->kind == PropertyKind::Enumeration) {
            NameValueCodec::bApplyValue(this, *p, value);
            continue;
        }
        // The untrimmed text is written, so a string property keeps its leading and trailing
        // blanks.
        p->meta.write(this, value);
    }
}

TKXTransStruct::TKXTransStruct(QObject *owner) : TKXStructObject(owner) {}

#include "moc_TKXStructObject.cpp"
