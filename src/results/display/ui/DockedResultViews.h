#pragma once

#include "ProjectServices.h"

#include <QPointer>

#include <functional>

class QWidget;
class TFormQDGuiResultInspector;
class TFrameQDErgebnisDiagramm;
class TFrameQDResultInspector;
class TFrameResultInspectorVariants;
class TKXBAObject;
class TQDObjectFactory;
class TQDResultDiagram;
class TQDResultInspector;
class TQDResultInspectorVariants;

// The result views in the main window's docks: the EnEV requirement diagram ("AdvOfficePage_ResultDiagram"),
// the result inspector ("AdvOfficePage_ResultInspector") and the variant comparison
// ("AdvOfficePage_VariantResults"), and the "Ergebnisinspektor" tool window. Each opened project binds
// them: its context gets one node per view, whose page is shown in its dock area at once.
class DockedResultViews : public ResultViews
{
public:
    // Finds a dock area by its component name; nil leaves that view without a page.
    using AreaLookup = std::function<QWidget *(const QString &componentName)>;
    explicit DockedResultViews(AreaLookup areas);
    ~DockedResultViews() override;

    void pSetProject(TQDObjectFactory *context) override;
    void pRefreshResultInspector() override;
    void pRefreshVariantResults() override;
    void pRefreshResultDiagram() override;
    void pSetResultViewsOutdated(bool outdated) override;
    void pShowResultObjects(const QList<TKXBusinessObject *> &objects) override;

    // Shows the "Ergebnisinspektor" without blocking.
    void pShowResultInspectorWindow();

    TQDResultDiagram *oGetDiagram() const;
    TQDResultInspector *oGetInspector() const;
    TQDResultInspectorVariants *oGetVariants() const;
    TFrameQDErgebnisDiagramm *oGetDiagramPage() const;
    TFrameQDResultInspector *oGetInspectorPage() const;
    TFrameResultInspectorVariants *oGetVariantsPage() const;
    TFormQDGuiResultInspector *oGetInspectorWindow() const;

private:
    // The adapter of the class in the context, made when missing, living in the area.
    TKXBAObject *oAdapterIn(const QMetaObject *adapterClass, const QString &area);
    void pShowInArea(TKXBAObject *adapter, const QString &area);
    QList<TKXBusinessObject *> currentResultObjects() const;

    AreaLookup m_areas;
    QPointer<TQDObjectFactory> m_context;
    QPointer<TQDResultDiagram> m_diagram;
    QPointer<TQDResultInspector> m_inspector;
    QPointer<TQDResultInspectorVariants> m_variants;
    QPointer<TKXBAObject> m_windowAdapter;
};
