#pragma once

#include "PageBinder.h"

#include <QObject>
#include <QString>

#include <span>

class QGridLayout;
class QWidget;
class TFramesNorDesktop;
class TKXEnumObject;
class TKXObject;

namespace TechnicsPages {
class ListDetailController;
class StandardPairs;
}

// The inputs of a cold-water pump, shared by the cooling distribution page and the pump pages of a
// cooling generation unit: operating mode and hydraulics, coolant, characteristic values with their
// standard flags and kinds, and geometry. The page binds the controls with bindings() into its pump
// details; the editor keeps the enabling rules and what follows a written value.
class ColdWaterPumpEditor : public QObject
{
public:
    // general: the grid of the page's group "Allgemein" (the pump's name stands there already); host: the
    // widget whose layout takes the groups "Kälteträger", "Kennwerte" and "Geometrie" below it.
    ColdWaterPumpEditor(TFramesNorDesktop *page, QGridLayout *general, QWidget *host, const QString &controlledCaption);

    // Every field of the editor: a change of any of them edits the pump.
    static std::span<const PageBinding> bindings();

    // The eight lists, filled from the first pump shown and kept for every later one.
    void pFillCombos(const TKXObject *pump);
    // Opens the controls by their boxes and the pump (closed: every control closed).
    void pApply(const TKXObject *pump, bool enabled = true);
    // What follows a value the page wrote into the pump: ticking the standard power also ticks and
    // stores the nine standard values of the pressures; the boxes open and close their fields.
    void pOnWritten(TKXObject *pump, QWidget *control, PageBinder *binder);
    // No pump: names and values empty, the standard boxes ticked.
    void pClear();
    void pWatch(TechnicsPages::ListDetailController *list);

private:
    TFramesNorDesktop *m_page;
    TechnicsPages::StandardPairs *m_pairs;
};
