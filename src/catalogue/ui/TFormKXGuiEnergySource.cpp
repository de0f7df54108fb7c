#include "TFormKXGuiEnergySource.h"

#include "CatalogueNumbers.h"

#include "EnergySourceFields.h"
#include "NameValueCodec.h"
#include "PageClassOf.h"
#include "TKXCurrency.h"
#include "TKXEnergySource.h"
#include "TKXLanguageObject.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using EnergySourceFields::Kind;

// The window's rows: caption and unit; what a field is comes from the carrier's field definitions.
struct Row
{
    const char *property;
    const char *caption;
    const char *unit;
};

const Row kGeneral[] = {
    {"aName", "Bezeichnung Energieträger", ""},
    {"nUnitPrice", "Preis pro Einheit", "[€]"},
    {"nBasicPrice", "Grundpreis", "[€/Jahr]"},
    {"aUnitI", "Mengeneinheit", ""},
    {"aUnitS", "Einheit Brennwert", ""},
    {"eEnergySourceCalculation", "Berechnungsgrundlage für", ""},
    {"eEnergySourceCategory", "Kategorie", ""},
    {"nCostDevelopmentPercent", "Preisentwicklung", "[%/a]"},
};
const Row kContent[] = {
    {"nHs", "Brennwert Hs", "[kW]"},
    {"nHi", "Heizwert Hi", "[kW]"},
};
const Row kDemand[] = {
    {"nF_p_Total", "Primärenergiefaktor insgesamt", ""},
    {"nF_p", "Used primary energy factor", ""},
    {"nF_HS_HI", "Verhältnis Brennwert/Heizwwert", ""},
    {"nF_p_notRenewable", "nicht erneuerbarer Anteil", ""},
    {"eTypeOfPrimaryEnergyFactor", "Primärenergiefaktor bezogen auf", ""},
    {"nF_p_multiplied_ff_U", "Used primary energy factor * conversion for final energy", ""},
    {"nF_U", "Umrechnungsfaktor für die Endenrgie.", ""},
};

QString numberText(const TKXCurrency &value, int decimals)
{
    return NameValueCodec::strFormatDecimals(value.toDouble(), decimals);
}

} // namespace

TFormKXGuiEnergySource::TFormKXGuiEnergySource(QWidget *parent, TKXBAObject *adapter) : TFormsModToolbox(parent, adapter)
{
    setObjectName(QStringLiteral("FormKXGuiEnergySource"));
    setWindowTitle(QStringLiteral("Energieträger"));
    auto *post = new QToolButton(oGetToolBar());
    post->setObjectName(QStringLiteral("AdvToolBarButton_Post"));
    post->setText(QStringLiteral("Eingabe übernehmen"));
    post->setFocusPolicy(Qt::NoFocus);
    oGetToolBar()->addWidget(post);
    connect(post, &QToolButton::clicked, this, &TFormKXGuiEnergySource::AdvToolBarButton_PostClick);

    auto *pages = new QTabWidget(oGetPanelMain());
    pages->setObjectName(QStringLiteral("AdvPageControl"));
    oGetPanelLayout()->addWidget(pages);

    const auto addGroup = [this](QWidget *page, const QString &caption, const auto &fields) {
        auto *group = new QGroupBox(caption, page);
        auto *form = new QFormLayout(group);
        for (const Row &row : fields) {
            const EnergySourceFields::Field *field = EnergySourceFields::find(row.property);
            Q_ASSERT(field);
            QWidget *control = nullptr;
            if (field->kind == Kind::Choice) {
                auto *combo = new QComboBox(group);
                combo->setObjectName(QStringLiteral("AdvComboBox_") + QLatin1String(row.property));
                connect(combo, &QComboBox::activated, this, [this, combo](int index) {
                    if (TKXEnergySource *source = oSource(); source && !m_loading)
                        source->setProperty(combo->property("kxProperty").toByteArray().constData(),
                                            combo->itemData(index).isValid() ? combo->itemData(index).toInt() : index);
                });
                m_lists.append(combo);
                control = combo;
            } else {
                auto *edit = new QLineEdit(group);
                edit->setObjectName(QStringLiteral("AdvEdit_") + QLatin1String(row.property));
                edit->setProperty("kxDecimals",
                                  field->kind == Kind::Price ? EnergySourceFields::kPriceDecimals : field->decimals);
                if (field->kind != Kind::Text) {
                    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { pWriteNumber(edit); });
                    m_numbers.append(edit);
                } else {
                    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { pWriteText(edit); });
                    m_texts.append(edit);
                }
                control = edit;
            }
            control->setProperty("kxProperty", QByteArray(row.property));
            auto *line = new QHBoxLayout;
            line->addWidget(control);
            if (*row.unit)
                line->addWidget(new QLabel(QString::fromUtf8(row.unit), group));
            form->addRow(QString::fromUtf8(row.caption), line);
        }
        page->layout()->addWidget(group);
    };
    auto *general = new QWidget(pages);
    general->setLayout(new QVBoxLayout);
    addGroup(general, QStringLiteral("Allgemein"), kGeneral);
    addGroup(general, QStringLiteral("Energiegehalt"), kContent);
    pages->addTab(general, QStringLiteral("Allgemein"));
    auto *demand = new QWidget(pages);
    demand->setLayout(new QVBoxLayout);
    addGroup(demand, QStringLiteral("Kennwerte für Bedarf"), kDemand);
    pages->addTab(demand, QStringLiteral("Kennwerte für Bedarf"));
}

TKXEnergySource *TFormKXGuiEnergySource::oSource() const { return qobject_cast<TKXEnergySource *>(oGetBusinessObject()); }

// The display texts come from the carrier's enumerations; without them, from the enumeration classes.
void TFormKXGuiEnergySource::pFillLists(TKXEnergySource *source)
{
    for (QComboBox *combo : std::as_const(m_lists)) {
        const QByteArray name = combo->property("kxProperty").toByteArray();
        combo->clear();
        if (const TKXEnumObject *enumeration = EnergySourceFields::oEnumerationOf(source, name.constData()))
            pFillComboFromEnum(combo, enumeration);
        if (combo->count() == 0)
            EnergySourceFields::pFillChoice(combo, name.constData(), oGetAdapter()->oGetLanguage());
    }
}

void TFormKXGuiEnergySource::pLoadFromObject()
{
    TKXEnergySource *source = oSource();
    if (!source)
        return;
    m_loading = true;
    pFillLists(source);
    for (QLineEdit *edit : std::as_const(m_numbers))
        edit->setText(numberText(source->property(edit->property("kxProperty").toByteArray().constData()).value<TKXCurrency>(),
                                 edit->property("kxDecimals").toInt()));
    for (QLineEdit *edit : std::as_const(m_texts))
        edit->setText(source->property(edit->property("kxProperty").toByteArray().constData()).toString());
    for (QComboBox *combo : std::as_const(m_lists)) {
        const int ordinal = source->property(combo->property("kxProperty").toByteArray().constData()).toInt();
        const int byData = combo->findData(ordinal);
        combo->setCurrentIndex(byData >= 0 ? byData : ordinal);
    }
    m_loading = false;
}

void TFormKXGuiEnergySource::pWriteNumber(QLineEdit *edit)
{
    TKXEnergySource *source = oSource();
    if (!source || m_loading)
        return;
    TKXCurrency value;
    if (!bReadCatalogueNumber(edit->text(), value))
        return;
    source->setProperty(edit->property("kxProperty").toByteArray().constData(), QVariant::fromValue(value));
}

void TFormKXGuiEnergySource::pWriteText(QLineEdit *edit)
{
    TKXEnergySource *source = oSource();
    const QByteArray name = edit->property("kxProperty").toByteArray();
    if (source && !m_loading && source->property(name.constData()).toString() != edit->text())
        source->setProperty(name.constData(), edit->text());
}

void TFormKXGuiEnergySource::pCommit()
{
    for (QLineEdit *edit : std::as_const(m_numbers))
        pWriteNumber(edit);
    for (QLineEdit *edit : std::as_const(m_texts))
        pWriteText(edit);
}

void TFormKXGuiEnergySource::accept()
{
    TFormsModToolbox::accept();
    AdvToolBarButton_PostClick();
}

void TKXBAEnergySource::pInit()
{
    TKXBAFormObject::pInit();
    SetPageClass(pageClassOf<TFormKXGuiEnergySource>());
}

void TKXBAEnergySource::OnNotify(TKXObject *sender, quint8 code)
{
    TKXBAFormObject::OnNotify(sender, code);
    if (!sender || sender == oGetLanguage() || qobject_cast<TKXLanguageObject *>(sender) || sender != oGetObject())
        return;
    PageView *form = oGetForm();
    if (form && qobject_cast<QWidget *>(form->pageObject())->isVisible())
        form->pLoadFromObject();
}

#include "moc_TFormKXGuiEnergySource.cpp"
