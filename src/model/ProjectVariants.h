#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class ProjectContext;
class ProjectNavigator;
class TKXBusinessObject;
class TKXDBObject;
class TKXObjectFactory;
class TQDObjectFactory;
class TQDVariant;
class TQDVariants;
struct ProjectContextOptions;

// The variants of the open project: the variants object, a new variant as a copy of the current one,
// deletion of the current one, and the upgrading offer the economic efficiency keeps per variant. A service
// of the project context.
class ProjectVariants
{
public:
    // What the variant commands need of the project context.
    class Context
    {
    public:
        virtual TKXObjectFactory *oGetObjectFactory() = 0;
        virtual TKXBusinessObject *oGetEconomicEfficiency() const = 0;
        // Runs a reader with the building flag set, cleared again on error.
        virtual void pReadTree(const std::function<void(TQDObjectFactory &context)> &readTree) = 0;
        virtual void pResolveLinks() = 0;

    protected:
        ~Context() = default;
    };

    // The navigation of the options shows the variants; the navigator builds their trees anew.
    ProjectVariants(const ProjectContextOptions &options, Context &context, ProjectNavigator &navigator);
    ProjectVariants(const ProjectVariants &) = delete;
    ProjectVariants &operator=(const ProjectVariants &) = delete;

    // The service of the object's project; nil for an object outside an open project.
    static ProjectVariants *of(const TKXBusinessObject *object);
    // The service of the project the context stands for; nil for a context of no open project.
    static ProjectVariants *of(ProjectContext *context);

    // Nil before the project's variants are read.
    TQDVariants *oGetVariantsObject() const;
    // The main window's handler, called with each variant that becomes current.
    void SetOnVariantChanged(std::function<void(TQDVariant *variant)> handler);
    // Reads a new variant's contents from its copied node (the variant and its element name "Variant<n>").
    using VariantReader = std::function<void(TQDObjectFactory &context, TQDVariant *variant, const QString &elementName)>;
    // A copy of the current variant, read through the reader from the copied node; it becomes current.
    // Nil without a current variant.
    TQDVariant *pNewVariant(const VariantReader &readContents);
    // Deletes the current variant once the user confirms; the only variant of a project is kept (a project
    // without variants would reopen without its project data). True when it was deleted.
    bool pDeleteVariant();

    // The project's variants object joined: it is remembered, and the variants object of the model gets
    // the main window's handler and shows.
    void pSetVariantsObject(TKXBusinessObject *variants);
    void pShowVariants(TQDVariants *variants);
    TKXBusinessObject *oVariantsNode() const;

private:
    // The upgrading offers of the economic efficiency (nil without them) and their entries per variant.
    TKXDBObject *oGetUpgradingOffers() const;
    void pAddUpgradingOffer(const QString &variantGUID);
    void pRemoveUpgradingOffer(const QString &variantGUID);

    const ProjectContextOptions &m_options;
    Context &m_context;
    ProjectNavigator &m_navigator;
    QPointer<TKXBusinessObject> m_variants;
    std::function<void(TQDVariant *variant)> m_onVariantChanged;
};
