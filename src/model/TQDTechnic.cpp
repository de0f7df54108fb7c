/*
 * Builds the technics branch of a building and lets users add circuits to it from popup menus. A
 * container describes its entries in menuItems(); pFillPopupMenu turns them into menu items, and a
 * click hands the two class names to AddCircuitOfClass, which finds or makes the circuit list and
 * then creates the circuit in it. A list can also add circuits itself through OnAddChild. Both
 * routes look classes up by name in ClassRegistry, so the strings in menuItems() and
 * circuitClass() must equal registered class names.
 */
#include "TQDTechnic.h"

#include <QPointer>

#include "ClassRegistry.h"
#include "TKXLanguageObject.h"
#include "TKXObjectFactory.h"
#include "TQDVariant.h"

TQDTechnic::TQDTechnic(QObject *owner) : TQDBuildingPart(owner) {}

void TQDTechnic::pInit()
{
    TQDBuildingPart::pInit();
    SetAdapterClass(QStringLiteral("TBATechn50Technics"));
    SetiImageIndex(0);
}

// --- circuit containers ------------------------------------------------------------------------------------

TKXBusinessObject *TQDCircuitContainer::AddCircuitOfClass(const QString &listClass, const QString &circuitClass)
{
    // Both classes are resolved before anything is made, so an unknown circuit class leaves no
    // empty list behind.
    const QMetaObject *listMeta = ClassRegistry::instance().find(listClass);
    const QMetaObject *circuitMeta = ClassRegistry::instance().find(circuitClass);
    if (!listMeta || !circuitMeta)
        return nullptr;
    auto *list = qobject_cast<TQDBasicCircuits *>(oGetChildOfClass(listMeta, true));
    if (!list) {
        TKXObjectFactory *factory = oGetFactory();
        if (!factory)
            return nullptr;
        // The node of the list's pattern, for the container's variant and "Building".
        auto *probe = qobject_cast<TQDBasicCircuits *>(listMeta->newInstance(Q_ARG(QObject *, nullptr)));
        // nodePattern() is virtual, so it has to be read from a short-lived instance while only
        // the meta-object is known. The text is copied before the instance is deleted.
        const QString pattern = probe ? QString::fromLatin1(probe->nodePattern()) : QString();
        delete probe;
        const TQDVariant *variant = oGetVariant();
        const QString variantName = variant ? QStringLiteral("Variant%1").arg(variant->GetiID()) : QString();
        // For variant 1 and TQDCircuitsHeat this gives
        // "Variants,Variant1,Building,Technics,Circuits,Heating". The two-argument arg() fills
        // both markers in one pass.
        const QString path = pattern.arg(variantName, QStringLiteral("Building"));
        list = qobject_cast<TQDBasicCircuits *>(factory->oCreateObject(listMeta, path, this));
        if (!list)
            return nullptr;
    }
    return list->oCreateChild(circuitMeta);
}

void TQDCircuitContainer::OnAddCircuit(const QString &itemName)
{
    // Item names are compared exactly, and a name that matches no entry adds nothing.
    for (const CircuitMenuItem &item : menuItems())
        if (itemName == QLatin1String(item.name))
            AddCircuitOfClass(QString::fromLatin1(item.listClass), QString::fromLatin1(item.circuitClass));
}

void TQDCircuitContainer::pFillPopupMenu(KXPopupMenu &menu)
{
    TQDBuildingPart::pFillPopupMenu(menu);
    for (const CircuitMenuItem &item : menuItems()) {
        // The handler gets its own copies of the names, because the item belongs to the temporary
        // list from menuItems(), which is gone by the time the user clicks.
        const QString listClass = QString::fromLatin1(item.listClass);
        const QString circuitClass = QString::fromLatin1(item.circuitClass);
        pAddPopupItem(QString::fromLatin1(item.name), QString::fromUtf8(item.caption), QString(), menu,
                      [container = QPointer<TQDCircuitContainer>(this), listClass, circuitClass] {
                          // A click may come after the container was destroyed; the QPointer is
                          // null then and nothing happens.
                          if (container)
                              container->AddCircuitOfClass(listClass, circuitClass);
                      });
    }
}

void TQDCircuits::pInit()
{
    TQDCircuitContainer::pInit();
    SetAdapterClass(QStringLiteral("TBATechn50DistributionCircuits"));
    SetiImageIndex(0);
}

QList<CircuitMenuItem> TQDCircuits::menuItems() const
{
    // The circuit class in each row equals what the row's list class returns from circuitClass(),
    // so this menu and the list's own menu make the same kind of circuit.
    return {{"AddCircuitHeat", "Neuer Verteilkreis Heizung", "TQDCircuitsHeat", "TQDCircuitHeat"},
            {"AddCircuitDHW", "Neuer Verteilkreis Trinkwarmwasser", "TQDCircuitsDHW", "TQDCircuitDHW"},
            {"AddCircuitCold", "Neuer Verteilkreis Kühlung", "TQDCircuitsCold", "TQDCircuitCold"},
            {"AddCircuitColdAir", "Neuer Verteilkreis Kaltluft", "TQDCircuitsColdAir", "TQDCircuitColdAir"},
            {"AddCircuitHeatAir", "Neuer Verteilkreis Warmluft", "TQDCircuitsHeatAir", "TQDCircuitHeatAir"}};
}

void TQDCircuitsTechnic::pInit()
{
    TQDCircuitContainer::pInit();
    SetAdapterClass(QStringLiteral("TBATechn50DistributionCircuits"));
    SetiImageIndex(0);
}

QList<CircuitMenuItem> TQDCircuitsTechnic::menuItems() const
{
    return {{"AddCircuitColdWaterAC", "Neuer Technikkreis Kühlregister", "TQDCircuitsColdWaterAC", "TQDCircuitColdWaterAC"},
            {"AddCircuitHeatWaterAC", "Neuer Technikkreis Heizregister", "TQDCircuitsHeatWaterAC", "TQDCircuitHeatWaterAC"},
            {"AddCircuitHeatWaterChiller", "Neuer Technikkreis Kältemaschine", "TQDCircuitsHeatWaterChiller",
             "TQDCircuitHeatWaterChiller"}};
}

// --- circuit lists -----------------------------------------------------------------------------------------

void TQDBasicCircuits::pInit()
{
    TQDBuildingPart::pInit();
    SetAdapterClass(QStringLiteral("TBACircu50ZoneCircuitMatrix"));
    SetiImageIndex(0);
}

void TQDBasicCircuits::pSetDefaultName()
{
    TQDBuildingPart::pSetDefaultName();
    if (TKXLanguageObject *language = oGetLanguage()) {
        // The key is the runtime class name, such as "TQDCircuitsHeat", so derived lists need no
        // override. Without a caption the name from the base class stays.
        const QString caption = language->strGetConstant(QString::fromLatin1(metaObject()->className()));
        if (!caption.isEmpty())
            pStoreName(caption);
    }
}

void TQDBasicCircuits::pFillPopupMenu(KXPopupMenu &menu)
{
    TQDBuildingPart::pFillPopupMenu(menu);
    pAddPopupItem(QStringLiteral("AddCircuit"), QStringLiteral("Neuer Kreis"), QString(), menu,
                  [list = QPointer<TQDBasicCircuits>(this)] {
                      if (list)
                          list->OnAddChild(nullptr);
                  });
}

void TQDBasicCircuits::OnAddChild(QObject *sender)
{
    TQDBuildingPart::OnAddChild(sender);
    // The base returns null here and therefore adds no circuit.
    if (const char *name = circuitClass())
        if (const QMetaObject *meta = ClassRegistry::instance().find(QString::fromLatin1(name)))
            oCreateChild(meta);
}

#include "moc_TQDTechnic.cpp"
