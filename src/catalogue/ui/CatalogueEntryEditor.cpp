#include "CatalogueEntryEditor.h"

#include "CatalogueNumbers.h"

#include "MessageDialogs.h"
#include "NameValueCodec.h"
#include "TKXBPMaterial.h"
#include "TKXBPWindow.h"
#include "enums/KXEnumClassesEnvelope.h"
#include "TKXCurrency.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kReadOnlyMessage = QStringLiteral("Dieses Objekt kann nicht bearbeitet werden.");

// Two decimals with the decimal comma, whatever the locale.
QString numberText(const TKXCurrency &value)
{
    return NameValueCodec::strFormatDecimals(value.toDouble(), 2);
}

} // namespace

CatalogueEntryEditor::CatalogueEntryEditor(QWidget *parent, TKXBAObject *adapter, const QString &caption,
                                           const QString &nameCaption, const QList<Number> &numbers,
                                           const QList<Choice> &choices)
    : TFormsModToolbox(parent, adapter)
{
    setWindowTitle(caption);
    QWidget *panel = oGetPanelMain();
    m_accept = findChild<QWidget *>(QStringLiteral("AdvToolBarButton_Save"));

    auto *post = new QToolButton(oGetToolBar());
    post->setObjectName(QStringLiteral("AdvToolBarButton_Post"));
    post->setText(QStringLiteral("Eingabe übernehmen"));
    post->setFocusPolicy(Qt::NoFocus);
    oGetToolBar()->addWidget(post);
    connect(post, &QToolButton::clicked, this, &CatalogueEntryEditor::AdvToolBarButton_PostClick);
    m_post = post;

    auto *general = new QGroupBox(QStringLiteral("Allgemein"), panel);
    general->setObjectName(QStringLiteral("AdvGroupBox_General"));
    auto *generalForm = new QFormLayout(general);
    m_name = new QLineEdit(general);
    m_name->setObjectName(QStringLiteral("AdvEdit_aName"));
    generalForm->addRow(nameCaption, m_name);
    m_description = new QPlainTextEdit(general);
    m_description->setObjectName(QStringLiteral("Memo_aDescription"));
    generalForm->addRow(QStringLiteral("Beschreibung"), m_description);
    connect(m_name, &QLineEdit::textEdited, this, &CatalogueEntryEditor::pChanged);
    connect(m_name, &QLineEdit::editingFinished, this, &CatalogueEntryEditor::pWriteName);
    connect(m_description, &QPlainTextEdit::textChanged, this, &CatalogueEntryEditor::pChanged);

    auto *physics = new QGroupBox(QStringLiteral("Physikalische Daten"), panel);
    physics->setObjectName(QStringLiteral("AdvGroupBox_Physics"));
    auto *physicsForm = new QFormLayout(physics);
    for (const Choice &choice : choices) {
        auto *combo = new QComboBox(physics);
        combo->setObjectName(QStringLiteral("AdvComboBox_") + QLatin1String(choice.property));
        combo->setProperty("kxProperty", QByteArray(choice.property));
        combo->addItems(choice.texts);
        physicsForm->addRow(QString::fromUtf8(choice.caption), combo);
        connect(combo, &QComboBox::activated, this, [this, combo] {
            pChanged();
            pWriteChoice(combo);
        });
        m_choices.append(combo);
    }
    for (const Number &number : numbers) {
        auto *edit = new QLineEdit(physics);
        edit->setObjectName(QStringLiteral("AdvEdit_") + QLatin1String(number.property));
        edit->setProperty("kxProperty", QByteArray(number.property));
        auto *row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(new QLabel(QString::fromUtf8(number.unit), physics));
        physicsForm->addRow(QString::fromUtf8(number.caption), row);
        connect(edit, &QLineEdit::textEdited, this, &CatalogueEntryEditor::pChanged);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { pWriteNumber(edit); });
        m_numbers.append(edit);
    }

    m_message = new QLabel(panel);
    m_message->setObjectName(QStringLiteral("Label_ReadOnly"));
    oGetPanelLayout()->addWidget(general);
    oGetPanelLayout()->addWidget(physics);
    oGetPanelLayout()->addWidget(m_message);
}

TKXBPBasicObjectInstance *CatalogueEntryEditor::oEntry() const
{
    return qobject_cast<TKXBPBasicObjectInstance *>(oGetBusinessObject());
}

void CatalogueEntryEditor::pLoadFromObject()
{
    TKXBPBasicObjectInstance *entry = oEntry();
    m_loading = true;
    m_name->setText(entry ? entry->GetaName() : QString());
    m_description->setPlainText(entry ? entry->property("aDescription").toString() : QString());
    for (QLineEdit *edit : std::as_const(m_numbers)) {
        const QVariant value = entry ? entry->property(edit->property("kxProperty").toByteArray().constData()) : QVariant();
        edit->setText(value.isValid() ? numberText(value.value<TKXCurrency>()) : QString());
    }
    // A sun protection with a language gives the display texts; the items carry the ordinals.
    const auto *sunProtection = qobject_cast<TKXBPSunProtection *>(entry);
    for (int i = 0; i < m_choices.size(); ++i) {
        QComboBox *combo = m_choices.at(i);
        if (sunProtection && i < sunProtection->enumerations().size())
            if (auto *enumeration = qobject_cast<TKXEnumObject *>(sunProtection->enumerations().at(i)))
                pFillComboFromEnum(combo, enumeration);
        const int ordinal = entry ? entry->property(combo->property("kxProperty").toByteArray().constData()).toInt() : -1;
        const int byData = combo->findData(ordinal);
        combo->setCurrentIndex(byData >= 0 ? byData : ordinal);
    }
    m_loading = false;
    m_readOnly = entry && entry->GetbReadOnly();
    m_name->setEnabled(!m_readOnly);
    m_message->setText(m_readOnly ? kReadOnlyMessage : QString());
    if (m_accept)
        m_accept->setEnabled(false);
    m_post->setEnabled(false);
}

void CatalogueEntryEditor::pChanged()
{
    if (m_loading || m_readOnly)
        return;
    if (m_accept)
        m_accept->setEnabled(true);
    m_post->setEnabled(true);
}

void CatalogueEntryEditor::pWriteName()
{
    if (TKXBPBasicObjectInstance *entry = oEntry(); entry && !m_loading && entry->GetaName() != m_name->text())
        entry->SetaName(m_name->text());
    m_post->setEnabled(false);
}

void CatalogueEntryEditor::pWriteDescription()
{
    TKXBPBasicObjectInstance *entry = oEntry();
    if (entry && entry->property("aDescription").toString() != m_description->toPlainText())
        entry->setProperty("aDescription", m_description->toPlainText());
}

void CatalogueEntryEditor::pWriteNumber(QLineEdit *edit)
{
    TKXBPBasicObjectInstance *entry = oEntry();
    TKXCurrency stored;
    if (!entry || m_loading || !bReadCatalogueNumber(edit->text(), stored))
        return;
    entry->setProperty(edit->property("kxProperty").toByteArray().constData(), QVariant::fromValue(stored));
    m_post->setEnabled(false);
}

void CatalogueEntryEditor::pWriteChoice(QComboBox *combo)
{
    TKXBPBasicObjectInstance *entry = oEntry();
    if (!entry || m_loading || combo->currentIndex() < 0)
        return;
    const QVariant ordinal = combo->currentData();
    entry->setProperty(combo->property("kxProperty").toByteArray().constData(),
                       ordinal.isValid() ? ordinal.toInt() : combo->currentIndex());
}

void CatalogueEntryEditor::pCommit()
{
    if (m_readOnly)
        return;
    pWriteName();
    pWriteDescription();
    for (QLineEdit *edit : std::as_const(m_numbers))
        pWriteNumber(edit);
}

void CatalogueEntryEditor::AdvToolBarButton_PostClick() { focusNextChild(); }

void CatalogueEntryEditor::accept()
{
    TKXBPBasicObjectInstance *entry = oEntry();
    if (!entry || m_readOnly) {
        TFormsModToolbox::accept();
        return;
    }
    AdvToolBarButton_PostClick();
    pCommit();
    entry->pSave();
    // A refused save keeps the editor open with what the user typed.
    if (!entry->strWriteError().isEmpty()) {
        pShowErrorDialog(windowTitle(), QStringLiteral("Der Eintrag konnte nicht gespeichert werden."),
                         entry->strWriteError());
        return;
    }
    TFormsModToolbox::accept();
}

TFormKXBPGuiWindow::TFormKXBPGuiWindow(QWidget *parent, TKXBAObject *adapter)
    : CatalogueEntryEditor(parent, adapter, QStringLiteral("Fenster"), QStringLiteral("Bezeichnung Fenster"),
                           {{"nUValue", "U-Wert", "[W/m²K]"},
                            {"nF_F", "Abm.-faktor Rahmen", "[-]"},
                            {"ntD65", "Lichttransmissionsgrad", "[%]"},
                            {"nK2", "Verschmutzungsfaktor", "[-]"}})
{
    setObjectName(QStringLiteral("FormKXBPGuiWindow"));
}

namespace {
QStringList ordinals(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(QString::number(i));
    return texts;
}
} // namespace

TFormKXBPGuiSunProtection::TFormKXBPGuiSunProtection(QWidget *parent, TKXBAObject *adapter)
    : CatalogueEntryEditor(parent, adapter, QStringLiteral("Sonnenschutz"), QStringLiteral("Bezeichnung Sonnenschutz"),
                           {{"nC_TL_Vers_SA", "C_TL,Vers,SA ", "[-]"}},
                           {{"eTypeSolarProtection", "Ausführung der Sonnenschutzvorrichtung", ordinals(4)},
                            {"eControlShadingDevice", "Aktivierung der Sonnenschutzvorrichtung", ordinals(3)},
                            {"eShadingType", "Systemlösung", ordinals(4)}})
{
    setObjectName(QStringLiteral("FormKXBPGuiSunProtection"));
}

#include "moc_CatalogueEntryEditor.cpp"
