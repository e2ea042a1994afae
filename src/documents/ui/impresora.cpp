/*
 * Prints a Documento page by page on a QPrinter. prepararImpresora sets the paper to the
 * document's own size in millimetres, with zero margins and full-page mode, and it runs before the
 * print dialog so the dialog already shows that paper. imprimir then clamps the range chosen on
 * the printer to the document's pages and paints each page over the whole paper.
 * imprimirConDialogo and imprimirDirecto both prepare a high-resolution printer; the only
 * difference is whether the dialog asks first.
 */
#include "documents/ui/impresora.h"

#include "documents/documento.h"
#include "documents/pintorpagina.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tenvora {

void Impresora::prepararImpresora(const Documento &documento, QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setDocName(documento.titulo());
    const QSizeF tamanio = documento.tamanioPaginaMm();
    // Orientation follows the longer side: a 297 x 210 mm page goes Landscape, while a square page
    // stays Portrait.
    printer.setPageLayout(QPageLayout(QPageSize(tamanio, QPageSize::Millimeter),
                                      tamanio.width() > tamanio.height() ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

bool Impresora::imprimir(const Documento &documento, QPrinter &printer, QString *error)
{
    // Set again because imprimir may be given a printer that prepararImpresora never touched.
    printer.setFullPage(true);
    const int total = documento.cantidadPaginas();
    int desde = 1;
    int hasta = total;
    // A range only counts with PageRange and a positive start. For example, fromPage 3 and toPage
    // 0 on 5 pages prints pages 3 to 5, and a toPage of 9 is cut to 5.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        desde = qMax(1, printer.fromPage());
        hasta = qMin(total, printer.toPage() > 0 ? printer.toPage() : total);
    }
    QPainter painter;
    // An empty document or an inverted range fails before any painting, with the same message as a
    // printer that will not start. For example, fromPage 7 on 5 pages gives 7 > 5.
    if (total <= 0 || desde > hasta || !painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("No se pudo imprimir en la impresora seleccionada.");
        return false;
    }
    for (int numero = desde; numero <= hasta; ++numero) {
        // newPage is called only between pages, so the job never starts with a blank sheet.
        if (numero > desde)
            printer.newPage();
        const Pagina pagina = documento.pagina(numero - 1);
        // The paper's full rectangle in device pixels: millimetres map to the paper itself.
        const QRectF papel = printer.paperRect(QPrinter::DevicePixel);
        PintorPagina::pintar(painter, pagina, QRectF(QPointF(0, 0), papel.size()));
    }
    // The result is painter.end()'s, so a failure while closing the job still reports false.
    return painter.end();
}

bool Impresora::imprimirConDialogo(const Documento &documento, QWidget *padre)
{
    QPrinter printer(QPrinter::HighResolution);
    prepararImpresora(documento, printer);
    QPrintDialog dialogo(&printer, padre);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    dialogo.setMinMax(1, qMax(1, documento.cantidadPaginas()));
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    return imprimir(documento, printer);
}

bool Impresora::imprimirDirecto(const Documento &documento, QString *error)
{
    QPrinter printer(QPrinter::HighResolution);
    prepararImpresora(documento, printer);
    return imprimir(documento, printer, error);
}

}  // namespace tenvora
