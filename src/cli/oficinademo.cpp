#include "cli/oficinanueva.h"

#include "core/basedatos.h"
#include "core/reloj.h"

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
    const char *numero;
    const char *piso;
    const char *depto;
    const char *localidad;
    const char *cp;
    const char *tipo;
    int clase;
};

struct RangoDemo {
    int desde;
    int hasta;
    int monto;
};

struct ContratoDemo {
    const char *carpeta;
    int inmueble;
    int inquilino;
    int garante;
    int mesesDesdeInicio;  // how long ago it started
    int duracionMeses;
    const char *diaVencimiento;
    double comision;  // percentage of the rent
    double punitorios;
    int usaIndice;
    int frecuencia;
    std::vector<RangoDemo> rangos;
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
    {2, "Café del Parque", "S.R.L.", "30718842", false, "Responsable Inscripto", "administracion@cafedelparque.com.ar",
     "11 4701-3355", "Av. Cabildo 2201", "Capital Federal"},
    {2, "Nicolás", "Pereyra", "38765123", false, "Consumidor Final", "nico.pereyra@correo.com.ar", "11 15 2277-6630",
     "Thames 890 1° D", "Capital Federal"},
    {3, "Ricardo", "Giménez", "12654390", false, "Consumidor Final", "", "11 4862-1180", "Yatay 455", "Capital Federal"},
    {3, "Ana María", "López", "16543278", true, "Consumidor Final", "anamlopez@correo.com.ar", "11 4791-0044",
     "Libertador 14500", "Martínez"},
};

const std::vector<InmuebleDemo> kInmuebles = {
    {0, "Gurruchaga", "1534", "2", "A", "Capital Federal", "1414", "Departamento 2 ambientes", 1},
    {0, "Av. Córdoba", "5120", "8", "C", "Capital Federal", "1414", "Departamento 3 ambientes", 1},
    {1, "Av. Cabildo", "2201", "PB", "", "Capital Federal", "1428", "Local comercial", 2},
    {2, "Thames", "890", "1", "D", "Capital Federal", "1414", "Departamento monoambiente", 1},
    {2, "Maipú", "1450", "", "", "Vicente López", "1638", "Casa 4 ambientes con jardín", 1},
};

const std::vector<ContratoDemo> kContratos = {
    {"101", 0, 3, 7, 14, 36, "10", 5, 0.5, 1, 3, {{1, 3, 380000}, {4, 6, 452000}, {7, 9, 521000}, {10, 12, 584000},
                                                {13, 15, 633000}}},
    {"102", 1, 4, 8, 5, 24, "5", 6, 0.3, 3, 4, {{1, 4, 520000}, {5, 8, 0}}},
    {"103", 2, 5, 0, 20, 36, "10", 8, 1, 0, 0, {{1, 12, 900000}, {13, 24, 1350000}, {25, 36, 1700000}}},
    {"104", 3, 6, 0, 2, 24, "10", 5, 0.5, 1, 6, {{1, 6, 310000}, {7, 12, 0}}},
};

QString cuitDe(const char *dni, bool mujer, bool empresa)
{
    const QString base = QString::fromLatin1(dni).rightJustified(8, QLatin1Char('0'));
    const int pesos[10] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    for (const QString &prefijo : {empresa ? QStringLiteral("30") : (mujer ? QStringLiteral("27") : QStringLiteral("20")),
                                  QStringLiteral("23")}) {
        const QString digitos = prefijo + base;
        int suma = 0;
        for (int i = 0; i < 10; ++i)
            suma += digitos.at(i).digitValue() * pesos[i];
        const int verificador = (11 - suma % 11) % 11;
        if (verificador < 10)
            return digitos + QString::number(verificador);
    }
    return {};
}

QString fechaTexto(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace

void cargarOficinaDemo(BaseDatos &db)
{
    Transaccion transaccion(db);
    db.ejecutar(QStringLiteral("UPDATE configuracion SET nombre_empresa = :nombre, telefono_empresa = :telefono, "
                               "email_empresa = :email, localidad = :localidad, provincia = :provincia, pais = :pais, "
                               "moneda = 'Pesos', moneda_simbolo = '$'"),
                {{QStringLiteral(":nombre"), QStringLiteral("Inmobiliaria Demo Palermo")},
                 {QStringLiteral(":telefono"), QStringLiteral("11 4831-2200")},
                 {QStringLiteral(":email"), QStringLiteral("contacto@demopalermo.com.ar")},
                 {QStringLiteral(":localidad"), QStringLiteral("Capital Federal")},
                 {QStringLiteral(":provincia"), QStringLiteral("Buenos Aires")},
                 {QStringLiteral(":pais"), QStringLiteral("Argentina")}});

    std::vector<qint64> idPersona;
    for (const PersonaDemo &p : kPersonas) {
        const bool empresa = QString::fromUtf8(p.apellido).contains(QLatin1String("S.R.L."));
        idPersona.push_back(db.insertar(
            QStringLiteral("INSERT INTO personas (idtipopersona, nombre, apellido, apodo, dni, condicion_iva, email, "
                           "telefono_1, direccion, ciudad, provincia, pais, notas) VALUES (:tipo, :nombre, :apellido, "
                           ":cuit, :dni, :iva, :email, :telefono, :direccion, :ciudad, 'Buenos Aires', 'Argentina', '')"),
            {{QStringLiteral(":tipo"), p.tipo},
             {QStringLiteral(":nombre"), QString::fromUtf8(p.nombre)},
             {QStringLiteral(":apellido"), QString::fromUtf8(p.apellido)},
             {QStringLiteral(":cuit"), cuitDe(p.dni, p.mujer, empresa)},
             {QStringLiteral(":dni"), empresa ? QString() : QString::fromLatin1(p.dni)},
             {QStringLiteral(":iva"), QString::fromUtf8(p.condicionIva)},
             {QStringLiteral(":email"), QString::fromUtf8(p.email)},
             {QStringLiteral(":telefono"), QString::fromUtf8(p.telefono)},
             {QStringLiteral(":direccion"), QString::fromUtf8(p.direccion)},
             {QStringLiteral(":ciudad"), QString::fromUtf8(p.ciudad)}}));
    }

    std::vector<qint64> idInmueble;
    for (const InmuebleDemo &i : kInmuebles) {
        idInmueble.push_back(db.insertar(
            QStringLiteral("INSERT INTO inmuebles (idpropietario, idadministracion, calle, numero, piso, depto, "
                           "localidad, cp, tipoinmueble, idclaseinmueble) VALUES (:propietario, 0, :calle, :numero, "
                           ":piso, :depto, :localidad, :cp, :tipo, :clase)"),
            {{QStringLiteral(":propietario"), idPersona.at(static_cast<size_t>(i.propietario))},
             {QStringLiteral(":calle"), QString::fromUtf8(i.calle)},
             {QStringLiteral(":numero"), QString::fromUtf8(i.numero)},
             {QStringLiteral(":piso"), QString::fromUtf8(i.piso)},
             {QStringLiteral(":depto"), QString::fromUtf8(i.depto)},
             {QStringLiteral(":localidad"), QString::fromUtf8(i.localidad)},
             {QStringLiteral(":cp"), QString::fromUtf8(i.cp)},
             {QStringLiteral(":tipo"), QString::fromUtf8(i.tipo)},
             {QStringLiteral(":clase"), i.clase}}));
    }

    const QDate primeroDelMes(Reloj::hoy().year(), Reloj::hoy().month(), 1);
    for (const ContratoDemo &c : kContratos) {
        const QDate inicio = primeroDelMes.addMonths(-c.mesesDesdeInicio);
        const QDate fin = inicio.addMonths(c.duracionMeses).addDays(-1);
        const qint64 idContrato = db.insertar(
            QStringLiteral("INSERT INTO contratos (codigo_interno, idinmueble, idinquilino, idgarante1, idgarante2, "
                           "idgarante3, fecha_comienzo, fecha_vencimiento, fecha_resicion, dia_vencimiento_pago, "
                           "deposito_garantia, monto_admin, tipo_monto_admin, monto_punitorios, "
                           "tipo_monto_punitorios, tipo_recibo_inquilino, tipo_recibo_propietario, usa_icl, "
                           "frecuencia_indexacion, notas, resaltar) VALUES (:carpeta, :inmueble, :inquilino, "
                           ":garante, 0, 0, :inicio, :fin, '', :dia, :deposito, :comision, 0, :punitorios, 0, 1, 1, "
                           ":indice, :frecuencia, '', 0)"),
            {{QStringLiteral(":carpeta"), QString::fromLatin1(c.carpeta)},
             {QStringLiteral(":inmueble"), idInmueble.at(static_cast<size_t>(c.inmueble))},
             {QStringLiteral(":inquilino"), idPersona.at(static_cast<size_t>(c.inquilino))},
             {QStringLiteral(":garante"), c.garante > 0 ? idPersona.at(static_cast<size_t>(c.garante)) : 0},
             {QStringLiteral(":inicio"), fechaTexto(inicio)},
             {QStringLiteral(":fin"), fechaTexto(fin)},
             {QStringLiteral(":dia"), QString::fromLatin1(c.diaVencimiento)},
             {QStringLiteral(":deposito"), c.rangos.front().monto},
             {QStringLiteral(":comision"), c.comision},
             {QStringLiteral(":punitorios"), c.punitorios},
             {QStringLiteral(":indice"), c.usaIndice},
             {QStringLiteral(":frecuencia"), c.frecuencia}});
        for (const RangoDemo &r : c.rangos)
            db.insertar(QStringLiteral("INSERT INTO precios_alquiler (idcontrato, cuota_desde, cuota_hasta, "
                                       "monto_alquiler, monto_inicial, descuentos) VALUES (:contrato, :desde, :hasta, "
                                       ":monto, :inicial, 0)"),
                        {{QStringLiteral(":contrato"), idContrato},
                         {QStringLiteral(":desde"), r.desde},
                         {QStringLiteral(":hasta"), r.hasta},
                         {QStringLiteral(":monto"), r.monto},
                         {QStringLiteral(":inicial"), r.monto}});
    }
}

}  // namespace tenvora
