/*
 * Answers report requests from values held in memory, so a report can run without a project. The
 * report asks the factory for a provider by key. The provider then selects an instance if the
 * request names one, and answers with a table text, a picture or a plain value. Selection is state
 * shared between calls: a request without an instance key is answered for whichever instance was
 * selected last. The fixture fills the factory, and setUp hands the report a pointer to it, so the
 * fixture must outlive the report's run. Requests, picture sizes and factory keys are recorded for
 * tests to check.
 */
#pragma once

#include "ReportDataSource.h"
#include "TKXWPReport.h"

#include <QFile>
#include <QHash>
#include <QObject>
#include <QVariant>

#include <map>

// A provider of a few instances with fixed answers. Requests are "field;instance key"; a key no instance
// has answers "InG"; fields the current instance lacks come from the shared values.
class FakeProvider : public ReportProvider
{
public:
    struct Instance
    {
        QString caption;
        QString key;
        QHash<QString, QVariant> values;
        // Not owned; the fixture points this at its own QObject members.
        QObject *object = nullptr;
    };

    FakeProvider(QString name, QList<Instance> instances) : m_name(std::move(name)), m_instances(std::move(instances)) {}

    QHash<QString, QVariant> shared;   // answers of every instance
    QHash<QString, QString> tables;    // table texts by field
    QHash<QString, QImage> pictures;   // pictures by field
    // Each request in order of arrival, including those that end in "InG" or in no answer.
    QList<QString> requests;
    // Sizes asked for, one per picture answered; requests for tables or plain values add nothing
    // here.
    QList<QSize> pictureSizes;

    QString aName() const override { return m_name; }
    int iGetInstanceCount() const override { return int(m_instances.size()); }
    // QList::value gives a default Instance for an index out of range, so the caption is empty
    // instead of the access failing. The key and the object behave alike.
    QString strGetCaption(int index) const override { return m_instances.value(index).caption; }
    QString strGetInstanceKey(int index) const override { return m_instances.value(index).key; }
    bool bSelectInstance(int index) override
    {
        if (index < 0 || index >= m_instances.size())
            return false;
        m_current = index;
        return true;
    }
    // A key that is not found moves the selection back to the first instance, so a failed lookup
    // also changes what later requests without a key are answered from.
    bool bSelectInstanceByKey(const QString &key) override
    {
        for (int k = 0; k < m_instances.size(); ++k)
            if (m_instances[k].key == key) {
                m_current = k;
                return true;
            }
        m_current = 0;
        return false;
    }
    int iCurrent() const override { return m_current; }
    QObject *oInstanceObject(int index) const override { return m_instances.value(index).object; }

    std::unique_ptr<TKXField> oGetField(const QString &request, int width, int height) override
    {
        requests.append(request);
        // "nArea;{Z2}" gives the field "nArea" and the key "{Z2}". A plain "nArea" gives an empty
        // key, which keeps the current selection.
        const QString field = request.section(QLatin1Char(';'), 0, 0);
        const QString key = request.section(QLatin1Char(';'), 1);
        auto answer = std::make_unique<TKXField>();
        // The selection made here stays in force after the request. An unknown key gets a text
        // answer, whereas an unknown field further down gets a null pointer.
        if (!key.isEmpty() && !bSelectInstanceByKey(key)) {
            answer->aText = QStringLiteral("InG");
            return answer;
        }
        if (tables.contains(field)) {
            answer->bIsTable = answer->bValid = true;
            answer->aText = tables.value(field);
            return answer;
        }
        if (pictures.contains(field)) {
            pictureSizes.append(QSize(width, height));
            answer->bIsPicture = answer->bValid = true;
            answer->oPicture = pictures.value(field);
            return answer;
        }
        // With no instances m_current is still 0, which is no valid index, so the shared values
        // are used directly.
        const QHash<QString, QVariant> &own = m_instances.isEmpty() ? shared : m_instances[m_current].values;
        // An instance's own entry wins even when it is null; the shared value is consulted just
        // when the field is absent.
        const QVariant value = own.contains(field) ? own.value(field) : shared.value(field);
        if (value.isNull())
            return nullptr;
        answer->bValid = true;
        answer->vValue = value;
        return answer;
    }

private:
    QString m_name;
    QList<Instance> m_instances;
    int m_current = 0;
};

// Providers by name: the text after the last ";" of a key; keys that name none give the default provider.
class FakeFactory : public ReportDataSource
{
public:
    std::map<QString, std::unique_ptr<FakeProvider>> providers;
    // Not owned; it points into the map above. While it is null, a key that names no provider gets
    // null.
    FakeProvider *defaultProvider = nullptr;
    QString mainVariant;
    QStringList keys;

    FakeProvider *add(std::unique_ptr<FakeProvider> provider)
    {
        FakeProvider *added = provider.get();
        // The map takes ownership, and the raw pointer returned stays valid while the entry
        // exists. Adding a second provider of the same name destroys the first.
        providers[provider->aName()] = std::move(provider);
        return added;
    }
    ReportProvider *oGetDataProvider(const QString &key) override
    {
        keys.append(key);
        // ";constelements" and "constelements" both find the provider "constelements", since just
        // the last section counts.
        const auto found = providers.find(key.section(QLatin1Char(';'), -1));
        return found != providers.end() ? found->second.get() : defaultProvider;
    }
    QString strMainVariant() const override { return mainVariant; }
};

// The fixture's data: two zones, two construction elements, three variants (the first the main one), a
// provider without instances and a default provider that knows every instance.
struct FixtureData
{
    FakeFactory factory;
    // Their addresses are kept in the provider's instances. QObject members also make the struct
    // impossible to copy, so those addresses cannot go stale through a copy.
    QObject mainVariant, variantA, variantB;
    FakeProvider *general = nullptr;

    FixtureData()
    {
        const QList<FakeProvider::Instance> zones = {
            {QStringLiteral("Buero"), QStringLiteral("{Z1}"),
             {{QStringLiteral("aName"), QStringLiteral("Buero")}, {QStringLiteral("nArea"), 1234.5}}},
            {QStringLiteral("Flur"), QStringLiteral("{Z2}"),
             {{QStringLiteral("aName"), QStringLiteral("Flur")}, {QStringLiteral("nArea"), QStringLiteral("NaN")}}},
        };
        const QList<FakeProvider::Instance> elements = {
            {QStringLiteral("Außenwand"), QStringLiteral("{E1}"), {{QStringLiteral("aCaption"), QStringLiteral("AW 01")}}},
            {QStringLiteral("Dach"), QStringLiteral("{E2}"), {{QStringLiteral("aCaption"), QStringLiteral("DA 01")}}},
        };
        factory.add(std::make_unique<FakeProvider>(QStringLiteral("zones"), zones));
        factory.add(std::make_unique<FakeProvider>(QStringLiteral("constelements"), elements));
        factory.add(std::make_unique<FakeProvider>(QStringLiteral("empty"), QList<FakeProvider::Instance>{}));
        factory.add(std::make_unique<FakeProvider>(
            QStringLiteral("WohnbauMain"),
            QList<FakeProvider::Instance>{
                {QStringLiteral("Ist"), QStringLiteral("{V0}"), {{QStringLiteral("aVariantName"), QStringLiteral("Ist-Zustand")}}, &mainVariant},
                {QStringLiteral("A"), QStringLiteral("{V1}"), {{QStringLiteral("aVariantName"), QStringLiteral("Variante A")}}, &variantA},
                {QStringLiteral("B"), QStringLiteral("{V2}"), {{QStringLiteral("aVariantName"), QStringLiteral("Variante B")}}, &variantB},
            }));
        // The property repeats the key of the instance that points to the object, so object and
        // instance can be matched by either.
        mainVariant.setProperty("aGUID", QStringLiteral("{V0}"));
        variantA.setProperty("aGUID", QStringLiteral("{V1}"));
        variantB.setProperty("aGUID", QStringLiteral("{V2}"));
        factory.mainVariant = QStringLiteral("{V0}");

        // The first instance has no values of its own and is the one selected at the start:
        // "kennwert" is answered from the shared values, "aName" has no answer, and "aName;{Z2}"
        // gives "Flur".
        QList<FakeProvider::Instance> all = {{QStringLiteral("Gebaeude"), QStringLiteral("{B}"), {}}};
        all += zones;
        all += elements;
        general = factory.add(std::make_unique<FakeProvider>(QStringLiteral("par"), all));
        general->shared = {{QStringLiteral("kennwert"), 1234.5},
                           {QStringLiteral("nanwert"), QStringLiteral("nan")},
                           {QStringLiteral("zonenzahl"), 2},
                           {QStringLiteral("checkNein"), QStringLiteral("nein")},
                           {QStringLiteral("checkJa"), QStringLiteral("Ja")},
                           {QStringLiteral("checkVielleicht"), QStringLiteral("vielleicht")}};
        QImage photo(40, 20, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        general->pictures.insert(QStringLiteral("Foto"), photo);
        QFile table(QStringLiteral(KX_TEST_DATA_DIR "/reports/table-text.rtf"));
        // If the file cannot be opened, "tabelle" is not entered and a request for it gets a null
        // pointer.
        if (table.open(QIODevice::ReadOnly))
            general->tables.insert(QStringLiteral("tabelle"), QString::fromLatin1(table.readAll()));
        factory.defaultProvider = general;
    }

    void setUp(TKXWPReport &report, const QString &templateName = QStringLiteral("fixture-report.wpt"))
    {
        // Versions and date are fixed, so text that prints them is the same on each run.
        report.aTemplateName = templateName;
        report.aProgramFolder = QStringLiteral(KX_TEST_DATA_DIR "/reports/program");
        report.oFactory = &factory;
        report.aProgramVersion = QStringLiteral("1.2.3");
        report.aKernelVersion = QStringLiteral("Kernel 2026.12.01");
        report.dToday = QDate(2026, 3, 9);
    }
};
