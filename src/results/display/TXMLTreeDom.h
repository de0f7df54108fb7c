#pragma once

// The DOM side of TXMLTree, shared by its files: the row node and the helpers that read libxml2 nodes the
// way the presentation rules see them.

#include "TXMLTree.h"

#include <QColor>
#include <QString>

#include <libxml/tree.h>

#include <memory>
#include <vector>

struct TXMLTree::Node
{
    _xmlNode *dom = nullptr;
    QString path;
    int kind = OtherKind;
    Node *parent = nullptr;
    int row = 0;
    bool childrenMade = false;
    bool expanded = false;
    std::vector<std::unique_ptr<Node>> children;
};

namespace xmltree {

inline const QString kElementType = QStringLiteral("elementtype");
inline const QString kMonthly = QStringLiteral("Monthly");

QString fromXml(const xmlChar *text);
bool isElement(const xmlNode *node);
bool isText(const xmlNode *node);
QString nodeName(const xmlNode *node);
QString contentOf(const xmlNode *node);
bool hasChildElement(const xmlNode *node);
bool isBlankText(const xmlNode *node);
std::vector<xmlNode *> significantChildren(const xmlNode *node);
xmlNode *firstSignificantChild(const xmlNode *node);
QString attributeOf(const xmlNode *node, const QString &name);
int kindOf(const xmlNode *node);

struct Candidate
{
    xmlNode *dom;
    QString path;
};

std::vector<Candidate> candidatesOf(xmlNode *parent, const QString &parentPath);
bool refusedByFilter(const xmlNode *node);
QString valueText(const xmlNode *node, QString *annual);
QString monthlyText(const xmlNode *node, int column);
QString numberText(const QString &text);
QColor kindColor(int kind);
QString csvCell(const QString &text, QChar separator);

// Each is described where it is defined (TXMLTreeDom.cpp).

} // namespace xmltree
