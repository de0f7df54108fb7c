/*
 * Builds four pages that only explain circuits and generation units, and the adapters that go with
 * them. Each page constructor passes its parent and adapter to the base class and then calls
 * pFillTextPage once with its object name, tab caption and texts. The texts are constants shared
 * between the pages, so a changed sentence shows on each page that uses it.
 */
#include "TechnicsTextPages.h"

#include "TechnicsPageHelpers.h"

#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Stands on both circuit pages. The adjacent literals are joined without a separator, so each
// piece but the last must end with its own space.
const QString kCircuitsText = QStringLiteral(
    "Kreise verbinden die Erzeuger und die Verbraucher. Verteilkreise (VK) verbinden die Erzeugereinheiten und "
    "die Zonen, die Technikkreise (TK) verbinden Wärme- und Kälteerzeuger mit einer RLT-Anlage.");
const QString kCircuitsHowTo = QStringLiteral(
    "Um Kreise zu erfassen, öffnen Sie das Kontextmenü (mit der rechten Maustaste im Projektbaum auf Kreise "
    "klicken) und wählen den zu erstellenden Kreis.");
const QString kUnitsText = QStringLiteral(
    "Die Erzeugereinheiten fassen Erzeuger und Speicher zu einer Einheit zusammen, die durch Kreise an "
    "Verbraucher angeschlossen werden.");
const QString kUnitsHowTo = QStringLiteral(
    "Um Erzeugereinheiten zu erfassen, öffnen Sie das Kontextmenü (mit der rechten Maustaste im Projektbaum auf "
    "Erzeugung klicken) und wählen die zu erstellende Einheit.");

// The page's one tab with its caption and the texts as word-wrapped labels ("Label1", "Label2", ...) one
// below the other.
void pFillTextPage(TFramesNorFrameDesktopPageControl *page, QWidget *parent, const char *name, const QString &tab,
                   const QStringList &texts)
{
    // The page is opened first; the caption and the layout then go to the pager and tab content it
    // hands out.
    page->pOpenInParent(parent, name);
    page->oGetPager()->setTabText(0, tab);
    // Given the widget, the layout installs itself there. A widget takes just one layout, so this
    // runs once per page, from its constructor.
    auto *layout = new QVBoxLayout(page->oGetFirstTabContent());
    int number = 0;
    for (const QString &text : texts) {
        auto *label = new QLabel(text);
        // The number rises before use: two texts give "Label1" and "Label2".
        label->setObjectName(QStringLiteral("Label%1").arg(++number));
        // Without wrapping, a label would ask for the width of its whole text on one line.
        label->setWordWrap(true);
        // The label was made without a parent; adding it makes the tab content its owner.
        layout->addWidget(label);
    }
    // Takes up the spare height, so the labels stay together at the top.
    layout->addStretch(1);
}

} // namespace

TFrameTechn50DistributionCircuits::TFrameTechn50DistributionCircuits(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter)
{
    pFillTextPage(this, parent, "FrameTechn50DistributionCircuits", QStringLiteral("Kreise"), {kCircuitsText, kCircuitsHowTo});
}

TFrameTechn50GeneratorUnits::TFrameTechn50GeneratorUnits(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter)
{
    pFillTextPage(this, parent, "FrameTechn50GeneratorUnits", QStringLiteral("Erzeugereinheiten"), {kUnitsText, kUnitsHowTo});
}

TFrameCircu50ZoneCircuitMatrix::TFrameCircu50ZoneCircuitMatrix(QWidget *parent, TKXBAObject *adapter)
    : TFramesNorFrameDesktopPageControl(parent, adapter)
{
    // The explanation alone, without the how-to text, so the page has just "Label1".
    pFillTextPage(this, parent, "FrameCircu50ZoneCircuitMatrix", QStringLiteral("Kreise"), {kCircuitsText});
}

TFrameGener60CircuitGUMatrix::TFrameGener60CircuitGUMatrix(QWidget *parent, TKXBAObject *adapter)
    : TFramesNorFrameDesktopPageControl(parent, adapter)
{
    pFillTextPage(this, parent, "FrameGener60CircuitGUMatrix", QStringLiteral("Erzeugereinheit"), {kUnitsText});
}

// The concrete class exists because Q_OBJECT cannot stand in a class template.
TBATechn50DistributionCircuits::TBATechn50DistributionCircuits(QObject *owner)
    : TechnicsTextAdapterOf<TFrameTechn50DistributionCircuits>(owner)
{
}

TBATechn50GeneratorUnits::TBATechn50GeneratorUnits(QObject *owner) : TechnicsTextAdapterOf<TFrameTechn50GeneratorUnits>(owner) {}

TBACircu50ZoneCircuitMatrix::TBACircu50ZoneCircuitMatrix(QObject *owner) : TechnicsTextAdapterOf<TFrameCircu50ZoneCircuitMatrix>(owner) {}

TBAGener60CircuitGUMatrix::TBAGener60CircuitGUMatrix(QObject *owner) : TechnicsTextAdapterOf<TFrameGener60CircuitGUMatrix>(owner) {}

#include "moc_TechnicsTextPages.cpp"
