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

QLineEdit *edit(QWidget *parent, const char *name)
{
    auto *line = new QLineEdit(parent);
    line->setObjectName(QLatin1String(name));
    return line;
}

QGroupBox *group(QWidget *parent, const QString &caption, const char *name)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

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

    auto *general = group(panel, QStringLiteral("Allgemein"), "AdvGroupBox_General");
    auto *generalForm = new QFormLayout(general);
    addRow(generalForm, QStringLiteral("Name"), {edit(general, "AdvEdit_aName")});
    addRow(generalForm, QStringLiteral("Bezeichnung"),
           {edit(general, "AdvEdit_aName1"), edit(general, "AdvEdit_aName2"), edit(general, "AdvEdit_aName3")});

    auto *address = group(panel, QStringLiteral("Anschrift"), "AdvGroupBox_Adress");
    auto *addressForm = new QFormLayout(address);
    addRow(addressForm, QStringLiteral("Straße und Hausnummer"), {edit(address, "AdvEdit_aStreet")});
    addRow(addressForm, QStringLiteral("PLZ / Ort"), {edit(address, "AdvEdit_aPostCode"), edit(address, "AdvEdit_aCity")});

    auto *phone = group(panel, QStringLiteral("Tel / Fax"), "AdvGroupBox_Phone");
    auto *phoneForm = new QFormLayout(phone);
    addRow(phoneForm, QStringLiteral("Telefon geschäftlich"), {edit(phone, "AdvEdit_aTelOffice")});
    addRow(phoneForm, QStringLiteral("Fax geschäftlich"), {edit(phone, "AdvEdit_aFaxOffice")});
    addRow(phoneForm, QStringLiteral("Telefon privat"), {edit(phone, "AdvEdit_aTelPrivate")});
    addRow(phoneForm, QStringLiteral("Fax privat"), {edit(phone, "AdvEdit_aFaxPrivate")});
    addRow(phoneForm, QStringLiteral("Mobil"), {edit(phone, "AdvEdit_aMobile")});

    auto *internet = group(panel, QStringLiteral("Internet"), "AdvGroupBox_Internet");
    auto *internetForm = new QFormLayout(internet);
    addRow(internetForm, QStringLiteral("Email"), {edit(internet, "AdvEdit_aEmail")});
    addRow(internetForm, QStringLiteral("Webseite"), {edit(internet, "AdvEdit_aWeb")});

    auto *information = group(panel, QStringLiteral("Information"), "AdvGroupBox_Information");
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
