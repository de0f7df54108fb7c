#pragma once

#include "TKXBAFormObject.h"

#include <QPointer>

class TQDKernelProfile;

// Adapter of the usage-profile administration: shows "Verwaltung der Nutzerprofile"
// (TFormQDProfileAdministration) for administration, or for choosing a profile. The window is made for
// each showing and freed when it is hidden.
class TBAProfileAdministration : public TKXBAFormObject
{
    Q_OBJECT
    // Written by the administration right before it asks for a choice: the next showing is a choice in
    // that mode (the model does not link this library, so it talks to the adapter through properties).
    Q_PROPERTY(bool bCertificationMode READ GetbCertificationMode WRITE SetbCertificationMode)
    Q_PROPERTY(QObject *oSelectedProfile READ GetoSelectedProfile)
    // The name of the profile the choice starts from.
    Q_PROPERTY(QString strCurrentProfile READ GetstrCurrentProfile WRITE SetstrCurrentProfile)
public:
    Q_INVOKABLE explicit TBAProfileAdministration(QObject *owner = nullptr);

    bool GetbCertificationMode() const { return m_certificationMode; }
    void SetbCertificationMode(bool value);
    QObject *GetoSelectedProfile() const;
    QString GetstrCurrentProfile() const { return m_current; }
    void SetstrCurrentProfile(const QString &value) { m_current = value; }

    // Shows the window for choosing: accept is offered, and in certificate mode the own consulting
    // profiles cannot be chosen. The chosen profile, or nil when the window was cancelled.
    TQDKernelProfile *oSelect(bool certificationMode);

    // Administration, or the choice the administration asked for.
    int iShowGUI() override;

protected:
    void pInit() override;

private:
    bool m_certificationMode = false;
    bool m_selectRequested = false;
    QString m_current;
    QPointer<TQDKernelProfile> m_selected;
};
