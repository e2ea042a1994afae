/*
 * Keeps a contract's attached files as copies under one folder, with rows in archivos and
 * archivos_contrato. Listing and deleting read the stored ruta through rutaCompleta, which maps
 * older stored forms into the current folder and refuses any path outside it. Attaching picks a
 * name that is neither in the contract's rows nor on disk, copies the file and checks its size. It
 * then writes both rows in one transaction and removes the copy if anything after the copy fails.
 * Deleting asks first, removes both rows, then the file, and confirms the transaction only after
 * the file is gone.
 */
#include "records/adjuntoscontrato.h"

#include "core/archivos.h"
#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/oficina.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

#include <set>

namespace tenvora {

namespace {

// The column order here is the order archivoDe reads by index; changing one means changing the
// other.
const QString kColumnas = QStringLiteral("a.id, a.nombre, a.nombre_original, a.tipo, a.tamano, a.ruta");

TArchivo archivoDe(const QSqlQuery &q)
{
    TArchivo a;
    a.id = q.value(0).toLongLong();
    a.nombre = q.value(1).toString();
    a.nombre_original = q.value(2).toString();
    a.tipo = q.value(3).toString();
    a.tamano = q.value(4).toLongLong();
    a.ruta = q.value(5).toString();
    return a;
}

QString textoNoSeCopio(const QString &origen)
{
    return QStringLiteral("No se pudo copiar el archivo a la carpeta de adjuntos.\rArchivo: ") + origen;
}

}  // namespace

// Cleaning to an absolute path without a trailing delimiter is what lets rutaCompleta check
// containment with a plain startsWith on m_carpeta plus "/".
AdjuntosContrato::AdjuntosContrato(const QString &carpeta) : m_carpeta(QDir::cleanPath(QDir(carpeta).absolutePath())) {}

AdjuntosContrato AdjuntosContrato::deLaOficina()
{
    return AdjuntosContrato(Oficina::ruta(QStringLiteral("adjuntos")));
}

QString AdjuntosContrato::carpetaContrato(qint64 idcontrato) const
{
    return m_carpeta + QLatin1Char('/') + QString::number(idcontrato);
}

QString AdjuntosContrato::rutaCompleta(const QString &ruta) const
{
    // Backslashes become slashes first, so older Windows-style rows are matched by the same
    // expressions below.
    QString relativa = QString(ruta).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An older installation stored its own absolute path: what follows its
    // attachments folder is the same file in this one.
    static const QRegularExpression carpetaAdjuntos(QStringLiteral("/adjuntos/"),
                                                    QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch encontrada;
    // The last "/adjuntos/" is used, in any case. For example
    // "C:\Oficina\Adjuntos\12\foto-101500.jpg" becomes "12/foto-101500.jpg", which is then read
    // under this installation's folder.
    if (relativa.lastIndexOf(carpetaAdjuntos, -1, &encontrada) >= 0)
        relativa = relativa.mid(encontrada.capturedEnd());
    static const QRegularExpression absoluta(QStringLiteral("^(/|[A-Za-z]:)"));
    // After that stripping, a path that still starts with "/" or a drive letter belongs to no
    // attachments folder, so it is treated as missing rather than opened where it points.
    if (relativa.isEmpty() || absoluta.match(relativa).hasMatch())
        return {};
    const QString completa = QDir::cleanPath(m_carpeta + QLatin1Char('/') + relativa);
    // cleanPath resolves "..", so a ruta such as "12/../../x" lands outside m_carpeta, fails this
    // prefix check and yields empty.
    return completa.startsWith(m_carpeta + QLatin1Char('/')) ? completa : QString();
}

std::vector<TArchivo> AdjuntosContrato::getArchivos(BaseDatos &db, qint64 idcontrato)
{
    std::vector<TArchivo> archivos;
    db.recorrer(QStringLiteral("SELECT %1 FROM archivos a JOIN archivos_contrato ac ON ac.idarchivo = a.id"
                               " WHERE ac.idcontrato = :id ORDER BY a.id")
                    .arg(kColumnas),
                {{QStringLiteral(":id"), idcontrato}}, [&archivos](const QSqlQuery &q) { archivos.push_back(archivoDe(q)); });
    return archivos;
}

std::vector<FilaAdjunto> AdjuntosContrato::listar(BaseDatos &db, qint64 idcontrato) const
{
    std::vector<FilaAdjunto> filas;
    for (TArchivo &a : getArchivos(db, idcontrato)) {
        FilaAdjunto f;
        f.rutaCompleta = rutaCompleta(a.ruta);
        // A row whose path was refused is never checked on disk and is listed as not existing.
        f.existe = !f.rutaCompleta.isEmpty() && QFileInfo(f.rutaCompleta).isFile();
        f.archivo = std::move(a);
        filas.push_back(std::move(f));
    }
    return filas;
}

QString AdjuntosContrato::tituloSolapa(int cantidad)
{
    return QStringLiteral(" Archivos / Adjuntos (%1) ").arg(cantidad);
}

QString AdjuntosContrato::NombreGuardado(const QString &nombreOriginal, const QTime &hora, int copia)
{
    // Backslashes become "_" so that QFileInfo does not take them as folders when it splits the
    // base name from the suffix.
    const QFileInfo info(QString(nombreOriginal).replace(QLatin1Char('\\'), QLatin1Char('_')));
    // A name without a suffix gets no trailing dot. Only the last suffix is kept apart: "a.tar.gz"
    // keeps "a.tar" as its base name.
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString nombre = info.completeBaseName() + QLatin1Char('-') + hora.toString(QStringLiteral("HHmmss"));
    // For example "informe.pdf" at 10:15:00 is "informe-101500.pdf" for copy 1 and
    // "informe-101500-2.pdf" for copy 2.
    if (copia > 1)
        nombre += QLatin1Char('-') + QString::number(copia);
    return nombre + extension;
}

// Not on disk and not the name of another attachment of the contract (whose
// file may be gone for now): nothing is ever written over.
QString AdjuntosContrato::nombreLibre(BaseDatos &db, qint64 idcontrato, const QString &original, const QTime &hora) const
{
    std::set<QString> usados;
    for (const TArchivo &a : getArchivos(db, idcontrato))
        usados.insert(a.nombre);
    const QDir carpeta(carpetaContrato(idcontrato));
    // Both checks must pass. A name recorded for this contract is skipped even when its file is
    // gone, and a file on disk is skipped even when no row names it. The count goes up from 1
    // until a name is free.
    for (int copia = 1;; ++copia) {
        const QString nombre = NombreGuardado(original, hora, copia);
        if (!usados.count(nombre) && !QFileInfo::exists(carpeta.filePath(nombre)))
            return nombre;
    }
}

TArchivo AdjuntosContrato::adjuntar(BaseDatos &db, qint64 idcontrato, const QString &origen, const QTime &hora) const
{
    const QFileInfo fuente(origen);
    if (!fuente.isFile())
        throw ErrorArchivo(textoNoSeCopio(origen));
    const QString carpeta = carpetaContrato(idcontrato);
    // mkpath also succeeds when the folder already exists, so only a real failure to create it
    // stops the attachment.
    if (!QDir().mkpath(carpeta))
        throw ErrorArchivo(QStringLiteral("No se pudo crear la carpeta de adjuntos del contrato.\rCarpeta: ") + carpeta);

    TArchivo a;
    a.nombre_original = fuente.fileName();
    a.nombre = nombreLibre(db, idcontrato, a.nombre_original, hora);
    a.tipo = TArchivo::TipoDeArchivo(a.nombre_original);
    // ruta is stored relative to the attachments folder, with "/", so rutaCompleta can read it
    // back from any installation.
    a.ruta = QString::number(idcontrato) + QLatin1Char('/') + a.nombre;
    const QString destino = carpeta + QLatin1Char('/') + a.nombre;
    // QFile::copy never replaces a file; a copy shorter than its source failed too.
    if (!QFile::copy(origen, destino))
        throw ErrorArchivo(textoNoSeCopio(origen));
    a.tamano = TamanioArchivo(destino);
    // The size recorded is the copy's, and it must equal the source's, so a truncated copy is
    // removed and reported like a failed one.
    if (a.tamano != fuente.size()) {
        QFile::remove(destino);
        throw ErrorArchivo(textoNoSeCopio(origen));
    }
    try {
        Transaccion transaccion(db);
        a.id = db.insertar(QStringLiteral("INSERT INTO archivos (nombre, nombre_original, tipo, tamano, ruta)"
                                          " VALUES (:nombre, :original, :tipo, :tamano, :ruta)"),
                           {{QStringLiteral(":nombre"), a.nombre},
                            {QStringLiteral(":original"), a.nombre_original},
                            {QStringLiteral(":tipo"), a.tipo},
                            {QStringLiteral(":tamano"), a.tamano},
                            {QStringLiteral(":ruta"), a.ruta}});
        db.insertar(QStringLiteral("INSERT INTO archivos_contrato (idarchivo, idcontrato) VALUES (:archivo, :contrato)"),
                    {{QStringLiteral(":archivo"), a.id}, {QStringLiteral(":contrato"), idcontrato}});
        transaccion.confirmar();
    } catch (...) {
        QFile::remove(destino);
        throw;
    }
    return a;
}

bool AdjuntosContrato::borrar(BaseDatos &db, Avisador &avisador, qint64 idarchivo) const
{
    const QString ruta = db.valor(QStringLiteral("SELECT ruta FROM archivos WHERE id = :id"),
                                  {{QStringLiteral(":id"), idarchivo}})
                             .toString();
    const QString completa = rutaCompleta(ruta);
    // When the stored path was refused, the raw ruta is shown in the question instead of an empty
    // line.
    if (!avisador.preguntar(kPreguntaBorrar1 + QLatin1Char('\r') + (completa.isEmpty() ? ruta : completa) +
                            QStringLiteral("\r\r") + kPreguntaBorrar2))
        return false;
    const Parametros id{{QStringLiteral(":id"), idarchivo}};
    Transaccion transaccion(db);
    db.ejecutar(QStringLiteral("DELETE FROM archivos WHERE id = :id"), id);
    db.ejecutar(QStringLiteral("DELETE FROM archivos_contrato WHERE idarchivo = :id"), id);
    // A missing file does not stop the delete. A file that exists but cannot be removed throws
    // before confirmar, so the row deletes are not confirmed.
    if (!completa.isEmpty() && QFileInfo::exists(completa) && !QFile::remove(completa))
        throw ErrorArchivo(QStringLiteral("No se pudo eliminar el archivo.\rArchivo: ") + completa);
    transaccion.confirmar();
    return true;
}

}  // namespace tenvora
