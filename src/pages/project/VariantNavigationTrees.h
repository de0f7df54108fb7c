#pragma once

#include "ProjectServices.h"

#include <QHash>
#include <QPointer>

class TBAProje19Navigation;
class TKXBusinessObject;

// The desktop's side of the variants' navigation: one tree adapter per variant, made on the variant's tab
// of the variant pager the first time the variant's tree is needed (the tab may come after the variant).
// A project without variant pager has no trees, and then every request does nothing.
class VariantNavigationTrees : public ProjectNavigation
{
public:
    void pAddVariantNavigation(TKXBusinessObject *variant) override;
    void pRemoveVariantNavigation(TKXBusinessObject *variant) override;
    void pClearNavigation(TKXBusinessObject *variant) override;
    void pAddNavigationNode(TKXBusinessObject *variant, TKXBusinessObject *object, TKXBusinessObject *parent,
                            bool flag) override;
    void pSelectNavigationNode(TKXBusinessObject *variant, TKXBusinessObject *object) override;
    void pShowInfoAt(TKXBusinessObject *variant, int x, int y) override;
    void pSetStyle(quint8 style) override;
    void pShowFocusedPage(TKXBusinessObject *variant, bool show) override;
    TKXBusinessObject *oGetShownObject(TKXBusinessObject *variant) override;

    // The variant's tree adapter, made when the variant has its tab by now; nil otherwise.
    TBAProje19Navigation *oGetTree(TKXBusinessObject *variant);

private:
    QHash<const TKXBusinessObject *, QPointer<TBAProje19Navigation>> m_trees;
};
