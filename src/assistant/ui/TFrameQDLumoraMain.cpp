#include "TFrameQDLumoraMain.h"

#include "NameValueCodec.h"
#include "PageBinder.h"
#include "PageHelpers.h"
#include "TVLBuildingPart.h"
#include "TVLProject.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using PageHelpers::named;

constexpr PageBinding kSurfaceNameType{.control = "AdvComboBox_eSurfaceNameType", .property = "eSurfaceNameType",
                                       .caption = "Namensgebung für Flächen:", .kind = FieldKind::List};
// The lock is a button among the commands: its caption is its text.
constexpr PageBinding kLocked{.control = "AdvToggleButton_bLocked", .property = "bLocked",
                              .caption = "   Assistent sperren"};
const PageBinding kBindings[] = {kSurfaceNameType, kLocked};

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *made = named<QPushButton>(name, parent);
    made->setText(caption);
    return made;
}

QLabel *valueLabel(QGridLayout *grid, const QString &caption, const char *name, QWidget *parent)
{
    const int row = grid->rowCount();
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QStringLiteral("Label_") + QLatin1String(name));
    grid->addWidget(label, row, 0);
    auto *value = named<QLabel>(name, parent);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(value, row, 1);
    return value;
}

} // namespace

// ---- adapter ------------------------------------------------------------------------------------------

TBALumoraMain::TBALumoraMain(QObject *owner) : PageAdapterOf(owner) {}

void TBALumoraMain::pRefresh()
{
    if (TFrameQDLumoraMain *page = oGetPage(); page && page->isVisible())
        page->pLoadFromObject();
}

// ---- page ---------------------------------------------------------------------------------------------

TFrameQDLumoraMain::TFrameQDLumoraMain(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter), m_binder(new PageBinder(this, &bSuppressEvents))
{
    pOpenInParent(parent, "FrameQDLumoraMain");
    oGetPager()->setTabText(0, QStringLiteral("Assistent Gebäudegeometrie"));
    QWidget *content = oGetFirstTabContent();
    auto *outer = new QVBoxLayout(content);
    auto *panel = named<QGroupBox>("AdvGroupBox_GesamtesGebaeude", content);
    panel->setTitle(QStringLiteral("Gesamtes Gebäude"));
    outer->addWidget(panel);
    outer->addStretch(1);
    auto *grid = new QGridLayout(panel);

    QComboBox *naming = PageHelpers::oAddFieldLine(grid, 0, kSurfaceNameType).list();
    naming->addItem(QStringLiteral("Flächen nach Himmelsrichtung"), 0);
    naming->addItem(QStringLiteral("Flächen nach Seitennamen"), 1);
    m_baseArea = valueLabel(grid, QStringLiteral("gesamte Grundfläche [m²]:"), "AdvLabel_GesamteGrundflaeche", panel);
    m_usableArea = valueLabel(grid, QStringLiteral("gesamte Nutzfläche A(N) [m²]:"), "AdvLabel_GesamteNutzflaeche", panel);
    m_volume = valueLabel(grid, QStringLiteral("gesamtes beheiz. Bruttovolumen Ve [m³]:"),
                          "AdvLabel_GesamtesBruttovolumen", panel);
    // The simplifications add no volume: the value stays nil.
    valueLabel(grid, QStringLiteral("Volumenzuschlag aus Vereinfachungen [m³]: "), "AdvLabel_Volumenzuschlag", panel)
        ->setText(QStringLiteral("0,00"));
    m_status = valueLabel(grid, QStringLiteral("Status:"), "AdvLabel_Status", panel);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *commands = new QGridLayout;
    grid->addLayout(commands, grid->rowCount(), 0, 1, 2);
    auto *transfer = button("AdvButton_DatenUebernehmen", QStringLiteral("Daten übernehmen"), panel);
    auto *lock = button(kLocked.control, QString::fromUtf8(kLocked.caption), panel);
    lock->setCheckable(true);
    auto *rebuild = button("AdvButton_BauteileNeuErstellen", QStringLiteral("Bauteile neu erstellen"), panel);
    auto *add = button("AdvButton_GebaeudeteilHinzufuegen", QStringLiteral("Gebäudeteil hinzufügen"), panel);
    commands->addWidget(transfer, 0, 0);
    commands->addWidget(lock, 0, 1);
    commands->addWidget(rebuild, 1, 0);
    commands->addWidget(add, 1, 1);

    connect(transfer, &QPushButton::clicked, this, &TFrameQDLumoraMain::OnTransfer);
    connect(rebuild, &QPushButton::clicked, this, &TFrameQDLumoraMain::OnRebuild);
    connect(add, &QPushButton::clicked, this, &TFrameQDLumoraMain::OnAddPart);
    connect(m_binder, &PageBinder::written, this, &TFrameQDLumoraMain::OnWritten);
}

TVLProjectWizard *TFrameQDLumoraMain::oGetWizard() const
{
    return qobject_cast<TVLProjectWizard *>(oGetBusinessObject());
}

TVLProject *TFrameQDLumoraMain::oGetProject() const
{
    TVLProjectWizard *wizard = oGetWizard();
    return wizard ? wizard->oGetProject() : nullptr;
}

QString TFrameQDLumoraMain::strStatus(const TVLProject *project) const
{
    if (!project)
        return {};
    const auto text = [this](const char *name, const QString &german) {
        return PageHelpers::strCaption(oGetAdapter(), QLatin1String(name), german);
    };
    if (project->bRebuildAll())
        return text("Text_StatusProjectChanged", QStringLiteral("Projekt verändert"));
    if (project->bIsTypeChanged())
        return text("Text_StatusCountChanged", QStringLiteral("Anzahl Bauteile verändert"));
    if (project->bIsChanged())
        return text("Text_StatusAreasChanged", QStringLiteral("Flächen verändert"));
    return text("Text_StatusCurrent", QStringLiteral("Flächen sind aktuell"));
}

void TFrameQDLumoraMain::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TVLProject *project = oGetProject();
    if (project) {
        m_binder->load(project, kBindings);
        const bool open = !project->GetbLocked();
        for (const char *name : {"AdvButton_GebaeudeteilHinzufuegen", "AdvButton_DatenUebernehmen",
                                 "AdvButton_BauteileNeuErstellen"})
            if (auto *control = findChild<QWidget *>(QLatin1String(name)))
                control->setEnabled(open);
        oControlOf<QWidget>(this, kSurfaceNameType)->setEnabled(open);
    }
    pShowTotals();
    m_status->setText(strStatus(project));
}

void TFrameQDLumoraMain::pShowTotals()
{
    TKXCurrency volume;
    TKXCurrency area;
    if (TVLProject *project = oGetProject())
        for (TVLBuildingPart *part : project->parts()) {
            volume += part->GetnVolume();
            area += part->GetnBaseArea();
        }
    // The flat rule of the usable area, whatever the storey heights.
    const double usable = 0.32 * volume.toDouble();
    m_baseArea->setText(NameValueCodec::strFormatFixed(area.raw(), 2));
    m_usableArea->setText(NameValueCodec::strFormatNumber(usable, 2));
    m_volume->setText(NameValueCodec::strFormatFixed(volume.raw(), 2));
}

void TFrameQDLumoraMain::pLeave()
{
    m_binder->commit();
    TFrameQDParent::pLeave();
}

void TFrameQDLumoraMain::OnTransfer()
{
    if (bSuppressEvents)
        return;
    if (TVLProject *project = oGetProject())
        project->TransferToModel();
    pLoadFromObject();
}

void TFrameQDLumoraMain::OnRebuild()
{
    if (bSuppressEvents)
        return;
    if (TVLProject *project = oGetProject()) {
        project->SetbRebuildAll(true);
        project->TransferToModel();
    }
    pLoadFromObject();
}

void TFrameQDLumoraMain::OnAddPart()
{
    if (bSuppressEvents)
        return;
    if (TVLProject *project = oGetProject(); project && project->oGetParts())
        project->oGetParts()->OnAddChild(this);
    pLoadFromObject();
}

void TFrameQDLumoraMain::OnWritten(QWidget *)
{
    // A new naming or lock changes the status and what may be used.
    pLoadFromObject();
}

#include "moc_TFrameQDLumoraMain.cpp"
