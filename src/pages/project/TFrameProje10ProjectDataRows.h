#pragma once

// The binding tables of the project data page, shared by the page and its layout: the project data's own fields
// and one table per contact, each in the order of its tab's lines.

#include "PageBinder.h"

namespace ProjectDataRows {

inline constexpr PageBinding kProjectName{.control = "AdvEdit_ProjectName", .property = "aProjectName",
    .caption = "Bezeichnung"};
inline constexpr PageBinding kCreated{.control = "DateTimePicker_Created", .property = "dDateCreated",
    .caption = "Erstellt am", .kind = FieldKind::Date};
inline constexpr PageBinding kChanged{.control = "DateTimePicker_Changed", .property = "dDateLastChanged",
    .caption = "Bearbeitet am", .kind = FieldKind::Date};
// The object's name takes three lines under one caption.
inline constexpr PageBinding kObjectName1{.control = "AdvEdit_ObjectName1", .property = "aObjectName1", .caption = "Name"};
inline constexpr PageBinding kObjectName2{.control = "AdvEdit_ObjectName2", .property = "aObjectName2", .caption = "Name"};
inline constexpr PageBinding kObjectName3{.control = "AdvEdit_ObjectName3", .property = "aObjectName3", .caption = "Name"};
inline constexpr PageBinding kObjectDistrict{.control = "AdvEdit_ObjectDistrict", .property = "aObjectDistrict",
    .caption = "Gemarkung"};
inline constexpr PageBinding kObjectFieldPart{.control = "AdvEdit_ObjectFieldPart", .property = "aObjectFieldPart",
    .caption = "Flurstücknummer"};
inline constexpr PageBinding kObjectStreet{.control = "AdvEdit_ObjectStreet", .property = "aObjectStreet",
    .caption = "Straße"};
inline constexpr PageBinding kObjectPostCode{.control = "AdvEdit_ObjectPlz", .property = "aObjectPostCode",
    .caption = "PLZ / Ort"};
inline constexpr PageBinding kObjectCity{.control = "AdvEdit_ObjectCity", .property = "aObjectCity",
    .caption = "PLZ / Ort"};
inline constexpr PageBinding kObjectPart{.control = "AdvEdit_ObjectPart", .property = "aObjectPart",
    .caption = "Gebäude / -teil"};
inline constexpr PageBinding kObjectDescription{.control = "Memo_ObjectDescr", .property = "aObjectDescr",
    .caption = "Bemerkung", .kind = FieldKind::Memo};

inline constexpr PageBinding kProjectBindings[] = {kProjectName,    kCreated,         kChanged,      kObjectName1,
                                                   kObjectName2,    kObjectName3,     kObjectDistrict,
                                                   kObjectFieldPart, kObjectStreet,   kObjectPostCode,
                                                   kObjectCity,     kObjectPart,      kObjectDescription};

// The contact tabs share one layout: the lines of a tab are found in its table by the property they show.
inline constexpr PageBinding kOwnerBindings[] = {
    {.control = "AdvEdit_OwnerName1", .property = "aName1", .caption = "Name"},
    {.control = "AdvEdit_OwnerName2", .property = "aName2", .caption = "Name"},
    {.control = "AdvEdit_OwnerName3", .property = "aName3", .caption = "Name"},
    {.control = "AdvEdit_OwnerStreet", .property = "aStreet", .caption = "Straße und Hausnummer"},
    {.control = "AdvEdit_OwnerPostCode", .property = "aPostCode", .caption = "PLZ / Ort"},
    {.control = "AdvEdit_OwnerCity", .property = "aCity", .caption = "PLZ / Ort"},
    {.control = "AdvEdit_OwnerTelOffice", .property = "aTelOffice", .caption = "Telefon geschäftlich"},
    {.control = "AdvEdit_OwnerTelPrivate", .property = "aTelPrivate", .caption = "Telefon privat"},
    {.control = "AdvEdit_OwnerMobile", .property = "aMobile", .caption = "Mobil"},
    {.control = "AdvEdit_OwnerFaxOffice", .property = "aFaxOffice", .caption = "Fax geschäftlich"},
    {.control = "AdvEdit_OwnerFaxPrivate", .property = "aFaxPrivate", .caption = "Fax privat"},
    {.control = "AdvEdit_OwnerEmail", .property = "aEmail", .caption = "Email"},
    {.control = "AdvEdit_OwnerWeb", .property = "aWeb", .caption = "Webseite"},
    {.control = "Memo_OwnerDescr", .property = "aDescription", .caption = "Information", .kind = FieldKind::Memo},
};

inline constexpr PageBinding kArchitectBindings[] = {
    {.control = "AdvEdit_ArchitectName1", .property = "aName1", .caption = "Name"},
    {.control = "AdvEdit_ArchitectName2", .property = "aName2", .caption = "Name"},
    {.control = "AdvEdit_ArchitectName3", .property = "aName3", .caption = "Name"},
    {.control = "AdvEdit_ArchitectStreet", .property = "aStreet", .caption = "Straße und Hausnummer"},
    {.control = "AdvEdit_ArchitectPostCode", .property = "aPostCode", .caption = "PLZ / Ort"},
    {.control = "AdvEdit_ArchitectCity", .property = "aCity", .caption = "PLZ / Ort"},
    {.control = "AdvEdit_ArchitectTelOffice", .property = "aTelOffice", .caption = "Telefon geschäftlich"},
    {.control = "AdvEdit_ArchitectTelPrivate", .property = "aTelPrivate", .caption = "Telefon privat"},
    {.control = "AdvEdit_ArchitectMobile", .property = "aMobile", .caption = "Mobil"},
    {.control = "AdvEdit_ArchitectFaxOffice", .property = "aFaxOffice", .caption = "Fax geschäftlich"},
    {.control = "AdvEdit_ArchitectFaxPrivate", .property = "aFaxPrivate", .caption = "Fax privat"},
    {.control = "AdvEdit_ArchitectEmail", .property = "aEmail", .caption = "Email"},
    {.control = "AdvEdit_ArchitectWeb", .property = "aWeb", .caption = "Webseite"},
    {.control = "Memo_ArchitectDescr", .property = "aDescription", .caption = "Information", .kind = FieldKind::Memo},
};

inline constexpr PageBinding kProcessorQualification{.control = "AdvComboBox_ProcessorQualification",
    .property = "eQualification", .caption = "Qualifikation", .kind = FieldKind::List};
inline constexpr PageBinding kProcessorBindings[] = {
    {.control = "AdvEdit_ProcessorName1", .property = "aName1", .caption = "Aussteller Vorname Name"},
    {.control = "AdvEdit_ProcessorName2", .property = "aName2", .caption = "Aussteller Firma"},
    {.control = "AdvEdit_ProcessorDena", .property = "ExhibitorNumber", .caption = "dena Aussteller-Nummer"},
    kProcessorQualification,
    {.control = "AdvEdit_ProcessorStreet", .property = "aStreet", .caption = "Straße und Hausnummer"},
    {.control = "AdvEdit_ProcessorPostCode", .property = "aPostCode", .caption = "PLZ / Ort"},
    {.control = "AdvEdit_ProcessorCity", .property = "aCity", .caption = "PLZ / Ort"},
    {.control = "AdvEdit_ProcessorTelOffice", .property = "aTelOffice", .caption = "Telefon geschäftlich"},
    {.control = "AdvEdit_ProcessorTelPrivate", .property = "aTelPrivate", .caption = "Telefon privat"},
    {.control = "AdvEdit_ProcessorMobile", .property = "aMobile", .caption = "Mobil"},
    {.control = "AdvEdit_ProcessorFaxOffice", .property = "aFaxOffice", .caption = "Fax geschäftlich"},
    {.control = "AdvEdit_ProcessorFaxPrivate", .property = "aFaxPrivate", .caption = "Fax privat"},
    {.control = "AdvEdit_ProcessorEmail", .property = "aEmail", .caption = "Email"},
    {.control = "AdvEdit_ProcessorWeb", .property = "aWeb", .caption = "Webseite"},
    {.control = "Memo_ProcessorDescr", .property = "aDescription", .caption = "Information", .kind = FieldKind::Memo},
};

} // namespace ProjectDataRows
