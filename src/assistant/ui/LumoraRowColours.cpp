#include "LumoraRowColours.h"

#include "TKXPropertyTree.h"
#include "TVLConstruction.h"
#include "TVLGaubenModel.h"
#include "TVLSurface.h"

#include <array>

namespace LumoraRowColours {

QColor groupColour(int group)
{
    static constexpr std::array<QRgb, 10> kColours = {0xFFFFFF, 0xF5DEB3, 0xDADADA, 0xEAEAEA, 0xEDE79B,
                                                      0xE0FFFF, 0xD3E6D3, 0xC8AD7D, 0xDADADA, 0xF5DEC4};
    return QColor(group >= 0 && group < int(kColours.size()) ? kColours[size_t(group)] : kColours[0]);
}

QColor dormerColour()
{
    return QColor(0xAD, 0xFF, 0x2F);
}

namespace {

// A group row of the constructions tree stands for the folder of its text.
int groupOfText(const TKXPropertyTree *tree, const QString &text)
{
    if (auto *container = qobject_cast<TVLConstructionContainer *>(tree->GetoContainerObject()))
        for (TKXDBObject *child : container->children())
            if (auto *folder = qobject_cast<TVLConstruction *>(child); folder && folder->GetaConstructionTypeSimple() == text)
                return folder->GeteConstructionGroupType();
    return -1;
}

int groupOf(const TKXPropertyTree *tree, const QObject *object)
{
    if (auto *construction = qobject_cast<const TVLConstruction *>(object))
        return construction->GeteConstructionGroupType();
    if (auto *surface = qobject_cast<const TVLSurface *>(object)) {
        const TVLConstruction *construction = surface->oGetConstruction();
        return construction ? construction->GeteConstructionGroupType() : 0;
    }
    if (auto *row = qobject_cast<const TKXBusinessObject *>(object))
        return groupOfText(tree, row->GetaName());
    return -1;
}

} // namespace

void pColourRows(TKXPropertyTree *tree)
{
    QObject::connect(tree, &TKXPropertyTree::OnGetBackColor, tree, [tree](QObject *object, QColor &colour) {
        if (qobject_cast<TVLGaubenModel *>(object)) {
            colour = dormerColour();
            return;
        }
        if (const int group = groupOf(tree, object); group >= 0)
            colour = groupColour(group);
    });
}

} // namespace LumoraRowColours
