#include "TFormContact.h"

#include "PageHelpers.h"

#include "ClassIdentity.h"
#include "TKXBAObject.h"
#include "TQDContact.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using PageHelpers::named;
using PageHelpers::oNamed;

const PageBinding kBindings[] = {
    {"AdvEdit_aName", "aName"},
    {"AdvEdit_aName1", "aName1"},
    {"AdvEdit_aName2", "aName2"},
    {"AdvEdit_aName3", "aName3"},
    {"AdvEdit_aStreet", "aStreet"},
    {"AdvEdit_aPostCode", "aPostCode"},
    {"AdvEdit_aCity", "aCity"},
    {"AdvEdit_aTelOffice", "aTelOffice"},
    {"AdvEdit_aFaxOffice", "aFaxOffice"},
    {"AdvEdit_aTelPrivate", "aTelPrivate"},
    {"AdvEdit_aFaxPrivate", "aFaxPrivate"},
    {"AdvEdit_aMobile", "aMobile"},
    {"AdvEdit_aEmail", "aEmail"},
    {"AdvEdit_aWeb", "aWeb"},
};

// A labelled row of one or more edits.
void addRow(QFormLayout *form, const QString &label, std::initializer_list<QLineEdit *> edits)
{
    auto *row = new QHBoxLayout;
    for (QLineEdit *line : edits)
        row->addWidget(line);
    form->addRow(label, row);
}

} // namespace

TFormContact::TFormContact(QWidget *parent, TKXBAObject *adapter)
    : TFormsModToolbox(parent, adapter), m_binder(this, &m_suppress)
{
    setObjectName(QStringLiteral("FormContact"));
    setWindowTitle(QStringLiteral("Adresse"));
    QWidget *panel = oGetPanelMain();

    m_post = new QToolButton(oGetToolBar());
    m_post->setObjectName(QStringLiteral("AdvToolBarButton_Post"));
    m_post->setText(QStringLiteral("Eingabe übernehmen"));
    m_post->setFocusPolicy(Qt::NoFocus);
    oGetToolBar()->addWidget(m_post);
    connect(m_post, &QToolButton::clicked, this, &TFormContact::AdvToolBarButton_PostClick);

    auto *general = oNamed(new QGroupBox(QStringLiteral("Allgemein"), panel), "AdvGroupBox_General");
    auto *generalForm = new QFormLayout(general);
    addRow(generalForm, QStringLiteral("Name"), {named<QLineEdit>("AdvEdit_aName", general)});
    addRow(generalForm, QStringLiteral("Bezeichnung"),
           {named<QLineEdit>("AdvEdit_aName1", general), named<QLineEdit>("AdvEdit_aName2", general), named<QLineEdit>("AdvEdit_aName3", general)});

    auto *address = oNamed(new QGroupBox(QStringLiteral("Anschrift"), panel), "AdvGroupBox_Adress");
    auto *addressForm = new QFormLayout(address);
    addRow(addressForm, QStringLiteral("Straße und Hausnummer"), {named<QLineEdit>("AdvEdit_aStreet", address)});
    addRow(addressForm, QStringLiteral("PLZ / Ort"), {named<QLineEdit>("AdvEdit_aPostCode", address), named<QLineEdit>("AdvEdit_aCity", address)});

    auto *phone = oNamed(new QGroupBox(QStringLiteral("Tel / Fax"), panel), "AdvGroupBox_Phone");
    auto *phoneForm = new QFormLayout(phone);
    addRow(phoneForm, QStringLiteral("Telefon geschäftlich"), {named<QLineEdit>("AdvEdit_aTelOffice", phone)});
    addRow(phoneForm, QStringLiteral("Fax geschäftlich"), {named<QLineEdit>("AdvEdit_aFaxOffice", phone)});
    addRow(phoneForm, QStringLiteral("Telefon privat"), {named<QLineEdit>("AdvEdit_aTelPrivate", phone)});
    addRow(phoneForm, QStringLiteral("Fax privat"), {named<QLineEdit>("AdvEdit_aFaxPrivate", phone)});
    addRow(phoneForm, QStringLiteral("Mobil"), {named<QLineEdit>("AdvEdit_aMobile", phone)});

    auto *internet = oNamed(new QGroupBox(QStringLiteral("Internet"), panel), "AdvGroupBox_Internet");
    auto *internetForm = new QFormLayout(internet);
    addRow(internetForm, QStringLiteral("Email"), {named<QLineEdit>("AdvEdit_aEmail", internet)});
    addRow(internetForm, QStringLiteral("Webseite"), {named<QLineEdit>("AdvEdit_aWeb", internet)});

    auto *information = oNamed(new QGroupBox(QStringLiteral("Information"), panel), "AdvGroupBox_Information");
    auto *informationLayout = new QVBoxLayout(information);
    m_description = new QPlainTextEdit(information);
    m_description->setObjectName(QStringLiteral("Memo_aDescription"));
    informationLayout->addWidget(m_description);

    for (QGroupBox *box : {general, address, phone, internet, information})
        oGetPanelLayout()->addWidget(box);
    PageHelpers::pSetPostCodeInput(this, {"AdvEdit_aPostCode"});
}

TQDContact *TFormContact::oGetContact() const
{
    TKXObject *object = oGetBusinessObject();
    // Exactly the address book's class: the project's own contacts are edited on their pages.
    return object && bIsExactlyA<TQDContact>(object) ? static_cast<TQDContact *>(object) : nullptr;
}

void TFormContact::pLoadFromObject()
{
    TQDContact *contact = oGetContact();
    if (!contact) {
        m_binder.load(nullptr, kBindings);
        m_suppress = true;
        for (QLineEdit *line : findChildren<QLineEdit *>())
            line->clear();
        m_description->clear();
        m_suppress = false;
        m_shownDescription.clear();
        return;
    }
    m_binder.load(contact, kBindings);
    m_shownDescription = contact->GetaDescription();
    m_description->setPlainText(m_shownDescription);
}

void TFormContact::pCommit()
{
    TQDContact *contact = oGetContact();
    if (!contact)
        return;
    m_binder.commit();
    // The memo writes only what the user changed.
    const QString text = m_description->toPlainText();
    if (text != m_shownDescription) {
        contact->SetaDescription(text);
        m_shownDescription = text;
    }
}

void TFormContact::AdvToolBarButton_PostClick()
{
    focusNextChild();
}

void TFormContact::accept()
{
    AdvToolBarButton_PostClick();
    if (TQDContact *contact = oGetContact()) {
        pCommit();
        contact->SetbLoading(false);
        contact->pSave();
    }
    TFormsModToolbox::accept();
}

#include "moc_TFormContact.cpp"
