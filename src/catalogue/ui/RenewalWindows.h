#pragma once

#include "CatalogueListBase.h"

#include <QHash>
#include <QPointer>

#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TKXBPRenewals;
class TQDEERenewal;
struct PageBinding;

// The renewal catalogue "Modernisierungsmaßnahmen": the filters on the left (upgrading areas, search,
// catalogues), on the right the tree of measures and packages with their sums and the entry menu. A new
// entry is shown in the measure editor; accepting chooses the focused entry.
class TFormKXBPGuiRenewals : public CatalogueListBase
{
    Q_OBJECT
public:
    TFormKXBPGuiRenewals(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    // Reads the catalogue with the current filters and rebuilds the tree.
    void pRefresh();
    TQDEERenewal *oFocusedEntry() const;

    // The texts of an entry's three columns.
    static QString strNameText(const TQDEERenewal *entry);
    static QString strSumText(const TQDEERenewal *entry);
    static QString strPureEnergySumText(const TQDEERenewal *entry);

public slots:
    void ListClick();
    void SearchClick() override;
    void AdvToolBarButton_InsertClick() override;
    void AdvToolBarButton_DeleteClick() override;
    void TreeViewDblClick() override;
    void accept() override;

protected:
    void pUpdateMenu() override;
    void pRefreshStep() override { pRefresh(); }

private:
    TKXBPRenewals *oRoot() const;
    void pNewEntry(bool inPackage, bool group);
    void pAddNode(QTreeWidgetItem *parent, TQDEERenewal *entry);
    void pShowNode(QTreeWidgetItem *node, const TQDEERenewal *entry);

    QListWidget *m_areas;
    QListWidget *m_catalogs;
    // The entry made last in this window, by GUID: every read makes new objects.
    QString m_createdGUID;
};

// The measure editor "Maßnahme": every value of one measure or package, the sums shown anew after the
// values they depend on. Accepting saves the entry; a refused save is shown and the editor stays open.
class TFormKXBPGuiRenewal : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormKXBPGuiRenewal(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pCommit() override;
    TQDEERenewal *oEntry() const;

public slots:
    void AdvToolBarButton_PostClick();
    void accept() override;

private:
    // The line of a row in the box's grid, its labels named after the row's property.
    QLineEdit *oAddEdit(const PageBinding &row, QWidget *box);
    void pApplyVisibility();
    void pShowNumber(const PageBinding &row);
    void pShowSums();
    void pWriteText(QLineEdit *edit, const PageBinding &row);
    void pWriteNumber(QLineEdit *edit, const PageBinding &row);
    void pWriteServiceLife(int years);
    void pWriteArea();

    bool m_loading = false;
    QLineEdit *m_name;
    QPlainTextEdit *m_description;
    QComboBox *m_area;
    QLineEdit *m_userArea;
    QLineEdit *m_serviceLife;
    QLineEdit *m_sum;
    QLineEdit *m_sumPureEnergy;
    QCheckBox *m_considerServiceLife;
    QSpinBox *m_serviceLifeYears;
    // The numbers the user edits, each with the row that describes it.
    QList<std::pair<QLineEdit *, const PageBinding *>> m_numbers;
    QHash<QByteArray, QList<QWidget *>> m_rows;
};
