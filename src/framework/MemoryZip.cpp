#include "MemoryZip.h"

#include "EKXException.h"

#include <QSet>

#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace {
const QString kPlace = QStringLiteral("MemoryZip");

// A copy of the bytes that the archive library owns and frees.
zip_source_t *ownedSource(zip_t *archive, const QByteArray &bytes, zip_error_t *error)
{
    void *copy = nullptr;
    if (!bytes.isEmpty()) {
        copy = std::malloc(size_t(bytes.size()));
        if (!copy)
            return nullptr;
        std::memcpy(copy, bytes.constData(), size_t(bytes.size()));
    }
    zip_source_t *source = archive ? zip_source_buffer(archive, copy, zip_uint64_t(bytes.size()), 1)
                                   : zip_source_buffer_create(copy, zip_uint64_t(bytes.size()), 1, error);
    if (!source)
        std::free(copy);
    return source;
}

QByteArray readAll(zip_source_t *source)
{
    QByteArray image;
    if (zip_source_open(source) < 0)
        return image;
    char buffer[65536];
    for (zip_int64_t n; (n = zip_source_read(source, buffer, sizeof buffer)) > 0;)
        image.append(buffer, qsizetype(n));
    zip_source_close(source);
    return image;
}
} // namespace

MemoryZip::~MemoryZip()
{
    discard();
}

QByteArray MemoryZip::emptyArchive()
{
    QByteArray record(22, '\0');
    std::memcpy(record.data(), "PK\x05\x06", 4);
    return record;
}

bool MemoryZip::bIsArchive(const QByteArray &image)
{
    try {
        MemoryZip probe;
        probe.open(image);
        return true;
    } catch (const EKXException &) {
        return false;
    }
}

void MemoryZip::open(const QByteArray &image)
{
    discard();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = ownedSource(nullptr, image, &error);
    if (source) {
        m_archive = zip_open_from_source(source, 0, &error);
        // On failure the source (with its copy of the image) is still ours to free; on success the archive
        // holds it, and one more reference is kept to read the written image back on close.
        if (m_archive) {
            zip_source_keep(source);
            m_source = source;
        } else {
            zip_source_free(source);
        }
    }
    if (!m_archive) {
        const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        discard();
        throw EKXException(QStringLiteral("Das Archiv kann nicht geöffnet werden: %1").arg(text), kPlace);
    }
    zip_error_fini(&error);
    // No strict consistency check of the whole archive (zip tools differ in harmless header details), but
    // two entries of one name mean a damaged or forged archive: which of them is read would be chance.
    QSet<QByteArray> seen;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(m_archive, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (!name)
            continue;
        const QByteArray key(name);
        if (seen.contains(key)) {
            discard();
            throw ZipDamaged(QStringLiteral("Das Archiv ist beschädigt: der Eintrag %1 kommt mehrfach vor.")
                                   .arg(QString::fromUtf8(key)), kPlace);
        }
        seen.insert(key);
    }
}

QByteArray MemoryZip::close()
{
    if (!m_archive)
        return emptyArchive();
    if (zip_close(m_archive) < 0)
        raise(QStringLiteral("Das Archiv kann nicht geschrieben werden"));
    m_archive = nullptr;
    QByteArray image = readAll(m_source);
    zip_source_free(m_source);
    m_source = nullptr;
    // An archive whose last entry went away is removed by the library instead of written empty.
    return image.isEmpty() ? emptyArchive() : image;
}

void MemoryZip::discard()
{
    if (m_archive)
        zip_discard(m_archive);
    m_archive = nullptr;
    if (m_source)
        zip_source_free(m_source);
    m_source = nullptr;
}

qint64 MemoryZip::indexOf(const QString &name) const
{
    if (!m_archive)
        return -1;
    return zip_name_locate(m_archive, name.toUtf8().constData(), 0);
}

bool MemoryZip::hasEntry(const QString &name) const
{
    return indexOf(name) >= 0;
}

QStringList MemoryZip::names() const
{
    QStringList result;
    const zip_int64_t count = m_archive ? zip_get_num_entries(m_archive, 0) : 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (const char *name = zip_get_name(m_archive, zip_uint64_t(i), 0))
            result << QString::fromUtf8(name);
    }
    return result;
}

QByteArray MemoryZip::read(const QString &name, qint64 cap) const
{
    const qint64 index = indexOf(name);
    if (index < 0)
        return {};
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE))
        raise(name);
    if (stat.size > zip_uint64_t(cap))
        throw EKXException(QStringLiteral("Der Eintrag %1 ist zu groß (%2 Bytes)!").arg(name).arg(stat.size), kPlace);
    // A packed entry that claims to unpack to far more than real data ever does is a bomb: refused before a
    // single byte is unpacked.
    if ((stat.valid & ZIP_STAT_COMP_SIZE) && stat.size > zip_uint64_t(kRatioFreeSize)
        && stat.size / kMaxPackingRatio > stat.comp_size)
        throw EKXException(QStringLiteral("Der Eintrag %1 entpackt zu %2 Bytes aus %3 Bytes!")
                               .arg(name).arg(stat.size).arg(stat.comp_size), kPlace);
    QByteArray content(qsizetype(stat.size), Qt::Uninitialized);
    zip_file_t *file = zip_fopen_index(m_archive, zip_uint64_t(index), 0);
    if (!file)
        raise(name);
    // Reads exactly the declared size: an entry whose data unpacks to more is cut off there instead of
    // filling memory.
    zip_int64_t total = 0;
    while (total < zip_int64_t(stat.size)) {
        const zip_int64_t n = zip_fread(file, content.data() + total, stat.size - zip_uint64_t(total));
        if (n <= 0)
            break;
        total += n;
    }
    // One read past the declared end: the library checks the entry's checksum only when it reaches the end
    // of the data, and more data than declared is a damaged entry too.
    char beyond = 0;
    const bool complete = total == zip_int64_t(stat.size) && zip_fread(file, &beyond, 1) == 0;
    QString text;
    if (!complete && zip_error_code_zip(zip_file_get_error(file)) != ZIP_ER_OK)
        text = QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(file)));
    else if (!complete)
        // The library saw nothing wrong: the data simply ends before or goes on after the declared length.
        text = total < zip_int64_t(stat.size)
                   ? QStringLiteral("Länge falsch, %1 statt %2 Bytes").arg(total).arg(stat.size)
                   : QStringLiteral("Länge falsch, mehr als die angegebenen %1 Bytes").arg(stat.size);
    const bool closed = zip_fclose(file) == 0;
    if (!complete || !closed)
        throw EKXException(QStringLiteral("Archivfehler (%1): %2").arg(name, text.isEmpty() ? QStringLiteral("Prüfsumme oder Länge falsch") : text),
                           kPlace);
    return content;
}

void MemoryZip::write(const QString &name, const QByteArray &content)
{
    if (!m_archive)
        raise(name);
    zip_source_t *source = ownedSource(m_archive, content, nullptr);
    if (!source)
        raise(name);
    const zip_int64_t index = zip_file_add(m_archive, name.toUtf8().constData(), source,
                                           ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        raise(name);
    }
    zip_set_file_compression(m_archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
}

void MemoryZip::remove(const QString &name)
{
    const qint64 index = indexOf(name);
    if (index >= 0 && zip_delete(m_archive, zip_uint64_t(index)) < 0)
        raise(name);
}

void MemoryZip::raise(const QString &what) const
{
    QString text = m_archive ? QString::fromLocal8Bit(zip_strerror(m_archive)) : QStringLiteral("nicht geöffnet");
    if (m_archive && zip_error_code_zip(zip_get_error(m_archive)) == ZIP_ER_OK)
        text = QStringLiteral("die Bibliothek nennt keinen Grund");
    throw EKXException(QStringLiteral("Archivfehler (%1): %2").arg(what, text), kPlace);
}
