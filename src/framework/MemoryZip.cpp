#include "MemoryZip.h"

#include "EKXException.h"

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
    m_source = ownedSource(nullptr, image, &error);
    if (m_source) {
        zip_source_keep(m_source);
        // No strict consistency check: archives written by other zip tools differ in harmless header details,
        // and every entry's checksum is still verified when it is read.
        m_archive = zip_open_from_source(m_source, 0, &error);
    }
    if (!m_archive) {
        const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        discard();
        throw EKXException(QStringLiteral("Das Archiv kann nicht geöffnet werden: %1").arg(text), kPlace);
    }
    zip_error_fini(&error);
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
    QByteArray content(qsizetype(stat.size), Qt::Uninitialized);
    zip_file_t *file = zip_fopen_index(m_archive, zip_uint64_t(index), 0);
    if (!file)
        raise(name);
    // Reads exactly the declared size: an entry whose data unpacks to more is cut off there and fails its
    // checksum instead of filling memory.
    zip_int64_t total = 0;
    while (total < zip_int64_t(stat.size)) {
        const zip_int64_t n = zip_fread(file, content.data() + total, stat.size - zip_uint64_t(total));
        if (n <= 0)
            break;
        total += n;
    }
    const bool failed = total != zip_int64_t(stat.size) || zip_fclose(file) != 0;
    if (failed)
        raise(name);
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
    const QString text = m_archive ? QString::fromLocal8Bit(zip_strerror(m_archive)) : QStringLiteral("nicht geöffnet");
    throw EKXException(QStringLiteral("Archivfehler (%1): %2").arg(what, text), kPlace);
}
