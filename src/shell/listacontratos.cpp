/*
 * Builds the main window's contract rows in memory and answers filters and sorts over them. cargar
 * reads people, properties and contracts in bulk and resolves each contract's tenants, owners and
 * guarantors through hash lookups. It then works out the 18 column texts plus a joined search
 * text, and stores the rows in folder order with an id-to-row index. buscar and filtrar return row
 * indexes into that stored vector. comparar and ordenar reorder such index vectors, and tabla
 * turns them into a list table for CSV export. Every index handed to these methods must come from
 * the latest cargar, because a new cargar replaces the rows.
 */
#include "shell/listacontratos.h"

#include "core/basedatos.h"
#include "core/errorconversion.h"
#include "core/exportacioncsv.h"
#include "core/fechas.h"
#include "records/cargacontratos.h"
#include "records/persona.h"

#include <QSqlQuery>

#include <algorithm>
#include <array>

namespace tenvora {

namespace {

// The cuit field is filled from the personas column apodo (the fourth value read in cargar).
struct PersonaLista {
    QString nombre;
    QString apellido;
    QString telefono;
    QString cuit;
};

// A zero owner id means no owner, and cargar then does no lookup for it.
struct InmuebleLista {
    QString calle;
    QString numero;
    QString piso;
    QString depto;
    qint64 idpropietario = 0;
    qint64 idpropietario2 = 0;
};

// Wide enough at the office's usual font for each header and its typical values
// (names "Apellido, Nombre", a street with number, floor and flat).
constexpr std::array<int, ListaContratos::CantidadColumnas> kAnchos = {85,  70,  115, 210, 190, 120, 115, 190, 130,
                                                                       130, 85,  165, 125, 135, 60,  110, 180, 200};

// A null person (missing id or unknown id) gives an empty text, which keeps the column blank.
QString nombreCompleto(const PersonaLista *p)
{
    if (!p)
        return {};
    return ApellidoNombre(p->apellido, p->nombre);
}

// "Apellido, Nombre", and " y " the second one when it has a first name.
QString dosNombres(const PersonaLista *primera, const PersonaLista *segunda)
{
    QString texto = nombreCompleto(primera);
    if (segunda && !segunda->nombre.isEmpty())
        texto += QStringLiteral(" y ") + nombreCompleto(segunda);
    return texto;
}

QString fechaMostrada(const QString &fecha)
{
    return fecha.isEmpty() ? QString() : FechaDDMMAAAA(fecha);
}

// Whitespace is trimmed first, so " 12 " gives 12. Any non-digit text, such as "12a" or "", gives
// nullopt.
std::optional<qint64> enteroDe(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

int signo(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Folder numbers as numbers; a folder that is not a whole number goes after them, by its text.
int compararCarpetas(const FilaContrato &a, const FilaContrato &b)
{
    if (a.carpeta && b.carpeta)
        return signo(*a.carpeta, *b.carpeta);
    if (a.carpeta || b.carpeta)
        return a.carpeta ? -1 : 1;
    return a.contrato.codigo_interno.compare(b.contrato.codigo_interno, Qt::CaseInsensitive);
}

// An enum value outside the listed cases passes the filter.
bool pasaIndices(const TContrato &c, IndicesFiltro indices)
{
    switch (indices) {
    case IndicesFiltro::Indistinto: return true;
    case IndicesFiltro::Ninguno: return c.usa_icl == TipoIndice::Ninguno;
    case IndicesFiltro::ICL: return c.usa_icl == TipoIndice::ICL;
    case IndicesFiltro::CasaPropia: return c.usa_icl == TipoIndice::CasaPropia;
    case IndicesFiltro::IPC: return c.usa_icl == TipoIndice::IPC;
    }
    return true;
}

}  // namespace

const QStringList &ListaContratos::titulos()
{
    static const QStringList lista = {
        QStringLiteral("IdContrato"),       QStringLiteral("Carpeta"),
        QStringLiteral("Codigo Interno"),   QStringLiteral("Inmueble"),
        QStringLiteral("Inquilino"),        QStringLiteral("Tel. Inquilino"),
        QStringLiteral("CUIT Inquilino"),   QStringLiteral("Propietario"),
        QStringLiteral("Tel. Propietario"), QStringLiteral("CUIT Propietario"),
        QStringLiteral("Comision"),         QStringLiteral("Dia Vencimiento Pago"),
        QStringLiteral("Fecha Comienzo"),   QStringLiteral("Fecha Vencimiento"),
        QStringLiteral("Cuota"),            QStringLiteral("Alquiler"),
        QStringLiteral("Garante"),          QStringLiteral("Notas")};
    return lista;
}

// Identity, label and position are all i, which is the index into each row's textos. That is what
// lets tabla and the CSV writer find a column's text through etiqueta.
std::vector<ColumnaLista> ListaContratos::columnasIniciales()
{
    std::vector<ColumnaLista> columnas;
    for (int i = 0; i < CantidadColumnas; ++i) {
        ColumnaLista c;
        c.id = i;
        c.etiqueta = i;
        c.titulo = titulos()[i];
        c.ancho = kAnchos[static_cast<size_t>(i)];
        columnas.push_back(c);
    }
    return columnas;
}

// Everything is read up front, so building a row does no per-contract query. A person or property
// that appears in no contract costs only memory.
void ListaContratos::cargar(BaseDatos &db)
{
    QHash<qint64, PersonaLista> personas;
    db.recorrer(QStringLiteral("SELECT id, nombre, apellido, telefono_1, apodo FROM personas"), {},
                [&personas](const QSqlQuery &q) {
                    personas.insert(q.value(0).toLongLong(), {q.value(1).toString(), q.value(2).toString(),
                                                         q.value(3).toString(), q.value(4).toString()});
                });
    QHash<qint64, InmuebleLista> inmuebles;
    db.recorrer(QStringLiteral("SELECT id, calle, numero, piso, depto, idpropietario, idpropietario2 FROM inmuebles"),
                {}, [&inmuebles](const QSqlQuery &q) {
                    inmuebles.insert(q.value(0).toLongLong(),
                                     {q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                      q.value(4).toString(), q.value(5).toLongLong(), q.value(6).toLongLong()});
                });
    ContratosEnMemoria contratos;
    contratos.cargar(db);

    // Returns a pointer into the local hash. It stays valid only while personas is not modified,
    // which holds for the rest of cargar.
    const auto persona = [&personas](qint64 id) -> const PersonaLista * {
        const auto it = personas.constFind(id);
        return it == personas.constEnd() ? nullptr : &*it;
    };
    const QString hoy = FechaHoy();

    std::vector<FilaContrato> filas;
    filas.reserve(static_cast<size_t>(contratos.cantidad()));
    for (const TContrato &leido : contratos.contratos()) {
        // Even a contract whose dates make no periods is listed, so it can be found and mended.
        FilaContrato f;
        f.contrato = leido;
        const TContrato &k = f.contrato;
        const auto inm = inmuebles.constFind(k.idinmueble);
        const PersonaLista *inquilino = persona(k.idinquilino1);
        // A contract with a missing property or first tenant is dropped, because its columns and
        // search text are built from both.
        if (inm == inmuebles.constEnd() || !inquilino)
            continue;
        const PersonaLista *inquilino2 = k.idinquilino2 ? persona(k.idinquilino2) : nullptr;
        const PersonaLista *propietario = inm->idpropietario ? persona(inm->idpropietario) : nullptr;
        const PersonaLista *propietario2 = inm->idpropietario2 ? persona(inm->idpropietario2) : nullptr;
        const PersonaLista *garante1 = k.idgarante1 ? persona(k.idgarante1) : nullptr;
        const PersonaLista *garante2 = k.idgarante2 ? persona(k.idgarante2) : nullptr;
        const PersonaLista *garante3 = k.idgarante3 ? persona(k.idgarante3) : nullptr;

        // "activo" drives the activity filter. Only contracts where estaActivo holds get today's
        // installment; the rest keep cuota 0, and a conversion error also gives 0 rather than
        // stopping the load.
        f.activo = k.noTerminado();
        if (k.estaActivo()) {
            try {
                f.cuota = k.GetCuota(hoy);
            } catch (const ErrorConversion &) {
                f.cuota = 0;
            }
        }
        // The rent is derived from the installment, so a contract outside its dates shows the rent
        // for installment 0.
        f.alquiler = k.GetMontoAlquiler(f.cuota);
        f.carpeta = enteroDe(k.codigo_interno);

        // A fixed amount shows as the currency symbol and the amount, for example "$ 1500". A
        // percentage shows as "5 %".
        const QString comision = k.tipo_monto_admin == TipoMontoAdmin::MontoFijo
                                     ? k.moneda_simbolo + QLatin1Char(' ') + k.monto_admin.textoCorto()
                                     : k.monto_admin.textoCorto() + QStringLiteral(" %");
        // The order here must follow the Columna enum, since comparar and the CSV writer read
        // textos by column index. The folder column holds codigo_interno and the "Codigo Interno"
        // column holds codigo_interno_2.
        f.textos = QStringList{
            QString::number(k.id),
            k.codigo_interno,
            k.codigo_interno_2,
            (inm->calle + QLatin1Char(' ') + inm->numero + QLatin1Char(' ') + inm->piso + QLatin1Char(' ') + inm->depto)
                .trimmed(),
            dosNombres(inquilino, inquilino2),
            inquilino->telefono,
            inquilino->cuit,
            dosNombres(propietario, propietario2),
            propietario ? propietario->telefono : QString(),
            propietario ? propietario->cuit : QString(),
            comision,
            k.dia_vencimiento_pago,
            fechaMostrada(k.fecha_comienzo),
            fechaMostrada(k.fecha_vencimiento),
            QString::number(f.cuota),
            k.moneda_simbolo + QLatin1Char(' ') + QString::number(f.alquiler),
            dosNombres(garante1, garante2),
            k.notas,
        };
        // The unit-separator character joins the fields, so a search text without that character
        // cannot match across two fields.
        const QChar sep(0x1F);
        QStringList busca{inquilino->nombre, inquilino->apellido};
        for (const PersonaLista *p : {inquilino2, propietario, propietario2})
            if (p)
                busca << p->nombre << p->apellido;
        // Guarantors add only their surnames. The third guarantor is searchable even though the
        // Garante column shows only the first two.
        for (const PersonaLista *p : {garante1, garante2, garante3})
            if (p)
                busca << p->apellido;
        busca << inm->numero << inm->calle << QString::number(k.id) << k.codigo_interno << k.codigo_interno_2;
        f.busqueda = busca.join(sep);
        filas.push_back(std::move(f));
    }
    // Rows end up in folder order, with equal folders ordered by contract id. m_indicePorId is
    // rebuilt after the sort so filaDeContrato returns post-sort positions.
    std::stable_sort(filas.begin(), filas.end(), [](const FilaContrato &a, const FilaContrato &b) {
        const int c = compararCarpetas(a, b);
        return c != 0 ? c < 0 : a.contrato.id < b.contrato.id;
    });
    m_indicePorId.clear();
    for (int i = 0; i < static_cast<int>(filas.size()); ++i)
        m_indicePorId.insert(filas[static_cast<size_t>(i)].contrato.id, i);
    m_filas = std::move(filas);
}

// The "all states" case skips the month's query and passes empty figures, which filtrar never
// reads in that case.
std::vector<int> ListaContratos::buscar(BaseDatos &db, const FiltroContratos &filtro) const
{
    if (filtro.estado == EstadoPagoFiltro::Todos)
        return filtrar(filtro, {});
    return filtrar(filtro, CargarCifrasMes(db, filtro.periodo));
}

// Returns row indexes in stored (folder) order. Free text is matched case-insensitively as a
// substring of the joined search text.
std::vector<int> ListaContratos::filtrar(const FiltroContratos &filtro, const CifrasMes &cifras) const
{
    const QString texto = filtro.texto;
    const bool porEstado = filtro.estado != EstadoPagoFiltro::Todos;
    const QString hoy = FechaHoy();
    std::vector<int> resultado;
    for (int i = 0; i < cantidad(); ++i) {
        const FilaContrato &f = m_filas[static_cast<size_t>(i)];
        if (!texto.isEmpty() && !f.busqueda.contains(texto, Qt::CaseInsensitive))
            continue;
        if (!pasaIndices(f.contrato, filtro.indices))
            continue;
        // With a payment-state filter, only contracts for which validezPeriodo returns 2 for the
        // month are considered, and the activity filter is not applied. Deudores keeps every state
        // other than Cobrado; Morosos keeps only Moroso.
        if (porEstado) {
            const TContrato &contrato = f.contrato;
            if (contrato.validezPeriodo(filtro.periodo) != 2)
                continue;
            const auto it = cifras.find(contrato.id);
            const EstadoPago estado =
                EstadoPagoContrato(contrato, it == cifras.end() ? nullptr : &it->second, filtro.periodo, hoy);
            const bool pasa = filtro.estado == EstadoPagoFiltro::Cobrados ? estado == EstadoPago::Cobrado
                              : filtro.estado == EstadoPagoFiltro::Deudores ? estado != EstadoPago::Cobrado
                                                                             : estado == EstadoPago::Moroso;
            if (!pasa)
                continue;
        } else if (filtro.condicion != CondicionContratos::Todos &&
                   f.activo != (filtro.condicion == CondicionContratos::Activos)) {
            continue;
        }
        resultado.push_back(i);
    }
    return resultado;
}

// Columns without a case here compare their displayed texts case-insensitively. Notas always
// compares equal, so a stable sort on it keeps the previous order.
int ListaContratos::comparar(int ia, int ib, int columna) const
{
    const FilaContrato &a = fila(ia);
    const FilaContrato &b = fila(ib);
    switch (columna) {
    case IdContrato: return signo(a.contrato.id, b.contrato.id);
    case Carpeta: return compararCarpetas(a, b);
    case CodigoInterno: return a.contrato.codigo_interno_2.compare(b.contrato.codigo_interno_2, Qt::CaseInsensitive);
    case DiaVencimientoPago:
        return signo(a.contrato.dia_vencimiento_pago.toInt(), b.contrato.dia_vencimiento_pago.toInt());
    // The dates are compared as their stored texts, not as the shown dd/mm/yyyy form.
    case FechaComienzo: return a.contrato.fecha_comienzo.compare(b.contrato.fecha_comienzo);
    case FechaVencimiento: return a.contrato.fecha_vencimiento.compare(b.contrato.fecha_vencimiento);
    case Cuota: return signo(a.cuota, b.cuota);
    case Alquiler: return signo(a.alquiler, b.alquiler);
    case Notas: return 0;
    default:
        if (columna < 0 || columna >= CantidadColumnas)
            return 0;
        return a.textos[columna].compare(b.textos[columna], Qt::CaseInsensitive);
    }
}

// The sort is stable, so rows that compare equal keep their incoming order in either direction.
void ListaContratos::ordenar(std::vector<int> &filas, int columna, Qt::SortOrder orden) const
{
    std::stable_sort(filas.begin(), filas.end(), [&](int a, int b) {
        const int c = comparar(a, b, columna);
        return orden == Qt::AscendingOrder ? c < 0 : c > 0;
    });
}

// Each row contributes all 18 texts, whatever columns are passed. The column list decides which
// texts the writer uses.
TablaLista ListaContratos::tabla(const std::vector<ColumnaLista> &columnas, const std::vector<int> &filas) const
{
    TablaLista t;
    t.columnas = columnas;
    t.filas.reserve(filas.size());
    for (const int i : filas)
        t.filas.push_back(fila(i).textos);
    return t;
}

// Example: with columns [A,B,C] and marks [true,false,true], i=1 moves B to the front with width
// 0, giving [B,A,C]. At i=2, C is still at position 2 and is checked. Only positions before i
// shift, so marcadas[i] keeps matching.
void AplicarSeleccionColumnas(std::vector<ColumnaLista> &columnas, const std::vector<bool> &marcadas)
{
    for (size_t i = 0; i < columnas.size() && i < marcadas.size(); ++i) {
        if (!marcadas[i]) {
            ColumnaLista c = columnas[i];
            c.ancho = 0;
            columnas.erase(columnas.begin() + static_cast<std::ptrdiff_t>(i));
            columnas.insert(columnas.begin(), c);
        } else if (columnas[i].ancho < 10) {
            columnas[i].ancho = 100;
        }
    }
}

// Values are clamped into 0..5, so 7 is stored as 5 and -1 as 0.
void FijarResaltadoContrato(BaseDatos &db, qint64 idcontrato, int resaltar)
{
    db.ejecutar(QStringLiteral("UPDATE contratos SET resaltar = :resaltar WHERE id = :id"),
                {{QStringLiteral(":resaltar"), std::clamp(resaltar, 0, 5)}, {QStringLiteral(":id"), idcontrato}});
}

bool ExportarContratosCSV(const TablaLista &tabla, const QString &archivo)
{
    // Each column names its row text by etiqueta (its source index).
    return ExportarListaCSVMapeada(tabla, archivo);
}

}  // namespace tenvora
