#include "VariantNavigationTrees.h"

#include "TBAProje19Navigation.h"
#include "TBAVariants.h"
#include "TFrameQDVariants.h"
#include "TKXBusinessObject.h"
#include "TKXObjectFactory.h"

#include <QWidget>

TBAProje19Navigation *VariantNavigationTrees::oGetTree(TKXBusinessObject *variant)
{
    if (!variant)
        return nullptr;
    if (TBAProje19Navigation *tree = m_trees.value(variant))
        return tree;
    TKXObjectFactory *factory = variant->oGetFactory();
    auto *pager = factory ? qobject_cast<TBAVariants *>(factory->oGetAdapter(&TBAVariants::staticMetaObject)) : nullptr;
    QWidget *tab = pager && pager->oGetPager() ? pager->oGetPager()->oGetVariantPage(variant) : nullptr;
    if (!tab)
        return nullptr;
    // Owned by the project context like every adapter, so it goes when the project closes.
    auto *tree = kxCreate<TBAProje19Navigation>(factory);
    tree->pSetParentControl(tab);
    if (factory->oGetLanguage())
        tree->pSetLanguage(factory->oGetLanguage());
    tree->pSetStyle(factory->iGetStyle());
    factory->pAddAdapter(tree);
    tree->pShow(nullptr);
    m_trees.insert(variant, tree);
    return tree;
}

void VariantNavigationTrees::pAddVariantNavigation(TKXBusinessObject *variant)
{
    oGetTree(variant);
}

void VariantNavigationTrees::pRemoveVariantNavigation(TKXBusinessObject *variant)
{
    // The tab and the tree on it went with the variant; the adapter stays with the project context.
    if (TBAProje19Navigation *tree = m_trees.take(variant))
        tree->pClear();
}

void VariantNavigationTrees::pClearNavigation(TKXBusinessObject *variant)
{
    if (TBAProje19Navigation *tree = oGetTree(variant))
        tree->pClear();
}

void VariantNavigationTrees::pAddNavigationNode(TKXBusinessObject *variant, TKXBusinessObject *object,
                                                TKXBusinessObject *parent, bool flag)
{
    if (TBAProje19Navigation *tree = oGetTree(variant))
        tree->pAddObject(object, parent, flag);
}

void VariantNavigationTrees::pSelectNavigationNode(TKXBusinessObject *variant, TKXBusinessObject *object)
{
    if (TBAProje19Navigation *tree = oGetTree(variant))
        tree->pSelectObject(object);
}

void VariantNavigationTrees::pShowInfoAt(TKXBusinessObject *variant, int x, int y)
{
    if (TBAProje19Navigation *tree = oGetTree(variant))
        tree->pShowInfoAt(x, y);
}

void VariantNavigationTrees::pSetStyle(quint8 style)
{
    for (const QPointer<TBAProje19Navigation> &tree : std::as_const(m_trees))
        if (tree)
            tree->pSetStyle(style);
}

void VariantNavigationTrees::pShowFocusedPage(TKXBusinessObject *variant, bool show)
{
    TBAProje19Navigation *tree = oGetTree(variant);
    if (!tree)
        return;
    if (show)
        tree->pShowSelected();
    else
        tree->pHideSelected();
}

TKXBusinessObject *VariantNavigationTrees::oGetShownObject(TKXBusinessObject *variant)
{
    TBAProje19Navigation *tree = oGetTree(variant);
    return tree ? tree->oGetSelectedObject() : nullptr;
}
