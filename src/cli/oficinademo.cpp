#include "cli/oficinanueva.h"

#include "cli/tenvoracli.h"
#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/reloj.h"
#include "documents/membretes.h"
#include "documents/plantillasrecibo.h"
#include "records/cuit.h"
#include "records/editorcontrato.h"
#include "records/inmuebles.h"
#include "records/personas.h"

#include <QDate>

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

struct RangoDemo {
    int desde;
    int hasta;
    int monto;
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

struct ContratoDemo {
    const char *carpeta;
    int inmueble;
    int inquilino;
    int garante;  // -1 for none
    int mesesDesdeInicio;  // how long ago it started
    int duracionMeses;
    const char *diaVencimiento;
    const char *comision;  // percentage of the rent
    const char *punitorios;
    int usaIndice;
    int frecuencia;
    std::vector<RangoDemo> rangos;
    std::vector<ServicioDemo> servicios;
};

const std::vector<PersonaDemo> kPersonas = {
    {1, "Marta Susana", "Fernández", "14523687", true, "Responsable Monotributo", "marta.fernandez@correo.com.ar",
     "11 4823-5510", "Av. Santa Fe 2450 5° B", "Capital Federal"},
    {1, "Jorge Alberto", "Ruiz", "11876432", false, "Responsable Inscripto", "jruiz@estudioruiz.com.ar",
     "11 4555-0192", "Ciudad de la Paz 1870", "Capital Federal"},
    {1, "Silvia", "Ocampo", "17234901", true, "Consumidor Final", "silvia.ocampo@correo.com.ar", "11 15 5432-8812",
     "Maipú 310", "Vicente López"},
    {2, "Lucas Martín", "Giménez", "35412876", false, "Consumidor Final", "lucas.gimenez@correo.com.ar",
     "11 15 6120-4471", "Gurruchaga 1534 2° A", "Capital Federal"},
    {2, "Valeria", "Sosa", "32876519", true, "Consumidor Final", "valeria.sosa@correo.com.ar", "11 15 3388-1290",
     "Av. Córdoba 5120 8° C", "Capital Federal"},
    {2, "Martín Alejandro", "Paz", "30718842", false, "Responsable Inscripto", "martin.paz@cafedelparque.com.ar",
     "11 4701-3355", "Av. Cabildo 2201", "Capital Federal"},
    {2, "Nicolás", "Pereyra", "38765123", false, "Consumidor Final", "nico.pereyra@correo.com.ar", "11 15 2277-6630",
     "Thames 890 1° D", "Capital Federal"},
    {3, "Ricardo", "Giménez", "12654390", false, "Consumidor Final", "", "11 4862-1180", "Yatay 455", "Capital Federal"},
    {3, "Ana María", "López", "16543278", true, "Consumidor Final", "anamlopez@correo.com.ar", "11 4791-0044",
     "Libertador 14500", "Martínez"},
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
};

const QList<int> kTodosLosMeses = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const QList<int> kMesesImpares = {1, 3, 5, 7, 9, 11};

const std::vector<ContratoDemo> kContratos = {
    {"101", 0, 3, 7, 14, 36, "10", "5", "0.5", 1, 3,
     {{1, 3, 380000}, {4, 6, 452000}, {7, 9, 521000}, {10, 12, 584000}, {13, 15, 633000}},
     {{1, kMesesImpares, 1, 0, ""}, {6, kTodosLosMeses, 1, 0, ""}}},
    {"102", 1, 4, 8, 5, 24, "5", "6", "0.3", 3, 4, {{1, 4, 520000}, {5, 8, 0}},
     {{6, kTodosLosMeses, 1, 95000, "Expensas ordinarias"}}},
    {"103", 2, 5, -1, 20, 36, "10", "8", "1", 0, 0, {{1, 12, 900000}, {13, 24, 1350000}, {25, 36, 1700000}}, {}},
    {"104", 3, 6, -1, 2, 24, "10", "5", "0.5", 1, 6, {{1, 6, 310000}, {7, 12, 0}}, {}},
};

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
void guardarContratos(TDModule1 &modulo, const std::vector<qint64> &personas, const std::vector<qint64> &inmuebles)
{
    AvisadorDemo avisador;
    const ContextoEditorContrato contexto = ContextoEditorContrato::leer(modulo.db(), ConfiguracionLocal());
    const QDate primeroDelMes(Reloj::hoy().year(), Reloj::hoy().month(), 1);
    for (const ContratoDemo &c : kContratos) {
        EditorContrato editor(modulo, contexto, EditorContrato::Modo::Alta);
        const QDate inicio = primeroDelMes.addMonths(-c.mesesDesdeInicio);
        editor.fijarInmueble(inmuebles.at(static_cast<size_t>(c.inmueble)));
        editor.fijarPersona(EditorContrato::Rol::Inquilino1, personas.at(static_cast<size_t>(c.inquilino)));
        if (c.garante >= 0)
            editor.fijarPersona(EditorContrato::Rol::Garante1, personas.at(static_cast<size_t>(c.garante)));
        editor.cajas.codigoInterno = QString::fromLatin1(c.carpeta);
        editor.cajas.fechaComienzo = inicio.toString(QStringLiteral("dd/MM/yyyy"));
        editor.aplicarDuracion(c.duracionMeses, avisador);
        editor.cajas.diaVencimientoPago = QString::fromLatin1(c.diaVencimiento);
        editor.cajas.montoAdmin = QString::fromLatin1(c.comision);
        editor.cajas.montoPunitorios = QString::fromLatin1(c.punitorios);
        editor.cajas.deposito = QString::number(c.rangos.front().monto);
        for (const RangoDemo &r : c.rangos)
            editor.rangos().agregar({r.desde, r.hasta, r.monto, 0, r.monto});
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
    }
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
    guardarContratos(modulo, personas, inmuebles);
    transaccion.confirmar();
}

}  // namespace tenvora
