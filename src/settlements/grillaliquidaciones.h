#pragma once

#include "core/impuestos.h"
#include "records/contrato.h"
#include "records/tasa.h"
#include "settlements/liquidacion.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tenvora {

class BaseDatos;

// A settlement row as the contract screen's grid needs it: the row and the
// print dates that mark its receipts.
struct LiquidacionGrilla {
    TLiquidacion liquidacion;
    QString fecha_pago_inquilino;    // set when the tenant's receipt was printed
    QString fecha_pago_propietario;  // set when the owner's receipt was printed
};

// What the contract screen keeps of the contract's settlements: the
// contract, all its rows ordered by month and id, and their bills. The
// screen answers its lookups from here without asking the database.
struct DatosGrillaLiquidaciones {
    TContrato contrato;
    TImpuestos impuestos;
    std::vector<LiquidacionGrilla> filas;
    std::vector<TTasa> tasas;

    // The row with that id; empty when absent.
    std::optional<TLiquidacion> GetLiquidacionMem(qint64 idliquidacion) const;
    // The month's first settlement (smallest id); empty when the month has no row.
    std::optional<TLiquidacion> GetLiquidacionPrimeraDelMesMem(const QString &mes_pago) const;
    bool ExisteMesLiquidacionMem(const QString &mes_pago) const;
    // mes_pago of the row; empty when absent.
    QString GetMesLiquidacionMem(qint64 idliquidacion) const;
    // Values of the month's first row; empty when the month has no row.
    std::optional<Monto> GetMontoAlquilerMes(const QString &mes_pago) const;
    std::optional<Monto> GetMontoAdminMes(const QString &mes_pago) const;
    std::optional<Monto> GetMontoPunitoriosMes(const QString &mes_pago) const;
    std::optional<TipoMontoAdmin> GetTipoMontoAdminMes(const QString &mes_pago) const;
    std::optional<TipoMontoPunitorios> GetTipoMontoPunitoriosMes(const QString &mes_pago) const;
    std::optional<TipoFactura> GetTipoFacturaHonorariosMes(const QString &mes_pago) const;
    // The rows as a settlement list (id within month order).
    ListaLiquidaciones lista() const;
};

// The contract's rows and bills, two queries.
DatosGrillaLiquidaciones LeerDatosGrillaLiquidaciones(BaseDatos &db, const TContrato &contrato,
                                                      const TImpuestos &impuestos);

// One line of the settlement grid.
struct FilaGrillaLiquidaciones {
    enum class Tipo { Primera, Secundaria, Separador };
    // How the month's payments compare with what it asks.
    enum class Estado { Saldado, Debe, PagadoDeMas };

    Tipo tipo = Tipo::Primera;
    qint64 idliquidacion = 0;
    QString mes_pago;
    QStringList celdas;  // one per column; a display text uses '\n' for its line breaks
    int franja = 0;      // 0 and 1 alternate over the data rows
    Estado estado = Estado::Saldado;
    bool cuotaNoPositiva = false;  // instalment 0 or before the start
    bool tieneNotas = false;
    QString hintNotas;
    bool reciboInquilinoImpreso = false;
    bool reciboPropietarioImpreso = false;
    std::array<int, TImpuestos::kCantidad> estadoTasa{};  // 0: no bill of that kind
    std::array<qint64, TImpuestos::kCantidad> idTasa{};
};

// The settlement grid of the contract screen, GUI-free: 33 columns (a month
// column, the amounts, the payment date, an amount and a due date per tax
// kind, and the hidden row id), one line per row, a short separator line
// before a row whose instalment jumps by more than one. A month's first row
// shows its amounts; a further row of the month only its instalment, payment
// and date.
class GrillaLiquidaciones {
public:
    static constexpr int kColumnas = 33;
    static constexpr int kMes = 0;
    static constexpr int kCuota = 1;
    static constexpr int kAlquiler = 2;
    static constexpr int kPunitorios = 3;
    static constexpr int kAdicionalesInquilino = 4;
    static constexpr int kDescuentosInquilino = 5;
    static constexpr int kMontoTotal = 6;
    static constexpr int kMontoPagado = 7;
    static constexpr int kAdicionalesPropietario = 8;
    static constexpr int kDescuentosPropietario = 9;
    static constexpr int kHonorarios = 10;
    static constexpr int kFecha = 11;
    static constexpr int kPrimeraTasa = 12;  // kind k (1..10): amount at 12 + 2(k-1), due date right after
    static constexpr int kIdLiquidacion = 32;

    static constexpr int kAltoFila = 26;
    static constexpr int kAltoSeparador = 8;

    static int columnaTasa(int tipo) { return kPrimeraTasa + 2 * (tipo - 1); }
    static int columnaFechaTasa(int tipo) { return columnaTasa(tipo) + 1; }
    // The tax kind (1..10) of a tax column, amount or date; 0 for any other.
    static int tipoTasaDeColumna(int columna);
    static bool esColumnaDetalle(int columna);  // rent, interest, extras and discounts of both sides
    // A thick line is drawn on the left of these columns.
    static bool lineaGruesaIzquierda(int columna) { return columna == kAdicionalesPropietario || columna == kPrimeraTasa; }

    // Captions with "\n" for their line breaks.
    static QStringList titulos(const TImpuestos &impuestos);

    struct Opciones {
        bool mostrarFechas = true;   // the tax due-date columns
        bool ampliarMontos = true;   // the detail amount columns
    };
    static std::vector<int> anchos(const TImpuestos &impuestos, const Opciones &opciones);

    // ultimosMeses n with 0 < n < 100 shows only the rows of the contract's n
    // latest months; any other value shows them all. Month states are
    // computed over the rows shown (whole months either way).
    static std::vector<FilaGrillaLiquidaciones> construir(const DatosGrillaLiquidaciones &datos, int ultimosMeses = 0);
};

}  // namespace tenvora
