#pragma once

#include <QString>
#include <QStringList>

class ClassRegistry;
class IniFile;
class TBADataSetConsumption;
class TQDConsumptionSurvey;
class ProjectContext;
class TQDReportObjectFactory;

// Registers the consumption data set and adds the survey to the report factory: the provider "Verbrauch",
// the data set and both scales in "par13", the data set and the heating scale in the main variant's
// instance of "WohnbauMain"; the chapters "consumption" and "noconsumption", one of which a certificate
// holds, as the survey holds bills or not. Safe to call more than once.
void registerConsumptionReports(ClassRegistry &registry);

// The project's consumption survey (none without project).
TQDConsumptionSurvey *consumptionSurveyOf(const ProjectContext *context);
// Whether the survey holds a heating billing period or an electricity bill.
bool bHoldsBills(const TQDConsumptionSurvey *survey);

// What a consumption certificate needs and the survey lacks, one line each as the survey page captions it:
// the reference area, heating bills (and climate factors when no billing period has all of its) and, for a
// non-residential building, electricity bills. Empty when the survey holds them all.
QStringList missingConsumptionData(const TQDConsumptionSurvey *survey, bool residential);

// A new data set over the project's survey for a data-file export (export formats, not filled), kept by the
// report factory as its consumption data set in place of the previous one.
TBADataSetConsumption *oMakeExportConsumptionDataSet(TQDReportObjectFactory &factory);

// The lines of a list of the data-file export taken from the factory's consumption data set:
// "Sonderzonen", "Modernisierungsempfehlungen", "Verbrauch_NWG", "Verbrauch_WG" and "VerbrauchStrom_NWG";
// empty for any other name or without that data set. Found is set when the name is one of these.
QStringList consumptionExportList(const TQDReportObjectFactory &factory, const QString &listName, bool *found = nullptr);

// The section "Energieverbrauch" of the certificate data file: whether hot water is included, every carrier
// entry of the billing periods that count in the means and every electricity bill, numbered from 1. Nothing
// without a survey.
void pWriteConsumptionSection(IniFile &file, const ProjectContext *context);
