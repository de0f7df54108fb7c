#include "TQDBCVolumeBody.h"

#include "ClassRegistry.h"
#include "GeometryMath.h"

TQDBCVolumeBody::TQDBCVolumeBody(QObject *owner) : TQDObject(owner) {}

TQDBCVolumeBody::~TQDBCVolumeBody() = default;

void TQDBCVolumeBody::pInit()
{
    TQDObject::pInit();
    pClearParamList();
    pCreateParamList();
}

void TQDBCVolumeBody::pDone()
{
    pClearParamList();
    TQDObject::pDone();
}

void TQDBCVolumeBody::OnDBInterfaceChanged()
{
    TQDObject::OnDBInterfaceChanged();
    if (oDBInterface())
        SetoDBInterface(nullptr);
}

void TQDBCVolumeBody::pClearParamList()
{
    m_params.clear();
}

TQDBCGeometricParam *TQDBCVolumeBody::pAddParam(const QString &propertyName, const QString &label, bool readOnly)
{
    TQDBCGeometricParam *param = TQDBCGeometricParam::oCreate(this);
    param->SetaPropertyName(propertyName);
    param->SetaLabel(label);
    param->SetbReadOnly(readOnly);
    return param;
}

TQDBCGeometricParam *TQDBCVolumeBody::oFindParam(const QString &propertyName) const
{
    for (const auto &param : m_params) {
        if (param->aPropertyName() == propertyName)
            return param.get();
    }
    return nullptr;
}

QStringList TQDBCVolumeBody::paramNames() const
{
    QStringList names;
    for (const auto &param : m_params)
        names.append(param->aPropertyName());
    return names;
}

void TQDBCVolumeBody::pParamsToProperties()
{
    for (const PublishedProperty &property : ClassRegistry::properties(metaObject())) {
        TQDBCGeometricParam *param = oFindParam(property.name);
        if (param && property.meta.isWritable())
            param->SetnValue(param->nGetValue());
    }
}

void TQDBCVolumeBody::pPropertiesToParams()
{
    for (const PublishedProperty &property : ClassRegistry::properties(metaObject())) {
        if (TQDBCGeometricParam *param = oFindParam(property.name))
            param->SetnValue(param->nGetValue());
    }
}

TQDBCGeometricParam *TQDBCGeometricParam::oCreate(TQDBCVolumeBody *body)
{
    auto *param = new TQDBCGeometricParam(body);
    body->m_params.emplace_back(param);
    return param;
}

TKXCurrency TQDBCGeometricParam::nGetValue() const
{
    if (!m_body)
        return TKXCurrency();
    const PublishedProperty *property = ClassRegistry::findProperty(m_body->metaObject(), m_propertyName);
    if (!property)
        return TKXCurrency();
    const QVariant value = property->meta.read(m_body);
    if (value.metaType() == QMetaType::fromType<TKXCurrency>())
        return value.value<TKXCurrency>();
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? GeometryMath::fixed(number) : TKXCurrency();
}

void TQDBCGeometricParam::SetnValue(TKXCurrency value)
{
    if (!m_body)
        return;
    const PublishedProperty *property = ClassRegistry::findProperty(m_body->metaObject(), m_propertyName);
    if (!property || !property->meta.isWritable())
        return;
    if (property->meta.metaType() == QMetaType::fromType<TKXCurrency>())
        property->meta.write(m_body, QVariant::fromValue(value));
    else
        property->meta.write(m_body, QVariant(value.toDouble()));
}

#include "moc_TQDBCVolumeBody.cpp"
