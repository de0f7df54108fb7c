/*
 * Carries an object to its stored procedure and back through one list of name=value lines. The
 * object's values are saved into the list, enumeration texts are turned into numbers, and the
 * database writes the list together with the row version the object was read with. The row that
 * comes back in the same list is then loaded into the object in two passes, text first and
 * enumeration numbers second.
 */
#include "CatalogueRows.h"

#include "ClassRegistry.h"
#include "TKXDBConnectionObject.h"
#include "TKXDatabase.h"

namespace CatalogueRows {

void pEnumerationsToOrdinals(const QObject *object, NameValueList &lines)
{
    for (const PublishedProperty &property : ClassRegistry::properties(object->metaObject())) {
        if (property.kind != PropertyKind::Enumeration)
            continue;
        // The number comes from the object, not from the line's text: "eKind=ekWall" with a
        // property value of 2 becomes "eKind=2". A property without a line gets none added.
        const int index = lines.indexOfName(property.name);
        if (index >= 0)
            lines[index].text = NameValueList::strNameOf(lines.at(index).text) + QLatin1Char('=')
                                + QString::number(property.meta.read(object).toInt());
    }
}

void pLoadRow(TKXDBConnectionObject *object, const NameValueList &row)
{
    object->pLoadFromStrings(row);
    QList<std::pair<QMetaProperty, int>> ordinals;
    for (const PublishedProperty &property : ClassRegistry::properties(object->metaObject())) {
        if (property.kind != PropertyKind::Enumeration || property.readOnly)
            continue;
        const int index = row.indexOfName(property.name);
        bool isNumber = false;
        // A missing column or a text that is no number leaves isNumber false, which tells it apart
        // from a real 0.
        const int ordinal = index < 0 ? 0 : row.valueFromIndex(index).trimmed().toInt(&isNumber);
        // Compared after the text load, so only values that load did not already set are written
        // again.
        if (isNumber && property.meta.read(object).toInt() != ordinal)
            ordinals.append({property.meta, ordinal});
    }
    if (ordinals.isEmpty())
        return;
    // Part of the load: no change report may set off a save of the object being read.
    const bool wasLoading = object->bLoading();
    object->SetbLoading(true);
    for (const auto &[meta, ordinal] : ordinals) {
        QVariant value(ordinal);
        // If the conversion or the typed write fails, a fresh integer is tried, because a failed
        // conversion does not keep the value.
        if (!value.convert(meta.metaType()) || !meta.write(object, value))
            meta.write(object, QVariant(ordinal));
    }
    // Restores the earlier state instead of false, so a load already under way around this call
    // stays marked as one.
    object->SetbLoading(wasLoading);
}

namespace {

// The table of each class's stored rows and the column by which its write procedure finds the row.
StoredRowVersion storedRow(const TKXDBConnectionObject *object)
{
    static const struct
    {
        const char *className;
        const char *table;
        bool byGUID;
    } kRows[] = {
        {"TKXBPMaterial", "TKXBPMaterials", false},   {"TKXBPConstruction", "TKXBPConstruction", false},
        {"TKXBPWindow", "TKXBPWindow", false},        {"TKXBPSunProtection", "TKXBPSunProtection", false},
        {"TQDEERenewal", "TKXBPRenewals", false},     {"TQDContact", "TQDContacts", false},
        {"TQDProject", "TQDProjects", true},          {"TQDKernelProfile", "TQDProfiles", true},
        {"TKXEnergySource", "TKXEnergySource", false},
    };
    StoredRowVersion row;
    for (const auto &entry : kRows) {
        if (!ClassRegistry::bIsExactly(object, entry.className))
            continue;
        row.table = QString::fromLatin1(entry.table);
        row.keyColumn = QString::fromLatin1(entry.byGUID ? "aGUID" : "iID");
        row.key = entry.byGUID ? QVariant(object->GetaGUID()) : QVariant(object->GetiID());
        // A new entry (no number yet) has no stored row to compare with.
        const bool stored = entry.byGUID ? !object->GetaGUID().isEmpty() : object->GetiID() > 0;
        row.version = stored ? object->iRowVersion() : -1;
        break;
    }
    // An object that matches no entry gets a row without table or key.
    return row;
}

}

bool bWriteThroughProcedure(TKXDatabase *database, TKXDBConnectionObject *object, const QString &procedure)
{
    if (!database || !object)
        return false;
    NameValueList lines;
    object->pSaveToStrings(lines);
    // Has to follow the save, since it only rewrites lines that already exist.
    pEnumerationsToOrdinals(object, lines);
    database->pWriteValuesIfUnchanged(procedure, lines, storedRow(object));
    if (!database->strLastWriteError().isEmpty()) {
        object->pReportWriteFailure(database->strLastWriteError());
        return false;
    }
    // A new record learns its number from the row (iID, or iNewID where the class publishes it).
    if (!lines.isEmpty())
        pLoadRow(object, lines);
    return true;
}

}
