#pragma once

#include "core/moneda.h"
#include "core/monto.h"
#include "core/tablalista.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace tenvora {

class BaseDatos;

// The presets of "Periodo:", in list order.
enum class PeriodoCaja { Hoy, Ayer, Ultimos7Dias, SemanaActual, SemanaPasada, Ultimos30Dias, MesActual, MesPasado };

// "Hoy", "Ayer", "Últimos 7 días", "Semana actual", "Semana pasada",
// "Últimos 30 días", "Mes actual", "Mes pasado".
const QStringList &TextosPeriodoCaja();
// The first and last day of a preset seen from hoy (weeks run Monday to Sunday).
std::pair<QDate, QDate> RangoPeriodoCaja(PeriodoCaja periodo, const QDate &hoy);

// What the cash book lists: the days (yyyymmdd), the contracts' currency
// and, when not empty, texts the property's address or the owner's or
// tenant's name must contain (LIKE, so "%" and "_" match anything), and the
// user who recorded the payment dates (0: "Indistinto").
struct FiltroCaja {
    QString desde;
    QString hasta;
    TMoneda moneda;
    QString inmueble;
    QString persona;
    qint64 idusuario = 0;
};

// One line of the cash book: one settlement row on which money moved in the
// range. A side whose date is outside the range has its cells empty.
struct LineaCaja {
    qint64 id = 0;
    qint64 idcontrato = 0;
    QString carpeta;
    QString codigo_interno_2;
    qint32 cuota = 0;
    QString mes_pago;
    Monto monto_alquiler;
    Monto punitorios;
    Monto adicionales_inquilino;
    Monto descuentos_inquilino;
    Monto adicionales_propietario;
    Monto descuentos_propietario;
    std::optional<Monto> cobradoInquilino;
    QString pagoInquilino;  // dd/mm/yyyy, empty with the tenant side
    std::optional<Monto> pagadoPropietario;
    QString pagoPropietario;
    // The commission, on the row that settles the month with the owner.
    std::optional<Monto> neto;
    std::optional<Monto> iva;
    std::optional<Monto> honorarios;
    QString inmueble;
    QString propietario;
    QString inquilino;
};

struct TotalesCaja {
    Monto cobradoInquilinos;
    Monto pagadoPropietarios;
    Monto neto;
    Monto iva;
    Monto honorarios;
};

// The " Movimientos  " tab's list: every settlement row whose tenant payment
// date or owner payment date falls in the range, by tenant payment date and
// id, with what the tenant paid and what the owner received. The owner
// receives each instalment as it is paid; the row that completes the month
// (or pays it whole) also carries the owner's extras less deductions and
// the deduction of the commission, counted as earned on that row.
class LibroCaja {
public:
    // Raises ErrorSql when a statement fails.
    static LibroCaja listar(BaseDatos &db, const FiltroCaja &filtro);

    const std::vector<LineaCaja> &lineas() const { return m_lineas; }
    TotalesCaja totales() const;

    // The list's columns, in order; the first is the item caption.
    enum Columna {
        Carpeta, CodigoInterno, Cuota, Periodo, Alquiler, Punitorios, AdicInquilino, DescInquilino, CobradoInquilino,
        PagoInquilino, AdicPropietario, DescPropietario, PagadoPropietario, PagoPropietario, Neto, Iva, Honorarios,
        Inmueble, Propietario, Inquilino, CantidadColumnas
    };
    static const QStringList &titulosColumnas();
    // The columns "Ampliar Montos" shows and hides.
    static bool esMontoAmpliado(int columna);
    // Which total box a column's cells take their colour from.
    enum class ColorCelda { Blanco, Cobrado, Pagado, Honorarios };
    static ColorCelda colorColumna(int columna);
    // A line's texts, one per column: amounts with two decimals, the period
    // as month name and two-digit year.
    static QStringList celdas(const LineaCaja &linea);

    // "Exportar Datos": the lines under the columns shown (ampliados: the
    // amounts "Ampliar Montos" shows).
    TablaLista tabla(bool ampliados) const;

private:
    std::vector<LineaCaja> m_lineas;
};

}  // namespace tenvora
