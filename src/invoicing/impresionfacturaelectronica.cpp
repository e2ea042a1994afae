/*
 * Lays out an electronic voucher as one page of boxes and labels, then writes it as PDFs.
 * armarComprobante places the issuer, client, additional data, receipt text, totals from
 * totalesComprobante, legends and authorisation. GuardarPdfsComprobante builds the QR once, lays
 * out the page three times with a different copy caption, and stores each copy under a name from
 * ArchivoPdfComprobante. rutaPdfSegura turns a stored name back into an absolute path, provided it
 * resolves inside the vouchers' folder.
 */
#include "invoicing/impresionfacturaelectronica.h"

#include "core/fechas.h"
#include "core/oficina.h"
#include "core/textos.h"
#include "documents/disposicionrecibo.h"
#include "documents/exportadorpdf.h"
#include "invoicing/codigoqr.h"
#include "invoicing/comprobantee.h"
#include "invoicing/emisorcomprobantee.h"
#include "invoicing/tablasafip.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace tenvora {

namespace {

FuenteTexto fuente(double puntos, bool negrita = false)
{
    FuenteTexto f;
    f.puntos = puntos;
    f.negrita = negrita;
    return f;
}

QString fecha(const QString &aaaammdd)
{
    return FechaDDMMAAAA(aaaammdd);
}

// Multiplies through double and formats with two decimals, so an amount of 10 at a rate of 850
// prints as the text of 8500 with two decimals.
QString montoPesos(Monto m, double cotizacion)
{
    return Monto::desdeDouble(m.aDouble() * cotizacion).texto(2);
}

// Title and value share one label, joined by a space, in a strip 5 units high.
void campo(Pagina &p, double x, double y, double ancho, const QString &titulo, const QString &valor, double puntos = 9)
{
    p.agregarEtiqueta(QRectF(x, y, ancho, 5), titulo + QLatin1Char(' ') + valor, fuente(puntos));
}

// The receipt text's base size and where its box starts on the page.
constexpr int kTamanioTextoRecibo = 9;
constexpr double kArribaTextoReciboMm = 112;

}  // namespace

// `arriba` is already in report units; the return value is passed on unchanged from
// armarTextoReciboT2.
int armarTextoReciboFE(Pagina &pagina, const ListaTextoReciboFormato &lineas,
                       const std::vector<TClaveValorS> &conceptos, int arriba)
{
    // 30 + 15 report units from the page's edge: 12 mm, inside the box.
    return armarTextoReciboT2(pagina, lineas, 700, 30, arriba, conceptos, kTamanioTextoRecibo);
}

// Always yields three titles, three values and three peso values, which armarComprobante indexes 0
// to 2. Only letter A with a positive net taxed amount gets the taxed and IVA titles.
TotalesComprobante totalesComprobante(const TComprobanteE &c)
{
    const QString simbolo = simboloMoneda(c.moneda);
    const QString letra = c.letra();
    TotalesComprobante t;
    if (letra == QLatin1String("A") && c.importeNetoGravado > Monto())
        t.titulos = {QStringLiteral("Importe Neto Gravado:  "), QStringLiteral("IVA 21%:  ")};
    else
        t.titulos = {QStringLiteral("Subtotal:  "), QStringLiteral("Otros Tributos:  ")};
    t.titulos << QStringLiteral("Importe Total:  ");
    // The currency symbol goes after the two trailing spaces of each title.
    for (QString &titulo : t.titulos)
        titulo += simbolo;
    QList<Monto> valores;
    // Letter B shows the total twice around a zero, so a total of 1210 prints as 1210, 0, 1210;
    // its IVA appears only in the legend. Other letters show the sum of net taxed, non-taxed and
    // exempt amounts, then IVA, then the total.
    if (letra == QLatin1String("B"))
        valores = {c.importeTotal, Monto(), c.importeTotal};
    else
        valores = {c.importeNetoGravado + c.importeNetoNoGravado + c.importeExento, c.importeIVA, c.importeTotal};
    for (Monto v : valores) {
        t.valores << v.texto(2);
        t.valoresPesos << montoPesos(v, c.monedaCotizacion);
    }
    return t;
}

DocumentoPaginas armarComprobante(const TEmisorComprobanteE &e, const TComprobanteE &c, const DatosImpresionFE &d)
{
    // The document is titled with the type and letter, then the point of sale and number.
    DocumentoPaginas documento(tipoComprobanteConLetra(c.tipo) + QLatin1Char(' ') + c.getPuntoDeVentaYNumeroConFormato());
    Pagina &p = documento.agregarPagina();
    const double izq = 10, der = 200, ancho = der - izq;

    p.agregarEtiqueta(QRectF(izq, 6, ancho, 5), d.copia, fuente(11, true), Qt::AlignHCenter | Qt::AlignTop);
    // Issuer and voucher header, split by the letter box.
    p.agregarRecuadro(QRectF(izq, 12, ancho, 48));
    // The thin letter box sits between the halves of the header; the rule at x 105 continues its
    // split from below the box down to the header's bottom.
    p.agregarRecuadro(QRectF(95, 12, 20, 18), 0.5);
    p.agregarEtiqueta(QRectF(95, 12, 20, 13), c.letra(), fuente(28, true), Qt::AlignCenter);
    p.agregarEtiqueta(QRectF(95, 25, 20, 5), QStringLiteral("COD. ") + c.getTipoComprobanteConFormato(), fuente(7, true),
                      Qt::AlignCenter);
    p.agregarRegla(QPointF(105, 30), QPointF(105, 60));
    // A null logo leaves the top left of the header empty.
    if (!d.logo.isNull())
        p.agregar(Imagen{QRectF(izq + 2, 14, 40, 14), d.logo});
    p.agregarEtiqueta(QRectF(izq + 2, 29, 80, 8), e.razonSocial, fuente(12, true));
    campo(p, izq + 2, 40, 82, QStringLiteral("Razón Social:"), e.razonSocial);
    campo(p, izq + 2, 46, 82, QStringLiteral("Domicilio:"), e.domicilio);
    campo(p, izq + 2, 52, 82, QStringLiteral("Condición frenta al IVA:"), e.condicionIVA);
    p.agregarEtiqueta(QRectF(118, 14, 80, 8), nombreTipoComprobante(c.tipo), fuente(16, true));
    campo(p, 118, 24, 40, QStringLiteral("Punto de Venta:"), c.getPuntoDeVentaConFormato(), 10);
    campo(p, 158, 24, 40, QStringLiteral("Comp. Nro:"), c.getNumeroConFormato(), 10);
    campo(p, 118, 30, 80, QStringLiteral("Fecha de Emisión:"), fecha(c.fechaEmision));
    campo(p, 118, 38, 80, QStringLiteral("CUIT:"), e.getCUITConFormato());
    campo(p, 118, 44, 80, QStringLiteral("Ingresos Brutos:"), e.ingresosBrutos);
    campo(p, 118, 50, 80, QStringLiteral("Fecha de Inicio de Actividades:"), e.fechaInicioActividades);
    if (!e.textoAdicional.isEmpty())
        p.agregarEtiqueta(QRectF(118, 55, 80, 5), e.textoAdicional, fuente(7));

    p.agregarRecuadro(QRectF(izq, 62, ancho, 8));
    campo(p, izq + 2, 63.5, 70, QStringLiteral("Periodo facturado desde:"), fecha(c.periodoDesde));
    campo(p, 78, 63.5, 40, QStringLiteral("Hasta:"), fecha(c.periodoHasta));
    campo(p, 120, 63.5, 78, QStringLiteral("Fecha de Vto. para el pago:"), fecha(c.fechaVencimiento));

    p.agregarRecuadro(QRectF(izq, 72, ancho, 20));
    // A DNI prints as stored; any other document type is formatted as a CUIT.
    const bool dni = c.clienteTipoDocumento == afip::DocumentoDNI;
    campo(p, izq + 2, 73.5, 60, dni ? QStringLiteral("DNI:") : QStringLiteral("CUIT:"),
          dni ? c.clienteNroDocumento : CUITConFormato(c.clienteNroDocumento));
    campo(p, 80, 73.5, 118, QStringLiteral("Apellido y Nombre / Razón Social:"), c.clienteNombre);
    // An empty IVA condition prints as Consumidor Final.
    campo(p, izq + 2, 79.5, 68, QStringLiteral("Condición frenta al IVA:"),
          c.clienteCondicionFrenteAlIVA.isEmpty() ? QStringLiteral("Consumidor Final") : c.clienteCondicionFrenteAlIVA);
    campo(p, 80, 79.5, 118, QStringLiteral("Domicilio:"), c.clienteDireccion);
    campo(p, izq + 2, 85.5, 68, QStringLiteral("Condición de venta:"), QStringLiteral("CONTADO"));

    p.agregarRecuadro(QRectF(izq, 94, ancho, 14));
    p.agregar(Etiqueta{QRectF(izq + 2, 95, ancho - 4, 12), d.datosAdicionales, fuente(8),
                       Qt::AlignLeft | Qt::AlignTop, true});

    // The receipt text.
    p.agregarRecuadro(QRectF(izq, 110, ancho, 110));
    // The 112 mm start is converted to report units and rounded, placing the text just inside the
    // box that starts at 110.
    armarTextoReciboFE(p, d.lineas, d.conceptos, qRound(kArribaTextoReciboMm / kMmPorUnidadReporte));

    // Totals and the legends of the letter and currency.
    const TotalesComprobante t = totalesComprobante(c);
    p.agregarRecuadro(QRectF(izq, 222, ancho, 32));
    // The third row, the total, is bold.
    for (int i = 0; i < 3; ++i) {
        p.agregarEtiqueta(QRectF(110, 224 + 6 * i, 55, 5), t.titulos[i], fuente(10, i == 2), Qt::AlignRight | Qt::AlignTop);
        p.agregarEtiqueta(QRectF(165, 224 + 6 * i, 32, 5), t.valores[i], fuente(10, i == 2), Qt::AlignRight | Qt::AlignTop);
    }
    QStringList leyendas;
    const QString letra = c.letra();
    // Trimmed and lowercased, so "Responsable Monotributo" and " monotributo" both match.
    const QString receptor = c.clienteCondicionFrenteAlIVA.trimmed().toLower();
    if (letra == QLatin1String("A") &&
        (receptor == QLatin1String("responsable monotributo") || receptor == QLatin1String("monotributo")))
        leyendas << QStringLiteral("El crédito fiscal discriminado en el presente comprobante, sólo podrá ser computado a "
                                   "efectos del Régimen de Sostenimiento e Inclusión Fiscal para Pequeños Contribuyentes "
                                   "de la Ley Nº 27.618");
    if (letra == QLatin1String("B"))
        leyendas << QStringLiteral("Regimen de Transparencia Fiscal al Consumidor (Ley 27.743)")
                 << QStringLiteral("IVA Contenido: $") + c.importeIVA.texto(2);
    // For dollars the legend gives the rate with two decimals and the total in pesos taken from
    // totalesComprobante.
    if (c.moneda == afip::kMonedaDolares)
        leyendas << QStringLiteral("El total de este comprobante expresado en Pesos Argentinos (tipo de cambio $") +
                        QString::number(c.monedaCotizacion, 'f', 2) + QStringLiteral(") asciende a:") << QStringLiteral("$") +
                        t.valoresPesos[2];
    p.agregar(Etiqueta{QRectF(izq + 2, 224, 96, 28), leyendas.join(QLatin1Char('\n')), fuente(7.5),
                       Qt::AlignLeft | Qt::AlignTop, true});

    // Authorisation.
    if (c.numero > 0 && !d.qr.isNull())
        p.agregar(Imagen{QRectF(izq, 257, 32, 32), d.qr});
    // The heading depends only on aprobado(), so an unapproved voucher still gets a full page.
    p.agregarEtiqueta(QRectF(46, 258, 80, 6),
                      c.aprobado() ? QStringLiteral("COMPROBANTE AUTORIZADO") : QStringLiteral("COMPROBANTE NO AUTORIZADO"),
                      fuente(11, true));
    p.agregar(Etiqueta{QRectF(46, 265, 85, 10),
                       QStringLiteral("Esta Agencia no se responsabiliza por los datos ingresados en el detalle de la operación"),
                       fuente(7.5), Qt::AlignLeft | Qt::AlignTop, true});
    campo(p, 135, 258, 65, QStringLiteral("CAE:"), c.cae, 10);
    campo(p, 135, 264, 65, QStringLiteral("Fecha de Vto. de CAE:"), fecha(c.caeFechaVencimiento), 10);
    return documento;
}

QString carpetaComprobantesElectronicos()
{
    return Oficina::ruta(QStringLiteral("comprobantes-electronicos"));
}

// Parts joined by underscores: contract, part, settlement, month, today, the current time, then
// the first 20 characters of the lowercased address after NombreArchivoValido. ORIGINAL adds only
// "_"; other copies add "_DUPLICADO_" or "_TRIPLICADO_" before ReciboWS.pdf or NCWS.pdf. The
// result is relative, prefixed by today's year and a slash.
QString ArchivoPdfComprobante(qint64 idcontrato, int parte, qint64 idliquidacion, const QString &mes_pago,
                              const QString &direccion, bool notaCredito, const QString &copia)
{
    const QString hoy = FechaHoy();
    const QString final = notaCredito ? QStringLiteral("NCWS.pdf") : QStringLiteral("ReciboWS.pdf");
    const QString separador = copia == QLatin1String("ORIGINAL") ? QStringLiteral("_") : QLatin1Char('_') + copia + QLatin1Char('_');
    const QString nombre = QStringList{QString::number(idcontrato), QString::number(parte), QString::number(idliquidacion),
                                       mes_pago, hoy, HoraAhora(),
                                       NombreArchivoValido(direccion.toLower()).left(20)}
                               .join(QLatin1Char('_')) +
                           separador + final;
    return AnioDeFecha(hoy) + QLatin1Char('/') + nombre;
}

QStringList GuardarPdfsComprobante(const TEmisorComprobanteE &emisor, const TComprobanteE &comprobante,
                                   DatosImpresionFE datos, qint64 idcontrato, int parte, qint64 idliquidacion,
                                   const QString &mes_pago, const QString &direccion)
{
    // `datos` is a copy, so the QR and copy caption set here never reach the caller; the QR is
    // built once for all three copies.
    if (comprobante.numero > 0 && !datos.urlQR.isEmpty())
        datos.qr = QImage(GuardarImagenQR(getCadenaCodigoBarrasQR(comprobante, datos.urlQR).toUtf8()));
    QStringList nombres;
    // ORIGINAL comes first, so the returned list starts with the original.
    for (const QString copia : {QStringLiteral("ORIGINAL"), QStringLiteral("DUPLICADO"), QStringLiteral("TRIPLICADO")}) {
        datos.copia = copia;
        const QString nombre = ArchivoPdfComprobante(idcontrato, parte, idliquidacion, mes_pago, direccion,
                                                     esNotaCredito(comprobante.tipo), copia);
        QString error;
        // A failed write throws the exporter's message; copies already written stay on disk.
        if (!ExportadorPdf::escribir(armarComprobante(emisor, comprobante, datos),
                                     carpetaComprobantesElectronicos() + QLatin1Char('/') + nombre, &error))
            throw std::runtime_error(error.toStdString());
        // The list holds the relative names, not the folder's full paths.
        nombres << nombre;
    }
    return nombres;
}

// Returns the canonical absolute path only when the file exists, lies under the vouchers' folder
// and ends in .pdf in any case; otherwise an empty string.
QString rutaPdfSegura(const QString &archivo)
{
    const QString carpeta = QDir(carpetaComprobantesElectronicos()).canonicalPath();
    QString relativo = archivo;
    // Backslashes become slashes so names stored with them still match the marker below.
    relativo.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Older rows keep a longer path that holds the folder's name.
    const qsizetype marca = relativo.indexOf(QStringLiteral("comprobantes-electronicos/"));
    if (marca >= 0)
        relativo = relativo.mid(marca + 26);
    const QString ruta = QFileInfo(carpetaComprobantesElectronicos() + QLatin1Char('/') + relativo).canonicalFilePath();
    // Canonical paths resolve links and "..", so the prefix test compares real locations;
    // requiring the slash after the folder rejects a sibling folder whose name merely starts the
    // same.
    if (carpeta.isEmpty() || ruta.isEmpty() || !ruta.startsWith(carpeta + QLatin1Char('/')) ||
        !ruta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return {};
    return ruta;
}

}  // namespace tenvora
