#include "EconomicsNode.h"

#include "ClassRegistry.h"
#include "LanguageLink.h"
#include "TKXLanguageObject.h"

EconomicsNode::EconomicsNode(QObject *owner, int image) : TQDObject(owner), m_image(image) {}

void EconomicsNode::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(ClassRegistry::instance().adapterOf(metaObject()));
    SetiImageIndex(m_image);
}

void EconomicsNode::pSetDefaultName()
{
    TKXLanguageObject *language = oGetLanguage();
    if (!language)
        return;
    const QString className = QString::fromLatin1(metaObject()->className());
    const QString caption = LanguageLink::strConstant(language, className);
    pStoreName(caption.isEmpty() ? className : caption);
}

#include "moc_EconomicsNode.cpp"
