/*
 * Builds a static page: the constructor titles the base page's first tab and puts one word-wrapped
 * label in it, with no signal connected and no data read.
 */
#include "TBAProje10ProjectGeneral.h"

#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

TBAProje10ProjectGeneral::TBAProje10ProjectGeneral(QObject *owner) : PageAdapterOf(owner)
{
}

TFrameProje10ProjectGeneral::TFrameProje10ProjectGeneral(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter)
{
    pOpenInParent(parent, "FrameProje10ProjectGeneral");
    oGetPager()->setTabText(0, QStringLiteral("Projektdaten"));
    auto *layout = new QVBoxLayout(oGetFirstTabContent());
    auto *text = new QLabel(QStringLiteral("Spezifizieren Sie hier generelle Projektinformationen und Verbrauchsdaten."));
    text->setObjectName(QStringLiteral("Label_ProjectGeneral"));
    text->setWordWrap(true);
    layout->addWidget(text);
    // The stretch takes the spare height, so the text stays at the top.
    layout->addStretch();
}

#include "moc_TBAProje10ProjectGeneral.cpp"
