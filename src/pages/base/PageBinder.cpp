#include "PageBinder.h"

#include "ClassRegistry.h"
#include "MessageDialogs.h"
#include "NameValueCodec.h"
#include "PageComponents.h"
#include "TKXCurrency.h"
#include "TKXObject.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QHash>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTimeZone>
#include <QValidator>

#include <cmath>

Q_LOGGING_CATEGORY(lcPageBinding, "kx.pages.binding")

namespace {

using Syntax = NameValueCodec::NumberSyntax;

// The kinds of the class registry, as persistence sees them; enumerations show their ordinal.
bool isInteger(PropertyKind kind)
{
    return kind == PropertyKind::Int32 || kind == PropertyKind::Int64 || kind == PropertyKind::Enumeration;
}

QMetaProperty propertyOf(const QObject *object, const char *name)
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name);
    return index < 0 ? QMetaProperty() : meta->property(index);
}

// A bound property: "nA_NGF" on the object itself, "oIndividualHolidays.nJan" on the object that a
// property of it holds (any depth). No target when a link of the path is missing or holds nil.
struct BoundProperty
{
    QObject *target = nullptr;
    QMetaProperty property;
    bool nested = false;
};

BoundProperty resolve(QObject *object, const char *path, bool *brokenLink = nullptr)
{
    const QList<QByteArray> parts = QByteArray(path).split('.');
    QObject *target = object;
    for (qsizetype i = 0; target && i + 1 < parts.size(); ++i) {
        const QMetaProperty link = propertyOf(target, parts.at(i).constData());
        if (!link.isValid() && brokenLink)
            *brokenLink = true;
        target = link.isValid() ? link.read(target).value<QObject *>() : nullptr;
    }
    if (!target)
        return {};
    return {target, propertyOf(target, parts.last().constData()), parts.size() > 1};
}

qint64 integerOf(const QVariant &value, PropertyKind kind)
{
    return kind == PropertyKind::FixedPoint ? value.value<TKXCurrency>().raw() : value.toLongLong();
}

const char RejectedMark[] = "kxRejected";

// A drop-down list of display texts whose entries carry the stored keys of a text property: it shows the
// entry of the stored key and stores the chosen entry's key ("Befeuchtung mit Toleranz" is "WithTolerance").
bool bKeyedList(const QComboBox *combo, PropertyKind kind)
{
    return kind == PropertyKind::Text && !combo->isEditable() && combo->count() > 0
           && combo->itemData(0).typeId() == QMetaType::QString;
}

// A drop-down list whose entries carry model objects, bound to a text that holds a GUID: it shows the entry
// of the object with that GUID and stores the chosen object's "aGUID" (a unit chosen for a link).
bool bObjectList(const QComboBox *combo, PropertyKind kind)
{
    return kind == PropertyKind::Text && !combo->isEditable() && combo->count() > 0
           && combo->itemData(0).typeId() == QMetaType::QObjectStar;
}

QString strGuidOf(const QVariant &item)
{
    const QObject *object = item.value<QObject *>();
    return object ? object->property("aGUID").toString() : QString();
}

int iObjectItemOf(const QComboBox *combo, const QString &guid)
{
    if (guid.isEmpty())
        return -1;
    for (int i = 0; i < combo->count(); ++i)
        if (strGuidOf(combo->itemData(i)) == guid)
            return i;
    return -1;
}

// ---- radio groups ----
// A group box whose radio buttons are its items, in the order they were made. A flag shows true as the
// first item and false as the second; an integer is the number of its item.
QList<QRadioButton *> radioItems(const QWidget *control)
{
    if (!qobject_cast<const QGroupBox *>(control))
        return {};
    return control->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
}

bool isRadioGroup(const QWidget *control)
{
    return !radioItems(control).isEmpty();
}

int checkedRadioItem(const QWidget *control)
{
    const QList<QRadioButton *> items = radioItems(control);
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i)->isChecked())
            return int(i);
    return -1;
}

void checkRadioItem(QWidget *control, int item)
{
    const QList<QRadioButton *> items = radioItems(control);
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A value without an item shows none checked, which exclusive buttons allow only while unchecking.
        QRadioButton *button = items.at(i);
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(i == item);
        button->setAutoExclusive(exclusive);
    }
}

QVariant radioValue(int item, PropertyKind kind)
{
    if (item < 0)
        return {};
    return kind == PropertyKind::Flag ? QVariant(item == 0) : QVariant(item);
}

int radioItemOf(const QVariant &value, PropertyKind kind)
{
    return kind == PropertyKind::Flag ? (value.toBool() ? 0 : 1) : value.toInt();
}

} // namespace

PageBinder::PageBinder(QWidget *root, bool *suppressEvents)
    : QObject(root), m_root(root), m_suppress(suppressEvents)
{
}

void PageBinder::load(TKXObject *object, std::span<const PageBinding> table)
{
    // Edits typed for the previous object belong to it.
    if (m_object && m_object != object)
        commit();
    // A value the page's rule refused stays in its field while the same object is shown again.
    QList<const QWidget *> held;
    for (const Bound &bound : m_bound)
        if (bound.held && object == m_object)
            held.append(bound.control.data());
        else if (bound.held)
            pClearMark(bound.control);
    m_object = object;
    m_bound.clear();
    for (const PageBinding &binding : table) {
        Bound bound;
        bound.binding = binding;
        bound.control = PageComponents::find<QWidget>(m_root, QLatin1String(binding.control));
        if (!bound.control) {
            reportFault(binding, "the page has no control of that name");
            continue;
        }
        checkProperty(binding);
        connectControl(bound);
        bound.held = bound.rejected = held.contains(bound.control.data());
        m_bound.append(bound);
    }
    reload();
}

void PageBinder::checkProperty(const PageBinding &binding) const
{
    if (!m_object)
        return;
    bool brokenLink = false;
    const BoundProperty bp = resolve(m_object, binding.property, &brokenLink);
    // A link that holds no object now (monthly values not yet made) is the object's state, not the row's.
    if (brokenLink)
        reportFault(binding, "a link of the path is no property of the object");
    else if (bp.target && !bp.property.isValid())
        reportFault(binding, "the object has no property of that name");
    else if (bp.target && !bp.property.isWritable() && binding.when != WriteOn::Never)
        reportFault(binding, "the property cannot be written (a row that only shows it says WriteOn::Never)");
}

void PageBinder::reportFault(const PageBinding &binding, const char *fault) const
{
    const QString page = QString::fromLatin1(m_root ? m_root->metaObject()->className() : "?");
    const QString object = QString::fromLatin1(m_object ? m_object->metaObject()->className() : "-");
    const QString key = page + QLatin1Char('|') + object + QLatin1Char('|') + QLatin1String(binding.control)
                        + QLatin1Char('|') + QLatin1String(binding.property);
    // Once per binder, object class and row: a page loads its table for every object it shows. Each page
    // (each binder) says it again, so that every test that shows a page with a faulty row fails, not only
    // the first of a test program.
    static QHash<const PageBinder *, QSet<QString>> reportedBy;
    if (!reportedBy.contains(this))
        connect(this, &QObject::destroyed, [binder = this] { reportedBy.remove(binder); });
    QSet<QString> &reported = reportedBy[this];
    if (reported.contains(key))
        return;
    reported.insert(key);
    qCWarning(lcPageBinding).noquote() << page << "binds" << binding.control << "to" << object << binding.property
                                   << "but" << fault;
}

void PageBinder::reload()
{
    for (Bound &bound : m_bound)
        loadShown(bound);
}

void PageBinder::reload(QWidget *control)
{
    if (Bound *bound = boundOf(control))
        loadShown(*bound);
}

void PageBinder::commit()
{
    for (Bound &bound : m_bound)
        if (bound.dirty)
            write(bound);
}

bool PageBinder::bRejected(const QWidget *control) const
{
    for (const Bound &bound : m_bound)
        if (bound.control == control)
            return bound.rejected;
    return false;
}

const PageBinding *PageBinder::rowOf(const QObject *control) const
{
    for (const Bound &bound : m_bound)
        if (bound.control == control)
            return &bound.binding;
    return nullptr;
}

PageBinder::Bound *PageBinder::boundOf(const QObject *control)
{
    for (Bound &bound : m_bound)
        if (bound.control == control)
            return &bound;
    return nullptr;
}

void PageBinder::connectControl(Bound &bound)
{
    QWidget *control = bound.control;
    if (m_connected.contains(control))
        return;
    m_connected.insert(control, true);
    connect(control, &QObject::destroyed, this, [this, control] { m_connected.remove(control); });
    control->installEventFilter(this);
    // Only the user's own edits count; text set by loading goes through other signals or under m_loading.
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        connect(edit, &QLineEdit::textEdited, this, [this, control] { edited(control); });
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        // Text set by loading arrives here too; edited() passes it over while loading.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, control] { edited(control); });
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        connect(combo, &QComboBox::activated, this, [this, control] { edited(control); });
        if (combo->isEditable())
            connect(combo, &QComboBox::editTextChanged, this, [this, control] { edited(control); });
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        connect(button, &QAbstractButton::clicked, this, [this, control] { edited(control); });
    } else if (auto *date = qobject_cast<QDateTimeEdit *>(control)) {
        connect(date, &QDateTimeEdit::dateTimeChanged, this, [this, control] { edited(control); });
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        connect(spin, &QSpinBox::valueChanged, this, [this, control] { edited(control); });
    } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(control)) {
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this, control] { edited(control); });
    } else if (isRadioGroup(control)) {
        for (QRadioButton *item : radioItems(control))
            connect(item, &QRadioButton::clicked, this, [this, control] { edited(control); });
    }
}

PageEditNotifier *PageBinder::oEditNotifier()
{
    static PageEditNotifier notifier;
    return &notifier;
}

void PageBinder::edited(QWidget *control)
{
    if (m_loading || (m_suppress && *m_suppress))
        return;
    Bound *bound = boundOf(control);
    if (!bound)
        return;
    bound->dirty = true;
    emit oEditNotifier()->userEdited();
    // A click on a button or a choice from a list is complete in itself, unless the table waits for the
    // control to be left.
    const WriteOn when = bound->binding.when;
    const bool immediate = when == WriteOn::Change || when == WriteOn::Click
                           || (when == WriteOn::Exit
                               && (qobject_cast<QAbstractButton *>(control) || isRadioGroup(control)
                                   || (qobject_cast<QComboBox *>(control)
                                       && !static_cast<QComboBox *>(control)->isEditable())));
    if (immediate)
        write(*bound, false);
}

bool PageBinder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        if (Bound *bound = boundOf(watched); bound && bound->dirty)
            write(*bound);
    }
    return QObject::eventFilter(watched, event);
}

void PageBinder::loadControl(Bound &bound)
{
    QWidget *control = bound.control;
    bound.dirty = false;
    if (!control || !m_object)
        return;
    const BoundProperty bp = resolve(m_object, bound.binding.property);
    const QMetaProperty p = bp.property;
    if (!p.isValid())
        return;
    const PropertyKind kind = ClassRegistry::kindOf(p);
    const QVariant value = p.read(bp.target);
    const int decimals = bound.binding.decimals;

    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        QString text;
        if (kind == PropertyKind::FixedPoint) {
            text = NameValueCodec::strFormatFixed(integerOf(value, kind), decimals);
        } else if (kind == PropertyKind::Float) {
            // A value that is no number shows an empty field.
            const double number = value.toDouble();
            text = std::isfinite(number) ? NameValueCodec::strFormatNumber(number, decimals) : QString();
        } else if (isInteger(kind)) {
            text = QString::number(value.toLongLong());
        } else {
            text = value.toString();
        }
        edit->setText(text);
        edit->setCursorPosition(0);
        bound.shownText = text;
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        const QString text = value.toString();
        memo->setPlainText(text);
        bound.shownText = memo->toPlainText();
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (bObjectList(combo, kind)) {
            combo->setCurrentIndex(iObjectItemOf(combo, value.toString()));
        } else if (bKeyedList(combo, kind)) {
            combo->setCurrentIndex(combo->findData(value.toString()));
        } else if (combo->isEditable() || kind == PropertyKind::Text) {
            const int index = combo->findText(value.toString(), Qt::MatchExactly);
            combo->setCurrentIndex(index);
            if (combo->isEditable())
                combo->setEditText(value.toString());
        } else {
            // The ordinal sits in the item's data: pages remove entries, so the row says nothing.
            combo->setCurrentIndex(combo->findData(int(integerOf(value, kind))));
        }
    } else if (auto *radio = qobject_cast<QRadioButton *>(control); radio && bound.binding.standsFor >= 0) {
        // The other buttons of the set are bound too and uncheck themselves; a value none stands for
        // leaves all unchecked, which exclusive buttons allow only while unchecking.
        const bool exclusive = radio->autoExclusive();
        radio->setAutoExclusive(false);
        radio->setChecked(integerOf(value, kind) == bound.binding.standsFor);
        radio->setAutoExclusive(exclusive);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setChecked(value.toBool());
    } else if (auto *date = qobject_cast<QDateTimeEdit *>(control)) {
        if (value.typeId() == QMetaType::QDate)
            date->setDate(value.toDate());
        else
            date->setDateTime(value.toDateTime());
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        spin->setValue(int(integerOf(value, kind)));
    } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(control)) {
        spin->setValue(kind == PropertyKind::FixedPoint ? value.value<TKXCurrency>().toDouble() : value.toDouble());
    } else if (isRadioGroup(control)) {
        checkRadioItem(control, radioItemOf(value, kind));
    }
}

void PageBinder::write(Bound &bound, bool leaving)
{
    bound.dirty = false;
    QWidget *control = bound.control;
    TKXObject *object = m_object;
    if (!control || !object || bound.binding.when == WriteOn::Never)
        return;
    const BoundProperty bp = resolve(object, bound.binding.property);
    const QMetaProperty p = bp.property;
    if (!p.isValid() || !p.isWritable())
        return;
    const PropertyKind kind = ClassRegistry::kindOf(p);
    QVariant value;

    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        const QString text = edit->text();
        // Text as loaded (typed away and back, or only tabbed through): the stored value stands as it is.
        if (text == bound.shownText)
            return;
        // A field with a validator takes only what it accepts in full ("0" storeys is on its way to
        // "10" while typed, but refused when left): it is refused like an unreadable number.
        if (const QValidator *validator = edit->validator()) {
            QString probe = text;
            int position = int(probe.size());
            if (validator->validate(probe, position) != QValidator::Acceptable)
                return refuse(bound, text, leaving);
        }
        if (kind == PropertyKind::FixedPoint) {
            qint64 raw = 0;
            if (!NameValueCodec::bParseFixed(text, raw, Syntax::Field))
                return refuse(bound, text, leaving);
            value = QVariant::fromValue(TKXCurrency::fromRaw(raw));
        } else if (kind == PropertyKind::Float) {
            double number = 0;
            if (!NameValueCodec::bParseNumber(text, number, Syntax::Field))
                return refuse(bound, text, leaving);
            value = number;
        } else if (isInteger(kind)) {
            qint64 number = 0;
            if (!NameValueCodec::bParseInteger(text, number))
                return refuse(bound, text, leaving);
            value = number;
        } else {
            value = text;
        }
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        // A memo is text whatever it holds; left as loaded, the stored text stands.
        const QString text = memo->toPlainText();
        if (text == bound.shownText)
            return;
        value = text;
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (bObjectList(combo, kind)) {
            // No choice, or an entry whose object is gone, writes nothing.
            const QString guid = combo->currentIndex() < 0 ? QString() : strGuidOf(combo->currentData());
            if (guid.isEmpty())
                return;
            value = guid;
        } else if (bKeyedList(combo, kind)) {
            if (combo->currentIndex() < 0)
                return;
            value = combo->currentData().toString();
        } else if (combo->isEditable() || kind == PropertyKind::Text)
            value = combo->currentText();
        else if (combo->currentIndex() < 0 || !combo->currentData().isValid())
            return;
        else
            value = kind == PropertyKind::FixedPoint ? QVariant::fromValue(TKXCurrency::fromRaw(combo->currentData().toLongLong()))
                                             : combo->currentData();
    } else if (auto *radio = qobject_cast<QRadioButton *>(control); radio && bound.binding.standsFor >= 0) {
        // Only the checked button of the set says what the property holds.
        if (!radio->isChecked())
            return;
        value = QVariant(bound.binding.standsFor);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        value = button->isChecked();
    } else if (auto *date = qobject_cast<QDateTimeEdit *>(control)) {
        value = p.userType() == QMetaType::QDate ? QVariant(date->date()) : QVariant(date->dateTime());
        // A date edit (no time shown) stands for a day: the stored value is its beginning, not whatever time
        // the value had before.
        if (p.userType() == QMetaType::QDateTime && !(date->displayedSections() & QDateTimeEdit::TimeSections_Mask))
            value = QDateTime(date->date(), QTime(0, 0), date->dateTime().timeZone());
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        value = kind == PropertyKind::FixedPoint ? QVariant::fromValue(TKXCurrency(double(spin->value()))) : QVariant(spin->value());
    } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(control)) {
        value = kind == PropertyKind::FixedPoint ? QVariant::fromValue(TKXCurrency(spin->value())) : QVariant(spin->value());
    } else if (isRadioGroup(control)) {
        value = radioValue(checkedRadioItem(control), kind);
        if (!value.isValid())
            return;
    } else {
        return;
    }

    if (m_check)
        if (const QString why = m_check(bp.target, bound.binding.property, value); !why.isEmpty())
            return hold(bound, why);
    if (bound.rejected) {
        bound.rejected = bound.held = false;
        pClearMark(control);
    }
    // Through the published setter, so that the object compares, stores and reports the change itself.
    const QVariant before = bp.nested ? p.read(bp.target) : QVariant();
    p.write(bp.target, value);
    // A value held by a part of the object (its monthly values) is stored with the object: the object
    // is told that it changed.
    if (bp.nested && p.read(bp.target) != before)
        object->pChanged();
    // A field still being typed in keeps the user's text ("12," is on its way to "12,5"); the stored
    // value's own text replaces it once the field is left.
    auto *edit = qobject_cast<QLineEdit *>(control);
    auto *memo = qobject_cast<QPlainTextEdit *>(control);
    if (edit && !leaving)
        bound.shownText = edit->text();
    else if (memo && !leaving)
        bound.shownText = memo->toPlainText();
    else
        loadShown(bound);
    // The values the page's rule held back are tried again: this edit may have made them right. The page
    // reloads on every write, which renews the bindings, so each is looked up again.
    QList<QPointer<QWidget>> waiting;
    for (const Bound &other : m_bound)
        if (other.held && other.control != control)
            waiting.append(other.control);
    emit written(control);
    for (const QPointer<QWidget> &other : waiting)
        if (Bound *held = other ? boundOf(other) : nullptr; held && held->held) {
            const bool wasRetrying = m_retrying;
            m_retrying = true;
            write(*held);
            m_retrying = wasRetrying;
        }
}

void PageBinder::pClearMark(QWidget *control)
{
    if (!control || !control->property(RejectedMark).toBool())
        return;
    control->setProperty(RejectedMark, false);
    control->setToolTip({});
    control->setStyleSheet({});
}

void PageBinder::hold(Bound &bound, const QString &why)
{
    // The object keeps its value; the field keeps the user's, marked and saying why, and is not loaded again
    // until it is stored or another object is shown. A retry after another edit stays quiet.
    QWidget *control = bound.control;
    bound.held = bound.rejected = true;
    control->setProperty(RejectedMark, true);
    control->setToolTip(why);
    control->setStyleSheet(QStringLiteral("border: 1px solid #C00000;"));
    if (m_retrying)
        return;
    pShowErrorDialog(tr("Eingabe"), why, QString());
    QString text;
    if (auto *date = qobject_cast<QDateTimeEdit *>(control))
        text = date->text();
    emit inputRejected(control, text);
}

void PageBinder::loadShown(Bound &bound)
{
    if (bound.held)
        return;
    // The field shows what the object holds now (its setter may round or refuse).
    const bool wasLoading = m_loading;
    const bool wasSuppressed = m_suppress ? *m_suppress : false;
    m_loading = true;
    if (m_suppress)
        *m_suppress = true;
    loadControl(bound);
    if (m_suppress)
        *m_suppress = wasSuppressed;
    m_loading = wasLoading;
}

void PageBinder::refuse(Bound &bound, const QString &text, bool leaving)
{
    // Half-typed text of a field that writes with every key ("-", "1e") is judged when the field is left.
    if (!leaving) {
        bound.dirty = true;
        return;
    }
    // The stored value stays and the field says so, instead of silently dropping what was typed. A field
    // with a rule of its own (a post code) says which rule the text broke, at once.
    bound.rejected = true;
    QWidget *control = bound.control;
    control->setProperty(RejectedMark, true);
    const QString rule = control->property(PageBinder::InputRule).toString();
    control->setToolTip(rule.isEmpty() ? tr("„%1“ ist keine gültige Zahl; der bisherige Wert %2 bleibt.").arg(text, bound.shownText)
                                       : tr("„%1“: %2 Der bisherige Wert „%3“ bleibt.").arg(text, rule, bound.shownText));
    control->setStyleSheet(QStringLiteral("border: 1px solid #C00000;"));
    loadShown(bound);
    if (!rule.isEmpty())
        pShowErrorDialog(tr("Eingabe"), rule, control->toolTip());
    emit inputRejected(control, text);
}

#include "moc_PageBinder.cpp"
