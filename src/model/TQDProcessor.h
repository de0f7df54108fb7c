#pragma once

#include "KXProperty.h"
#include "TQDContact.h"

class TQDExhibitorQualification;

// The processor who issues the certificate: a contact with an exhibitor number and a qualification. Its
// lines carry both also under the names older documents use ("ExhibitorNr", "Qualification").
class TQDProcessor : public TQDContact
{
    Q_OBJECT
    KX_PROPERTY(QString, ExhibitorNumber)
    // Hand-written: the value lives in the qualification enumeration object.
    Q_PROPERTY(quint16 eQualification READ GeteQualification WRITE SeteQualification)
public:
    Q_INVOKABLE explicit TQDProcessor(QObject *owner = nullptr);

    quint16 GeteQualification() const;
    void SeteQualification(quint16 value);
    TQDExhibitorQualification *oGetQualification() const { return m_qualification; }

    void pSaveToStrings(NameValueList &lines) const override;
    void pLoadFromStrings(const NameValueList &lines) override;

    static const QString kExhibitorNrLine;
    static const QString kQualificationLine;

protected:
    void pInit() override;
    void pDone() override;

private:
    TQDExhibitorQualification *m_qualification = nullptr;
};
