/*
 * Writes a ZIP archive in one pass, with each entry deflate-compressed and streamed in 256 KiB
 * blocks. Each entry first gets a placeholder local header and then its compressed data. Once the
 * CRC and sizes are known, the header is rewritten in place and the entry's details are kept in
 * m_entradas. cerrar builds the central directory and end record from those details, so it must be
 * called after the last entry for the archive to be readable. Every size and offset is 32-bit, so
 * anything reaching 4 GB throws ErrorZip.
 */
#include "backup/escritorzip.h"

#include <QDateTime>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtEndian>

#include <zlib.h>

#include <limits>
#include <tuple>

namespace tenvora {

namespace {

constexpr quint32 kFirmaLocal = 0x04034b50;
constexpr quint32 kFirmaCentral = 0x02014b50;
constexpr quint32 kFirmaFin = 0x06054b50;
constexpr quint16 kVersion = 20;
constexpr quint16 kNombreUtf8 = 0x0800;
constexpr quint16 kDeflate = 8;
constexpr qint64 kBloque = 256 * 1024;
// This is the largest value a 32-bit ZIP field holds, 4,294,967,295; any offset or size above it
// is refused.
constexpr qint64 kLimite = std::numeric_limits<quint32>::max();

void agregar16(QByteArray &b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void agregar32(QByteArray &b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

// MS-DOS date and time of an entry, in local time, from 1980 on.
std::pair<quint16, quint16> fechaDos(const QDateTime &momento)
{
    // Invalid times and times before 1980 become 1980-01-01 00:00, the earliest date the format
    // can store.
    const QDateTime local = momento.isValid() && momento.date().year() >= 1980 ? momento.toLocalTime()
                                                                                 : QDateTime(QDate(1980, 1, 1), QTime(0, 0));
    const QDate d = local.date();
    const QTime t = local.time();
    // Seconds are stored halved: 14:35:47 packs as (14<<11)|(35<<5)|23 = 29815, and 2025-07-10
    // packs as (45<<9)|(7<<5)|10 = 23274.
    const auto hora = static_cast<quint16>((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
    const auto fecha = static_cast<quint16>(((d.year() - 1980) << 9) | (d.month() << 5) | d.day());
    return {hora, fecha};
}

QByteArray cabeceraLocal(quint16 hora, quint16 fecha, quint32 crc, quint32 comprimido, quint32 original,
                         const QByteArray &nombre)
{
    // The fixed part is 30 bytes before the name, which is why agregar subtracts 30 when it
    // measures the compressed data.
    QByteArray b;
    agregar32(b, kFirmaLocal);
    agregar16(b, kVersion);
    agregar16(b, kNombreUtf8);
    agregar16(b, kDeflate);
    agregar16(b, hora);
    agregar16(b, fecha);
    agregar32(b, crc);
    agregar32(b, comprimido);
    agregar32(b, original);
    agregar16(b, static_cast<quint16>(nombre.size()));
    agregar16(b, 0);
    return b + nombre;
}

}  // namespace

EscritorZip::EscritorZip(const QString &archivo) : m_salida(archivo)
{
    if (!m_salida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErrorZip(QStringLiteral("No se pudo crear el archivo %1.").arg(archivo));
}

EscritorZip::~EscritorZip() = default;

void EscritorZip::escribir(const QByteArray &bytes)
{
    if (m_salida.write(bytes) != bytes.size())
        throw ErrorZip(QStringLiteral("No se pudo escribir el archivo %1.").arg(m_salida.fileName()));
}

template <typename Leer>
void EscritorZip::agregar(const QString &nombre, const QDateTime &modificado, Leer leer)
{
    Entrada e;
    e.nombre = nombre.toUtf8();
    // Name bytes and the entry count are 16-bit fields, so each allows at most 65,535.
    if (e.nombre.size() > 0xFFFF || m_entradas.size() >= 0xFFFF)
        throw ErrorZip(QStringLiteral("El archivo ZIP no admite tantas entradas."));
    const qint64 inicio = m_salida.pos();
    if (inicio > kLimite)
        throw ErrorZip(QStringLiteral("El archivo ZIP supera los 4 GB."));
    e.posicion = static_cast<quint32>(inicio);
    std::tie(e.hora, e.fecha) = fechaDos(modificado);
    // Sizes and CRC are written once known.
    escribir(cabeceraLocal(e.hora, e.fecha, 0, 0, 0, e.nombre));

    z_stream z{};
    // Negative window bits give raw deflate with no zlib header or trailer, which is the form ZIP
    // stores.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ErrorZip(QStringLiteral("No se pudo comprimir %1.").arg(nombre));
    // Ends the deflate stream on every exit, thrown errors included.
    const auto liberar = qScopeGuard([&z] { deflateEnd(&z); });
    uLong crc = crc32(0L, Z_NULL, 0);
    qint64 original = 0;
    QByteArray salida(kBloque, Qt::Uninitialized);
    bool fin = false;
    // An empty block from leer marks the end and switches deflate to Z_FINISH; the CRC update for
    // that block changes nothing.
    while (!fin) {
        const QByteArray bloque = leer();
        fin = bloque.isEmpty();
        original += bloque.size();
        crc = crc32(crc, reinterpret_cast<const Bytef *>(bloque.constData()), static_cast<uInt>(bloque.size()));
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bloque.constData()));
        z.avail_in = static_cast<uInt>(bloque.size());
        // Keeps draining while deflate fills the whole output buffer, since more output may still
        // be pending.
        do {
            z.next_out = reinterpret_cast<Bytef *>(salida.data());
            z.avail_out = static_cast<uInt>(salida.size());
            if (deflate(&z, fin ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR)
                throw ErrorZip(QStringLiteral("No se pudo comprimir %1.").arg(nombre));
            escribir(salida.left(salida.size() - static_cast<qsizetype>(z.avail_out)));
        } while (z.avail_out == 0);
    }
    const qint64 finDatos = m_salida.pos();
    // The compressed size is whatever lies between the end of the 30-byte header plus the name and
    // the current position.
    const qint64 comprimido = finDatos - inicio - 30 - e.nombre.size();
    if (original > kLimite || comprimido > kLimite || finDatos > kLimite)
        throw ErrorZip(QStringLiteral("El archivo ZIP supera los 4 GB."));
    e.crc = static_cast<quint32>(crc);
    e.original = static_cast<quint32>(original);
    e.comprimido = static_cast<quint32>(comprimido);
    // The rewritten header has the same length, so it overwrites only the placeholder; the
    // position then returns to the end of the data for the next entry.
    if (!m_salida.seek(inicio))
        throw ErrorZip(QStringLiteral("No se pudo escribir el archivo %1.").arg(m_salida.fileName()));
    escribir(cabeceraLocal(e.hora, e.fecha, e.crc, e.comprimido, e.original, e.nombre));
    if (!m_salida.seek(finDatos))
        throw ErrorZip(QStringLiteral("No se pudo escribir el archivo %1.").arg(m_salida.fileName()));
    m_entradas.push_back(e);
}

void EscritorZip::agregarArchivo(const QString &origen, const QString &nombre)
{
    QFile archivo(origen);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorZip(QStringLiteral("No se pudo leer el archivo %1.").arg(origen));
    // Reads until read returns an empty array at end of file; a read error throws instead of
    // ending the entry early.
    agregar(nombre, QFileInfo(origen).lastModified(), [&archivo, &origen] {
        const QByteArray bloque = archivo.read(kBloque);
        if (archivo.error() != QFile::NoError)
            throw ErrorZip(QStringLiteral("No se pudo leer el archivo %1.").arg(origen));
        return bloque;
    });
}

void EscritorZip::agregarBytes(const QByteArray &contenido, const QString &nombre)
{
    bool entregado = false;
    // Delivers the whole content on the first call and empty arrays after that, so empty content
    // ends the entry at once; the timestamp is the current time.
    agregar(nombre, QDateTime::currentDateTime(), [&] {
        const QByteArray bloque = entregado ? QByteArray() : contenido;
        entregado = true;
        return bloque;
    });
}

void EscritorZip::cerrar()
{
    // A second call does nothing.
    if (m_cerrado)
        return;
    const qint64 inicio = m_salida.pos();
    QByteArray central;
    for (const Entrada &e : m_entradas) {
        agregar32(central, kFirmaCentral);
        agregar16(central, kVersion);
        agregar16(central, kVersion);
        agregar16(central, kNombreUtf8);
        agregar16(central, kDeflate);
        agregar16(central, e.hora);
        agregar16(central, e.fecha);
        agregar32(central, e.crc);
        agregar32(central, e.comprimido);
        agregar32(central, e.original);
        agregar16(central, static_cast<quint16>(e.nombre.size()));
        agregar16(central, 0);  // extra field
        agregar16(central, 0);  // comment
        agregar16(central, 0);  // disk
        agregar16(central, 0);  // internal attributes
        agregar32(central, 0);  // external attributes
        agregar32(central, e.posicion);
        central += e.nombre;
    }
    // The end record stores the directory's offset and size in 32 bits, so the directory's end
    // must stay within the limit.
    if (inicio + central.size() > kLimite)
        throw ErrorZip(QStringLiteral("El archivo ZIP supera los 4 GB."));
    const auto tamanoCentral = static_cast<quint32>(central.size());
    agregar32(central, kFirmaFin);
    agregar16(central, 0);
    agregar16(central, 0);
    // Entries on this disk and entries in total, which are equal in a single-disk archive.
    agregar16(central, static_cast<quint16>(m_entradas.size()));
    agregar16(central, static_cast<quint16>(m_entradas.size()));
    agregar32(central, tamanoCentral);
    agregar32(central, static_cast<quint32>(inicio));
    agregar16(central, 0);
    escribir(central);
    if (!m_salida.flush())
        throw ErrorZip(QStringLiteral("No se pudo escribir el archivo %1.").arg(m_salida.fileName()));
    m_salida.close();
    m_cerrado = true;
}

}  // namespace tenvora
