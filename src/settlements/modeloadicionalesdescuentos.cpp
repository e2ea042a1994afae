/*
 * Keeps the rows of the extras/discounts dialog as text pairs of amount and concept, built from
 * the month's items of one side and one kind. Amounts stay text while typed; setMonto only filters
 * characters, and they are read as Monto only by subtotal() and aceptar(). aceptar() turns every
 * non-blank row into an item under the month's first settlement and replaces the held result only
 * when every row reads, so a failed attempt leaves the previous items() in place.
 */
#include "settlements/modeloadicionalesdescuentos.h"

#include "core/entradas.h"
#include "core/errorconversion.h"
#include "records/tasa.h"
#include "settlements/liquidacion.h"

#include <algorithm>

namespace tenvora {

ModeloAdicionalesDescuentos::ModeloAdicionalesDescuentos(int para, int tipo, const QString &mesPago,
                                                         const QString &simbolo, qint64 idliquidacionPrimera,
                                                         const ListaAdicionalesDescuentos &items)
    : m_para(para), m_tipo(tipo), m_mesPago(mesPago), m_simbolo(simbolo), m_idliquidacionPrimera(idliquidacionPrimera)
{
    // Matching items keep their list order; the double amount becomes its shortest decimal text.
    for (const TAdicionalDescuento &a : items) {
        if (a.para == para && a.tipo == tipo)
            m_filas.push_back({TextoMontoCorto(a.monto), a.concepto});
    }
    // More than kFilasReducidas (3) loaded rows opens all rows at once: four items give true,
    // three give false.
    m_ampliado = m_filas.size() > static_cast<std::size_t>(kFilasReducidas);
    // Pads with empty rows up to kFilas but never shortens: 2 items give 8 rows, 11 items give 11.
    m_filas.resize(std::max<std::size_t>(m_filas.size(), kFilas));
}

QString ModeloAdicionalesDescuentos::titulo() const
{
    return m_tipo == TAdicionalDescuento::Descuento ? QStringLiteral("Carga de Descuentos")
                                                    : QStringLiteral("Carga de Adicionales");
}

QString ModeloAdicionalesDescuentos::textoPara() const
{
    return NombreParaAdicionalDescuento(m_para);
}

QString ModeloAdicionalesDescuentos::textoTipo() const
{
    return NombreTipoAdicionalDescuento(m_tipo);
}

QString ModeloAdicionalesDescuentos::textoPeriodo() const
{
    return NombreMesAnio(m_mesPago);
}

QString ModeloAdicionalesDescuentos::etiquetaFila(int fila)
{
    return QStringLiteral("Item #%1:").arg(fila + 1);
}

bool ModeloAdicionalesDescuentos::setMonto(int i, const QString &texto)
{
    // A refused text leaves the row as it was; at() throws std::out_of_range for an index outside
    // the rows.
    if (!AdmiteEntrada(ReglaEntrada::Importe, texto))
        return false;
    m_filas.at(static_cast<std::size_t>(i)).monto = texto;
    return true;
}

void ModeloAdicionalesDescuentos::setConcepto(int i, const QString &texto)
{
    m_filas.at(static_cast<std::size_t>(i)).concepto = texto;
}

void ModeloAdicionalesDescuentos::limpiar(int i)
{
    // Blanks both texts of the row; the row itself stays, so row numbers do not shift.
    m_filas.at(static_cast<std::size_t>(i)) = Fila();
}

QString ModeloAdicionalesDescuentos::subtotal() const
{
    Monto total;
    // ImporteDeTexto gives no value for a text that is not a number, which adds nothing; when it
    // throws ErrorConversion instead, the subtotal text is that message rather than a sum.
    try {
        for (const Fila &f : m_filas) {
            if (const std::optional<Monto> monto = ImporteDeTexto(f.monto))
                total += *monto;
        }
    } catch (const ErrorConversion &e) {
        return e.mensaje();
    }
    return m_simbolo + QLatin1Char(' ') + total.textoCorto();
}

bool ModeloAdicionalesDescuentos::aceptar(QString *error)
{
    ListaAdicionalesDescuentos items;
    for (int i = 0; i < cantidadFilas(); ++i) {
        const Fila &f = m_filas.at(static_cast<std::size_t>(i));
        const QString monto = f.monto.trimmed();
        // A row blank in both texts (whitespace counts as blank) is not an item; a concept without
        // an amount is.
        if (monto.isEmpty() && f.concepto.trimmed().isEmpty())
            continue;
        Monto importe;
        // A blank amount leaves importe at its default, so the item is saved with 0.
        if (!monto.isEmpty()) {
            std::optional<Monto> leido;
            try {
                leido = ImporteDeTexto(monto);
            } catch (const ErrorConversion &e) {
                // Rows are numbered from 1, as the labels show them.
                if (error)
                    *error = QStringLiteral("El monto del Item #%1: %2").arg(i + 1).arg(e.mensaje());
                return false;
            }
            if (!leido) {
                if (error)
                    *error = QStringLiteral("El monto del Item #%1 (\"%2\") no es un importe válido.").arg(i + 1).arg(monto);
                return false;
            }
            importe = *leido;
        }
        TAdicionalDescuento item;
        // Every item hangs off the month's first settlement, whatever row is being edited.
        item.idliquidacion = m_idliquidacionPrimera;
        // The item holds a double, so the exact Monto is converted on the way out.
        item.monto = importe.aDouble();
        // The concept is kept as typed, untrimmed.
        item.concepto = f.concepto;
        item.para = m_para;
        item.tipo = m_tipo;
        items.push_back(item);
    }
    // Reached only when every row read, so a failure never leaves a partial list.
    m_items = std::move(items);
    return true;
}

}  // namespace tenvora
