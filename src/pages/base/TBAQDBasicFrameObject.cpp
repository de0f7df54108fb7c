#include "TBAQDBasicFrameObject.h"

#include "PageHelpers.h"

#include "ProjectContext.h"
#include "ProjectServices.h"
#include "TFrameQDInfobox.h"
#include "TKXLanguageObject.h"
#include "TKXObjectFactory.h"
#include "TQDInfos.h"

#include <QVBoxLayout>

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

PageView *TBAQDBasicFrameObject::oEnsureDockedPage(const QString &areaName)
{
    if (PageView *page = oGetFrame())
        return page;
    const auto *context = dynamic_cast<const ProjectContext *>(oGetFactory());
    DesktopHost *desktop = context ? context->oGetDesktop() : nullptr;
    if (QObject *area = desktop ? desktop->oGetArea(areaName) : nullptr) {
        if (auto *host = qobject_cast<QWidget *>(area); host && !host->layout()) {
            auto *layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        pSetParentControl(area);
    }
    return oCreateFrame(oGetPageClass());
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
