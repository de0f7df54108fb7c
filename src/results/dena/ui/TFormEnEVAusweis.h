#pragma once

#include "PageBinder.h"
#include "TFormsModToolbox.h"
#include "TKXBAFormObject.h"

class TQDEnEVAusweis;

// The dialog "EnEV Ausweis": the certificate's statements in five groups. A control writes its value when
// the user leaves it, "Übernehmen" writes what is pending and closes, "Dena-Ausweis" writes what is pending
// and exports the data file of the shown certificate.
class TFormEnEVAusweis : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormEnEVAusweis(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pCommit() override;

public slots:
    void accept() override;
    void AdvToolBarButton_DenaClick();

private:
    TQDEnEVAusweis *oCertificate() const;

    bool m_loading = false;
    PageBinder m_binder;
};

// The dialog's adapter; one dialog for the program, made when it is first shown.
class TBAEnEVAusweis : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAEnEVAusweis(QObject *owner = nullptr) : TKXBAFormObject(owner) {}
    QString strGetGUIName() const override { return QStringLiteral("FormEnEVAusweis"); }

protected:
    void pInit() override;
};
