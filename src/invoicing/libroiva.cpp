/*
 * Builds the two AFIP sales files from a list of vouchers, with one record per voucher in each.
 * Each voucher fills a sales Registro and a rates Registro field by field. A field that does not
 * fit records a message and marks its Registro invalid, and the voucher reaches the files only
 * when both records are valid. Valid records are encoded to Windows-1252 bytes and appended in
 * input order.
 */
#include "invoicing/libroiva.h"

#include "documents/windows1252.h"

namespace tenvora {

namespace {

// One record being joined; the first field that does not fit spoils it.
class Registro {
public:
    void numero(const char *campo, const QString &valor, int ancho)
    {
        // A number that is too long appends nothing and logs the field. Later fields still append,
        // but valido() then drops the whole record.
        if (valor.size() > ancho) {
            m_errores << QStringLiteral("%1 debe tener %2 caracteres: Valor: %3")
                             .arg(QString::fromLatin1(campo))
                             .arg(ancho)
                             .arg(valor);
            return;
        }
        m_texto += valor.rightJustified(ancho, QLatin1Char('0'));
    }
    void numero(const char *campo, qint64 valor, int ancho) { numero(campo, QString::number(valor), ancho); }
    void importe(const char *campo, Monto valor, int ancho)
    {
        // Amounts lose the point and the sign: -1234.5 becomes "1234.50", then "123450", then
        // "000000000123450" at width 15.
        numero(campo, valor.redondeado(2).texto(2).remove(QLatin1Char('.')).remove(QLatin1Char('-')), ancho);
    }
    void texto(const QString &valor, int ancho) { m_texto += valor.left(ancho).leftJustified(ancho, QLatin1Char(' ')); }
    void fijo(const QString &valor) { m_texto += valor; }

    bool valido() const { return m_errores.isEmpty(); }
    const QStringList &errores() const { return m_errores; }
    QByteArray linea() const
    {
        QByteArray bytes;
        bytes.reserve(m_texto.size() + 2);
        for (const QChar c : m_texto) {
            // Characters with no Windows-1252 byte are written as '?', so each line keeps one byte
            // per character plus CR LF.
            const int b = aWindows1252(c);
            bytes.append(b < 0 ? '?' : static_cast<char>(b));
        }
        return bytes + "\r\n";
    }

private:
    QString m_texto;
    QStringList m_errores;
};

}  // namespace

LibroIvaVentas generarLibroIvaVentas(const QList<TComprobanteE> &comprobantes)
{
    LibroIvaVentas libro;
    const Monto cero;
    for (const TComprobanteE &c : comprobantes) {
        const QString letra = c.letra();
        // RG 4004 vouchers and any letter other than A or B produce no record and no message.
        if (c.es4004() || (letra != QLatin1String("A") && letra != QLatin1String("B")))
            continue;
        Registro v;
        v.numero("fecha_cbte", c.fechaEmision, 8);
        v.numero("tipo_cbte", c.tipo, 3);
        v.numero("ptoventa_cbte", c.puntoDeVenta, 5);
        v.numero("nro_cbte_desde", c.numero, 20);
        v.numero("nro_cbte_hasta", c.numero, 20);
        v.numero("tipo_doc", c.clienteTipoDocumento, 2);
        v.numero("nro_doc", c.clienteNroDocumento, 20);
        v.texto(c.clienteNombre, 30);
        v.importe("importe_total", c.importeTotal, 15);
        // The sales widths add up to 266: 8+3+5+20+20+2+20+30+15, then seven zero amounts of 15,
        // then 3+10+1+1+15+8.
        for (const char *campo : {"importe_total_conceptos_no_integran_precio_gravado", "percepcion_no_categorizados",
                                  "importe_operaciones_exentas", "importe_percepciones_acuenta_impuestos_nacionales",
                                  "importe_percepciones_ingresos_brutos", "importe_percepciones_impuestos_municipales",
                                  "importe_impuestos_internos"})
            v.importe(campo, cero, 15);
        v.fijo(QStringLiteral("PES"));
        v.fijo(QStringLiteral("0001000000"));
        v.fijo(letra == QLatin1String("A") ? QStringLiteral("1") : QStringLiteral("0"));
        v.fijo(QStringLiteral("0"));
        v.importe("importe_otros_tributos", cero, 15);
        v.numero("fecha_vencimiento_cbte", c.fechaVencimiento, 8);

        // The rates record is 3+5+20+15+4+15 = 62 characters, and it writes the number once rather
        // than as a from/to pair.
        Registro a;
        a.numero("tipo_cbte", c.tipo, 3);
        a.numero("ptoventa_cbte", c.puntoDeVenta, 5);
        a.numero("nro_cbte", c.numero, 20);
        a.importe("importe_neto_gravado", c.importeNetoGravado, 15);
        a.fijo(QStringLiteral("0005"));
        a.importe("impuesto_liquidado", c.importeIVA, 15);

        // Both records are checked before either is appended, so the two files always hold the
        // same vouchers in the same order.
        if (!v.valido() || !a.valido()) {
            libro.mensajes << v.errores() << a.errores();
            continue;
        }
        libro.ventas += v.linea();
        libro.alicuotas += a.linea();
        ++libro.registros;
    }
    return libro;
}

}  // namespace tenvora
