#include "TBAProje10ProjectData.h"

#include "CatalogueFactory.h"
#include "EKXException.h"
#include "MessageDialogs.h"
#include "NameValueList.h"
#include "PageBinder.h"
#include "PageHelpers.h"
#include "PageCommands.h"
#include "ProgramFolders.h"
#include "ProjectCatalogues.h"
#include "SystemErrorText.h"
#include "TKXLanguageObject.h"
#include "TQDContact.h"
#include "TQDProcessor.h"
#include "TQDProjectData.h"
#include "TFrameProje10ProjectDataRows.h"
#include "enums/KXEnumClassesLighting.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QSet>
#include <QStringDecoder>
#include <QTabWidget>
#include <QToolButton>

#include <cstring>
#include <memory>

namespace {

using namespace ProjectDataRows;

// The lines of the processor file that are taken into the processor: its names, address, communication,
// exhibitor number and qualification. Its identity (GUID, ID, child counter) and the node's own values stay
// those of the project it is loaded into.
bool bProcessorFileLine(const QString &name)
{
    static const QSet<QString> taken = {
        QStringLiteral("aName1"),        QStringLiteral("aName2"),         QStringLiteral("aName3"),
        QStringLiteral("aStreet"),       QStringLiteral("aStreetNumber"),  QStringLiteral("aPostCode"),
        QStringLiteral("aCity"),         QStringLiteral("aTelOffice"),     QStringLiteral("aTelPrivate"),
        QStringLiteral("aFaxOffice"),    QStringLiteral("aFaxPrivate"),    QStringLiteral("aMobile"),
        QStringLiteral("aEmail"),        QStringLiteral("aWeb"),           QStringLiteral("aWebsite"),
        QStringLiteral("ExhibitorNumber"), QStringLiteral("eQualification"),
        TQDProcessor::kExhibitorNrLine,  TQDProcessor::kQualificationLine,
    };
    return taken.contains(name);
}

const QString kPictureFilter =
    QStringLiteral("Alle (*.jpg;*.jpeg)|*.jpg;*.jpeg|JPEG-Grafikdatei (*.jpg)|*.jpg|JPEG-Grafikdatei (*.jpeg)|*.jpeg");
const QString kPictureTitle = QStringLiteral("Bild laden");
constexpr int kPictureIndexRole = Qt::UserRole;
constexpr QSize kCardIconSize(160, 120);

// Decodes a stored picture; the image reader keeps its allocation limit, so a damaged or oversized
// picture gives a null image and the reason.
QImage decodePicture(const QByteArray &jpeg, QString *reason = nullptr)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    QImage image = reader.read();
    if (image.isNull() && reason)
        *reason = reader.errorString();
    return image;
}

// The image reader fills a picture cut short with grey and reports success. A whole picture ends its last
// scan with the end-of-image marker; neither marker can occur inside the coded data (a coded 0xFF is
// followed by 0x00), and an embedded preview ends before the picture's own scans begin.
bool bCompleteJpeg(const QByteArray &jpeg)
{
    static const QByteArray startOfScan("\xFF\xDA", 2);
    static const QByteArray endOfImage("\xFF\xD9", 2);
    const qsizetype lastScan = jpeg.lastIndexOf(startOfScan);
    return lastScan >= 0 && jpeg.lastIndexOf(endOfImage) > lastScan;
}

// Lines written by earlier versions are in the Windows code page; anything that is not valid UTF-8 is
// read as such.
QStringList linesOf(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// ---- adapter ------------------------------------------------------------------------------------------

TBAProje10ProjectData::TBAProje10ProjectData(QObject *owner) : PageAdapterOf(owner)
{
}

// ---- page ---------------------------------------------------------------------------------------------

TFrameProje10ProjectData::TFrameProje10ProjectData(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter),
      m_binder(new PageBinder(this, &bSuppressEvents)),
      m_ownerBinder(new PageBinder(this, &bSuppressEvents)),
      m_architectBinder(new PageBinder(this, &bSuppressEvents)),
      m_processorBinder(new PageBinder(this, &bSuppressEvents))
{
    pOpenInParent(parent, "FrameProje10ProjectData");

    const PageCommands::SaveCommand save = PageCommands::oNewSaveCommand(this, QStringLiteral("Action_ProjectDataPost"));
    m_post = save.action;
    m_popup = save.popup;
    connect(m_post, &QAction::triggered, this, &TFrameProje10ProjectData::pPost);

    QTabWidget *pager = oGetPager();
    pager->setTabText(0, QStringLiteral("Allgemein Projekt"));
    buildGeneralTab(oGetFirstTabContent());
    const struct
    {
        const char *name;
        const char *caption;
        const char *role;
    } contactTabs[] = {
        {"AdvOfficePage_Owner", "Eigentümer", "Owner"},
        {"AdvOfficePage_Architect", "Architekt", "Architect"},
        {"AdvOfficePage_Processor", "Bearbeiter", "Processor"},
    };
    for (const auto &tab : contactTabs) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(tab.name));
        buildContactTab(page, QLatin1String(tab.role));
        pager->addTab(page, QString::fromUtf8(tab.caption));
    }
    auto *pictures = new QWidget;
    pictures->setObjectName(QStringLiteral("AdvOfficePage_Pictures"));
    buildPicturesTab(pictures);
    pager->addTab(pictures, QStringLiteral("Bilder"));
    for (std::span<const PageBinding> table : {std::span<const PageBinding>(kProjectBindings),
                                               std::span<const PageBinding>(kOwnerBindings),
                                               std::span<const PageBinding>(kArchitectBindings),
                                               std::span<const PageBinding>(kProcessorBindings)})
        for (const PageBinding &row : table)
            if (std::strcmp(row.property, "aPostCode") == 0 || std::strcmp(row.property, "aObjectPostCode") == 0)
                PageHelpers::pSetPostCodeInput(this, {row.control});

    for (PageBinder *binder : binders())
        connect(binder, &PageBinder::written, this, &TFrameProje10ProjectData::OnWritten);
    connectSaveState();

    for (const char *role : {"Owner", "Architect", "Processor"}) {
        auto *button = control<QToolButton>(qPrintable(QStringLiteral("SpeedButton_Address%1").arg(QLatin1String(role))));
        const QString which = QLatin1String(role);
        connect(button, &QToolButton::clicked, this, [this, which] {
            TQDProjectData *data = m_data;
            if (!data)
                return;
            TQDContact *contact = which == QLatin1String("Owner")       ? static_cast<TQDContact *>(data->oGetOwner())
                                  : which == QLatin1String("Architect") ? static_cast<TQDContact *>(data->oGetArchitect())
                                                                        : static_cast<TQDContact *>(data->oGetProcessor());
            pShowAddresses(contact);
        });
    }
    connect(control<QToolButton>("JvSpeedButton_SaveProcessor"), &QToolButton::clicked, this,
            &TFrameProje10ProjectData::pSaveProcessor);
    connect(control<QToolButton>("JvSpeedButton_LoadProcessor"), &QToolButton::clicked, this,
            &TFrameProje10ProjectData::pLoadProcessor);
    connect(m_remember, &QCheckBox::clicked, this,
            &TFrameProje10ProjectData::pRememberClicked);
    pAfterCreate();
}

QList<PageBinder *> TFrameProje10ProjectData::binders() const
{
    return {m_binder, m_ownerBinder, m_architectBinder, m_processorBinder};
}

void TFrameProje10ProjectData::connectSaveState()
{
    // Any change of a field makes the data worth saving; leaving the field (which writes it) ends that.
    const auto changed = [this] {
        if (!bSuppressEvents)
            m_post->setEnabled(true);
    };
    for (std::span<const PageBinding> table :
         {std::span<const PageBinding>(kProjectBindings), std::span<const PageBinding>(kOwnerBindings),
          std::span<const PageBinding>(kArchitectBindings), std::span<const PageBinding>(kProcessorBindings)})
        for (const PageBinding &binding : table) {
            QWidget *field = findChild<QWidget *>(QLatin1String(binding.control));
            if (!field)
                continue;
            field->installEventFilter(this);
            if (auto *edit = qobject_cast<QLineEdit *>(field))
                connect(edit, &QLineEdit::textChanged, this, changed);
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
                connect(memo, &QPlainTextEdit::textChanged, this, changed);
            else if (auto *date = qobject_cast<QDateTimeEdit *>(field))
                connect(date, &QDateTimeEdit::dateTimeChanged, this, changed);
            else if (auto *combo = qobject_cast<QComboBox *>(field))
                connect(combo, &QComboBox::currentIndexChanged, this, changed);
        }
}

bool TFrameProje10ProjectData::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && !bSuppressEvents
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        m_post->setEnabled(false);
    return TFrameQDParent::eventFilter(watched, event);
}

void TFrameProje10ProjectData::pBeforeDestroy()
{
    TFrameQDParent::pBeforeDestroy();
    if (m_cards)
        m_cards->clear();
}

TQDProjectData *TFrameProje10ProjectData::oGetProjectData() const
{
    return qobject_cast<TQDProjectData *>(oGetBusinessObject());
}

void TFrameProje10ProjectData::pPrepare()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDParent::pPrepare();
    auto *qualification = oControlOf<QComboBox>(this, kProcessorQualification);
    TQDProjectData *data = oGetProjectData();
    TQDProcessor *processor = data ? data->oGetProcessor() : nullptr;
    TQDExhibitorQualification *values = processor ? processor->oGetQualification() : nullptr;
    // The processor makes its qualification before it knows a language, and nothing binds the two later:
    // without this the list would be empty.
    if (values && values->iGetCount() == 0 && processor->oGetLanguage())
        values->pSetLanguage(processor->oGetLanguage());
    if (qualification && values)
        pFillComboFromEnum(qualification, values);
}

void TFrameProje10ProjectData::pLoadFromObject()
{
    TQDProjectData *data = oGetProjectData();
    m_data = data;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_binder->load(data, kProjectBindings);
    m_ownerBinder->load(data ? data->oGetOwner() : nullptr, kOwnerBindings);
    m_architectBinder->load(data ? data->oGetArchitect() : nullptr, kArchitectBindings);
    m_processorBinder->load(data ? data->oGetProcessor() : nullptr, kProcessorBindings);
    pRebuildCards();
    m_post->setEnabled(false);
}

void TFrameProje10ProjectData::pLeave()
{
    TFrameQDParent::pLeave();
    for (PageBinder *binder : binders())
        binder->commit();
}

void TFrameProje10ProjectData::pSetStyle(quint8 style)
{
    TFrameQDParent::pSetStyle(style);
}

void TFrameProje10ProjectData::OnWritten(QWidget *control)
{
    // The dates are stored without a change report (opening stamps them), so nothing would carry a date
    // the user chose into the file: it is saved at once.
    if (qobject_cast<QDateTimeEdit *>(control))
        if (TQDProjectData *data = m_data)
            data->pSave();
}

void TFrameProje10ProjectData::pPost()
{
    // Leaving the field in focus writes it, as a click elsewhere would.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        if (QWidget *next = focused->nextInFocusChain())
            next->setFocus(Qt::TabFocusReason);
    if (TQDProjectData *data = m_data)
        data->pSave();   // commits the page through the adapter first
    m_post->setEnabled(false);
}

void TFrameProje10ProjectData::pShowAddresses(TQDContact *contact)
{
    TQDProjectData *data = m_data;
    if (!data || !contact)
        return;
    // What is typed so far belongs to the contact before the address book may overwrite it.
    pLeave();
    if (ProjectCatalogues *catalogues = ProjectCatalogues::of(data)) {
        try {
            // Made for this one call; the pointer frees it also when the address book raises.
            const std::unique_ptr<CatalogueFactory> catalogue = catalogues->oMakeCatalogueFactory();
            if (catalogue)
                catalogue->pShowContacts(contact);
        } catch (const std::exception &error) {
            pShowErrorDialog(QStringLiteral("Adressen"), QStringLiteral("Das Adressbuch konnte nicht geöffnet werden."),
                             strUserText(error));
        }
    }
    if (m_data)
        pLoadFromObject();
}

QString TFrameProje10ProjectData::strProcessorFile()
{
    return ProgramFolders::compute(FolderRoots::fromSystem()).user + QStringLiteral("Processor.ini");
}

bool TFrameProje10ProjectData::bWriteProcessorFile()
{
    TQDProjectData *data = m_data;
    TQDProcessor *processor = data ? data->oGetProcessor() : nullptr;
    if (!processor)
        return false;
    // A field still being edited is part of what is kept.
    m_processorBinder->commit();
    NameValueList lines;
    processor->pSaveToStrings(lines);
    const QString fileName = strProcessorFile();
    QSaveFile file(fileName);
    const bool written = bForcePrivateFolder(QFileInfo(fileName).absolutePath())
                         && file.open(QIODevice::WriteOnly | QIODevice::Text)
                         && file.write((lines.texts().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) >= 0
                         && file.commit();
    if (!written)
        pShowErrorDialog(QStringLiteral("Bearbeiter"), QStringLiteral("Die Eintragungen konnten nicht gespeichert werden."),
                         QStringLiteral("%1: %2").arg(fileName, strFileErrorText(file)));
    return written;
}

void TFrameProje10ProjectData::pSaveProcessor()
{
    bWriteProcessorFile();
}

void TFrameProje10ProjectData::pLoadProcessor()
{
    TQDProjectData *data = m_data;
    TQDProcessor *processor = data ? data->oGetProcessor() : nullptr;
    if (!processor)
        return;
    QFile file(strProcessorFile());
    if (file.exists()) {
        if (file.open(QIODevice::ReadOnly)) {
            NameValueList lines;
            for (const QString &line : linesOf(file.readAll()))
                if (bProcessorFileLine(NameValueList::strNameOf(line)))
                    lines.append(line);
            processor->pLoadFromStrings(lines);
            // Loaded values are an edit of the project like typed ones.
            processor->pChanged();
        } else {
            pShowErrorDialog(QStringLiteral("Bearbeiter"), QStringLiteral("Die Eintragungen konnten nicht geladen werden."),
                             QStringLiteral("%1: %2").arg(file.fileName(), strFileErrorText(file)));
        }
    }
    pLoadFromObject();
}

void TFrameProje10ProjectData::pRememberClicked(bool checked)
{
    if (checked) {
        bWriteProcessorFile();
        return;
    }
    const QString fileName = strProcessorFile();
    if (QFile::exists(fileName) && !QFile::remove(fileName))
        pShowErrorDialog(QStringLiteral("Bearbeiter"), QStringLiteral("Die Eintragungen konnten nicht gelöscht werden."),
                         fileName);
}

// ---- pictures -----------------------------------------------------------------------------------------

void TFrameProje10ProjectData::pRebuildCards()
{
    const QSignalBlocker quiet(m_cards);
    m_cards->clear();
    TQDProjectData *data = m_data;
    const QList<QByteArray> images = data ? data->images() : QList<QByteArray>();
    for (int i = 0; i < images.size(); ++i) {
        if (images.at(i).isEmpty())
            continue;
        // A picture that does not decode keeps its card (empty), so that it can be deleted.
        const QImage image = decodePicture(images.at(i));
        auto *card = new QListWidgetItem(m_cards);
        card->setData(kPictureIndexRole, i);
        card->setText(QStringLiteral("Bild %1").arg(i + 1));
        if (!image.isNull())
            card->setIcon(QIcon(QPixmap::fromImage(image.scaled(kCardIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    }
    if (m_cards->count() > 0)
        m_cards->setCurrentRow(0);
    pShowCardPicture(m_cards->currentItem());
    pSetPictureButtons();
}

void TFrameProje10ProjectData::pSetPictureButtons()
{
    const bool any = m_cards->count() > 0;
    m_openPicture->setEnabled(!any);
    m_deletePicture->setEnabled(any);
}

void TFrameProje10ProjectData::pShowCardPicture(QListWidgetItem *card)
{
    TQDProjectData *data = m_data;
    const int index = card ? card->data(kPictureIndexRole).toInt() : -1;
    if (!data || index < 0 || index >= data->images().size()) {
        m_picture->clear();
        return;
    }
    const QImage image = decodePicture(data->images().at(index));
    if (image.isNull())
        m_picture->clear();
    else
        m_picture->setPixmap(QPixmap::fromImage(image));
}

void TFrameProje10ProjectData::pLoadPicture()
{
    TQDProjectData *data = m_data;
    if (!data)
        return;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = kPictureTitle;
    request.filter = kPictureFilter;
    const QString fileName = strShowFileDialog(request);
    if (fileName.isEmpty())
        return;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg"))
        return;
    QFile file(fileName);
    QByteArray jpeg;
    QString reason;
    bool readable = false;
    if (file.open(QIODevice::ReadOnly)) {
        jpeg = file.readAll();
        // Only a whole picture that can be shown is kept: a damaged file would sit in the project as a
        // grey or empty card.
        readable = bCompleteJpeg(jpeg) && !decodePicture(jpeg, &reason).isNull();
        if (!readable && reason.isEmpty())
            reason = QStringLiteral("Die Datei enthält kein vollständiges JPEG-Bild.");
    } else {
        reason = strFileErrorText(file);
    }
    if (!readable) {
        pShowErrorDialog(kPictureTitle, QStringLiteral("Das Bild konnte nicht geladen werden."),
                         QStringLiteral("%1: %2").arg(fileName, reason));
        return;
    }
    data->pAddImage(jpeg);
    pRebuildCards();
    // The new picture is the selected one.
    const int added = int(data->images().size()) - 1;
    for (int row = 0; row < m_cards->count(); ++row)
        if (m_cards->item(row)->data(kPictureIndexRole).toInt() == added)
            m_cards->setCurrentRow(row);
}

void TFrameProje10ProjectData::pDeletePicture()
{
    TQDProjectData *data = m_data;
    QListWidgetItem *card = m_cards->currentItem();
    if (!data || !card)
        return;
    // The picture's place in the list, which is the card's row only while no empty picture sits before it.
    const int index = card->data(kPictureIndexRole).toInt();
    delete card;
    m_picture->clear();
    data->pDeleteImage(index);
    pRebuildCards();
}

#include "moc_TBAProje10ProjectData.cpp"
