#pragma once

#include "core/tablalista.h"
#include "records/contrato.h"
#include "shell/estadopagocontrato.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <Qt>

#include <optional>
#include <vector>

namespace tenvora {

class BaseDatos;

enum class CondicionContratos { Activos, Inactivos, Todos };
enum class EstadoPagoFiltro { Todos, Cobrados, Deudores, Morosos };
enum class IndicesFiltro { Indistinto, ICL, CasaPropia, IPC, Ninguno };

struct FiltroContratos {
    QString texto;
    CondicionContratos condicion = CondicionContratos::Activos;
    EstadoPagoFiltro estado = EstadoPagoFiltro::Todos;
    QString periodo;  // yyyymm; read only when estado is not Todos
    IndicesFiltro indices = IndicesFiltro::Indistinto;
};

// One contract as the list shows it: its object and the texts of the 18
// columns, worked out once when the list is loaded.
struct FilaContrato {
    // Without its periods: the list, its order, its texts and a month's
    // payment state are worked out from the dates.
    TContrato contrato;
    QStringList textos;
    bool activo = false;
    int cuota = 0;
    qint32 alquiler = 0;
    std::optional<qint64> carpeta;  // the folder number when it is a whole number
    QString busqueda;               // the texts the free-text filter looks in, joined
};

// The contract list of the main window, GUI-free: contracts, people and
// properties read in bulk once, every filter and sort decided in memory.
class ListaContratos {
public:
    enum Columna {
        IdContrato, Carpeta, CodigoInterno, Inmueble, Inquilino, TelInquilino, CuitInquilino, Propietario,
        TelPropietario, CuitPropietario, Comision, DiaVencimientoPago, FechaComienzo, FechaVencimiento, Cuota,
        Alquiler, Garante, Notas, CantidadColumnas
    };
    static const QStringList &titulos();
    // The columns as created: identity = source index = position, the initial widths.
    static std::vector<ColumnaLista> columnasIniciales();

    // Reads every contract with its rent ranges, the people and the properties
    // (four queries) and builds the rows. A contract without its property or
    // first tenant is not listed.
    void cargar(BaseDatos &db);
    // Rows (indexes into fila()) that pass the filter, by folder number. A
    // payment-state filter reads that month's settlement figures (one query)
    // and ignores the activity filter.
    std::vector<int> buscar(BaseDatos &db, const FiltroContratos &filtro) const;
    // The same with the month's figures already read (CargarCifrasMes).
    std::vector<int> filtrar(const FiltroContratos &filtro, const CifrasMes &cifras) const;

    int cantidad() const { return static_cast<int>(m_filas.size()); }
    const FilaContrato &fila(int i) const { return m_filas[static_cast<size_t>(i)]; }
    // The row of a contract; -1 when it is not listed.
    int filaDeContrato(qint64 idcontrato) const { return m_indicePorId.value(idcontrato, -1); }

    // Header order of two rows for a column: numbers as numbers, dates as
    // dates, texts case-insensitive; "Notas" never orders. Negative, 0, positive.
    int comparar(int a, int b, int columna) const;
    void ordenar(std::vector<int> &filas, int columna, Qt::SortOrder orden) const;

    // The rows as a list table with these columns (for the CSV writer).
    TablaLista tabla(const std::vector<ColumnaLista> &columnas, const std::vector<int> &filas) const;

private:
    // In folder-number order.
    std::vector<FilaContrato> m_filas;
    QHash<qint64, int> m_indicePorId;
};

// The column chooser's answer, entry i being the column at position i when
// it was shown: an unchecked column gets width 0 and moves to the front (only
// the positions before it shift, so later entries still match); a checked
// column narrower than 10 gets width 100.
void AplicarSeleccionColumnas(std::vector<ColumnaLista> &columnas, const std::vector<bool> &marcadas);
// Checked in the chooser: wider than 9.
inline bool ColumnaMarcada(const ColumnaLista &c) { return c.ancho > 9; }

// The highlight (0 none, 1 to 5) of a contract.
void FijarResaltadoContrato(BaseDatos &db, qint64 idcontrato, int resaltar);

// The contract list written as the list's CSV: visible columns in position
// order, every full stop turned into a comma. False when it cannot be written.
bool ExportarContratosCSV(const TablaLista &tabla, const QString &archivo);

}  // namespace tenvora
