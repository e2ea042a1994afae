/*
 * Keeps one grid of owners, tenants, guarantors or properties, read in one query and ordered,
 * filtered and exported in memory. cargar fills rows whose values follow columnasDe's column
 * order, a per-row list of folded search fields, and an activity flag. aplicarOrden builds m_orden
 * as a permutation of the rows sorted on the chosen column and always calls aplicarFiltro after
 * it. aplicarFiltro derives m_visibles from m_orden by activity and text. filtrar, ordenar and
 * clicEncabezado change the criteria and re-derive these vectors, while tabla maps a saved grid
 * design onto source columns.
 */
#include "shell/listaregistros.h"

#include "core/basedatos.h"
#include "records/busqueda.h"
#include "shell/actividadregistros.h"

#include <algorithm>

namespace tenvora {

namespace {

struct TextosTipo {
    const char *pestana;
    const char *plural;
    const char *singular;
};

// Any value other than the three person types, Inmuebles included, gets the property texts.
TextosTipo textos(ListaRegistros::Tipo tipo)
{
    switch (tipo) {
    case ListaRegistros::Tipo::Propietarios:
        return {" Propietarios   ", "Propietarios", "Propietario"};
    case ListaRegistros::Tipo::Inquilinos:
        return {" Inquilinos   ", "Inquilinos", "Inquilino"};
    case ListaRegistros::Tipo::Garantes:
        return {" Garantes   ", "Garantes", "Garante"};
    case ListaRegistros::Tipo::Inmuebles:
        break;
    }
    return {" Inmuebles   ", "Inmuebles", "Inmueble"};
}

// Columns the text filter looks in.
const std::vector<int> kBusquedaPersona{0, 1, 2, 5, 3};
// Indexes into a property row: calle, id, numero, the owner's nombre and the owner's apellido.
const std::vector<int> kBusquedaInmueble{2, 0, 3, 7, 8};

// Example: "a\r\nb" becomes "a|b", because line feeds are removed and carriage returns turned into
// bars.
QString notasEnUnaLinea(QString notas)
{
    notas.remove(QLatin1Char('\n'));
    notas.replace(QLatin1Char('\r'), QLatin1Char('|'));
    return notas;
}

// A NULL column gives a null QString, which cargar relies on to leave empty notes alone.
QString comoTexto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

ListaRegistros::ListaRegistros(Tipo tipo) : m_tipo(tipo) {}

// Each entry's position is the index of its value in a row, so it must match the order of the
// SELECT in cargar. entera marks the columns sorted numerically.
const std::vector<ListaRegistros::Columna> &ListaRegistros::columnasDe(Tipo tipo)
{
    static const std::vector<Columna> personas{
        {QStringLiteral("id"), QStringLiteral("id"), 50, true},
        {QStringLiteral("nombre"), QStringLiteral("Nombre"), 130, false},
        {QStringLiteral("apellido"), QStringLiteral("Apellido"), 130, false},
        {QStringLiteral("dni"), QStringLiteral("DNI"), 90, false},
        {QStringLiteral("apodo"), QStringLiteral("CUIT"), 110, false},
        {QStringLiteral("telefono_1"), QStringLiteral("Telefono 1"), 130, false},
        {QStringLiteral("telefono_2"), QStringLiteral("Telefono 2"), 130, false},
        {QStringLiteral("email"), QStringLiteral("EMail"), 210, false},
        {QStringLiteral("direccion"), QStringLiteral("Direccion"), 170, false},
        {QStringLiteral("banco"), QStringLiteral("Banco"), 110, false},
        {QStringLiteral("cta_bancaria"), QStringLiteral("Cuenta Banco"), 130, false},
        {QStringLiteral("condicion_iva"), QStringLiteral("Condición IVA"), 130, false},
        {QStringLiteral("notas"), QStringLiteral("Notas"), 240, false},
    };
    static const std::vector<Columna> inmuebles{
        {QStringLiteral("id"), QStringLiteral("id"), 50, true},
        {QStringLiteral("idadministracion"), QStringLiteral("idadministracion"), 110, true},
        {QStringLiteral("calle"), QStringLiteral("Calle"), 160, false},
        {QStringLiteral("numero"), QStringLiteral("Numero"), 70, false},
        {QStringLiteral("piso"), QStringLiteral("Piso"), 50, false},
        {QStringLiteral("depto"), QStringLiteral("Depto"), 50, false},
        {QStringLiteral("localidad"), QStringLiteral("Localidad"), 130, false},
        {QStringLiteral("nombre"), QStringLiteral("Nombre"), 120, false},
        {QStringLiteral("apellido"), QStringLiteral("Apellido"), 120, false},
        {QStringLiteral("tipoinmueble"), QStringLiteral("Tipo"), 150, false},
        {QStringLiteral("administrador"), QStringLiteral("Administrador"), 140, false},
        {QStringLiteral("administrador_telefono_1"), QStringLiteral("Administrador Telefono"), 165, false},
        {QStringLiteral("administrador_email"), QStringLiteral("Administrador Email"), 180, false},
        {QStringLiteral("administrador_direccion"), QStringLiteral("Administrador Direccion"), 170, false},
    };
    return tipo == Tipo::Inmuebles ? inmuebles : personas;
}

QString ListaRegistros::tituloPestana(Tipo tipo) { return QString::fromUtf8(textos(tipo).pestana); }
QString ListaRegistros::etiquetaFiltro(Tipo tipo)
{
    return QStringLiteral("Filtro ") + QString::fromUtf8(textos(tipo).plural) + QLatin1Char(':');
}
QString ListaRegistros::botonNuevo(Tipo tipo) { return QStringLiteral("  Crear Nuevo ") + singular(tipo); }
QString ListaRegistros::etiquetaRegistros(Tipo tipo)
{
    return QStringLiteral("Listado de ") + QString::fromUtf8(textos(tipo).plural) + QStringLiteral(" - Registros:");
}
QString ListaRegistros::singular(Tipo tipo) { return QString::fromUtf8(textos(tipo).singular); }
QString ListaRegistros::nombreDiseno(Tipo tipo) { return QStringLiteral("DBG") + QString::fromUtf8(textos(tipo).plural); }

QStringList ListaRegistros::textosCondicion()
{
    return {QStringLiteral("Activos"), QStringLiteral("Inactivos"), QStringLiteral("Todos")};
}

// Every column starts visible with its default width.
DisenoGrilla ListaRegistros::disenoInicial(Tipo tipo)
{
    DisenoGrilla d;
    for (const Columna &c : columnasDe(tipo))
        d.columnas.push_back({c.id, c.titulo, c.ancho, true});
    return d;
}

// Replaces all rows. For persons, the enum's numeric value is matched against idtipopersona, and
// the activity set is chosen by type. The current sort and filter are then reapplied.
void ListaRegistros::cargar(BaseDatos &db, const QString &hoy)
{
    const ActividadRegistros actividad = ActividadRegistros::Cargar(db, hoy);
    const QSet<qint64> *activos = &actividad.inmuebles;
    QString sql;
    Parametros parametros;
    if (esInmueble()) {
        // Left joins: a property without owner or administration is still listed.
        sql = QStringLiteral(
            "SELECT i.id, i.idadministracion, i.calle, i.numero, i.piso, i.depto, i.localidad, p.nombre, p.apellido, "
            "i.tipoinmueble, a.administrador, a.administrador_telefono_1, a.email, a.direccion "
            "FROM inmuebles i LEFT JOIN personas p ON p.id = i.idpropietario "
            "LEFT JOIN administraciones a ON a.id = i.idadministracion ORDER BY i.id");
    } else {
        sql = QStringLiteral("SELECT id, nombre, apellido, dni, apodo, telefono_1, telefono_2, email, direccion, banco, "
                             "cta_bancaria, condicion_iva, notas FROM personas WHERE idtipopersona = :tipo ORDER BY id");
        parametros = {{QStringLiteral(":tipo"), static_cast<int>(m_tipo)}};
        activos = m_tipo == Tipo::Propietarios ? &actividad.propietarios
                  : m_tipo == Tipo::Inquilinos ? &actividad.inquilinos
                                                : &actividad.garantes;
    }
    const int columnasTabla = static_cast<int>(columnas().size());
    const std::vector<int> &busqueda = esInmueble() ? kBusquedaInmueble : kBusquedaPersona;
    m_filas.clear();
    m_busqueda.clear();
    // Values are read by position for as many columns as columnasDe lists, so each query returns
    // exactly that many columns in that order.
    db.recorrer(sql, parametros, [&](const QSqlQuery &q) {
        Fila f;
        f.id = q.value(0).toLongLong();
        f.valores.reserve(columnasTabla);
        for (int c = 0; c < columnasTabla; ++c)
            f.valores << comoTexto(q.value(c));
        // For persons the last value is notas, folded onto one line for the grid.
        if (!esInmueble() && !f.valores.last().isNull())
            f.valores.last() = notasEnUnaLinea(f.valores.last());
        f.activo = activos->contains(f.id);
        std::vector<QString> plegados;
        plegados.reserve(busqueda.size());
        // Search fields are folded once here with TextoComparable. filtrar folds the typed text
        // the same way, so the comparison is a plain contains.
        for (const int c : busqueda)
            plegados.push_back(TextoComparable(f.valores[c]));
        m_busqueda.push_back(std::move(plegados));
        m_filas.push_back(std::move(f));
    });
    aplicarOrden();
}

void ListaRegistros::filtrar(const QString &texto, Condicion condicion)
{
    m_texto = TextoComparable(texto);
    m_condicion = condicion;
    aplicarFiltro();
}

// Clicking the current sort column flips the direction. Clicking another column starts ascending.
void ListaRegistros::clicEncabezado(int columna)
{
    ordenar(columna, columna == m_columnaOrden ? !m_ascendente : true);
}

// An out-of-range column is ignored and leaves the current order unchanged.
void ListaRegistros::ordenar(int columna, bool ascendente)
{
    if (columna < 0 || columna >= static_cast<int>(columnas().size()))
        return;
    m_columnaOrden = columna;
    m_ascendente = ascendente;
    aplicarOrden();
}

int ListaRegistros::posicionDe(qint64 id) const
{
    for (int i = 0; i < cantidad(); ++i) {
        if (fila(i).id == id)
            return i;
    }
    return -1;
}

// Sort keys are computed once per row before sorting rather than inside the comparator. A
// non-numeric value in an integer column parses as 0.
void ListaRegistros::aplicarOrden()
{
    m_orden.resize(m_filas.size());
    for (int i = 0; i < static_cast<int>(m_orden.size()); ++i)
        m_orden[i] = i;  // rows come by id, so equal values stay by id
    const int c = m_columnaOrden;
    const bool asc = m_ascendente;
    if (columnas()[c].entera) {
        std::vector<qint64> claves(m_filas.size());
        for (size_t i = 0; i < m_filas.size(); ++i)
            claves[i] = m_filas[i].valores[c].toLongLong();
        std::stable_sort(m_orden.begin(), m_orden.end(),
                         [&](int a, int b) { return asc ? claves[a] < claves[b] : claves[b] < claves[a]; });
    } else {
        std::vector<QString> claves(m_filas.size());
        for (size_t i = 0; i < m_filas.size(); ++i)
            claves[i] = TextoComparable(m_filas[i].valores[c]);
        std::stable_sort(m_orden.begin(), m_orden.end(), [&](int a, int b) {
            return asc ? claves[a] < claves[b] : claves[b] < claves[a];
        });
    }
    aplicarFiltro();
}

// Visible rows keep the sort order. A row passes the text filter when any of its search fields
// contains the folded text.
void ListaRegistros::aplicarFiltro()
{
    m_visibles.clear();
    m_visibles.reserve(m_orden.size());
    for (const int i : m_orden) {
        const Fila &f = m_filas[i];
        if ((m_condicion == Condicion::Activos && !f.activo) || (m_condicion == Condicion::Inactivos && f.activo))
            continue;
        if (!m_texto.isEmpty()) {
            const auto &campos = m_busqueda[i];
            if (std::none_of(campos.begin(), campos.end(), [this](const QString &t) { return t.contains(m_texto); }))
                continue;
        }
        m_visibles.push_back(i);
    }
}

// Design columns that are hidden, have zero width or have an id unknown to this type are skipped.
// Each kept column's id becomes its source index j, and row values are picked through the same
// indexes.
TablaLista ListaRegistros::tabla(const DisenoGrilla &diseno) const
{
    TablaLista t;
    std::vector<int> fuentes;
    const std::vector<Columna> &cols = columnas();
    for (const ColumnaGrilla &c : diseno.columnas) {
        if (!c.visible || c.ancho <= 0)
            continue;
        for (int j = 0; j < static_cast<int>(cols.size()); ++j) {
            if (cols[j].id == c.id) {
                fuentes.push_back(j);
                ColumnaLista columna;
                columna.id = j;
                columna.titulo = c.titulo;
                columna.ancho = c.ancho;
                t.columnas.push_back(columna);
                break;
            }
        }
    }
    t.filas.reserve(m_visibles.size());
    for (int i = 0; i < cantidad(); ++i) {
        const Fila &f = fila(i);
        QStringList valores;
        valores.reserve(static_cast<int>(fuentes.size()));
        for (const int j : fuentes)
            valores << f.valores[j];
        t.filas.push_back(std::move(valores));
    }
    return t;
}

}  // namespace tenvora
