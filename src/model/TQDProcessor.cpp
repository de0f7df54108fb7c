#include "TQDProcessor.h"

#include "enums/KXEnumClassesLighting.h"

const QString TQDProcessor::kExhibitorNrLine = QStringLiteral("ExhibitorNr");
const QString TQDProcessor::kQualificationLine = QStringLiteral("Qualification");

TQDProcessor::TQDProcessor(QObject *owner) : TQDContact(owner) {}

void TQDProcessor::pInit()
{
    TQDContact::pInit();
    // Made here rather than once a language is bound, so the value has a home from the start.
    m_qualification = kxCreate<TQDExhibitorQualification>(this);
}

void TQDProcessor::pDone()
{
    if (m_qualification) {
        m_qualification->Free();
        m_qualification = nullptr;
    }
    TQDContact::pDone();
}

quint16 TQDProcessor::GeteQualification() const
{
    return m_qualification ? m_qualification->GeteValue() : 0;
}

void TQDProcessor::SeteQualification(quint16 value)
{
    if (!m_qualification || m_qualification->GeteValue() == value)
        return;
    m_qualification->SeteValue(value);
    pChanged();
}

void TQDProcessor::pSaveToStrings(NameValueList &lines) const
{
    TQDContact::pSaveToStrings(lines);
    lines.appendNameValue(kExhibitorNrLine, GetExhibitorNumber());
    lines.appendNameValue(kQualificationLine, QString::number(GeteQualification()));
}

void TQDProcessor::pLoadFromStrings(const NameValueList &lines)
{
    TQDContact::pLoadFromStrings(lines);
    // The old names win when present; a document without them keeps what the published names gave.
    if (lines.indexOfName(kExhibitorNrLine) >= 0)
        m_ExhibitorNumber = lines.value(kExhibitorNrLine);
    if (lines.indexOfName(kQualificationLine) >= 0 && m_qualification) {
        bool ok = false;
        const int ordinal = lines.value(kQualificationLine).trimmed().toInt(&ok);
        m_qualification->SeteValue(ok ? quint8(ordinal) : 0);
    }
}

#include "moc_TQDProcessor.cpp"
