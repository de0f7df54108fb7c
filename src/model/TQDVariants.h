#pragma once

#include "TQDObject.h"
#include "VariantRoles.h"

#include <QHash>

#include <functional>

class TQDVariant;
class TQDYearResult;

// Called with the variant that became current (the main window adapts its menus and titles).
using VariantChangedHandler = std::function<void(TQDVariant *variant)>;

// All variants of a project: which one is current (shown and edited) and which one is the main variant
// (the one the certificate refers to by default), and the year results of all variants for the comparison.
// The variant pager (its adapter) shows one tab per variant; the model asks it by method name, so this
// library links no widgets.
class TQDVariants : public TQDObject, public VariantsRole
{
    Q_OBJECT
    // Hand-written: the getter falls back to the first variant when the stored GUID names none.
    Q_PROPERTY(QString aMainVariant READ GetaMainVariant WRITE SetaMainVariant)
public:
    Q_INVOKABLE explicit TQDVariants(QObject *owner = nullptr);

    QString GetaMainVariant() const;
    void SetaMainVariant(const QString &value) { pSetValue(m_aMainVariant, value); }
    // The current variant becomes the main variant; nothing without a current variant.
    void pSetMainVariant();

    TQDVariant *oGetCurrentVariant() const;
    TQDVariant *oGetVariant(int index) const;
    bool bCalculatingAll() const { return m_calculatingAll; }
    void SetOnVariantChanged(VariantChangedHandler handler) { m_onVariantChanged = std::move(handler); }
    // Adds the object once to the current variant's result objects, then refreshes the result inspector.
    void pRegisterResultObject(TKXBusinessObject *object);
    // The tab of the variant shows its name again.
    void pRenameVariantPage(TQDVariant *variant);
    // The year results of one comparison class, one per variant, in variant order.
    QList<TKXBusinessObject *> comparison(const QMetaObject *resultClass) const;
    // The variants' own year result of exactly that class in their result holder ("Nutzenergie",
    // "Endenergie", "Primärenergie", "Energieträger"); nil before the language is set or for another class.
    TQDYearResult *oGetYearResultOf(const QMetaObject *resultClass) const;
    // The same for a class named as the variants' role names it (the class of the registry of that name).
    QList<TKXBusinessObject *> comparison(const char *className) const;
    TQDYearResult *oGetYearResult(const char *className) const;

    // VariantsRole.
    TKXBusinessObject *oVariantsObject() override { return this; }
    int iVariantCount() const override { return iChildCount(); }
    VariantRole *oVariantAt(int index) override;
    int iGetCurrentIndex() const override { return m_current; }
    void pSetCurrentVariant(int index) override;
    void SetbCalculatingAll(bool value) override { m_calculatingAll = value; }
    void pSetResultViewsOutdated(bool outdated) override;
    void pClearComparison(const char *className) override;
    void pAppendComparison(const char *className, TKXBusinessObject *yearResult) override;
    void pNoteCurrentVariant() override;
    void pShowNotedVariant() override;

protected:
    void pInit() override;
    void pDone() override;
    // The variant that was current when the project was saved last is noted beside the published values: the
    // project opens on it again (it opened on its last variant, and F9 calculated a variant the user had not
    // left it on). No published value: what the project shows, not what it is; noted only for a project of
    // more than one variant, whose file alone has a choice to keep, so the file of one stays as it was.
    void pSaveToStrings(NameValueList &lines) const override;
    void pLoadFromStrings(const NameValueList &lines) override;
    void OnLanguageSet() override;
    void OnChildAdded(TKXDBObject *child) override;
    void OnBeforeRemoveChild(TKXDBObject *child) override;
    void OnChildRemoved(TKXDBObject *child) override;

private:
    // Asks the variant pager (the adapter) by method name; nothing without one or without that method.
    bool bPagerHas(const char *signature) const;
    void pCallPager(const char *method, TKXBusinessObject *variant) const;
    void pCallPager(const char *method, int index) const;

    // The name of the note in the variants' values.
    static const QString kNotedVariant;
    // Replaced without reporting a change when it names no variant (see GetaMainVariant).
    mutable QString m_aMainVariant;
    QString m_notedVariant;
    int m_current = 0;
    bool m_calculatingAll = false;
    // The variant whose pages are shown; a switch to it again only stores the index.
    QPointer<TQDVariant> m_active;
    VariantChangedHandler m_onVariantChanged;
    // The four year results of the result holder, owned here (the holder frees nothing); each of the first
    // three lists the buildings' year results of its class, one per variant, after a calculation of all.
    QList<TQDYearResult *> m_yearResults;
    QHash<const TQDYearResult *, QList<QPointer<TKXBusinessObject>>> m_comparison;
};
