#pragma once

#include "TFramesNorDesktop.h"
#include "TKXBAFrameObject.h"
#include "TKXBPConstructionSources.h"

#include <QPointer>

class QLabel;
class QMenu;
class QTableWidget;
class QToolButton;
class TKXBPConstructionList;

// The page of a construction source: its entries with name and U-value, entries of one group in merged
// rows; "Bauteil erfassen" adds an entry, "Bauteil löschen" deletes the selected one (not those of the new
// building source); a click opens the entry's construction through the page adapter.
class TFrameKXBPGuiConstructionBasic : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameKXBPGuiConstructionBasic(QWidget *parent, TKXBAObject *adapter, const QString &title);

    void pPrepare() override;
    void pLoadFromObject() override;
    // The building area whose entries the page lists (0: all); every preparation sets 0.
    void pSetBuildingArea(qint32 area) { m_buildingArea = area; }

    QTableWidget *grid() const { return m_grid; }
    QMenu *menu() const { return m_menu; }
    TKXObject *oSelectedObject() const;

    // The page adapter's announcements.
    void pAddRow(TKXObject *entry);
    void pRemoveSelectedRow();
    void pRefreshRow(TKXObject *entry);

public slots:
    void mnAddClick();
    void mnDeleteClick();
    void GridClick();

protected:
    TKXBPConstructionList *oList() const;
    QToolButton *oAddButton(const QString &name, const QString &caption);
    void pUpdateDelete();

private:
    void pShowRow(int row, TKXObject *entry);
    void pMergeGroups();

    QLabel *m_title;
    QTableWidget *m_grid;
    QMenu *m_menu;
    QAction *m_add;
    QAction *m_delete;
    qint32 m_buildingArea = 0;
};

class TFrameKXBPGuiConstructionNeubau : public TFrameKXBPGuiConstructionBasic
{
    Q_OBJECT
public:
    TFrameKXBPGuiConstructionNeubau(QWidget *parent, TKXBAObject *adapter)
        : TFrameKXBPGuiConstructionBasic(parent, adapter, QStringLiteral("Neubau")) {}
};

class TFrameKXBPGuiConstructionTypologie : public TFrameKXBPGuiConstructionBasic
{
    Q_OBJECT
public:
    TFrameKXBPGuiConstructionTypologie(QWidget *parent, TKXBAObject *adapter)
        : TFrameKXBPGuiConstructionBasic(parent, adapter, QStringLiteral("Typologie")) {}
};

// The own constructions have a button that opens the construction opened for the selected entry.
class TFrameKXBPGuiConstructionOwn : public TFrameKXBPGuiConstructionBasic
{
    Q_OBJECT
public:
    TFrameKXBPGuiConstructionOwn(QWidget *parent, TKXBAObject *adapter);

public slots:
    void ShowConstructionClick();
};

class TFrameKXBPGuiConstructionProject : public TFrameKXBPGuiConstructionBasic
{
    Q_OBJECT
public:
    TFrameKXBPGuiConstructionProject(QWidget *parent, TKXBAObject *adapter)
        : TFrameKXBPGuiConstructionBasic(parent, adapter, QStringLiteral("Projekt")) {}
};

// The page adapter of a construction source. It keeps the construction opened for the selected entry
// (saved when modified before the next one is opened and when the page goes) and hands it to its parent
// adapter, with the construction editor's adapter found beside itself.
class TKXBPBAConstructionList : public TKXBAFrameObject, public OpenedConstructionHolder
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBAConstructionList(QObject *owner = nullptr) : TKXBAFrameObject(owner) {}

    TKXBPConstruction *oOpenedConstruction() const override { return m_opened.data(); }
    void pEditItem(TKXObject *item) override;
    void OnNotify(TKXObject *sender, quint8 code) override;

protected:
    void pDone() override;
    void OnHide() override;

private:
    void pCloseOpened();
    TFrameKXBPGuiConstructionBasic *oPage() const;

    QPointer<TKXBPConstruction> m_opened;
};

class TKXBPBAConstructionNeubau : public TKXBPBAConstructionList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBAConstructionNeubau(QObject *owner = nullptr) : TKXBPBAConstructionList(owner) {}

protected:
    void pInit() override;
};

class TKXBPBAConstructionTypologie : public TKXBPBAConstructionList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBAConstructionTypologie(QObject *owner = nullptr) : TKXBPBAConstructionList(owner) {}

protected:
    void pInit() override;
};

class TKXBPBAConstructionOwn : public TKXBPBAConstructionList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBAConstructionOwn(QObject *owner = nullptr) : TKXBPBAConstructionList(owner) {}

protected:
    void pInit() override;
};

class TKXBPBAConstructionProject : public TKXBPBAConstructionList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBAConstructionProject(QObject *owner = nullptr) : TKXBPBAConstructionList(owner) {}

protected:
    void pInit() override;
};
