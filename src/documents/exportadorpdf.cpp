/*
 * Renders a Documento page by page into a PDF through QPdfWriter and PintorPagina. The file
 * overload creates the folder and opens the file, hands the work to the device overload, and
 * deletes the file when rendering fails. The device overload gives each page its own size with
 * zero margins and paints into a rectangle measured in dots at kResolucion.
 */
#include "documents/exportadorpdf.h"

#include "documents/documento.h"
#include "documents/pintorpagina.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace tenvora {

namespace {

QPageLayout disposicion(QSizeF tamanioMm)
{
    return QPageLayout(QPageSize(tamanioMm, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

}  // namespace

bool ExportadorPdf::escribir(const Documento &documento, const QString &archivo, QString *error)
{
    const QFileInfo info(archivo);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("No se pudo crear la carpeta %1").arg(info.absolutePath());
        return false;
    }
    QFile salida(archivo);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = QStringLiteral("No se pudo escribir el archivo %1: %2").arg(archivo, salida.errorString());
        return false;
    }
    const bool ok = escribir(documento, &salida, error);
    // Closed before removal, so a failed render leaves no partial PDF on disk.
    salida.close();
    if (!ok)
        salida.remove();
    return ok;
}

bool ExportadorPdf::escribir(const Documento &documento, QIODevice *destino, QString *error)
{
    QPdfWriter escritor(destino);
    escritor.setResolution(kResolucion);
    escritor.setTitle(documento.titulo());
    escritor.setCreator(QStringLiteral("Tenvora"));
    escritor.setPageLayout(disposicion(documento.tamanioPaginaMm()));

    QPainter painter;
    if (!painter.begin(&escritor)) {
        if (error)
            *error = QStringLiteral("No se pudo generar el PDF.");
        return false;
    }
    // A document without pages still produces one page, painted from pagina(0).
    const int paginas = qMax(1, documento.cantidadPaginas());
    for (int i = 0; i < paginas; ++i) {
        const Pagina pagina = documento.pagina(i);
        // The layout is changed before newPage so the new page takes this page's size; the first
        // page uses the layout set before painting began.
        if (i > 0) {
            escritor.setPageLayout(disposicion(pagina.tamanioMm()));
            escritor.newPage();
        }
        const QSizeF mm = pagina.tamanioMm();
        // Millimetres become dots at kResolucion; a 210 mm width gives about 9921 dots.
        PintorPagina::pintar(painter, pagina,
                             QRectF(0, 0, mm.width() / 25.4 * kResolucion, mm.height() / 25.4 * kResolucion));
    }
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("No se pudo generar el PDF.");
        return false;
    }
    return true;
}

}  // namespace tenvora
