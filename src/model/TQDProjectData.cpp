#include "TQDProjectData.h"

#include "ClassRegistry.h"
#include "TKXBAObject.h"
#include "TQDContact.h"
#include "TQDDBInterface.h"
#include "TQDProcessor.h"

namespace {

const QString kArchitectPath = QStringLiteral("ProjectData,Architect");
const QString kOwnerPath = QStringLiteral("ProjectData,Owner");
const QString kProcessorPath = QStringLiteral("ProjectData,Processors,%1").arg(QStringLiteral("Processor1"));
constexpr const char *kConsumptionSurvey = "TQDConsumptionSurvey";

} // namespace

TQDProjectData::TQDProjectData(QObject *owner) : TQDObject(owner) {}

void TQDProjectData::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(ClassRegistry::instance().adapterOf(metaObject()));
    SetiImageIndex(1);
    m_images.clear();
    m_architect = kxCreate<TQDArchitect>(this);
    m_owner = kxCreate<TQDOwner>(this);
    m_processor = kxCreate<TQDProcessor>(this);
    const QString paths[] = {kArchitectPath, kOwnerPath, kProcessorPath};
    const QList<TQDObject *> made = contacts();
    for (int i = 0; i < made.size(); ++i) {
        made.at(i)->SetoOwnerControl(oGetOwnerControl());
        made.at(i)->pSetDBPath(paths[i]);
    }
    OnDBInterfaceChanged();
    m_dDateCreated = QDateTime::currentDateTime();
}

void TQDProjectData::pDone()
{
    for (TQDObject *contact : contacts())
        contact->Free();
    m_architect = nullptr;
    m_owner = nullptr;
    m_processor = nullptr;
    m_images.clear();
    TQDObject::pDone();
}

QList<TQDObject *> TQDProjectData::contacts() const
{
    QList<TQDObject *> list;
    for (TQDObject *contact : {static_cast<TQDObject *>(m_architect), static_cast<TQDObject *>(m_owner),
                               static_cast<TQDObject *>(m_processor)})
        if (contact)
            list.append(contact);
    return list;
}

void TQDProjectData::OnDBInterfaceChanged()
{
    TQDObject::OnDBInterfaceChanged();
    for (TQDObject *contact : contacts())
        contact->SetoDBInterface(oDBInterface());
}

void TQDProjectData::OnLanguageSet()
{
    TQDObject::OnLanguageSet();
    for (TQDObject *contact : contacts())
        contact->pSetLanguage(oGetLanguage());
}

void TQDProjectData::OnFactorySet()
{
    TQDObject::OnFactorySet();
    for (TQDObject *contact : contacts())
        contact->pSetFactory(oGetFactory());
    // The contacts are complete once they know the factory.
    for (TQDObject *contact : contacts())
        if (contact->bCreating())
            contact->SetbCreating(false);
}

void TQDProjectData::SetaObjectPostCode(const QString &value)
{
    pSetValue(m_aObjectPostCode, value);
    if (value.size() != 5)
        return;
    TKXDBObject *general = oParent();
    if (!general)
        return;
    for (TKXDBObject *child : general->children())
        if (ClassRegistry::bIsExactly(child, kConsumptionSurvey)
            && child->metaObject()->indexOfMethod("pAssignWeatherStation(QString)") >= 0) {
            QMetaObject::invokeMethod(child, "pAssignWeatherStation", Qt::DirectConnection, Q_ARG(QString, value));
            return;
        }
}

void TQDProjectData::SetdDateCreated(const QDateTime &value)
{
    m_dDateCreated = value;
}

void TQDProjectData::SetdDateLastChanged(const QDateTime &value)
{
    m_dDateLastChanged = value;
}

void TQDProjectData::pLoad()
{
    TQDObject::pLoad();
    for (TQDObject *contact : contacts())
        contact->pLoad();
}

void TQDProjectData::pSave()
{
    // Input still waiting on the page belongs into the object before it is written. Committing writes
    // through the setters, which save again: that save must not commit once more.
    if (TKXBAObject *adapter = oGetAdapter(); adapter && !m_committing) {
        m_committing = true;
        adapter->pCommitObject(this);
        m_committing = false;
    }
    TQDObject::pSave();
    for (TQDObject *contact : contacts())
        contact->pSave();
}

void TQDProjectData::pAfterRead()
{
    TQDObject::pAfterRead();
    m_images.clear();
    if (auto *document = qobject_cast<TQDDBInterface *>(oDBInterface()))
        document->pReadProjectImages(this, m_images);
}

void TQDProjectData::pAfterWrite(bool rewrite)
{
    TQDObject::pAfterWrite(rewrite);
    if (auto *document = qobject_cast<TQDDBInterface *>(oDBInterface()))
        document->pWriteProjectImages(this, m_images);
}

void TQDProjectData::pAddImage(const QByteArray &jpeg)
{
    m_images.append(jpeg);
    SetbRewrite(true);
    pSave();
}

void TQDProjectData::pDeleteImage(int index)
{
    if (index < 0 || index >= m_images.size())
        return;
    m_images.removeAt(index);
    SetbRewrite(true);
    pSave();
}

#include "moc_TQDProjectData.cpp"
