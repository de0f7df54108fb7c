#include "TXMLProjectDB18599.h"

#include <QUuid>

const QString TXMLProjectDB18599::kRootName = QStringLiteral("Travendix");
// The document version that a new project claims; older versions are upgraded when they are opened.
const QString TXMLProjectDB18599::kBuildVersion = QStringLiteral("2.2.0.184");

TXMLProjectDB18599::TXMLProjectDB18599(QObject *owner, int projectKind, ConstantLookup constants, QIODevice *stream)
    : TXMLDataBase(owner, kRootName, stream), m_constants(std::move(constants)), m_projectKind(projectKind)
{
}

QString TXMLProjectDB18599::strNewGUID()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

namespace {
TXMLProjectDB18599::SkeletonWriter &skeletonWriter()
{
    static TXMLProjectDB18599::SkeletonWriter writer = nullptr;
    return writer;
}
} // namespace

void TXMLProjectDB18599::pSetSkeletonWriter(SkeletonWriter writer)
{
    skeletonWriter() = writer;
}

void TXMLProjectDB18599::pNew()
{
    TXMLDataBase::pNew();
    if (m_constants && skeletonWriter())
        skeletonWriter()(*this);
}

QString TXMLProjectDB18599::constant(const QString &name) const
{
    return m_constants(name);
}

void TXMLProjectDB18599::writeNameAndId(const QString &path, const QString &name, const QString &id)
{
    bWriteValue(path + QStringLiteral(",aName"), name);
    bWriteValue(path + QStringLiteral(",iID"), id);
}

void TXMLProjectDB18599::pCreateNode(const QString &path)
{
    pFindOrCreateNode(path);
}

void TXMLProjectDB18599::writeContainerValues(const QString &path, const QString &name)
{
    writeNameAndId(path, name, QStringLiteral("1"));
    bWriteValue(path + QStringLiteral(",iMaxChildID"), QStringLiteral("1"));
    bWriteValue(path + QStringLiteral(",aGUID"), strNewGUID());
}

#include "moc_TXMLProjectDB18599.cpp"
