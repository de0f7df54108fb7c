#pragma once

#include "TKXField.h"

#include <QString>

#include <memory>

class QObject;

// What the document engine needs of a data provider: its instances in section order and the answers to
// merge-field requests ("field;instance key"). The report object factory's providers are reached through
// this, and tests put small providers of their own behind it.
class ReportProvider
{
public:
    virtual ~ReportProvider() = default;
    virtual QString aName() const = 0;
    virtual int iGetInstanceCount() const = 0;
    bool bIsEmpty() const { return iGetInstanceCount() == 0; }
    virtual QString strGetCaption(int index) const = 0;
    virtual QString strGetInstanceKey(int index) const = 0;
    bool bHasInstance(const QString &key) const
    {
        for (int k = 0; k < iGetInstanceCount(); ++k)
            if (strGetInstanceKey(k) == key)
                return true;
        return false;
    }
    virtual bool bSelectInstance(int index) = 0;
    virtual bool bSelectInstanceByKey(const QString &key) = 0;
    virtual int iCurrent() const = 0;
    // The model object an instance stands for (the variant in the per-variant providers); may be nil.
    virtual QObject *oInstanceObject(int index) const = 0;
    // The answer to a request, a picture drawn at the given size in pixels; nil when there is none.
    virtual std::unique_ptr<TKXField> oGetField(const QString &request, int width, int height) = 0;
};

// The report factory's side: providers by key (keys that name no provider give the default provider,
// nil when there is none) and the GUID of the project's main variant.
class ReportDataSource
{
public:
    virtual ~ReportDataSource() = default;
    virtual ReportProvider *oGetDataProvider(const QString &key) = 0;
    virtual QString strMainVariant() const = 0;
};

// The window that shows the finished report; it answers how it was closed.
class ReportWindow
{
public:
    enum class Result { Ok, Retry, Cancel };
    virtual ~ReportWindow() = default;
    virtual Result exec(class ReportDocument &document, const QString &caption, int style) = 0;
    // The folder the window's export dialogs open in (the project's folder).
    virtual void pSetFileFolder(const QString &) {}
};

// The certificate's print options: filled from the document's check boxes and input fields, shown modally,
// and written back into them.
class ReportOptionForm
{
public:
    virtual ~ReportOptionForm() = default;
    virtual void pLoadFromDocument(const class ReportDocument &document) = 0;
    // False: the user cancelled, and no report is made.
    virtual bool pShowModal() = 0;
    virtual void pStoreIntoDocument(class ReportDocument &document) = 0;
};
