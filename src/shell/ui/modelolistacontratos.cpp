/*
 * Shows the rows of a ListaContratos chosen by mostrar() as a Qt table model. m_filas maps each
 * view row to an index in the list, so filtering and sorting only rewrite that vector and never
 * touch the list's rows. The five highlight pairs (background and text) start from the configured
 * defaults, are replaced by leerColores(), and data() chooses among them using each contract's
 * resaltar value. sort() keeps persistent indexes, such as the selection, on the same contracts
 * after the rows are reordered.
 */
#include "shell/ui/modelolistacontratos.h"

#include "core/configuracionlocal.h"

#include <QHash>

namespace tenvora {

namespace {

// Stored colours are packed as blue-green-red integers; the colorbgr helpers pull out each channel
// for QColor.
QColor desdeBGR(quint32 bgr)
{
    return QColor(colorbgr::rojo(bgr), colorbgr::verde(bgr), colorbgr::azul(bgr));
}

// kFondos[i] and kLetras[i] form the pair for highlight i + 1; both arrays need exactly five
// entries to match m_fondos and m_letras.
constexpr ColorIni kFondos[] = {ColorIni::Resaltado, ColorIni::Resaltado2, ColorIni::Resaltado3, ColorIni::Resaltado4,
                                ColorIni::Resaltado5};
constexpr ColorIni kLetras[] = {ColorIni::ResaltadoLetra, ColorIni::Resaltado2Letra, ColorIni::Resaltado3Letra,
                                ColorIni::Resaltado4Letra, ColorIni::Resaltado5Letra};

}  // namespace

// Defaults are loaded here so the model paints correctly even if leerColores() is never called.
ModeloListaContratos::ModeloListaContratos(QObject *padre) : QAbstractTableModel(padre)
{
    for (size_t i = 0; i < m_fondos.size(); ++i) {
        m_fondos[i] = desdeBGR(ConfiguracionLocal::colorPorDefecto(kFondos[i]));
        m_letras[i] = desdeBGR(ConfiguracionLocal::colorPorDefecto(kLetras[i]));
    }
}

void ModeloListaContratos::leerColores(const ConfiguracionLocal &config)
{
    for (size_t i = 0; i < m_fondos.size(); ++i) {
        m_fondos[i] = desdeBGR(config.color(kFondos[i]));
        m_letras[i] = desdeBGR(config.color(kLetras[i]));
    }
    // A single dataChanged over the whole table, limited to the two colour roles; it is skipped
    // when there are no rows, because index(-1, ...) would be invalid.
    if (!m_filas.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
}

// Any n outside 1..5 gives white; for example 0, the "no colour" choice, returns white.
QColor ModeloListaContratos::colorResaltado(int n) const
{
    return n >= 1 && n <= 5 ? m_fondos[static_cast<size_t>(n - 1)] : QColor(Qt::white);
}

void ModeloListaContratos::mostrar(std::vector<int> filas)
{
    beginResetModel();
    m_filas = std::move(filas);
    endResetModel();
}

// Returns 0 for a row outside the shown range; callers treat 0 as "no contract".
qint64 ModeloListaContratos::idContrato(int fila) const
{
    const FilaContrato *f = filaContrato(fila);
    return f ? f->contrato.id : 0;
}

const FilaContrato *ModeloListaContratos::filaContrato(int fila) const
{
    if (fila < 0 || fila >= rowCount())
        return nullptr;
    // The view row is first checked against m_filas, then translated into a row of the underlying
    // list.
    return &m_lista.fila(m_filas[static_cast<size_t>(fila)]);
}

int ModeloListaContratos::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(m_filas.size());
}

int ModeloListaContratos::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : ListaContratos::CantidadColumnas;
}

QVariant ModeloListaContratos::data(const QModelIndex &indice, int rol) const
{
    const FilaContrato *f = filaContrato(indice.row());
    if (!f)
        return {};
    const int resaltar = f->contrato.resaltar;
    // Only values 1 to 5 count as highlighted; 0 and any other value fall back to the plain
    // stripes.
    const bool resaltado = resaltar >= 1 && resaltar <= 5;
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // value() returns an empty string when a row has fewer texts than the column asked for.
        QString texto = f->textos.value(indice.column());
        // Notes are kept on one line: "\r\n" is replaced first so each pair becomes a single space
        // rather than two, then any lone "\r" is replaced.
        if (indice.column() == ListaContratos::Notas)
            texto.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\r'), QLatin1Char(' '));
        return texto;
    }
    case Qt::BackgroundRole:
        if (resaltado)
            return m_fondos[static_cast<size_t>(resaltar - 1)];
        // Stripes follow the view row, not the list row: row 0 is white and row 1 light grey, even
        // right after a sort.
        return indice.row() % 2 ? QColor(0xDD, 0xDD, 0xDD) : QColor(Qt::white);
    case Qt::ForegroundRole:
        return resaltado ? m_letras[static_cast<size_t>(resaltar - 1)] : QColor(Qt::black);
    case RolIdContrato:
        return f->contrato.id;
    default:
        return {};
    }
}

QVariant ModeloListaContratos::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    // Vertical headers, other roles and out-of-range sections fall through to the base class.
    if (orientacion == Qt::Horizontal && rol == Qt::DisplayRole && seccion >= 0 &&
        seccion < ListaContratos::CantidadColumnas)
        return ListaContratos::titulos()[seccion];
    return QAbstractTableModel::headerData(seccion, orientacion, rol);
}

void ModeloListaContratos::sort(int columna, Qt::SortOrder orden)
{
    // An invalid column returns without emitting layout signals, so the view is never left waiting
    // for a layoutChanged.
    if (columna < 0 || columna >= ListaContratos::CantidadColumnas)
        return;
    // Each persistent index's list row is recorded before sorting and looked up again afterwards.
    // For example, if view row 2 shows list row 7 and the sort moves list row 7 to view row 0, the
    // selected index moves to row 0.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The selection follows its contracts to their new rows.
    const QModelIndexList antes = persistentIndexList();
    std::vector<int> filasAntes;
    filasAntes.reserve(static_cast<size_t>(antes.size()));
    for (const QModelIndex &i : antes)
        filasAntes.push_back(m_filas[static_cast<size_t>(i.row())]);
    m_lista.ordenar(m_filas, columna, orden);
    if (!antes.isEmpty()) {
        QHash<int, int> posicion;
        for (int r = 0; r < static_cast<int>(m_filas.size()); ++r)
            posicion.insert(m_filas[static_cast<size_t>(r)], r);
        QModelIndexList despues;
        for (int k = 0; k < antes.size(); ++k)
            despues << index(posicion.value(filasAntes[static_cast<size_t>(k)]), antes[k].column());
        changePersistentIndexList(antes, despues);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace tenvora
