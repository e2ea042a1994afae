#include "cli/oficinanueva.h"

#include "cli/tenvoracli.h"
#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/entradas.h"
#include "core/reloj.h"
#include "documents/configuracionrecibos.h"
#include "documents/impresionrecibo.h"
#include "documents/membretes.h"
#include "documents/plantillasrecibo.h"
#include "indexation/importadorindices.h"
#include "records/cuit.h"
#include "records/editorcontrato.h"
#include "records/estadotasa.h"
#include "records/inmuebles.h"
#include "records/modelonuevatarea.h"
#include "records/personas.h"
#include "settlements/modelonuevaliquidacion.h"

#include <QDate>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace tenvora {

namespace {

struct PersonaDemo {
    int tipo;  // 1 propietario, 2 inquilino, 3 garante
    const char *nombre;
    const char *apellido;
    const char *dni;
    bool mujer;
    const char *condicionIva;
    const char *email;
    const char *telefono;
    const char *direccion;
    const char *ciudad;
};

struct InmuebleDemo {
    int propietario;  // position in the people list
    const char *calle;
    int numero;
    const char *piso;
    const char *depto;
    const char *localidad;
    const char *cp;
    const char *tipo;
    int clase;
    const char *administrador;  // the building's administration, "" for none
    const char *telefonoAdministrador;
};

// A recurring tax or service of a contract: its kind (1 ABL ... 6 Expensas),
// months, the state new bills start in and an optional fixed amount.
struct ServicioDemo {
    int idtipotasa;
    QList<int> meses;
    int estado;
    double monto;
    const char *detalle;
};

// How the tenant paid a month, counted back from the current one (0).
enum class PagoDemo { Total, EnDosPagos, Parcial, Impago };

struct ExcepcionPago {
    int mesesAtras;
    PagoDemo pago;
};

struct ContratoDemo {
    const char *carpeta;
    int inmueble;
    int inquilino;
    int garante;           // -1 for none
    int mesesDesdeInicio;  // how long ago it started, in whole months
    int duracionMeses;
    int rescindidoHaceMeses;  // 0 when running
    const char *diaVencimiento;
    const char *comision;  // percentage of the rent
    const char *punitorios;
    int usaIndice;   // 0 none, 1 ICL, 2 Casa Propia, 3 IPC
    int frecuencia;  // months of each rent range
    int alquilerInicial;
    bool enDolares;
    int tipoFactura;  // position in the editor's invoice list: 0 none, 1 A, 2 B
    std::vector<ServicioDemo> servicios;
    std::vector<ExcepcionPago> excepciones;  // months not paid in full on time
};

const std::vector<PersonaDemo> kPersonas = {
    {1, "Marta Susana", "Fernández", "14523687", true, "Responsable Monotributo", "marta.fernandez@correo.com.ar",
     "11 4823-5510", "Av. Santa Fe 2450 5° B", "Capital Federal"},
    {1, "Jorge Alberto", "Ruiz", "11876432", false, "Responsable Inscripto", "jruiz@estudioruiz.com.ar",
     "11 4555-0192", "Ciudad de la Paz 1870", "Capital Federal"},
    {1, "Silvia", "Ocampo", "17234901", true, "Consumidor Final", "silvia.ocampo@correo.com.ar", "11 15 5432-8812",
     "Maipú 310", "Vicente López"},
    {1, "Héctor Raúl", "Domínguez", "10987654", false, "Responsable Inscripto", "hdominguez@correo.com.ar",
     "11 4702-6633", "Juramento 2044", "Capital Federal"},
    {2, "Lucas Martín", "Giménez", "35412876", false, "Consumidor Final", "lucas.gimenez@correo.com.ar",
     "11 15 6120-4471", "Gurruchaga 1534 2° A", "Capital Federal"},
    {2, "Valeria", "Sosa", "32876519", true, "Consumidor Final", "valeria.sosa@correo.com.ar", "11 15 3388-1290",
     "Av. Córdoba 5120 8° C", "Capital Federal"},
    {2, "Martín Alejandro", "Paz", "30718842", false, "Responsable Inscripto", "martin.paz@cafedelparque.com.ar",
     "11 4701-3355", "Av. Cabildo 2201", "Capital Federal"},
    {2, "Nicolás", "Pereyra", "38765123", false, "Consumidor Final", "nico.pereyra@correo.com.ar", "11 15 2277-6630",
     "Thames 890 1° D", "Capital Federal"},
    {2, "Carolina", "Méndez", "33451290", true, "Consumidor Final", "caro.mendez@correo.com.ar", "11 15 4410-2298",
     "Maipú 1450", "Vicente López"},
    {2, "Federico", "Álvarez", "29874410", false, "Responsable Monotributo", "falvarez@correo.com.ar",
     "11 15 6690-1123", "Honduras 4820 3° A", "Capital Federal"},
    {2, "Paula Andrea", "Rossi", "36110982", true, "Consumidor Final", "paula.rossi@correo.com.ar", "11 15 3021-7745",
     "Arévalo 1760 PB", "Capital Federal"},
    {2, "Diego", "Ferreyra", "31554876", false, "Consumidor Final", "dferreyra@correo.com.ar", "11 15 5123-0098",
     "Soler 5530 6° B", "Capital Federal"},
    {2, "Laura Beatriz", "Castro", "27443109", true, "Consumidor Final", "lauracastro@correo.com.ar",
     "11 15 2876-4401", "Av. del Libertador 6200 10° A", "Capital Federal"},
    {2, "Gonzalo", "Herrera", "34009876", false, "Responsable Inscripto", "gherrera@estudioherrera.com.ar",
     "11 4780-2211", "Av. Cabildo 3400", "Capital Federal"},
    {3, "Ricardo", "Giménez", "12654390", false, "Consumidor Final", "", "11 4862-1180", "Yatay 455", "Capital Federal"},
    {3, "Ana María", "López", "16543278", true, "Consumidor Final", "anamlopez@correo.com.ar", "11 4791-0044",
     "Libertador 14500", "Martínez"},
    {3, "Eduardo", "Sosa", "13098765", false, "Consumidor Final", "", "11 4555-8870", "Ramallo 2300", "Capital Federal"},
};

const std::vector<InmuebleDemo> kInmuebles = {
    {0, "Gurruchaga", 1534, "2", "A", "Capital Federal", "1414", "Departamento 2 ambientes", 1,
     "Administración Lagos", "11 4777-1000"},
    {0, "Av. Córdoba", 5120, "8", "C", "Capital Federal", "1414", "Departamento 3 ambientes", 1,
     "Consorcios Palermo S.A.", "11 4833-2040"},
    {1, "Av. Cabildo", 2201, "PB", "", "Capital Federal", "1428", "Local comercial", 2, "", ""},
    {2, "Thames", 890, "1", "D", "Capital Federal", "1414", "Departamento monoambiente", 1, "Administración Lagos",
     "11 4777-1000"},
    {2, "Maipú", 1450, "", "", "Vicente López", "1638", "Casa 4 ambientes con jardín", 1, "", ""},
    {3, "Honduras", 4820, "3", "A", "Capital Federal", "1414", "Departamento 2 ambientes", 1,
     "Consorcios Palermo S.A.", "11 4833-2040"},
    {3, "Arévalo", 1760, "PB", "", "Capital Federal", "1414", "Oficina", 2, "", ""},
    {0, "Soler", 5530, "6", "B", "Capital Federal", "1425", "Departamento 3 ambientes", 1, "Administración Lagos",
     "11 4777-1000"},
    {1, "Av. del Libertador", 6200, "10", "A", "Capital Federal", "1428", "Departamento 4 ambientes", 1,
     "Libertador Consorcios", "11 4788-5500"},
    {1, "Av. Cabildo", 3400, "", "", "Capital Federal", "1429", "Local comercial", 2, "", ""},
    {2, "Juramento", 2044, "4", "C", "Capital Federal", "1428", "Departamento 2 ambientes", 1, "", ""},
};

const QList<int> kTodosLosMeses = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const QList<int> kMesesImpares = {1, 3, 5, 7, 9, 11};

// A dozen contracts of the kinds an office keeps: indexed by each series and
// with fixed rents, one ending soon, one rescinded, one in dollars, Factura A
// and B commissions; most months paid, some in two payments, a few owing and
// one late.
const std::vector<ContratoDemo> kContratos = {
    {"101", 0, 4, 14, 14, 36, 0, "10", "5", "0.5", 1, 3, 380000, false, 0,
     {{1, kMesesImpares, 1, 0, ""}, {6, kTodosLosMeses, 1, 0, ""}}, {{3, PagoDemo::EnDosPagos}}},
    {"102", 1, 5, 15, 5, 24, 0, "5", "6", "0.3", 2, 4, 520000, false, 0,
     {{6, kTodosLosMeses, 1, 95000, "Expensas ordinarias"}}, {{1, PagoDemo::Parcial}}},
    {"103", 2, 6, -1, 17, 36, 0, "10", "8", "1", 0, 0, 900000, false, 1, {{1, kTodosLosMeses, 1, 0, ""}}, {}},
    {"104", 3, 7, -1, 2, 24, 0, "10", "5", "0.5", 1, 6, 310000, false, 0, {}, {}},
    {"105", 4, 8, 16, 10, 36, 0, "7", "5", "0.5", 3, 3, 650000, false, 0, {{1, kMesesImpares, 1, 0, ""}},
     {{0, PagoDemo::Impago}, {1, PagoDemo::Impago}, {2, PagoDemo::Impago}}},
    {"106", 5, 9, -1, 8, 24, 0, "10", "6", "0.5", 0, 0, 900, true, 0, {}, {{2, PagoDemo::EnDosPagos}}},
    {"107", 6, 10, -1, 23, 24, 0, "10", "5", "0.5", 0, 0, 450000, false, 2, {}, {}},
    {"108", 7, 11, 14, 16, 36, 3, "10", "5", "0.5", 1, 6, 420000, false, 0, {}, {}},
    {"109", 8, 12, 15, 11, 36, 0, "10", "5", "0.5", 1, 12, 1200000, false, 2, {{6, kTodosLosMeses, 1, 180000,
     "Expensas ordinarias"}}, {{5, PagoDemo::EnDosPagos}}},
    {"110", 9, 13, -1, 6, 36, 0, "1", "6", "1", 2, 6, 1500000, false, 1, {}, {{1, PagoDemo::Impago}}},
    {"111", 10, 4, -1, 12, 24, 0, "10", "5", "0.5", 0, 0, 280000, false, 0, {}, {{1, PagoDemo::Parcial}}},
};

// The first of the month the contract started in.
QDate inicioDe(const ContratoDemo &c)
{
    const QDate hoy = Reloj::hoy();
    return QDate(hoy.year(), hoy.month(), 1).addMonths(-c.mesesDesdeInicio);
}

// Rent ranges: an indexed contract has those of its index up to the one now
// running (the next waits for the index); a fixed rent goes up each year and
// is defined to its end. Amounts rise about 3 % a month, in thousands.
std::vector<TMontoAlquiler> rangosDe(const ContratoDemo &c)
{
    const int cuotaActual = c.mesesDesdeInicio + 1;
    const int paso = c.usaIndice != 0 ? c.frecuencia : 12;
    const int ultima = c.usaIndice != 0 ? ((cuotaActual - 1) / paso + 1) * paso : c.duracionMeses;
    std::vector<TMontoAlquiler> rangos;
    const qint64 redondeo = c.enDolares ? 10 : 1000;
    qint64 monto = c.alquilerInicial;
    for (int desde = 1; desde <= std::min(ultima, c.duracionMeses); desde += paso) {
        const auto redondeado = static_cast<qint32>((monto + redondeo / 2) / redondeo * redondeo);
        const int hasta = std::min(desde + paso - 1, c.duracionMeses);
        rangos.push_back({desde, hasta, redondeado, 0, redondeado});
        monto = monto * (100 + 3 * paso) / 100;
    }
    return rangos;
}

// The CUIT of a person with that document: the usual prefix, or 23 when the
// check digit would not exist with it.
QString cuitDe(const char *dni, bool mujer)
{
    const QString base = QString::fromLatin1(dni).rightJustified(8, QLatin1Char('0'));
    for (const QString &prefijo : {mujer ? QStringLiteral("27") : QStringLiteral("20"), QStringLiteral("23")})
        for (int verificador = 0; verificador <= 9; ++verificador)
            if (const QString cuit = prefijo + base + QString::number(verificador); validarCUIT(cuit))
                return cuit;
    return {};
}

// Nobody answers while the demo is built: questions keep what was entered,
// and any refusal stops the whole office with its message.
class AvisadorDemo : public Avisador {
public:
    void informar(const QString &, const QString &) override {}
    void advertir(const QString &texto, const QString &) override { throw ErrorRechazo(texto); }
    void error(const QString &texto, const QString &) override { throw ErrorRechazo(texto); }
    bool preguntar(const QString &, const QString &) override { return false; }
};

std::vector<qint64> guardarPersonas(TDModule1 &modulo)
{
    std::vector<qint64> ids;
    for (const PersonaDemo &p : kPersonas) {
        TPersona persona;
        persona.idtipopersona = p.tipo;
        persona.nombre = QString::fromUtf8(p.nombre);
        persona.apellido = QString::fromUtf8(p.apellido);
        persona.dni = QString::fromLatin1(p.dni);
        persona.cuit = cuitDe(p.dni, p.mujer);
        persona.condicion_iva = QString::fromUtf8(p.condicionIva);
        persona.email = QString::fromUtf8(p.email);
        persona.telefono_1 = QString::fromUtf8(p.telefono);
        persona.direccion = QString::fromUtf8(p.direccion);
        persona.ciudad = QString::fromUtf8(p.ciudad);
        persona.provincia = QStringLiteral("Buenos Aires");
        persona.pais = QStringLiteral("Argentina");
        GuardarPersona(modulo, persona);
        ids.push_back(persona.id);
    }
    return ids;
}

std::vector<qint64> guardarInmuebles(TDModule1 &modulo, const std::vector<qint64> &personas)
{
    std::vector<qint64> ids;
    for (const InmuebleDemo &i : kInmuebles) {
        TInmueble inmueble;
        inmueble.idpropietario1 = personas.at(static_cast<size_t>(i.propietario));
        inmueble.calle = QString::fromUtf8(i.calle);
        inmueble.numero = i.numero;
        inmueble.piso = QString::fromUtf8(i.piso);
        inmueble.depto = QString::fromUtf8(i.depto);
        inmueble.localidad = QString::fromUtf8(i.localidad);
        inmueble.cp = QString::fromUtf8(i.cp);
        inmueble.tipoinmueble = QString::fromUtf8(i.tipo);
        inmueble.idclaseinmueble = i.clase;
        TAdministracion administracion;
        administracion.administrador = QString::fromUtf8(i.administrador);
        administracion.administrador_telefono_1 = QString::fromUtf8(i.telefonoAdministrador);
        GuardarInmueble(modulo, inmueble, administracion, {});
        ids.push_back(inmueble.id);
    }
    return ids;
}

// Each contract is entered as the contract editor takes it: people and
// property from their registers, dates, fee and interest, its rent ranges
// (an indexed contract gets its index once its ranges are in) and services.
std::vector<qint64> guardarContratos(TDModule1 &modulo, const std::vector<qint64> &personas,
                                     const std::vector<qint64> &inmuebles)
{
    AvisadorDemo avisador;
    const ContextoEditorContrato contexto = ContextoEditorContrato::leer(modulo.db(), ConfiguracionLocal());
    std::vector<qint64> ids;
    for (const ContratoDemo &c : kContratos) {
        EditorContrato editor(modulo, contexto, EditorContrato::Modo::Alta);
        const QDate inicio = inicioDe(c);
        editor.fijarInmueble(inmuebles.at(static_cast<size_t>(c.inmueble)));
        editor.fijarPersona(EditorContrato::Rol::Inquilino1, personas.at(static_cast<size_t>(c.inquilino)));
        if (c.garante >= 0)
            editor.fijarPersona(EditorContrato::Rol::Garante1, personas.at(static_cast<size_t>(c.garante)));
        editor.cajas.codigoInterno = QString::fromLatin1(c.carpeta);
        editor.cajas.fechaComienzo = inicio.toString(QStringLiteral("dd/MM/yyyy"));
        editor.aplicarDuracion(c.duracionMeses, avisador);
        if (c.rescindidoHaceMeses > 0)
            editor.cajas.fechaRescision = QDate(Reloj::hoy().year(), Reloj::hoy().month(), 1)
                                              .addMonths(-c.rescindidoHaceMeses)
                                              .addDays(-1)
                                              .toString(QStringLiteral("dd/MM/yyyy"));
        editor.cajas.diaVencimientoPago = QString::fromLatin1(c.diaVencimiento);
        editor.cajas.montoAdmin = QString::fromLatin1(c.comision);
        editor.cajas.montoPunitorios = QString::fromLatin1(c.punitorios);
        if (c.enDolares) {
            editor.cajas.moneda = TMoneda::conocidas().at(1);
            editor.cajas.monedaDeposito = editor.cajas.moneda;
        }
        editor.fijarTipoFactura(c.tipoFactura);
        const std::vector<TMontoAlquiler> rangos = rangosDe(c);
        editor.cajas.deposito = QString::number(rangos.front().precio);
        for (const TMontoAlquiler &r : rangos)
            editor.rangos().agregar(r);
        if (c.usaIndice != 0 && !(editor.fijarIndice(c.usaIndice) && editor.fijarFrecuencia(c.frecuencia)))
            throw ErrorRechazo(QStringLiteral("El contrato de demostración %1 no puede usar su índice.").arg(c.carpeta));
        for (const ServicioDemo &s : c.servicios) {
            TTasaContrato tasa;
            tasa.fijarMeses(s.meses);
            tasa.estado = s.estado;
            tasa.monto = s.monto;
            tasa.detalle = QString::fromUtf8(s.detalle);
            editor.servicios().fijarTasa(s.idtipotasa, tasa);
        }
        if (editor.aceptar(avisador) != EditorContrato::Resultado::Guardado)
            throw ErrorRechazo(QStringLiteral("No se pudo crear el contrato de demostración %1.").arg(c.carpeta));
        ids.push_back(editor.idcontrato());
    }
    return ids;
}

PagoDemo pagoDelMes(const ContratoDemo &c, int mesesAtras)
{
    for (const ExcepcionPago &e : c.excepciones)
        if (e.mesesAtras == mesesAtras)
            return e.pago;
    // This month's rent is paid once its due day has passed.
    if (mesesAtras == 0 && Reloj::hoy().day() <= QString::fromLatin1(c.diaVencimiento).toInt())
        return PagoDemo::Impago;
    return PagoDemo::Total;
}

// One payment of a month as "Nueva Liquidación" takes it: the month, the
// amount (what it still owes, or a part of it) and the day it was paid.
void pagar(TDModule1 &modulo, qint64 idcontrato, const QString &mesPago, const QDate &dia, bool secundaria,
           int porcentaje)
{
    using Campo = ModeloNuevaLiquidacion::Campo;
    AvisadorDemo avisador;
    std::optional<ModeloNuevaLiquidacion> m = ModeloNuevaLiquidacion::paraContrato(modulo, avisador, idcontrato, false);
    if (!m)
        throw ErrorRechazo(QStringLiteral("No existe el contrato de demostración %1.").arg(idcontrato));
    if (secundaria) {
        m->abrirSecundaria(mesPago);
    } else {
        m->abrirNuevoPago();
        m->fijarPeriodo(mesPago);
    }
    m->completarMontoPagado();
    if (porcentaje < 100) {
        // A part of what it owes, in round figures.
        const qint64 deuda = ImporteDeTexto(m->texto(Campo::MontoPagado)).value_or(Monto()).diezmilesimos() / Monto::kEscala;
        const qint64 redondeo = deuda >= 100000 ? 1000 : 10;
        m->setTexto(Campo::MontoPagado, Monto::desdeEntero(deuda * porcentaje / 100 / redondeo * redondeo).texto());
    }
    const QString fecha = dia.toString(QStringLiteral("dd/MM/yyyy"));
    m->setTexto(Campo::FechaInquilino, fecha);
    if (dia.addDays(5) <= Reloj::hoy())
        m->setTexto(Campo::FechaPropietario, dia.addDays(5).toString(QStringLiteral("dd/MM/yyyy")));
    if (!m->guardar())
        throw ErrorRechazo(QStringLiteral("No se pudo registrar un pago de demostración (%1).").arg(mesPago));
}

// The months since each contract started: paid on their due day, with the
// contract's exceptions; a rescinded contract's months end with it.
void registrarPagos(TDModule1 &modulo, const std::vector<qint64> &contratos)
{
    for (size_t i = 0; i < kContratos.size(); ++i) {
        const ContratoDemo &c = kContratos[i];
        const QDate inicio = inicioDe(c);
        const int ultimoMesAtras = c.rescindidoHaceMeses > 0 ? c.rescindidoHaceMeses : 0;
        for (int atras = c.mesesDesdeInicio; atras >= ultimoMesAtras; --atras) {
            const PagoDemo pago = pagoDelMes(c, atras);
            if (pago == PagoDemo::Impago)
                continue;
            const QDate mes = inicio.addMonths(c.mesesDesdeInicio - atras);
            const QString mesPago = mes.toString(QStringLiteral("yyyyMM"));
            const QDate vence(mes.year(), mes.month(), QString::fromLatin1(c.diaVencimiento).toInt());
            const QDate dia = std::min(vence.addDays(-static_cast<int>(i % 4)), Reloj::hoy());
            pagar(modulo, contratos[i], mesPago, dia, false, pago == PagoDemo::Total ? 100 : 60);
            if (pago == PagoDemo::EnDosPagos)
                pagar(modulo, contratos[i], mesPago, std::min(vence.addDays(9), Reloj::hoy()), true, 100);
        }
    }
}

// Bills in the states an office sees: older months handed to the owner, last
// month's presented by the tenant, this month's still to present.
void avanzarEstadosTasas(BaseDatos &db)
{
    const QDate hoy = Reloj::hoy();
    const QString mesPasado = hoy.addMonths(-1).toString(QStringLiteral("yyyyMM"));
    const QString sql = QStringLiteral(
        "UPDATE tasas SET estado = :estado, monto = CASE WHEN monto > 0 THEN monto ELSE 18500 END "
        "WHERE idliquidacion IN (SELECT id FROM liquidaciones WHERE mes_pago %1 :mes)");
    db.ejecutar(sql.arg(QStringLiteral("<")),
                {{QStringLiteral(":estado"), EstadoTasa::Entregado}, {QStringLiteral(":mes"), mesPasado}});
    db.ejecutar(sql.arg(QStringLiteral("=")),
                {{QStringLiteral(":estado"), EstadoTasa::Presentado}, {QStringLiteral(":mes"), mesPasado}});
}

struct TareaDemo {
    int contrato;  // position in the contract list
    int diasAtras;
    const char *texto;
    bool recordar;
    bool global;
};

const std::vector<TareaDemo> kTareas = {
    {0, 20, "Llamar al inquilino por la pérdida de agua en el baño.", true, true},
    {1, 45, "El propietario pide enviar copia del seguro de incendio.", false, false},
    {6, 3, "Contrato por vencer: consultar al inquilino si renueva.", true, false},
    {4, 2, "Reclamar los tres meses adeudados antes del día 20.", true, true},
};

void guardarTareas(TDModule1 &modulo, const std::vector<qint64> &contratos)
{
    AvisadorDemo avisador;
    for (const TareaDemo &t : kTareas) {
        ModeloNuevaTarea tarea =
            ModeloNuevaTarea::alta(contratos.at(static_cast<size_t>(t.contrato)), Reloj::hoy().addDays(-t.diasAtras));
        tarea.concepto = QString::fromUtf8(t.texto);
        tarea.setRecordar(t.recordar);
        tarea.global = t.global;
        if (!tarea.aceptar(modulo, avisador))
            throw ErrorRechazo(QStringLiteral("No se pudo guardar una tarea de demostración."));
    }
}

// The index series the demo's indexed contracts need, from before the
// oldest of them to a few days ago (monthly series dated on the 1st),
// rising about 3 % a month as the contracts' rents do.
void guardarIndices(BaseDatos &db)
{
    const QDate hoy = Reloj::hoy();
    const QDate desde = QDate(hoy.year(), hoy.month(), 1).addMonths(-20);
    const auto valorEn = [&desde](const QDate &dia, double base) {
        return std::round(base * std::pow(1.03, desde.daysTo(dia) / 30.4) * 100.0) / 100.0;
    };
    std::vector<ImportadorIndices::Valor> icl;
    for (QDate dia = desde; dia <= hoy.addDays(-3); dia = dia.addDays(1))
        icl.push_back({0, dia.toString(QStringLiteral("yyyyMMdd")), valorEn(dia, 10.0)});
    std::vector<ImportadorIndices::Valor> cp, ipc;
    for (QDate mes = desde; mes < QDate(hoy.year(), hoy.month(), 1); mes = mes.addMonths(1)) {
        cp.push_back({0, mes.toString(QStringLiteral("yyyyMMdd")), valorEn(mes, 1.0)});
        ipc.push_back({0, mes.toString(QStringLiteral("yyyyMMdd")), valorEn(mes, 5000.0)});
    }
    ImportadorIndices::guardar(db, TipoIndice::ICL, icl);
    ImportadorIndices::guardar(db, TipoIndice::CasaPropia, cp);
    ImportadorIndices::guardar(db, TipoIndice::IPC, ipc);
}

const QString kNombreDemo = QStringLiteral("Inmobiliaria Demo Palermo");
const QString kLocalidadDemo = QStringLiteral("Capital Federal");

// The letterhead of the office's receipts and listings: its name, address and ways to reach it.
const QString kMembreteDemo = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Arial;}}"
    "\\pard\\qc\\b\\f0\\fs32 Inmobiliaria Demo Palermo\\b0\\par"
    "\\pard\\qc\\fs18 Av. Santa Fe 3850 - C1425BHN Capital Federal\\par"
    "\\pard\\qc\\fs18 Tel. 11 4831-2200 - contacto@demopalermo.com.ar\\par}");

}  // namespace

void configurarRecibosDemo(const ConfiguracionLocal &config)
{
    config.fijarTexto(claveini::NombreEmpresa, kNombreDemo);
    config.fijarTexto(claveini::Localidad, kLocalidadDemo);
    for (const DescripcionPlantilla &d : DescripcionesPlantillas())
        GuardarPlantilla(config, d.plantilla, TextoPrearmado(d.plantilla));
}

void emitirRecibosDemo(TDModule1 &modulo)
{
    // Last month's payments got their receipts from the grid's "Imprimir Recibo", each with its PDF copy.
    AvisadorDemo avisador;
    const ConfiguracionRecibos config = ConfiguracionRecibos::cargar(modulo.db(), ConfiguracionLocal());
    const QString mesPasado = Reloj::hoy().addMonths(-1).toString(QStringLiteral("yyyyMM"));
    std::vector<qint64> pagadas;
    modulo.db().recorrer(QStringLiteral("SELECT id FROM liquidaciones WHERE mes_pago = :mes AND monto_pagado > 0 ORDER BY id"),
                         {{QStringLiteral(":mes"), mesPasado}},
                         [&pagadas](const QSqlQuery &q) { pagadas.push_back(q.value(0).toLongLong()); });
    for (const qint64 idliquidacion : pagadas) {
        const std::unique_ptr<ImpresionRecibo> impresion =
            ImpresionRecibo::preparar(modulo, avisador, config, idliquidacion, ImpresionRecibo::Pedido::Inquilino);
        if (!impresion)
            continue;  // a month paid in part asks before its receipt, and the demo answers no
        impresion->aceptar();
        impresion->finalizar();
    }
}

void cargarOficinaDemo(TDModule1 &modulo)
{
    BaseDatos &db = modulo.db();
    Transaccion transaccion(db);
    db.ejecutar(QStringLiteral("UPDATE configuracion SET nombre_empresa = :nombre, telefono_empresa = :telefono, "
                               "email_empresa = :email, localidad = :localidad, provincia = :provincia, pais = :pais, "
                               "moneda = 'Pesos', moneda_simbolo = '$'"),
                {{QStringLiteral(":nombre"), kNombreDemo},
                 {QStringLiteral(":telefono"), QStringLiteral("11 4831-2200")},
                 {QStringLiteral(":email"), QStringLiteral("contacto@demopalermo.com.ar")},
                 {QStringLiteral(":localidad"), kLocalidadDemo},
                 {QStringLiteral(":provincia"), QStringLiteral("Buenos Aires")},
                 {QStringLiteral(":pais"), QStringLiteral("Argentina")}});
    // The office updates its rents by index, as its indexed contracts show.
    db.ejecutar(QStringLiteral("UPDATE configuracion_sistema SET valor = '1' "
                               "WHERE campo IN ('usa_icl_automatico', 'usa_indexacion')"));

    Membretes(db, Cifrador::deLaOficina()).GuardarMembrete(Membretes::kGeneral, kMembreteDemo);

    const std::vector<qint64> personas = guardarPersonas(modulo);
    const std::vector<qint64> inmuebles = guardarInmuebles(modulo, personas);
    guardarIndices(db);
    const std::vector<qint64> contratos = guardarContratos(modulo, personas, inmuebles);
    registrarPagos(modulo, contratos);
    avanzarEstadosTasas(db);
    guardarTareas(modulo, contratos);
    transaccion.confirmar();
}

}  // namespace tenvora
