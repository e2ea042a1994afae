/*
 * Builds the A4 page of a T1 receipt in millimetres. ArmarReciboT1 turns a settlement row and
 * amounts worked out elsewhere into the ReciboT1 fields. DocumentoReciboT1 paints that receipt
 * once or twice through CopiaT1, which draws one bordered copy from a given corner. CopiaT1 keeps
 * references to the page, the receipt and the settings, so all three must outlive pintar. Within a
 * copy 136 mm tall, each section sits at a fixed offset: the header above the rule at 31 mm, the
 * text and amounts down to the rule at 98 mm, then the notes, taxes and the signature line near
 * the bottom.
 */
#include "documents/documentorecibot1.h"

#include "documents/configuracionrecibos.h"
#include "documents/disposicionrecibo.h"
#include "documents/fuentes.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace tenvora {

namespace {

// Height of one copy in mm; DocumentoReciboT1 adds the separation and the configured offset before
// the duplicate.
constexpr double kAltoCopia = 136;
constexpr double kSeparacionCopias = 5;
constexpr double kMargenDerecho = 10;
// Width of the amounts column at the right of each copy, in mm.
constexpr double kAnchoImportes = 68;
constexpr double kAnchoDatos = 54;  // number, date, instalment, town at the top right
// The grey is used for the ORIGINAL/DUPLICADO legend and the "Firma" caption.
const QColor kGris(0x55, 0x55, 0x55);

FuenteTexto fuente(double puntos, bool negrita = false, QColor color = Qt::black)
{
    FuenteTexto f;
    f.puntos = puntos;
    f.negrita = negrita;
    f.color = color;
    return f;
}

// A picture scaled to fit the box, keeping its proportions.
QSizeF encajar(const QImage &imagen, QSizeF caja)
{
    // A null picture gives an empty size, which callers take as nothing to draw.
    if (imagen.isNull())
        return {};
    const double proporcion = double(imagen.width()) / imagen.height();
    // The picture is fitted to the box height first and to its width if it is then too wide.
    // Example: 200×100 in 38×25 gives 50×25, which is too wide, so 38×19.
    QSizeF tamanio(caja.height() * proporcion, caja.height());
    if (tamanio.width() > caja.width())
        tamanio = QSizeF(caja.width(), caja.width() / proporcion);
    return tamanio;
}

// One copy of the receipt in its box, from the top-left corner (x, y).
class CopiaT1 {
public:
    CopiaT1(Pagina &pagina, const ReciboT1 &recibo, const ConfiguracionRecibos &config, double x, double y,
            double ancho)
        : p(pagina), r(recibo), c(config), x(x), y(y), w(ancho)
    {
    }

    void pintar(const QString &leyenda)
    {
        p.agregarRecuadro(QRectF(x, y, w, kAltoCopia), 0.35);
        encabezado(leyenda);
        p.agregarRegla(QPointF(x, y + 31), QPointF(x + w, y + 31));
        // The amounts column sits 2 mm inside the right border, with its vertical divider 2 mm
        // further left, from 31 to 98 mm.
        const double xImportes = x + w - kAnchoImportes - 2;
        p.agregarRegla(QPointF(xImportes - 2, y + 31), QPointF(xImportes - 2, y + 98));
        // The receipt text runs from 3 mm in to 5 mm short of the amounts column, 62 mm tall from
        // 34 mm down, and wraps.
        Etiqueta texto{QRectF(x + 3, y + 34, xImportes - x - 8, 62), r.texto, fuente(c.t1.tamanoLetraEncabezado),
                       Qt::AlignLeft | Qt::AlignTop, true};
        p.agregar(texto);
        importes(xImportes, y + 34);
        p.agregarRegla(QPointF(x, y + 98), QPointF(x + w, y + 98));
        notasYTasas(y + 100);
        firma();
    }

private:
    void encabezado(const QString &leyenda)
    {
        const QSizeF logo = encajar(c.logo, QSizeF(38, 25));
        if (!logo.isEmpty())
            p.agregar(Imagen{QRectF(QPointF(x + 3, y + 3), logo), c.logo});
        // Without a logo the letterhead starts 3 mm in; with one it starts 4 mm after the logo's
        // fitted width.
        const double xMembrete = x + 3 + (logo.isEmpty() ? 0 : logo.width() + 4);
        // The letterhead ends 2 mm left of the data column, which starts kAnchoDatos + 2 mm from
        // the right border.
        const double anchoMembrete = x + w - kAnchoDatos - 4 - xMembrete;
        if (c.recuadroMembrete(r.paraPropietario))
            p.agregarRecuadro(QRectF(xMembrete - 1.5, y + 2, anchoMembrete + 3, 27.5));
        if (const std::shared_ptr<QTextDocument> membrete = c.membrete(r.paraPropietario);
            membrete && !membrete->isEmpty())
            p.agregar(BloqueTexto{QRectF(xMembrete, y + 3, anchoMembrete, 25.5), membrete});

        // Number, date, instalment and town one under the other, closing up
        // the lines a receipt does not have.
        const double xDatos = x + w - kAnchoDatos - 2;
        double yDato = y + 1.2;
        // Each line moves yDato down by its own height, so a line that is skipped leaves no gap.
        auto dato = [&](const QString &texto, const FuenteTexto &f, double alto) {
            p.agregarEtiqueta(QRectF(xDatos, yDato, kAnchoDatos, 6), texto, f, Qt::AlignRight | Qt::AlignTop);
            yDato += alto;
        };
        dato(leyenda, fuente(7, true, kGris), 3.8);
        dato(r.paraPropietario ? QStringLiteral("Para Locador") : QStringLiteral("Para Locatario"), fuente(11, true), 5.5);
        if (!r.numero.isEmpty())
            dato(QStringLiteral("Nro: ") + r.numero, fuente(11, true), 5.5);
        if (!r.fecha.isEmpty())
            dato(QStringLiteral("Fecha: ") + r.fecha, fuente(9), 4.5);
        dato(QStringLiteral("Cuota: ") + r.cuota, fuente(9), 4.5);
        if (!c.localidad.isEmpty())
            dato(c.localidad, fuente(9), 4.5);
    }

    void importes(double xi, double top)
    {
        const FuenteTexto detalle = fuente(8.5);
        // Line pitch is the font's line height in mm plus 0.3 mm of air.
        const double alto = Fuentes::altoLineaMm(detalle) + 0.3;
        double yi = top;
        auto linea = [&](const LineaImporte &l, const FuenteTexto &f, double altoLinea) {
            p.agregarEtiqueta(QRectF(xi, yi, 38, altoLinea), l.titulo, f);
            // Amounts are right-aligned in the part of the column that starts 34 mm in.
            p.agregarEtiqueta(QRectF(xi + 34, yi, kAnchoImportes - 34, altoLinea), r.textoImporte(l.importe), f,
                              Qt::AlignRight | Qt::AlignTop);
            yi += altoLinea;
        };
        for (const LineaImporte &l : r.detalle)
            linea(l, detalle, alto);

        const FuenteTexto resumen = fuente(9, true);
        const double altoResumen = Fuentes::altoLineaMm(resumen) + 0.4;
        // The summary is pushed down so its box ends near the bottom of the 62 mm area, but never
        // starts less than 2 mm below the detail when the detail runs long. Example: with 4 lines
        // of height h, it starts at top + 62 − 4h − 1.
        yi = std::max(yi + 2, top + 62 - altoResumen * static_cast<double>(r.resumen.size()) - 1);
        // The box pads the summary by 0.6 mm above and below and 1 mm at each side.
        p.agregarRecuadro(QRectF(xi - 1, yi - 0.6, kAnchoImportes + 2,
                                 altoResumen * static_cast<double>(r.resumen.size()) + 1.2));
        for (const LineaImporte &l : r.resumen)
            linea(l, resumen, altoResumen);
    }

    void notasYTasas(double top)
    {
        const bool conNotas = !r.notas.trimmed().isEmpty();
        const bool conTasas = !r.tasas.trimmed().isEmpty();
        const double mitad = (w - 6) / 2;
        double xTasas = x + 3;
        double anchoTasas = w - 6;
        // With taxes present, the notes take the left half and the taxes move to the right half;
        // otherwise each section takes the full inner width.
        if (conNotas) {
            const double ancho = conTasas ? mitad - 2 : w - 6;
            p.agregarEtiqueta(QRectF(x + 3, top, ancho, 4), QStringLiteral("Observaciones:"), fuente(8, true));
            p.agregar(Etiqueta{QRectF(x + 3, top + 4, ancho, 17), r.notas.trimmed(), fuente(c.t1.tamanoLetraNotas),
                               Qt::AlignLeft | Qt::AlignTop, true});
            xTasas = x + 3 + mitad + 2;
            anchoTasas = mitad - 2;
        }
        if (!conTasas)
            return;
        p.agregarEtiqueta(QRectF(xTasas, top, anchoTasas, 4), QStringLiteral("Impuestos / Servicios:"), fuente(8, true));
        static const QRegularExpression kSaltos(QStringLiteral("\\r\\n|\\r|\\n"));
        // The split accepts Windows, old Mac and Unix line endings alike.
        const QStringList lineas = r.tasas.trimmed().split(kSaltos);
        const FuenteTexto f = fuente(7.5);
        const int porColumna = 5;
        const bool dosColumnas = lineas.size() > porColumna;
        const double anchoColumna = dosColumnas ? anchoTasas / 2 - 1 : anchoTasas;
        for (int columna = 0; columna < (dosColumnas ? 2 : 1); ++columna) {
            const QStringList parte = lineas.mid(columna * porColumna, dosColumnas ? porColumna : -1);
            p.agregarEtiqueta(QRectF(xTasas + columna * (anchoColumna + 2), top + 4, anchoColumna, 17),
                              parte.join(QLatin1Char('\n')), f);
        }
    }

    void firma()
    {
        // The signature block is 56 mm wide and starts 66 mm left of the right border.
        const double xFirma = x + w - 66;
        if (r.firma) {
            // The picture is only drawn for receipts flagged firma, and only when the file gave a
            // picture.
            const QSizeF tamanio = encajar(c.firma, QSizeF(45, 11));
            if (!tamanio.isEmpty())
                p.agregar(Imagen{QRectF(QPointF(xFirma + (56 - tamanio.width()) / 2, y + 131 - tamanio.height()),
                                        tamanio),
                                 c.firma});
        }
        p.agregarRegla(QPointF(xFirma, y + 131.5), QPointF(xFirma + 56, y + 131.5));
        p.agregarEtiqueta(QRectF(xFirma, y + 132, 56, 3.5), QStringLiteral("Firma"), fuente(7, false, kGris),
                          Qt::AlignHCenter | Qt::AlignTop);
    }

    Pagina &p;
    const ReciboT1 &r;
    const ConfiguracionRecibos &c;
    double x;
    double y;
    double w;
};

}  // namespace

QString ReciboT1::textoImporte(Monto importe) const
{
    // Example: symbol "$" and 85000 give "$  85000.00", with two spaces and two decimals.
    return simbolo + QStringLiteral("  ") + importe.texto(2);
}

ReciboT1 ArmarReciboT1(const ContextoRecibo &contexto, bool paraPropietario, const ImportesReciboT1 &importes,
                       const QString &palabraHonorarios)
{
    const TLiquidacion &l = contexto.liquidacion;
    const TContrato &contrato = contexto.contrato;
    ReciboT1 r;
    r.paraPropietario = paraPropietario;
    r.simbolo = contrato.moneda_simbolo;
    // Instalment over the contract's total periods, e.g. "3/24".
    r.cuota = QStringLiteral("%1/%2").arg(l.cuota).arg(contrato.GetTotalPeriodos());

    // A discount of at least 1 for this instalment splits the rent into the contract's original
    // rent and a negative discount line; otherwise the row's own rent is shown.
    if (const qint32 descuento = contrato.GetMontoAlquilerDescuento(l.cuota); descuento >= 1) {
        r.detalle.push_back({QStringLiteral("Alquiler:"), Monto::desdeEntero(contrato.GetMontoAlquilerOriginal(l.cuota))});
        r.detalle.push_back({QStringLiteral("Descuento Alquiler:"), -Monto::desdeEntero(descuento)});
    } else {
        r.detalle.push_back({QStringLiteral("Alquiler:"), l.monto_alquiler});
    }
    r.detalle.push_back({QStringLiteral("Punitorios:"), l.punitorios});
    r.detalle.push_back({QStringLiteral("Adicionales:"), l.adicionales_inquilino});
    // Discounts are negated so they print as negative amounts.
    r.detalle.push_back({QStringLiteral("Descuentos:"), -l.descuentos_inquilino});
    if (paraPropietario) {
        r.detalle.push_back({QStringLiteral("Adic. Propietario:"), l.adicionales_propietario});
        r.detalle.push_back({QStringLiteral("Desc. Propietario:"), -l.descuentos_propietario});
    }
    r.detalle.push_back({QStringLiteral("Total Inquilino:"), importes.totalInquilino});
    // Optional amounts add a line only when set, so the detail length varies by receipt.
    if (importes.totalPropietario)
        r.detalle.push_back({QStringLiteral("Total Propietario:"), *importes.totalPropietario});
    if (importes.honorarios)
        r.detalle.push_back({palabraHonorarios, *importes.honorarios});

    // The summary always has these four lines, and importes sizes its box from their count.
    r.resumen = {{QStringLiteral("Total a pagar:"), importes.totalAPagar},
                 {QStringLiteral("Pagos Anteriores:"), importes.pagosAnteriores},
                 {QStringLiteral("Pagado:"), importes.pagado},
                 {QStringLiteral("Resta:"), importes.resta}};
    return r;
}

std::unique_ptr<DocumentoPaginas> DocumentoReciboT1(const ReciboT1 &recibo, const ConfiguracionRecibos &config)
{
    auto documento = std::make_unique<DocumentoPaginas>(QStringLiteral("Impresión Recibo Tenvora"));
    Pagina &pagina = documento->agregarPagina();
    const double x = config.margenIzquierdoMm;
    // Width is the A4 width less both margins, never below 100 mm; a 10 mm left margin gives 210 −
    // 10 − 10 = 190 mm.
    const double ancho = std::max(100.0, kPapelA4Mm.width() - x - kMargenDerecho);
    double y = config.margenArribaMm;
    if (recibo.original) {
        CopiaT1(pagina, recibo, config, x, y, ancho).pintar(QStringLiteral("ORIGINAL"));
        // offsetDuplicado is in report units and is converted to mm. Example: a 10 mm top margin
        // and offset 0 put the duplicate at 151 mm.
        y += kAltoCopia + kSeparacionCopias + config.offsetDuplicado * kMmPorUnidadReporte;
    }
    // Without the original, y is still the top margin, so the duplicate is painted at the top.
    if (recibo.duplicado)
        CopiaT1(pagina, recibo, config, x, y, ancho).pintar(QStringLiteral("DUPLICADO"));
    return documento;
}

}  // namespace tenvora
