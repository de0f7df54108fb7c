#include "TFormQDProfileAdministration.h"

#include "ClassIdentity.h"
#include "NameValueCodec.h"
#include "PageHelpers.h"
#include "TKXBAObject.h"
#include "TQDKernelProfile.h"
#include "TQDProfileAdministration.h"
#include "TQDProfileList.h"
#include "enums/KXEnumClassesBuilding.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const kSourceCaptions[] = {"Standardprofile (DIN 18599-10)", "eigene Nachweisprofile",
                                       "eigene Beratungsprofile"};
const char *const kHumidification[] = {"NoRequirements", "WithTolerance", "NoTolerance"};
// The widest the profile list grows to show long names: the editors beside it keep the larger share.
constexpr int NameListWidthMax = 280;

// The editors bound to the profile; each line edit is named "AdvEdit_" + its property.
const PageBinding kBindings[] = {
    {"AdvEdit_strName", "strName"},
    {"AdvEdit_fBegin_nutz_d", "fBegin_nutz_d"},
    {"AdvEdit_fEnd_nutz_d", "fEnd_nutz_d"},
    {"AdvEdit_fd_nutz_a", "fd_nutz_a"},
    {"AdvEdit_ft_day", "ft_day"},
    {"AdvEdit_ft_night", "ft_night"},
    {"AdvEdit_fBegin_v_op_d", "fBegin_v_op_d"},
    {"AdvEdit_fEnd_v_op_d", "fEnd_v_op_d"},
    {"AdvEdit_fd_op_a", "fd_op_a"},
    {"AdvEdit_fBegin_h_op_d", "fBegin_h_op_d"},
    {"AdvEdit_fEnd_h_op_d", "fEnd_h_op_d"},
    {"AdvEdit_ftheta_i_h_setpoint", "ftheta_i_h_setpoint"},
    {"AdvEdit_ftheta_i_c_setpoint", "ftheta_i_c_setpoint"},
    {"AdvEdit_ftheta_i_h_min", "ftheta_i_h_min"},
    {"AdvEdit_ftheta_i_c_max", "ftheta_i_c_max"},
    {"AdvEdit_fdelta_theta_i_NA", "fdelta_theta_i_NA"},
    {"AdvEdit_fV_dot_a_people", "fV_dot_a_people"},
    {"AdvEdit_fV_dot_a_area", "fV_dot_a_area"},
    {"AdvEdit_fV_dot_a_mech_min_experience", "fV_dot_a_mech_min_experience"},
    {"AdvEdit_fV_dot_a_mech_max_experience", "fV_dot_a_mech_max_experience"},
    {"AdvEdit_fV_dot_a_mech_min_onlyAir_experience", "fV_dot_a_mech_min_onlyAir_experience"},
    {"AdvEdit_fV_dot_a_mech_max_onlyAir_experience", "fV_dot_a_mech_max_onlyAir_experience"},
    {"AdvEdit_fE_m", "fE_m"},
    {"AdvEdit_fh_Ne", "fh_Ne"},
    {"AdvEdit_fk_A", "fk_A"},
    {"AdvEdit_fC_A_m", "fC_A_m"},
    {"AdvEdit_fk", "fk"},
    {"AdvEdit_fF_t_n", "fF_t_n"},
    {"AdvEdit_fOccupancyDensityLow_fOccupancyDensity", "fOccupancyDensityLow_fOccupancyDensity"},
    {"AdvEdit_fOccupancyDensityMedium_fOccupancyDensity", "fOccupancyDensityMedium_fOccupancyDensity"},
    {"AdvEdit_fOccupancyDensityHigh_fOccupancyDensity", "fOccupancyDensityHigh_fOccupancyDensity"},
    {"AdvEdit_fFullOperatingHoursPeople", "fFullOperatingHoursPeople"},
    {"AdvEdit_fOccupancyDensityLow_fq_I_p", "fOccupancyDensityLow_fq_I_p"},
    {"AdvEdit_fOccupancyDensityMedium_fq_I_p", "fOccupancyDensityMedium_fq_I_p"},
    {"AdvEdit_fOccupancyDensityHigh_fq_I_p", "fOccupancyDensityHigh_fq_I_p"},
    {"AdvEdit_fFullOperatingHoursFacilities", "fFullOperatingHoursFacilities"},
    {"AdvEdit_fOccupancyDensityLow_fq_I_fac", "fOccupancyDensityLow_fq_I_fac"},
    {"AdvEdit_fOccupancyDensityMedium_fq_I_fac", "fOccupancyDensityMedium_fq_I_fac"},
    {"AdvEdit_fOccupancyDensityHigh_fq_I_fac", "fOccupancyDensityHigh_fq_I_fac"},
};

// One line of a page: its caption, up to four properties side by side and the unit. "#" stands for a
// field that is computed, "~" for the humidification list.
struct EditorLine
{
    const char *caption;
    std::initializer_list<const char *> properties;
    const char *unit;
};

struct EditorPage
{
    const char *caption;
    std::initializer_list<EditorLine> lines;
};

const std::initializer_list<EditorPage> &pages()
{
    static const std::initializer_list<EditorPage> list = {
        {"Nutzungszeiten",
         {{"tägliche Nutzungszeit von / bis", {"fBegin_nutz_d", "fEnd_nutz_d"}, "Uhr"},
          {"jährliche Nutzungstage", {"fd_nutz_a"}, "d/a"},
          {"jährliche Nutzungsstunden zur Tagzeit", {"ft_day"}, "h/a"},
          {"jährliche Nutzungsstunden zur Nachtzeit", {"ft_night"}, "h/a"},
          {"tägliche Betriebszeit RLT, und Kühlung", {"fBegin_v_op_d", "fEnd_v_op_d"}, "Uhr"},
          {"jährliche Betriebstage RLT, Kühlung, Heizung", {"fd_op_a"}, "d/a"},
          {"tägliche Betriebszeit Heizung", {"fBegin_h_op_d", "fEnd_h_op_d"}, "Uhr"}}},
        {"Raumkonditionen",
         {{"Raum-Solltemperatur Heizung", {"ftheta_i_h_setpoint"}, "°C"},
          {"Raum-Solltemperatur Kühlung", {"ftheta_i_c_setpoint"}, "°C"},
          {"Minimaltemperatur Auslegung Heizung", {"ftheta_i_h_min"}, "°C"},
          {"Maximaltemperatur Auslegung Kühlung", {"ftheta_i_c_max"}, "°C"},
          {"Temperaturabsenkung reduzierter Betrieb", {"fdelta_theta_i_NA"}, "K"},
          {"Feuchteanforderung", {"~"}, "--"}}},
        {"Mindestaußenluftvolumenstrom",
         {{"personenbezogen", {"fV_dot_a_people"}, "m³ je Stunde und Person"},
          {"flächenbezogen", {"fV_dot_a_area"}, "m³/(h*m²)"},
          {"mechanischer Außenluftvolumenstrom (Praxis), Luftwechsel",
           {"fV_dot_a_mech_min_experience", "fV_dot_a_mech_max_experience"}, "1/h"},
          {"Luftwechsel nur Luft", {"fV_dot_a_mech_min_onlyAir_experience", "fV_dot_a_mech_max_onlyAir_experience"},
           "1/h"}}},
        {"Beleuchtung",
         {{"Wartungswert der Beleuchtungsstärke", {"fE_m"}, "lx"},
          {"Höhe der Nutzebene", {"fh_Ne"}, "m"},
          {"Minderungsfaktor", {"fk_A"}, "--"},
          {"relative Abwesenheit", {"fC_A_m"}, "--"},
          {"Raumindex", {"fk"}, "--"},
          {"Minderungsfaktor Gebäudebetriebszeit", {"fF_t_n"}, "--"}}},
        {"Personenbelegung / Interne Wärmequellen",
         {{"maximale Belegungsdichte gering / mittel / hoch",
           {"fOccupancyDensityLow_fOccupancyDensity", "fOccupancyDensityMedium_fOccupancyDensity",
            "fOccupancyDensityHigh_fOccupancyDensity"},
           "m² je Person"},
          {"", {}, "Vollnutzungsstunden (h/d); max. spezifische Leistung tief / mittel / hoch"},
          {"Personen (70 W je Person)",
           {"fFullOperatingHoursPeople", "fOccupancyDensityLow_fq_I_p", "fOccupancyDensityMedium_fq_I_p",
            "fOccupancyDensityHigh_fq_I_p"},
           ""},
          {"Arbeitshilfen",
           {"fFullOperatingHoursFacilities", "fOccupancyDensityLow_fq_I_fac", "fOccupancyDensityMedium_fq_I_fac",
            "fOccupancyDensityHigh_fq_I_fac"},
           ""},
          {"Wärmezufuhr je Tag  Wh/(m²*d) tief / mittel / hoch", {"", "#", "#", "#"}, ""}}},
    };
    return list;
}

const char *const kHeatInputNames[] = {"AdvEdit_HeatInputLow", "AdvEdit_HeatInputMedium", "AdvEdit_HeatInputHigh"};
const char *const kPeople[] = {"AdvEdit_fOccupancyDensityLow_fq_I_p", "AdvEdit_fOccupancyDensityMedium_fq_I_p",
                               "AdvEdit_fOccupancyDensityHigh_fq_I_p"};
const char *const kFacilities[] = {"AdvEdit_fOccupancyDensityLow_fq_I_fac", "AdvEdit_fOccupancyDensityMedium_fq_I_fac",
                                   "AdvEdit_fOccupancyDensityHigh_fq_I_fac"};

QToolButton *toolButton(QToolBar *bar, const char *name, const QString &text)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    return button;
}

// A field's number as typed (decimal comma or point); 0 for an empty or unreadable field.
double fieldNumber(const QWidget *root, const char *name)
{
    const auto *edit = root->findChild<QLineEdit *>(QLatin1String(name));
    double value = 0;
    if (!edit || !NameValueCodec::bParseNumber(edit->text(), value, NameValueCodec::NumberSyntax::Field))
        return 0;
    return value;
}

} // namespace

TFormQDProfileAdministration::TFormQDProfileAdministration(QWidget *parent, TKXBAObject *adapter)
    : TFormsModToolbox(parent, adapter), m_binder(this, &m_loading)
{
    setObjectName(QStringLiteral("FormQDProfileAdministration"));
    setWindowTitle(QStringLiteral("Verwaltung der Nutzerprofile"));

    // The ribbon group "Profilverwaltung" beside the base's "Datei".
    auto *ribbon = findChild<QWidget *>(QStringLiteral("AdvPage1"));
    auto *group = new QToolBar(QStringLiteral("Profilverwaltung"), ribbon);
    group->setObjectName(QStringLiteral("AdvToolBarProfiles"));
    if (ribbon && ribbon->layout())
        ribbon->layout()->addWidget(group);
    m_sourceButton = toolButton(group, "AdvToolBarButton_Source", QLatin1String(kSourceCaptions[Standard]));
    auto *sourceMenu = new QMenu(this);
    sourceMenu->setObjectName(QStringLiteral("AdvPopupMenu_Source"));
    const char *const sourceNames[] = {"mnItem_SourceDIN", "mnItem_SourceCertificate", "mnItem_SourceConsulting"};
    for (int i = 0; i < 3; ++i) {
        m_sourceActions[i] = sourceMenu->addAction(QString::fromUtf8(kSourceCaptions[i]));
        m_sourceActions[i]->setObjectName(QLatin1String(sourceNames[i]));
        connect(m_sourceActions[i], &QAction::triggered, this, [this, i] { pChooseSource(Source(i)); });
    }
    m_sourceButton->setMenu(sourceMenu);
    m_sourceButton->setPopupMode(QToolButton::InstantPopup);
    m_copyCertificate = toolButton(group, "AdvToolBarButton_CopyCertificate", QStringLiteral("Nachweisprofil"));
    m_copyConsulting = toolButton(group, "AdvToolBarButton_CopyConsulting", QStringLiteral("Beratungsprofil"));
    connect(m_copyCertificate, &QToolButton::clicked, this, [this] { pCopyProfile(true); });
    connect(m_copyConsulting, &QToolButton::clicked, this, [this] { pCopyProfile(false); });

    // Accept is only offered when the window is opened for choosing.
    for (QObject *accept : {static_cast<QObject *>(findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Save"))),
                            static_cast<QObject *>(findChild<QAction *>(QStringLiteral("mnItem_Accept")))})
        if (accept)
            accept->setProperty("enabled", false);

    auto *body = new QHBoxLayout;
    oGetPanelLayout()->addLayout(body, 1);

    auto *profilePanel = new QWidget(oGetPanelMain());
    profilePanel->setObjectName(QStringLiteral("AdvPanel_Profile"));
    auto *profileLayout = new QVBoxLayout(profilePanel);
    profileLayout->addWidget(new QLabel(QStringLiteral("Profile"), profilePanel));
    auto *bar = new QToolBar(profilePanel);
    bar->setObjectName(QStringLiteral("AdvToolBarProfile"));
    auto *profileButton = toolButton(bar, "AdvToolBarButton_Profile", QStringLiteral("Profil"));
    auto *profileMenu = new QMenu(this);
    profileMenu->setObjectName(QStringLiteral("AdvPopupMenu_Profile"));
    m_asConsulting = profileMenu->addAction(QStringLiteral("Profil als Beratungsprofil übernehmen"));
    m_asConsulting->setObjectName(QStringLiteral("mnItem_CopyAsConsulting"));
    m_asCertificate = profileMenu->addAction(QStringLiteral("Profil als Nachweisprofil übernehmen"));
    m_asCertificate->setObjectName(QStringLiteral("mnItem_CopyAsCertificate"));
    profileMenu->addSeparator();
    m_toDB = profileMenu->addAction(QStringLiteral("Profil in Datenbank übernehmen"));
    m_toDB->setObjectName(QStringLiteral("mnItem_CopyToDB"));
    m_toDB->setEnabled(false);
    connect(m_asConsulting, &QAction::triggered, this, [this] { pCopyProfile(false); });
    connect(m_asCertificate, &QAction::triggered, this, [this] { pCopyProfile(true); });
    connect(m_toDB, &QAction::triggered, this, &TFormQDProfileAdministration::mnItem_CopyToDBClick);
    profileButton->setMenu(profileMenu);
    profileButton->setPopupMode(QToolButton::InstantPopup);
    m_delete = toolButton(bar, "AdvToolBarButton_Delete", QStringLiteral("Löschen"));
    m_post = toolButton(bar, "AdvToolBarButton_Post", QStringLiteral("Eingabe übernehmen"));
    m_delete->setEnabled(false);
    m_post->setEnabled(false);
    connect(m_delete, &QToolButton::clicked, this, &TFormQDProfileAdministration::AdvToolBarButton_DeleteClick);
    connect(m_post, &QToolButton::clicked, this, &TFormQDProfileAdministration::AdvToolBarButton_PostClick);
    profileLayout->addWidget(bar);

    m_grid = new QTableWidget(0, 2, profilePanel);
    m_grid->setObjectName(QStringLiteral("AdvStringGrid_Profiles"));
    m_grid->setHorizontalHeaderLabels({QString(), QStringLiteral("Name")});
    m_grid->horizontalHeader()->setMinimumSectionSize(15);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(0, 15);
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pApplyGridStyle(m_grid);
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (m_loading || row == previous)
            return;
        // An edit still pending belongs to the profile shown so far.
        pTakeOverPending();
        pShowProfile(qobject_cast<TQDKernelProfile *>(oGetGridObject(m_grid, row)));
    });
    profileLayout->addWidget(m_grid, 1);
    body->addWidget(profilePanel, 1);

    pBuildEditors();
    pSetEditing(false);
}

void TFormQDProfileAdministration::pBuildEditors()
{
    auto *tabs = new QTabWidget(oGetPanelMain());
    tabs->setObjectName(QStringLiteral("AdvPageControl_Profile"));
    static_cast<QHBoxLayout *>(oGetPanelLayout()->itemAt(oGetPanelLayout()->count() - 1)->layout())->addWidget(tabs, 2);

    auto trackEdit = [this](QLineEdit *edit) {
        m_editors.append(edit);
        connect(edit, &QLineEdit::textEdited, this, [this] { pSetChanged(true); });
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            if (!m_loading && m_changed)
                pValueTakenOver();
        });
    };

    auto *general = new QWidget;
    general->setObjectName(QStringLiteral("AdvTabSheet_General"));
    auto *generalGrid = new QGridLayout(general);
    auto *name = new QLineEdit(general);
    name->setObjectName(QStringLiteral("AdvEdit_strName"));
    trackEdit(name);
    m_description = new QPlainTextEdit(general);
    m_description->setObjectName(QStringLiteral("Memo_aDescription"));
    m_statement = new QPlainTextEdit(general);
    m_statement->setObjectName(QStringLiteral("Memo_aStatement"));
    for (QPlainTextEdit *memo : {m_description, m_statement}) {
        m_editors.append(memo);
        memo->installEventFilter(this);
        connect(memo, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_loading)
                pSetChanged(true);
        });
    }
    generalGrid->addWidget(new QLabel(QStringLiteral("Name"), general), 0, 0);
    generalGrid->addWidget(name, 0, 1);
    generalGrid->addWidget(new QLabel(QStringLiteral("Beschreibung"), general), 1, 0);
    generalGrid->addWidget(m_description, 1, 1);
    generalGrid->addWidget(new QLabel(QStringLiteral("Begründung"), general), 2, 0);
    generalGrid->addWidget(m_statement, 2, 1);
    tabs->addTab(general, QStringLiteral("Allgemein"));

    int heat = 0;
    for (const EditorPage &page : pages()) {
        auto *sheet = new QWidget;
        auto *grid = new QGridLayout(sheet);
        int row = 0;
        for (const EditorLine &line : page.lines) {
            grid->addWidget(new QLabel(QString::fromUtf8(line.caption), sheet), row, 0);
            int column = 1;
            for (const char *property : line.properties) {
                const QString key = QString::fromUtf8(property);
                if (key == QLatin1String("~")) {
                    m_humidification = new QComboBox(sheet);
                    m_humidification->setObjectName(QStringLiteral("AdvComboBox_sType_humidification_req"));
                    m_editors.append(m_humidification);
                    connect(m_humidification, &QComboBox::activated, this, [this](int index) {
                        if (m_loading || !m_profile || index < 0 || index > 2)
                            return;
                        // The list shows the display texts; the profile keeps the identifier of the ordinal.
                        m_profile->SetsType_humidification_req(QLatin1String(kHumidification[index]));
                        pValueTakenOver();
                    });
                    grid->addWidget(m_humidification, row, column++);
                } else if (key == QLatin1String("#")) {
                    auto *edit = new QLineEdit(sheet);
                    edit->setObjectName(QLatin1String(kHeatInputNames[heat]));
                    edit->setReadOnly(true);
                    m_heatInput[heat++] = edit;
                    grid->addWidget(edit, row, column++);
                } else if (key.isEmpty()) {
                    ++column;
                } else {
                    auto *edit = new QLineEdit(sheet);
                    edit->setObjectName(QStringLiteral("AdvEdit_") + key);
                    trackEdit(edit);
                    grid->addWidget(edit, row, column++);
                }
            }
            grid->addWidget(new QLabel(QString::fromUtf8(line.unit), sheet), row, 5);
            ++row;
        }
        grid->setRowStretch(row, 1);
        // Three figures a line beside a long caption: each field keeps room for its figure, and the sheet
        // scrolls where the screen is narrower than its lines.
        PageHelpers::pKeepFiguresWhole(sheet);
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(sheet);
        tabs->addTab(scroll, QString::fromUtf8(page.caption));
    }
    for (const char *const *names : {kPeople, kFacilities})
        for (int i = 0; i < 3; ++i)
            connect(findChild<QLineEdit *>(QLatin1String(names[i])), &QLineEdit::textChanged, this,
                    &TFormQDProfileAdministration::pUpdateHeatInput);
    for (const char *name : {"AdvEdit_fFullOperatingHoursPeople", "AdvEdit_fFullOperatingHoursFacilities"})
        connect(findChild<QLineEdit *>(QLatin1String(name)), &QLineEdit::textChanged, this,
                &TFormQDProfileAdministration::pUpdateHeatInput);
}

TQDProfileAdministration *TFormQDProfileAdministration::oGetAdministration() const
{
    TKXObject *object = oGetBusinessObject();
    return object && bIsExactlyA<TQDProfileAdministration>(object)
               ? static_cast<TQDProfileAdministration *>(object)
               : nullptr;
}

void TFormQDProfileAdministration::pSetSelection(bool certificationMode, const QString &current)
{
    m_selection = certificationMode;
    m_current = current;
    for (QObject *accept : {static_cast<QObject *>(findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Save"))),
                            static_cast<QObject *>(findChild<QAction *>(QStringLiteral("mnItem_Accept")))})
        if (accept)
            accept->setProperty("enabled", true);
    m_sourceActions[Consulting]->setEnabled(!certificationMode);
}

void TFormQDProfileAdministration::pLoadFromObject()
{
    // A choice opens on the profile the zone has, in the list that holds it: a quick "Übernehmen" keeps it.
    if (!m_current.isEmpty())
        for (const Source source : {Standard, Certificate, Consulting}) {
            if (!m_sourceActions[source]->isEnabled())
                continue;
            pChooseSource(source);
            for (int row = 0; row < m_grid->rowCount(); ++row)
                if (m_grid->item(row, 1)->text() == m_current) {
                    pSelectRow(row);
                    return;
                }
        }
    pChooseSource(Standard);
}

void TFormQDProfileAdministration::pCommit()
{
    if (!m_profile)
        return;
    m_binder.commit();
    pCommitMemos();
}

TQDProfileList *TFormQDProfileAdministration::oListOf(Source source) const
{
    TQDProfileAdministration *administration = oGetAdministration();
    if (!administration)
        return nullptr;
    switch (source) {
    case Standard: return administration->oGetDINProfiles();
    case Certificate: return administration->oGetCertificateProfiles();
    case Consulting: return administration->oGetConsultingProfiles();
    }
    return nullptr;
}

void TFormQDProfileAdministration::pChooseSource(Source source)
{
    if (!m_sourceActions[source]->isEnabled())
        return;
    // What the user typed into the profile shown goes into it before the list changes.
    pTakeOverPending();
    m_source = source;
    m_sourceButton->setText(QString::fromUtf8(kSourceCaptions[source]));
    QList<ProfileEntry> entries;
    if (TQDProfileAdministration *administration = oGetAdministration()) {
        if (source == Standard)
            administration->pGetDINProfiles(entries);
        else if (source == Certificate)
            administration->pGetCertificateProfiles(entries);
        else
            administration->pGetConsultingProfiles(entries);
    }
    m_loading = true;
    pClearGridObjects(m_grid);
    for (const ProfileEntry &entry : std::as_const(entries)) {
        pAddGridObject(m_grid, entry.profile);
        pShowName(m_grid->rowCount() - 1, entry.profile->GetstrName());
    }
    pFitNameColumn();
    m_loading = false;
    pSetEditing(source != Standard);
    m_copyCertificate->setEnabled(!entries.isEmpty());
    m_copyConsulting->setEnabled(!entries.isEmpty());
    pSelectRow(entries.isEmpty() ? -1 : 0);
}

void TFormQDProfileAdministration::pShowName(int row, const QString &name)
{
    // Names run long ("31 Sporthalle (ohne Zuschauerbereich)"): where the column cuts one, its tool tip
    // holds it whole.
    QTableWidgetItem *cell = m_grid->item(row, 1);
    cell->setText(name);
    cell->setToolTip(name);
}

void TFormQDProfileAdministration::pFitNameColumn()
{
    // The list is as wide as its longest name, up to a share of the window that leaves the editors their room.
    int longest = 0;
    for (int row = 0; row < m_grid->rowCount(); ++row)
        longest = std::max(longest, m_grid->fontMetrics().horizontalAdvance(m_grid->item(row, 1)->text()));
    const int margins = 4 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1);
    const int wanted = m_grid->columnWidth(0) + longest + margins + m_grid->verticalScrollBar()->sizeHint().width() +
                       2 * m_grid->frameWidth();
    m_grid->setMinimumWidth(std::min(wanted, NameListWidthMax));
}

void TFormQDProfileAdministration::pSelectRow(int row)
{
    m_loading = true;
    m_grid->setCurrentCell(row, row < 0 ? -1 : 1);
    m_loading = false;
    pShowProfile(row < 0 ? nullptr : qobject_cast<TQDKernelProfile *>(oGetGridObject(m_grid, row)));
}

int TFormQDProfileAdministration::iProfileRows() const
{
    return m_grid->rowCount();
}

void TFormQDProfileAdministration::pSetEditing(bool editing)
{
    m_editing = editing;
    for (QWidget *editor : std::as_const(m_editors))
        editor->setEnabled(editing);
    pUpdateDeleteState();
}

void TFormQDProfileAdministration::pUpdateDeleteState()
{
    m_delete->setEnabled(m_editing && !m_changed && iProfileRows() > 0);
}

void TFormQDProfileAdministration::pSetChanged(bool changed)
{
    if (m_loading)
        return;
    m_changed = changed;
    m_post->setEnabled(changed);
    pUpdateDeleteState();
}

void TFormQDProfileAdministration::pValueTakenOver()
{
    if (m_profile) {
        m_profile->pSave();
        // The name cell follows the name once it is taken over.
        const int row = m_grid->currentRow();
        if (row >= 0 && m_grid->item(row, 1) && oGetGridObject(m_grid, row) == m_profile)
            pShowName(row, m_profile->GetstrName());
    }
    pSetChanged(false);
    pUpdateDBEntry();
}

void TFormQDProfileAdministration::pCommitMemos()
{
    if (!m_profile)
        return;
    if (m_description->toPlainText() != m_profile->GetaDescription())
        m_profile->SetaDescription(m_description->toPlainText());
    if (m_statement->toPlainText() != m_profile->GetaStatement())
        m_profile->SetaStatement(m_statement->toPlainText());
}

bool TFormQDProfileAdministration::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == m_description || watched == m_statement) && !m_loading
        && m_changed) {
        pCommitMemos();
        pValueTakenOver();
    }
    return TFormsModToolbox::eventFilter(watched, event);
}

void TFormQDProfileAdministration::pUpdateDBEntry()
{
    TQDProfileAdministration *administration = oGetAdministration();
    m_toDB->setEnabled(m_editing && m_profile && administration && !administration->bIsProfileInDB(m_profile));
}

void TFormQDProfileAdministration::pShowProfile(TQDKernelProfile *profile)
{
    m_profile = profile;
    m_loading = true;
    // Filled once, with the display texts of the profile's language (the identifiers without one).
    if (m_humidification->count() == 0 && profile) {
        const TQDHumidificationRequirement *texts = profile->GetoHumidificationRequirement();
        for (int ordinal = 0; ordinal < 3; ++ordinal) {
            const QString text = texts ? texts->strGetText(ordinal) : QString();
            m_humidification->addItem(text.isEmpty() ? QLatin1String(kHumidification[ordinal]) : text, ordinal);
        }
    }
    m_binder.load(profile, kBindings);
    if (profile) {
        m_description->setPlainText(profile->GetaDescription());
        m_statement->setPlainText(profile->GetaStatement());
        int ordinal = 0;
        for (int i = 0; i < 3; ++i)
            if (profile->GetsType_humidification_req() == QLatin1String(kHumidification[i]))
                ordinal = i;
        m_humidification->setCurrentIndex(m_humidification->findData(ordinal));
    } else {
        for (const PageBinding &binding : kBindings)
            if (auto *edit = findChild<QLineEdit *>(QLatin1String(binding.control)))
                edit->setText(QString::fromLatin1(binding.property).startsWith(QLatin1String("str")) ? QString()
                                                                                                     : QStringLiteral("0"));
        m_description->clear();
        m_statement->clear();
        m_humidification->setCurrentIndex(-1);
    }
    m_loading = false;
    m_changed = false;
    m_post->setEnabled(false);
    pUpdateHeatInput();
    pUpdateDeleteState();
    pUpdateDBEntry();
}

void TFormQDProfileAdministration::pUpdateHeatInput()
{
    const double people = fieldNumber(this, "AdvEdit_fFullOperatingHoursPeople");
    const double facilities = fieldNumber(this, "AdvEdit_fFullOperatingHoursFacilities");
    for (int level = 0; level < 3; ++level) {
        if (!m_heatInput[level])
            continue;
        const double value = fieldNumber(this, kPeople[level]) * people + fieldNumber(this, kFacilities[level]) * facilities;
        m_heatInput[level]->setText(NameValueCodec::strFormatNumber(value));
    }
}

void TFormQDProfileAdministration::AdvToolBarButton_PostClick()
{
    pCommit();
    pValueTakenOver();
}

void TFormQDProfileAdministration::AdvToolBarButton_DeleteClick()
{
    TQDKernelProfile *profile = m_profile;
    if (!profile || !m_editing)
        return;
    const int row = m_grid->currentRow();
    bool deleted = false;
    profile->pDeleteConfirmed(this, deleted);
    if (!deleted)
        return;
    m_loading = true;
    if (row >= 0)
        m_grid->removeRow(row);
    m_loading = false;
    pSelectRow(iProfileRows() > 0 ? 0 : -1);
}

void TFormQDProfileAdministration::mnItem_CopyToDBClick()
{
    TQDProfileAdministration *administration = oGetAdministration();
    if (!administration || !m_profile || !m_toDB->isEnabled())
        return;
    administration->pCopyProfileToDB(m_profile);
    pUpdateDBEntry();
}

TQDKernelProfile *TFormQDProfileAdministration::pCopyProfile(bool asCertificate)
{
    TQDKernelProfile *source = m_profile;
    TQDProfileList *target = oListOf(asCertificate ? Certificate : Consulting);
    if (!source || !target)
        return nullptr;
    pCommit();
    NameValueList lines;
    source->pSaveToStrings(lines);
    TQDKernelProfile *copy = target->oNewProfile();
    if (!copy)
        return nullptr;
    copy->SetbLoading(true);
    copy->pLoadFromStrings(lines);
    const QString guid = TKXDBObject::strNewGUID();
    copy->SetiID(0);
    copy->SetaGUID(guid);
    copy->SetstrName(QStringLiteral("Kopie von ") + source->GetstrName());
    copy->SetstrObjectID(guid);
    copy->SetbCertificate(asCertificate);
    copy->SetbLoading(false);
    copy->SetbDINProfile(false);
    // Stored at once whatever its source: a copy of an own profile must not be lost at the next start.
    copy->pSave();
    pChooseSource(asCertificate ? Certificate : Consulting);
    // The copy is the last row of its source.
    for (int row = iProfileRows() - 1; row >= 0; --row)
        if (oGetGridObject(m_grid, row) == copy) {
            pSelectRow(row);
            break;
        }
    return copy;
}

void TFormQDProfileAdministration::pTakeOverPending()
{
    if (!m_changed || !m_profile)
        return;
    pCommit();
    pValueTakenOver();
}

void TFormQDProfileAdministration::accept()
{
    pTakeOverPending();
    m_chosen = qobject_cast<TQDKernelProfile *>(oGetGridObject(m_grid));
    TFormsModToolbox::accept();
}

#include "moc_TFormQDProfileAdministration.cpp"
