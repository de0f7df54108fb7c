#include "TKXBAFormObject.h"

#include <utility>

TKXBAFormObject::TKXBAFormObject(QObject *owner) : TKXBAObject(owner)
{
}

void TKXBAFormObject::pShow(TKXObject *object)
{
    TKXBAObject::pShow(object);
    iShowPage();
}

int TKXBAFormObject::iShowGUI()
{
    PageView *form = oGetForm();
    if (!form)
        return KXModalResult::None;
    m_modalResult = KXModalResult::None;
    form->pLoadFromObject();
    m_modalResult = iRunModal(form);
    return m_modalResult;
}

namespace {
TKXBAFormObject::ModalRunner &modalRunner()
{
    static TKXBAFormObject::ModalRunner runner;
    return runner;
}
} // namespace

TKXBAFormObject::ModalRunner TKXBAFormObject::installModalRunner(ModalRunner runner)
{
    return std::exchange(modalRunner(), std::move(runner));
}

int TKXBAFormObject::iRunModal(PageView *form) { return iRunModalWindow(form); }

int TKXBAFormObject::iRunModalWindow(PageView *form)
{
    if (const ModalRunner &runner = modalRunner())
        return runner(form);
    return form->iShowModal();
}

void TKXBAFormObject::pHide()
{
    TKXBAObject::pHide();
    // A window closed with "Schließen" (cancel) must not write what the user abandoned into the object.
    PageView *form = oGetForm();
    if (form && m_modalResult != KXModalResult::Cancel)
        form->pCommit();
    pHidePage(true);
}

void TKXBAFormObject::pCommitObject(TKXObject *object)
{
    PageView *form = oGetForm();
    if (form && object && object == oGetObject())
        form->pCommit();
}

#include "moc_TKXBAFormObject.cpp"
