#include "TKXBAObject.h"

#include "ControlTexts.h"
#include "LanguageLink.h"
#include "PageComponents.h"

#include <array>

TKXBAObject::TKXBAObject(QObject *owner) : TKXObject(owner)
{
}

TKXBAObject::~TKXBAObject()
{
    pFreePage();
}

void TKXBAObject::pInit()
{
    TKXObject::pInit();
    m_object = nullptr;
}

void TKXBAObject::pDone()
{
    // The language object outlives every adapter: leave its list even when the owner frees without detaching.
    LanguageLink::pRebind(m_language, nullptr, this);
    m_language = nullptr;
    for (const auto &child : std::as_const(m_childAdapters))
        if (child && child->m_parentAdapter == this)
            child->m_parentAdapter = nullptr;
    m_childAdapters.clear();
    if (m_parentAdapter)
        m_parentAdapter->m_childAdapters.removeAll(this);
    pFreePage();
    TKXObject::pDone();
}

void TKXBAObject::pShow(TKXObject *object)
{
    m_active = true;
    pSetObject(object);
}

void TKXBAObject::pHide()
{
    OnHide();
    m_active = false;
}

void TKXBAObject::pRepaint()
{
    if (PageView *page = oGetPage())
        page->pRepaint();
}

void TKXBAObject::pFollowModel()
{
    if (PageView *page = oGetPage(); page && m_active)
        page->pFollowModel();
}

void TKXBAObject::pEditItem(TKXObject *)
{
}

void TKXBAObject::pSetControlCaption(QObject *control, const QString &text)
{
    // The control classes that carry a caption; any other class (a combo box, a grid) keeps its text.
    static constexpr std::array<const char *, 5> captionClasses = {"QLineEdit", "QLabel", "QPushButton",
                                                                    "QToolButton", "QAction"};
    if (!control)
        return;
    const char *className = control->metaObject()->className();
    // A submenu shows its title as its item's caption.
    if (qstrcmp(className, "QMenu") == 0) {
        control->setProperty("title", text);
        return;
    }
    for (const char *name : captionClasses)
        if (qstrcmp(className, name) == 0) {
            control->setProperty("text", text);
            return;
        }
}

QString TKXBAObject::strGetGUIName() const
{
    return {};
}

void TKXBAObject::pShowInfoAt(int x, int y)
{
    PageView *page = oGetPage();
    if (!page)
        return;
    const QString name = page->strControlNameAt(x, y);
    if (!name.isEmpty())
        pShowInfo(name);
}

void TKXBAObject::pShowInfo(const QString &)
{
}

void TKXBAObject::pSetStyle(quint8 style)
{
    m_style = style;
    if (PageView *page = oGetPage())
        page->pSetStyle(style);
}

void TKXBAObject::SetbReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (PageView *page = oGetPage())
        page->pSetReadOnly(readOnly);
}

void TKXBAObject::pSetObject(TKXObject *object)
{
    if (m_object == object)
        return;
    // Only the object shown is observed; showing another one moves the observation.
    if (m_object)
        m_object->pRemoveObserver(this);
    m_object = object;
    if (object)
        object->pAddObserver(this);
}

void TKXBAObject::pSetLanguage(TKXLanguageObject *language)
{
    LanguageLink::pRebind(m_language, language, this);
    m_language = language;
    if (!language)
        return;
    pTranslate();
    OnLanguageSet();
}

void TKXBAObject::pSetParentControl(QObject *control)
{
    m_parentControl = control;
    OnParentControlChanged();
}

void TKXBAObject::pAddChildAdapter(TKXBAObject *adapter)
{
    if (!adapter || adapter == this || m_childAdapters.contains(adapter))
        return;
    if (TKXBAObject *previous = adapter->oGetParentAdapter())
        previous->pRemoveChildAdapter(adapter);
    m_childAdapters.append(adapter);
    adapter->m_parentAdapter = this;
}

void TKXBAObject::pRemoveChildAdapter(TKXBAObject *adapter)
{
    if (!adapter || !m_childAdapters.contains(adapter))
        return;
    adapter->m_parentAdapter = nullptr;
    m_childAdapters.removeAll(adapter);
}

QList<TKXBAObject *> TKXBAObject::childAdapters() const
{
    QList<TKXBAObject *> result;
    for (const auto &child : m_childAdapters)
        if (child)
            result.append(child.data());
    return result;
}

PageView *TKXBAObject::oGetPage() const
{
    return m_pageGuard ? m_page : nullptr;
}

void TKXBAObject::OnNotify(TKXObject *sender, quint8 code)
{
    TKXObject::OnNotify(sender, code);
    // The language object tells its observers when the current language changed; any other sender
    // (the object shown, a child) leaves the captions alone.
    if (sender && m_language && sender == LanguageLink::asObject(m_language))
        pTranslate();
}

void TKXBAObject::pTranslate()
{
    QStringList &lines = captions();
    lines.clear();
    if (!m_language)
        return;
    LanguageLink::fillCaptions(m_language, lines, this);
    PageView *page = oGetPage();
    if (!page)
        return;
    QObject *root = page->pageObject();
    for (const QString &line : std::as_const(lines)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString name = ControlTexts::strComponent(line.left(eq));
        QObject *control = root->objectName() == name ? root : PageComponents::oFind(root, name);
        if (!control)
            continue;
        const QString part = ControlTexts::strPart(line.left(eq));
        if (part.isEmpty())
            pSetControlCaption(control, line.mid(eq + 1));
        else
            ControlTexts::bApplyPart(control, part, line.mid(eq + 1));
    }
}

PageView *TKXBAObject::oCreatePage(PageClass pageClass)
{
    if (!pageClass)
        return nullptr;
    pFreePage();
    PageView *page = pageClass(m_parentControl.data(), this);
    if (!page)
        return nullptr;
    m_page = page;
    m_pageGuard = page->pageObject();
    pTranslate();
    page->pSetStyle(m_style);
    page->pSetReadOnly(m_readOnly);
    return page;
}

int TKXBAObject::iShowPage()
{
    if (!oGetPage())
        oCreatePage(m_pageClass);
    return iShowGUI();
}

void TKXBAObject::pFreePage()
{
    PageView *page = oGetPage();
    m_page = nullptr;
    m_pageGuard = nullptr;
    delete page;
}

void TKXBAObject::pHidePage(bool close)
{
    PageView *page = oGetPage();
    if (!page)
        return;
    if (close)
        page->pClose();
    page->pSetVisible(false);
    if (m_freeOnHide)
        pFreePage();
}

#include "moc_TKXBAObject.cpp"
