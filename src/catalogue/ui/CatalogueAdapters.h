#pragma once

#include "TKXBAFormObject.h"

class ClassRegistry;

// The list adapter of a simple catalogue: its window is made at set-up; editing an item keeps the item
// (the catalogue root) and loads the window from it, with "Übernehmen" enabled for choosing.
class CatalogueListAdapter : public TKXBAFormObject
{
    Q_OBJECT
public:
    explicit CatalogueListAdapter(QObject *owner = nullptr) : TKXBAFormObject(owner) {}
    void pEditItem(TKXObject *item) override;
};

class TKXBPBAWindows : public CatalogueListAdapter
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBAWindows(QObject *owner = nullptr) : CatalogueListAdapter(owner) {}

protected:
    void pInit() override;
};

class TKXBPBASunProtections : public CatalogueListAdapter
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBASunProtections(QObject *owner = nullptr) : CatalogueListAdapter(owner) {}

protected:
    void pInit() override;
};

class TKXBPBAWindow : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBAWindow(QObject *owner = nullptr) : TKXBAFormObject(owner) {}

protected:
    void pInit() override;
};

class TKXBPBASunProtection : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBASunProtection(QObject *owner = nullptr) : TKXBAFormObject(owner) {}

protected:
    void pInit() override;
};

// The renewal catalogue's window and its measure editor.
class TKXBPBARenewals : public CatalogueListAdapter
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBARenewals(QObject *owner = nullptr) : CatalogueListAdapter(owner) {}

protected:
    void pInit() override;
};

class TKXBPBARenewal : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBARenewal(QObject *owner = nullptr) : TKXBAFormObject(owner) {}

protected:
    void pInit() override;
};

// The material catalogue window; its picker step shows the window and answers the accepted material.
class TKXBPBAMaterials : public CatalogueListAdapter
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBAMaterials(QObject *owner = nullptr) : CatalogueListAdapter(owner) {}

protected:
    void pInit() override;
};

// The material editor. However its window closes, a material never saved leaves its list again.
class TKXBPBAMaterial : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBAMaterial(QObject *owner = nullptr) : TKXBAFormObject(owner) {}
    int iShowGUI() override;

protected:
    void pInit() override;
};

// The layered-construction editor: one window for every construction. A new layer reported by the
// construction asks for its material; any other change of the construction reloads the visible window.
class TKXBPBAConstruction : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBAConstruction(QObject *owner = nullptr) : TKXBAFormObject(owner) {}
    void OnNotify(TKXObject *sender, quint8 code) override;

protected:
    void pInit() override;
};

// The construction catalogue window; its picker step shows the window and answers the accepted construction.
class TKXBPBAConstructions : public CatalogueListAdapter
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBAConstructions(QObject *owner = nullptr) : CatalogueListAdapter(owner) {}

protected:
    void pInit() override;
};

// The transparent-construction editor: one window for every transparent construction.
class TKXBPBATransparentConstruction : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBATransparentConstruction(QObject *owner = nullptr) : TKXBAFormObject(owner) {}

protected:
    void pInit() override;
};

// The list window of the catalogue's transparent constructions.
class TKXBPBATransparentConstructions : public CatalogueListAdapter
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPBATransparentConstructions(QObject *owner = nullptr) : CatalogueListAdapter(owner) {}

protected:
    void pInit() override;
};

// Registers the catalogue adapters, so that the catalogue factory finds them by name.
void registerCatalogueAdapters(ClassRegistry &registry);
