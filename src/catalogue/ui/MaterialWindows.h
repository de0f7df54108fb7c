#pragma once

#include "CatalogueFilterWindow.h"
#include "TKXBPMaterial.h"

#include <QPointer>

#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKXBPCatalog;
class TKXBPMaterials;
class TKXBPMaterialsType;
struct PageBinding;

// The material catalogue "Baustoffe": on the left the material types (top-level types and the sub-types of
// the selected one), the catalogues and the search; on the right the filtered materials with their lambda,
// my and rho. A filter click reloads after a short delay; accepting chooses the focused material.
class TFormKXBPGuiMaterialsNew : public CatalogueFilterWindow
{
    Q_OBJECT
public:
    TFormKXBPGuiMaterialsNew(QWidget *parent, TKXBAObject *adapter);

    // A number column's text: the value in general format with the decimal comma, "-" for 0.
    static QString strNumberText(double value);

    void pLoadFromObject() override;
    // Applies the selected filters, reads the materials and refills the tree.
    void TimerTimer();
    // Refills the tree from the current result list, keeping the focused material.
    void pRefreshTree();

    TKXBPMaterial *oFocusedMaterial() const;
    TKXBPMaterial *oAcceptedMaterial() const;

public slots:
    void ListBoxTypesClick() override;
    void ListBoxSubTypesClick() override { ListBoxFilterClick(); }
    void ListBoxCatalogsClick() override { ListBoxFilterClick(); }
    void ListBoxFilterClick();
    void AdvToolBarButton_InsertClick() override;
    void TreeViewDblClick() override;

protected:
    void pUpdateMenu() override;
    void pRefreshStep() override { TimerTimer(); }
    const QMetaObject *entryClass() const override;
    void pShowNode(QTreeWidgetItem *node, const TKXDBObject *entry) override;

private:
    TKXBPMaterials *oRoot() const;
    TKXBPCatalog *oSelectedCatalog() const;
    TKXBPMaterialsType *oSelectedType() const;
    void pFillSubTypes();
    void pUpdateInsert();
};

// The material editor "Baustoff Maske": name, description and the physical values of one material.
// Accepting saves it; a material never saved is taken out of its list again when the editor closes
// without saving.
class TFormKXBPGuiMaterial : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormKXBPGuiMaterial(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    TKXBPMaterial *oMaterial() const;
    // Every closing: a material never saved leaves its list again.
    void pForgetUnsaved();

public slots:
    void AdvToolBarButton_PostClick();
    void AdvToolBarButton_ExitClick();
    void accept() override;
    void reject() override;

private:
    void pChanged();
    void pWriteField(QWidget *field);
    void pApplyReadOnly();

    bool m_loading = false;
    bool m_readOnly = false;
    QLineEdit *m_name;
    QPlainTextEdit *m_description;
    // The numbers, each with the row that describes it.
    QList<std::pair<QLineEdit *, const PageBinding *>> m_numbers;
    QCheckBox *m_capillaries;
    QToolButton *m_post;
    QLabel *m_readOnlyLabel;
};
