#pragma once

#include "core/tablalista.h"
#include "shell/disenogrilla.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tenvora {

class BaseDatos;

// The rows of one of the person and property tabs (" Propietarios   ",
// " Inquilinos   ", " Garantes   ", " Inmuebles   "), GUI-free: read once
// with their activity, then filtered and sorted in memory.
class ListaRegistros {
public:
    enum class Tipo { Propietarios = 1, Inquilinos = 2, Garantes = 3, Inmuebles = 4 };
    enum class Condicion { Activos, Inactivos, Todos };

    struct Columna {
        QString id;      // the field, the column's identity in the saved layout
        QString titulo;
        int ancho;
        bool entera;     // compared as a whole number, else as text without regard to case or accents
    };

    struct Fila {
        qint64 id = 0;
        QStringList valores;  // one per column; a null text for a NULL value
        bool activo = false;
    };

    explicit ListaRegistros(Tipo tipo);

    Tipo tipo() const { return m_tipo; }
    bool esInmueble() const { return m_tipo == Tipo::Inmuebles; }
    const std::vector<Columna> &columnas() const { return columnasDe(m_tipo); }
    static const std::vector<Columna> &columnasDe(Tipo tipo);

    // The tab's texts.
    static QString tituloPestana(Tipo tipo);        // " Propietarios   "
    static QString etiquetaFiltro(Tipo tipo);       // "Filtro Propietarios:"
    static QString botonNuevo(Tipo tipo);           // "  Crear Nuevo Propietario"
    static QString etiquetaRegistros(Tipo tipo);    // "Listado de Propietarios - Registros:"
    static QString singular(Tipo tipo);             // "Propietario"
    static QString nombreDiseno(Tipo tipo);         // "DBGPropietarios"
    static QStringList textosCondicion();           // "Activos", "Inactivos", "Todos"
    // The grid as first built: every column shown at its initial width.
    static DisenoGrilla disenoInicial(Tipo tipo);

    // Reads every row of the tab and the office's activity (hoy: yyyymmdd).
    // The filter and the sort order are kept and applied again.
    void cargar(BaseDatos &db, const QString &hoy);
    // Persons: id, first name, surname, first telephone or document contains
    // texto; properties: street, id, number, owner's first name or surname.
    // Without regard to case or accents ("alvarez" finds "Álvarez").
    void filtrar(const QString &texto, Condicion condicion);
    // A header click: the sort column again reverses the order, another
    // column starts ascending.
    void clicEncabezado(int columna);
    void ordenar(int columna, bool ascendente);
    int columnaOrden() const { return m_columnaOrden; }
    bool ascendente() const { return m_ascendente; }

    int cantidadTotal() const { return static_cast<int>(m_filas.size()); }
    // The rows shown, in shown order.
    int cantidad() const { return static_cast<int>(m_visibles.size()); }
    const Fila &fila(int posicion) const { return m_filas[m_visibles[posicion]]; }
    // Shown position of a record; -1 when it is not shown.
    int posicionDe(qint64 id) const;

    // What the CSV export writes: the shown rows under the layout's visible
    // columns in layout order.
    TablaLista tabla(const DisenoGrilla &diseno) const;

private:
    void aplicarOrden();
    void aplicarFiltro();

    Tipo m_tipo;
    std::vector<Fila> m_filas;
    std::vector<std::vector<QString>> m_busqueda;  // folded texts the filter looks in
    std::vector<int> m_orden;                      // every row, sorted
    std::vector<int> m_visibles;
    QString m_texto;
    Condicion m_condicion = Condicion::Todos;
    int m_columnaOrden = 0;
    bool m_ascendente = true;
};

}  // namespace tenvora
