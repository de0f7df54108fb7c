#pragma once

#include "PageView.h"
#include "TKXObject.h"

class TKXLanguageObject;

// Display styles of the pages: 0 Office 2007 Obsidian, 1 Office 2007 Luna, 2 Office 2007 Silver,
// 3 Office 2003 Olive, 4 Office 2003 Silver, 5 Office 2003 Blue, 6 Windows XP.
namespace KXStyle {
constexpr quint8 First = 0;
constexpr quint8 Last = 6;
}

// Page adapter: stands between one class of model object and the page or tool window that edits it.
// There is one adapter per adapter class, owned by the object factory. The adapter creates its page once,
// observes the object it currently shows, translates the page's captions, passes the display style and
// the read-only state on, and shows, commits and hides the page.
class TKXBAObject : public TKXObject
{
    Q_OBJECT
public:
    explicit TKXBAObject(QObject *owner = nullptr);
    ~TKXBAObject() override;

    // Answers what the page answers (a tool window its modal result); 0 when there is no page.
    virtual int iShowGUI() = 0;
    virtual void pShow(TKXObject *object);
    virtual void pHide();
    virtual void pCommitObject(TKXObject *object) = 0;
    virtual void pRepaint();
    virtual void pEditItem(TKXObject *item);

    // Sets the text of a control chosen by the exact name of its class; other classes are left unchanged.
    virtual void pSetControlCaption(QObject *control, const QString &text);
    // The name under which the page's info texts are stored; empty when the page has none.
    Q_INVOKABLE virtual QString strGetGUIName() const;
    virtual void pShowInfoAt(int x, int y);
    virtual void pShowInfo(const QString &controlName);

    virtual void pSetStyle(quint8 style);
    quint8 iGetStyle() const { return m_style; }
    virtual void SetbReadOnly(bool readOnly);
    bool bReadOnly() const { return m_readOnly; }

    void pSetObject(TKXObject *object);
    TKXObject *oGetObject() const { return m_object.data(); }

    void pSetLanguage(TKXLanguageObject *language);
    TKXLanguageObject *oGetLanguage() const { return m_language; }

    void pSetParentControl(QObject *control);
    QObject *oGetParentControl() const { return m_parentControl.data(); }

    void SetbFreeOnHide(bool value) { m_freeOnHide = value; }
    bool bFreeOnHide() const { return m_freeOnHide; }
    bool bActive() const { return m_active; }

    void pAddChildAdapter(TKXBAObject *adapter);
    void pRemoveChildAdapter(TKXBAObject *adapter);
    TKXBAObject *oGetParentAdapter() const { return m_parentAdapter.data(); }
    QList<TKXBAObject *> childAdapters() const;

    // The page once created; nil before, after it was freed, or when its parent control deleted it.
    PageView *oGetPage() const;
    // The class of page this adapter creates on first showing; set by each concrete adapter.
    void SetPageClass(PageClass pageClass) { m_pageClass = pageClass; }
    PageClass oGetPageClass() const { return m_pageClass; }

    // The model changed since the page was filled: the page shows what it holds now (its page's
    // pFollowModel), while the adapter is active and has a page.
    virtual void pFollowModel();

    void OnNotify(TKXObject *sender, quint8 code) override;
    // Applies the language object's caption lines for this adapter's class to the page's components;
    // lines that name no component are ignored.
    void pTranslate() override;

protected:
    void pInit() override;
    void pDone() override;

    virtual void OnParentControlChanged() {}
    virtual void OnLanguageSet() {}
    virtual void OnHide() {}

    // Creates the page through the page class (owner and parent: the parent control), keeps it, translates
    // it and passes the style and the read-only state. Shared by the frame and the tool-window adapters.
    PageView *oCreatePage(PageClass pageClass);
    // Makes the page of the adapter's page class on first use, then shows it; answers what iShowGUI does.
    int iShowPage();
    void pFreePage();
    // Hides the page (or closes the tool window) and frees it when the adapter frees on hide.
    void pHidePage(bool close);

private:
    QPointer<QObject> m_parentControl;
    bool m_freeOnHide = false;
    bool m_active = false;
    TKXLanguageObject *m_language = nullptr;
    QPointer<TKXBAObject> m_parentAdapter;
    QList<QPointer<TKXBAObject>> m_childAdapters;
    QPointer<TKXObject> m_object;
    // The page and a guard on its widget: a page deleted with its parent control reads as none.
    PageView *m_page = nullptr;
    QPointer<QObject> m_pageGuard;
    PageClass m_pageClass = nullptr;
    quint8 m_style = KXStyle::First;
    bool m_readOnly = false;
};
