#pragma once

#include <QColor>

class QObject;
class TKXPropertyTree;

// The background of the rows of the assistant's constructions and surfaces trees, by construction group:
// a construction, a surface (its construction's group), a group row of the constructions tree (named by
// its group's text) or a dormer model.
namespace LumoraRowColours {
QColor groupColour(int group);
QColor dormerColour();
// Connects the tree's colour request: rows of the kinds above get their colour, others keep theirs.
void pColourRows(TKXPropertyTree *tree);
}
