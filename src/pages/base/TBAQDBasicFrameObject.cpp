#include "TBAQDBasicFrameObject.h"

#include "PageHelpers.h"

#include "TFrameQDInfobox.h"
#include "TKXLanguageObject.h"
#include "TKXObjectFactory.h"
#include "TQDInfos.h"

TBAQDBasicFrameObject::TBAQDBasicFrameObject(QObject *owner) : TKXBAFrameObject(owner)
{
}

TKXObjectFactory *TBAQDBasicFrameObject::oGetFactory() const
{
    return qobject_cast<TKXObjectFactory *>(parent());
}

TQDInfos *TBAQDBasicFrameObject::oGetInfos()
{
    if (!m_infos)
        m_infos = pCreateInfos(this, oGetFactory());
    return m_infos;
}

void TBAQDBasicFrameObject::pShowInfo(const QString &componentName)
{
    TKXObjectFactory *factory = oGetFactory();
    auto *box = factory ? qobject_cast<TBAFrameInfobox *>(factory->oGetAdapter(&TBAFrameInfobox::staticMetaObject))
                        : nullptr;
    if (!box)
        return;
    TQDInfos *infos = oGetInfos();
    if (!infos)
        return;
    TQDInfo *info = infos->oInfoFor(componentName);
    if (!info && !componentName.isEmpty())
        return;
    box->pShowInfoText(info);
}

TQDInfos *pCreateInfos(TBAQDBasicFrameObject *adapter, TKXObjectFactory *factory)
{
    if (!factory || !adapter)
        return nullptr;
    auto *infos = factory->oCreate<TQDInfos>();
    if (!infos)
        return nullptr;
    if (TKXLanguageObject *language = factory->oGetLanguage()) {
        infos->SetoDBInterface(language->oDBInterface());
        infos->pSetLanguage(language);
    }
    infos->pSetAdapter(factory->oGetAdapter(QStringLiteral("TBAInfoBox")));
    infos->SetoAdapter(adapter);
    return infos;
}

void TBAQDBasicFrameObject::pSetControlCaption(QObject *control, const QString &text)
{
    if (!PageHelpers::bSetBoxOrTabCaption(control, text))
        TKXBAFrameObject::pSetControlCaption(control, text);
}

#include "moc_TBAQDBasicFrameObject.cpp"
