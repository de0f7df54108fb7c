#include "TBAProfileAdministration.h"

#include "PageClassOf.h"
#include "TFormQDProfileAdministration.h"
#include "TQDKernelProfile.h"

TBAProfileAdministration::TBAProfileAdministration(QObject *owner) : TKXBAFormObject(owner) {}

void TBAProfileAdministration::pInit()
{
    TKXBAFormObject::pInit();
    SetPageClass(pageClassOf<TFormQDProfileAdministration>());
    SetbFreeOnHide(true);
}

void TBAProfileAdministration::SetbCertificationMode(bool value)
{
    m_certificationMode = value;
    m_selectRequested = true;
}

QObject *TBAProfileAdministration::GetoSelectedProfile() const
{
    return m_selected.data();
}

int TBAProfileAdministration::iShowGUI()
{
    if (m_selectRequested) {
        m_selectRequested = false;
        oSelect(m_certificationMode);
        return iModalResult();
    }
    m_selected = nullptr;
    if (!oGetForm())
        oCreateForm(oGetPageClass());
    const int result = TKXBAFormObject::iShowGUI();
    // One window at a time, and none kept between showings: it is made again from the current lists.
    pHidePage(false);
    return result;
}

TQDKernelProfile *TBAProfileAdministration::oSelect(bool certificationMode)
{
    m_selectRequested = false;
    m_selected = nullptr;
    if (!oGetForm())
        oCreateForm(oGetPageClass());
    auto *form = dynamic_cast<TFormQDProfileAdministration *>(oGetForm());
    if (!form)
        return nullptr;
    form->pSetSelection(certificationMode, m_current);
    m_current.clear();
    const int result = TKXBAFormObject::iShowGUI();
    if (result == KXModalResult::Ok)
        m_selected = form->oGetChosenProfile();
    pHidePage(false);
    return m_selected.data();
}

#include "moc_TBAProfileAdministration.cpp"
