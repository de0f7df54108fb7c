/*
 * Builds the address dialog and moves values between its controls and one contact. One set of
 * binding rows serves both ends: the constructor makes the single-line edits from them and the
 * binder loads and commits by them, while the description memo is loaded and compared by hand.
 * Loading and committing both ask oGetContact first, so an object of another class leaves the form
 * empty and is not written. accept() moves the focus, commits, saves and then hands over to the
 * base class.
 */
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

using PageHelpers::oNamed;

constexpr PageBinding kName{.control = "AdvEdit_aName", .property = "aName", .caption = "Name"};
// The three lines of the designation stand beside each other after one caption.
constexpr PageBinding kName1{.control = "AdvEdit_aName1", .property = "aName1", .caption = "Bezeichnung"};
constexpr PageBinding kName2{.control = "AdvEdit_aName2", .property = "aName2", .caption = "Bezeichnung"};
constexpr PageBinding kName3{.control = "AdvEdit_aName3", .property = "aName3", .caption = "Bezeichnung"};
constexpr PageBinding kStreet{.control = "AdvEdit_aStreet", .property = "aStreet", .caption = "Straße und Hausnummer"};
// Post code and city carry the same caption because they share a line, on which addRow shows the
// first row's caption once.
constexpr PageBinding kPostCode{.control = "AdvEdit_aPostCode", .property = "aPostCode", .caption = "PLZ / Ort"};
constexpr PageBinding kCity{.control = "AdvEdit_aCity", .property = "aCity", .caption = "PLZ / Ort"};
constexpr PageBinding kTelOffice{.control = "AdvEdit_aTelOffice", .property = "aTelOffice",
    .caption = "Telefon geschäftlich"};
constexpr PageBinding kFaxOffice{.control = "AdvEdit_aFaxOffice", .property = "aFaxOffice", .caption = "Fax geschäftlich"};
constexpr PageBinding kTelPrivate{.control = "AdvEdit_aTelPrivate", .property = "aTelPrivate", .caption = "Telefon privat"};
constexpr PageBinding kFaxPrivate{.control = "AdvEdit_aFaxPrivate", .property = "aFaxPrivate", .caption = "Fax privat"};
constexpr PageBinding kMobile{.control = "AdvEdit_aMobile", .property = "aMobile", .caption = "Mobil"};
constexpr PageBinding kEmail{.control = "AdvEdit_aEmail", .property = "aEmail", .caption = "Email"};
constexpr PageBinding kWeb{.control = "AdvEdit_aWeb", .property = "aWeb", .caption = "Webseite"};

// A new field has to be listed here and also given to addRow in the constructor: this list is what
// the binder loads and commits, addRow makes the control.
const PageBinding kBindings[] = {kName, kName1, kName2, kName3, kStreet, kPostCode, kCity, kTelOffice, kFaxOffice,
                                 kTelPrivate, kFaxPrivate, kMobile, kEmail, kWeb};

// A line of the form: the first row's caption and the edits of the rows beside each other.
void addRow(QFormLayout *form, std::initializer_list<PageBinding> rows)
{
    // The line has no parent until form->addRow takes it over. The edits become children of the
    // group box, since the constructor makes each form directly on its box.
    auto *line = new QHBoxLayout;
    QWidget *group = form->parentWidget();
    for (const PageBinding &row : rows)
        line->addWidget(PageHelpers::oNewControl(row, group));
    const QString title = QString::fromUtf8(rows.begin()->caption);
    form->addRow(title, line);
}

} // namespace

// The binder receives the address of m_suppress; the class declares the flag before the binder, so
// it is initialised first.
TFormContact::TFormContact(QWidget *parent, TKXBAObject *adapter)
    : TFormsModToolbox(parent, adapter), m_binder(this, &m_suppress)
{
    setObjectName(QStringLiteral("FormContact"));
    setWindowTitle(QStringLiteral("Adresse"));
    QWidget *panel = oGetPanelMain();

    m_post = new QToolButton(oGetToolBar());
    m_post->setObjectName(QStringLiteral("AdvToolBarButton_Post"));
    m_post->setText(QStringLiteral("Eingabe übernehmen"));
    // The button takes no focus when clicked, so the focus stays in the edit and focusNextChild in
    // the click handler moves on from there.
    m_post->setFocusPolicy(Qt::NoFocus);
    oGetToolBar()->addWidget(m_post);
    connect(m_post, &QToolButton::clicked, this, &TFormContact::AdvToolBarButton_PostClick);

    auto *general = oNamed(new QGroupBox(QStringLiteral("Allgemein"), panel), "AdvGroupBox_General");
    auto *generalForm = new QFormLayout(general);
    addRow(generalForm, {kName});
    addRow(generalForm, {kName1, kName2, kName3});

    auto *address = oNamed(new QGroupBox(QStringLiteral("Anschrift"), panel), "AdvGroupBox_Adress");
    auto *addressForm = new QFormLayout(address);
    addRow(addressForm, {kStreet});
    addRow(addressForm, {kPostCode, kCity});

    auto *phone = oNamed(new QGroupBox(QStringLiteral("Tel / Fax"), panel), "AdvGroupBox_Phone");
    auto *phoneForm = new QFormLayout(phone);
    for (const PageBinding &row : {kTelOffice, kFaxOffice, kTelPrivate, kFaxPrivate, kMobile})
        addRow(phoneForm, {row});

    auto *internet = oNamed(new QGroupBox(QStringLiteral("Internet"), panel), "AdvGroupBox_Internet");
    auto *internetForm = new QFormLayout(internet);
    addRow(internetForm, {kEmail});
    addRow(internetForm, {kWeb});

    auto *information = oNamed(new QGroupBox(QStringLiteral("Information"), panel), "AdvGroupBox_Information");
    auto *informationLayout = new QVBoxLayout(information);
    m_description = new QPlainTextEdit(information);
    m_description->setObjectName(QStringLiteral("Memo_aDescription"));
    informationLayout->addWidget(m_description);

    for (QGroupBox *box : {general, address, phone, internet, information})
        oGetPanelLayout()->addWidget(box);
    PageHelpers::pSetPostCodeInput(this, {kPostCode.control});
}

// Null stands both for no object and for an object of another class. The cast needs no further
// check because the exact class has been tested before it.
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
        // The flag shared with the binder is raised while code empties the edits and lowered again
        // before the return. The remembered description is emptied as well, so it agrees with the
        // empty memo.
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
    // After a write the remembered text follows the memo: if "A" was loaded and "AB" is typed, the
    // first commit sets "AB" and a second one without further typing sets nothing.
    if (text != m_shownDescription) {
        contact->SetaDescription(text);
        m_shownDescription = text;
    }
}

void TFormContact::AdvToolBarButton_PostClick()
{
    focusNextChild();
}

// The order matters: the focus moves first so that the edit being left can write its value, then
// pCommit fills the contact, and the save comes after that. Without a contact nothing is saved,
// but the base class still accepts the dialog.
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
