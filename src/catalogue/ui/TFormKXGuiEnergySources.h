#pragma once

#include "PageBinder.h"
#include "TFormsModToolbox.h"
#include "TBAQDFormObject.h"

#include <QHash>
#include <QVariant>

#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TKXEnergySource;
class TKXEnergySources;

// The window "Energieträger" on a building's carrier list: the carriers of the master database by name,
// with insert, delete and save, and the chosen carrier's general data, energy content and primary-energy
// figures. The project's own copies are not shown. Every field writes when it is left; the database
// write follows at once through the carrier. A carrier delivered with the master database (bReadOnly)
// keeps its name, kinds and factors, but its prices, units and energy content may be edited; it cannot
// be deleted.
class TFormKXGuiEnergySources : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormKXGuiEnergySources(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pCommit() override;

    // The count and one node per master carrier in list order; then the focused carrier is shown.
    void pFillList();
    void pShowEnergySource();
    // The focused node's carrier; nil without one.
    TKXEnergySource *oGetSelectedEnergySource() const;
    void pEnableInputs();
    // Idle: insert and delete (not for a read-only carrier) on, save off; editing: the reverse.
    void pSetButtons(bool idle);

public slots:
    void AdvToolBarButton_InsertClick();
    void AdvToolBarButton_DeleteClick();
    void AdvToolBarButton_PostClick();
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TKXEnergySources *oSources() const;
    QTreeWidgetItem *oAddNode(TKXEnergySource *source);
    QTreeWidgetItem *oNodeOf(const TKXEnergySource *source) const;
    void pWritten(QWidget *control);
    void pClearInputs();

    QLabel *m_quantity = nullptr;
    QTreeWidget *m_tree = nullptr;
    QWidget *m_insert = nullptr;
    QWidget *m_delete = nullptr;
    QWidget *m_post = nullptr;
    PageBinder *m_binder = nullptr;
    std::vector<PageBinding> m_bindings;
    // Enabled for every shown carrier, and only for one that is not read-only.
    QList<QWidget *> m_openInputs;
    QList<QWidget *> m_guardedInputs;
    bool m_suppress = false;
    bool m_shownReadOnly = false;
    // The shown carrier's values as the database holds them: a refused write puts them back.
    QHash<QByteArray, QVariant> m_stored;
};

// The carrier list's adapter: one window, made when first shown and shown modally. While the window is
// visible every notification except the language object's reloads it.
class TKXBAEnergySources : public TBAQDFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBAEnergySources(QObject *owner = nullptr) : TBAQDFormObject(owner) {}
    void OnNotify(TKXObject *sender, quint8 code) override;

protected:
    void pInit() override;
};
