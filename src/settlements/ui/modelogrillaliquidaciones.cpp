/*
 * Exposes FilaGrillaLiquidaciones rows as a flat table, replaced wholesale by fijarFilas. data
 * derives text, tooltip, colours, fonts, alignment and the delegate's marker roles from each row
 * and column. Background and text colour follow one order of precedence: separator rows, then rows
 * with a non-positive instalment, then the row's tax-state colour on tax columns, then the Cuota
 * column's debt state, and last the alternating band. Tax-state colours are read from the
 * configuration once, in the constructor.
 */
#include "settlements/ui/modelogrillaliquidaciones.h"

#include "core/configuracionlocal.h"
#include "core/ui/colorqt.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace tenvora {

namespace {

using G = GrillaLiquidaciones;
using Fila = FilaGrillaLiquidaciones;

// A tax column counts as an amount only when it is the very column columnaTasa returns for its
// type; other columns of the same tax type are centred.
bool esColumnaImporte(int columna)
{
    return (columna >= G::kAlquiler && columna <= G::kHonorarios) ||
           (G::tipoTasaDeColumna(columna) > 0 && columna == G::columnaTasa(G::tipoTasaDeColumna(columna)));
}

}  // namespace

const QColor ModeloGrillaLiquidaciones::kFranjaAzul(0xDF, 0xEB, 0xFF);
const QColor ModeloGrillaLiquidaciones::kFranjaCrema(0xF9, 0xFF, 0xE1);
const QColor ModeloGrillaLiquidaciones::kCuotaDebe(0xCE, 0x00, 0x00);
const QColor ModeloGrillaLiquidaciones::kCuotaPagadoDeMas(0xAA, 0xFF, 0xAA);
const QColor ModeloGrillaLiquidaciones::kTextoCuota(0x00, 0x00, 0xFF);
const QColor ModeloGrillaLiquidaciones::kCuotaNoPositiva(0xC0, 0xC0, 0xC0);

ModeloGrillaLiquidaciones::ModeloGrillaLiquidaciones(const ConfiguracionLocal &configuracion, QObject *padre)
    : QAbstractTableModel(padre)
{
    // One slot per tax state 0..4; a state whose colours come back empty leaves the cell to the
    // later rules.
    for (int estado = 0; estado < static_cast<int>(m_coloresTasa.size()); ++estado)
        m_coloresTasa[static_cast<size_t>(estado)] = EstadoTasa::colores(configuracion, estado);
}

void ModeloGrillaLiquidaciones::fijarFilas(std::vector<FilaGrillaLiquidaciones> filas, const TImpuestos &impuestos)
{
    // Rows and titles change inside one reset, so no view sees new rows under old titles.
    beginResetModel();
    m_filas = std::move(filas);
    m_titulos = G::titulos(impuestos);
    endResetModel();
}

int ModeloGrillaLiquidaciones::filaDeLiquidacion(qint64 idliquidacion) const
{
    for (size_t i = 0; i < m_filas.size(); ++i) {
        // Separators are skipped so their idliquidacion is never matched; the first matching row
        // wins.
        if (m_filas[i].tipo != Fila::Tipo::Separador && m_filas[i].idliquidacion == idliquidacion)
            return static_cast<int>(i);
    }
    return -1;
}

int ModeloGrillaLiquidaciones::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(m_filas.size());
}

int ModeloGrillaLiquidaciones::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : G::kColumnas;
}

QVariant ModeloGrillaLiquidaciones::fondo(const Fila &fila, int columna) const
{
    if (fila.tipo == Fila::Tipo::Separador)
        return QApplication::palette().color(QPalette::Dark);
    if (fila.cuotaNoPositiva)
        return kCuotaNoPositiva;
    const int tipoTasa = G::tipoTasaDeColumna(columna);
    if (tipoTasa > 0) {
        // The tax type 1..10 indexes estadoTasa from 0; type 3, for example, reads estadoTasa[2].
        // State 0, values above 4 and states without colours fall through to the Cuota and band
        // rules.
        const int estado = fila.estadoTasa[static_cast<size_t>(tipoTasa - 1)];
        if (estado >= 1 && estado <= 4 && m_coloresTasa[static_cast<size_t>(estado)])
            return colorQt(m_coloresTasa[static_cast<size_t>(estado)]->fondo);
    }
    if (columna == G::kCuota) {
        if (fila.estado == Fila::Estado::Debe)
            return kCuotaDebe;
        if (fila.estado == Fila::Estado::PagadoDeMas)
            return kCuotaPagadoDeMas;
    }
    // Band 0 is blue and any other value cream.
    return fila.franja == 0 ? kFranjaAzul : kFranjaCrema;
}

QVariant ModeloGrillaLiquidaciones::letra(const Fila &fila, int columna) const
{
    if (fila.tipo == Fila::Tipo::Separador)
        return QColor(Qt::white);
    if (fila.cuotaNoPositiva)
        return QColor(Qt::black);
    const int tipoTasa = G::tipoTasaDeColumna(columna);
    if (tipoTasa > 0) {
        const int estado = fila.estadoTasa[static_cast<size_t>(tipoTasa - 1)];
        if (estado >= 1 && estado <= 4 && m_coloresTasa[static_cast<size_t>(estado)])
            return colorQt(m_coloresTasa[static_cast<size_t>(estado)]->letra);
    }
    if (columna == G::kCuota) {
        if (fila.estado == Fila::Estado::Debe)
            return QColor(Qt::white);
        if (fila.estado == Fila::Estado::PagadoDeMas)
            return QColor(Qt::black);
        // In its normal state the Cuota column's text is blue.
        return kTextoCuota;
    }
    return QColor(Qt::black);
}

QVariant ModeloGrillaLiquidaciones::data(const QModelIndex &indice, int rol) const
{
    // Checks the row against the model's own size before indexing m_filas.
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    const Fila &fila = m_filas[static_cast<size_t>(indice.row())];
    const int columna = indice.column();
    const int tipoTasa = G::tipoTasaDeColumna(columna);
    switch (rol) {
    case Qt::DisplayRole:
        // QList::value gives an empty value for a column beyond the row's cells.
        return fila.celdas.value(columna);
    case Qt::ToolTipRole:
        return columna == G::kMes && fila.tieneNotas ? QVariant(fila.hintNotas) : QVariant();
    case Qt::BackgroundRole:
        return fondo(fila, columna);
    case Qt::ForegroundRole:
        return letra(fila, columna);
    case Qt::FontRole:
        // Tax columns use an 8-point font and Cuota a bold one; other columns use the view's
        // default.
        if (tipoTasa > 0) {
            QFont fuente = QApplication::font();
            fuente.setPointSize(8);
            return fuente;
        }
        if (columna == G::kCuota) {
            QFont fuente = QApplication::font();
            fuente.setBold(true);
            return fuente;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (columna == G::kMes)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        if (esColumnaImporte(columna))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignCenter);
    case RolIdLiquidacion:
        // Separators report 0 so callers can treat 0 as "no settlement".
        return fila.tipo == Fila::Tipo::Separador ? 0 : fila.idliquidacion;
    case RolTipoFila:
        return static_cast<int>(fila.tipo);
    case RolMarcaNotas:
        return columna == G::kMes && fila.tieneNotas;
    case RolReciboInquilino:
        return columna == G::kMes && fila.reciboInquilinoImpreso;
    case RolReciboPropietario:
        return columna == G::kMes && fila.reciboPropietarioImpreso;
    case RolTipoTasa:
        return tipoTasa;
    case RolIdTasa:
        // Outside tax columns this reports 0, as it does when a tax cell shows no bill.
        return tipoTasa > 0 ? QVariant(fila.idTasa[static_cast<size_t>(tipoTasa - 1)]) : QVariant(0);
    default:
        return {};
    }
}

QVariant ModeloGrillaLiquidaciones::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    // Only horizontal headers within the column count have data.
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= G::kColumnas)
        return {};
    if (rol == Qt::DisplayRole)
        return m_titulos.value(seccion);
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags ModeloGrillaLiquidaciones::flags(const QModelIndex &indice) const
{
    if (!indice.isValid() || indice.row() >= rowCount())
        return Qt::NoItemFlags;
    // Separator rows are neither enabled nor selectable, so clicks cannot select them.
    if (m_filas[static_cast<size_t>(indice.row())].tipo == Fila::Tipo::Separador)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace tenvora
