#pragma once

#include "KXProperty.h"
#include "TQDObject.h"

#include <QByteArray>
#include <QDateTime>

class TQDArchitect;
class TQDOwner;
class TQDProcessor;

// The project's descriptions, dates, pictures and its three contacts (architect, owner, processor). The
// pictures stay the JPEG bytes of the document: the model never decodes them (pages do, under the image
// reader's limits), so a damaged picture is kept and written back as it was.
class TQDProjectData : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY(QString, aProjectName)
    KX_PROPERTY(QString, aObjectName1)
    KX_PROPERTY(QString, aObjectName2)
    KX_PROPERTY(QString, aObjectName3)
    KX_PROPERTY(QString, aObjectStreet)
    KX_PROPERTY(QString, aObjectCity)
    KX_PROPERTY_SETTER(QString, aObjectPostCode)     // a post code of five characters picks the weather station
    KX_PROPERTY(QString, aObjectPart)
    KX_PROPERTY(QString, aObjectFieldPart)
    KX_PROPERTY(QString, aObjectDistrict)
    KX_PROPERTY_SETTER(QDateTime, dDateCreated)      // the dates are stored without reporting a change:
    KX_PROPERTY_SETTER(QDateTime, dDateLastChanged)  // the context stamps them, the user does not edit them
    KX_PROPERTY(QString, aObjectDescr)
    KX_PROPERTY(QString, aObjectID)
public:
    Q_INVOKABLE explicit TQDProjectData(QObject *owner = nullptr);

    TQDArchitect *oGetArchitect() const { return m_architect; }
    TQDOwner *oGetOwner() const { return m_owner; }
    TQDProcessor *oGetProcessor() const { return m_processor; }

    const QList<QByteArray> &images() const { return m_images; }
    // Appends a picture (JPEG bytes as they are) and saves.
    void pAddImage(const QByteArray &jpeg);
    // Removes the picture at the index and saves; other indices do nothing.
    void pDeleteImage(int index);

    void pLoad() override;
    void pSave() override;

protected:
    void pInit() override;
    void pDone() override;
    void OnFactorySet() override;
    void OnLanguageSet() override;
    void OnDBInterfaceChanged() override;
    void pAfterRead() override;
    void pAfterWrite(bool rewrite) override;

private:
    QList<TQDObject *> contacts() const;

    QList<QByteArray> m_images;
    bool m_committing = false;
    TQDArchitect *m_architect = nullptr;
    TQDOwner *m_owner = nullptr;
    TQDProcessor *m_processor = nullptr;
};
