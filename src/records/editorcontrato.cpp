#include "records/editorcontrato.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/entradas.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "core/opcionessistema.h"
#include "records/cargacontratos.h"
#include "records/honorarios.h"
#include "records/inmuebles.h"
#include "records/personas.h"
#include "records/renumeracioncuotas.h"

#include <algorithm>
#include <limits>

namespace tenvora {

namespace {

const QString kResponsableInscripto = QStringLiteral("Responsable Inscripto");

// The contratos columns the editor writes, in this order; notas belongs to
// other screens and resaltar to the contract list.
const char *const kColumnas[] = {
    "idinmueble", "idinquilino", "idinquilino2", "idgarante1", "idgarante2", "idgarante3", "fecha_comienzo",
    "fecha_vencimiento", "fecha_resicion", "dia_vencimiento_pago", "monto_admin", "monto_punitorios",
    "tipo_monto_admin", "tipo_monto_punitorios", "tipo_factura_honorarios", "factura_electronica", "codigo_interno",
    "codigo_interno_2", "tipo_recibo_inquilino", "tipo_recibo_propietario", "deposito_garantia",
    "deposito_garantia_moneda", "deposito_garantia_moneda_simbolo", "moneda", "moneda_simbolo", "pago_asegurado",
    "usa_icl", "frecuencia_indexacion",
};

Parametros parametrosContrato(const TContrato &c)
{
    const QVariant valores[] = {
        c.idinmueble, c.idinquilino1, c.idinquilino2, c.idgarante1, c.idgarante2, c.idgarante3, c.fecha_comienzo,
        c.fecha_vencimiento, c.fecha_resicion, c.dia_vencimiento_pago, c.monto_admin.aDouble(),
        c.monto_punitorios.aDouble(), CodigoGuardado(c.tipo_monto_admin), CodigoGuardado(c.tipo_monto_punitorios),
        CodigoGuardado(c.tipo_factura_honorarios), c.factura_electronica, c.codigo_interno, c.codigo_interno_2,
        CodigoGuardado(c.tipo_recibo_inquilino), CodigoGuardado(c.tipo_recibo_propietario), c.deposito_garantia, c.deposito_garantia_moneda,
        c.deposito_garantia_moneda_simbolo, c.moneda, c.moneda_simbolo, c.pago_asegurado ? 1 : 0, c.usa_icl,
        c.frecuencia_indexacion,
    };
    static_assert(std::size(valores) == std::size(kColumnas));
    Parametros parametros;
    for (size_t i = 0; i < std::size(kColumnas); ++i)
        parametros.emplace_back(QLatin1Char(':') + QLatin1String(kColumnas[i]), valores[i]);
    return parametros;
}

QString sentenciaAlta()
{
    QStringList columnas;
    QStringList valores;
    for (const char *c : kColumnas) {
        columnas << QLatin1String(c);
        valores << QLatin1Char(':') + QLatin1String(c);
    }
    return QStringLiteral("INSERT INTO contratos (") + columnas.join(QStringLiteral(", ")) +
           QStringLiteral(", notas, resaltar) VALUES (") + valores.join(QStringLiteral(", ")) +
           QStringLiteral(", '', 0)");
}

QString sentenciaModificacion()
{
    QStringList asignaciones;
    for (const char *c : kColumnas)
        asignaciones << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    return QStringLiteral("UPDATE contratos SET ") + asignaciones.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE id = :id");
}

// One of the five currencies the boxes offer; an unknown or empty name is pesos.
TMoneda monedaConocida(const QString &nombre)
{
    const int i = TMoneda::indice(nombre);
    return TMoneda::conocidas().at(i >= 0 ? i : 0);
}

// A position in a list of `cantidad`, from a stored 1-based value; 0 when outside.
int posicionDeGuardado(int guardado, int cantidad)
{
    return guardado >= 1 && guardado <= cantidad ? guardado - 1 : 0;
}

// A fee box's amount; empty when blank, not an amount or beyond the limit
// (the validation tells that case apart).
std::optional<Monto> montoDeCaja(const QString &texto)
{
    try {
        return ImporteDeTexto(texto);
    } catch (const ErrorConversion &) {
        return std::nullopt;
    }
}

bool excedeLimite(const QString &texto)
{
    try {
        ImporteDeTexto(texto);
        return false;
    } catch (const ErrorConversion &) {
        return true;
    }
}

std::optional<int> enteroDeCaja(const QString &texto)
{
    const std::optional<qint64> valor = EnteroDeTexto(texto);
    if (!valor || *valor > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*valor);
}

}  // namespace

ContextoEditorContrato ContextoEditorContrato::leer(BaseDatos &db, const ConfiguracionLocal &config)
{
    ContextoEditorContrato contexto;
    contexto.usaIclAutomatico = ObtenerConfigSistemaEntero(db, QStringLiteral("usa_icl_automatico")) == 1;
    contexto.usaIndexacion = ObtenerConfigSistemaEntero(db, QStringLiteral("usa_indexacion")) == 1;
    contexto.tipoReciboInquilino = config.tipoReciboInquilino();
    contexto.tipoReciboPropietario = config.tipoReciboPropietario();
    contexto.monedaOficina = ObtenerMonedaOficina(db);
    contexto.impuestos = CompletarNombresImpuestos(db);
    return contexto;
}

EditorContrato::EditorContrato(TDModule1 &modulo, ContextoEditorContrato contexto, Modo modo, qint64 idcontrato)
    : m_modulo(modulo), m_contexto(std::move(contexto)), m_modo(modo), m_servicios(m_contexto.impuestos)
{
    if (m_modo == Modo::Modificacion) {
        cargar(idcontrato);
        return;
    }
    if (const std::optional<int> sugerido = SugerirNumeroCarpeta(m_modulo.db()))
        codigoInterno = QString::number(*sugerido);
    tipoReciboInquilino = posicionDeGuardado(m_contexto.tipoReciboInquilino,
                                             static_cast<int>(ConfiguracionLocal::tiposReciboInquilino().size()));
    tipoReciboPropietario = posicionDeGuardado(m_contexto.tipoReciboPropietario,
                                               static_cast<int>(ConfiguracionLocal::tiposReciboPropietario().size()));
    moneda = monedaConocida(m_contexto.monedaOficina.nombre);
    monedaDeposito = moneda;
    alarmaActiva = true;
}

void EditorContrato::cargar(qint64 idcontrato)
{
    BaseDatos &db = m_modulo.db();
    m_id = idcontrato;
    try {
        m_original = obtenerContrato(db, idcontrato);
    } catch (const ErrorConversion &) {
        m_original.reset();
    }
    if (!m_original) {
        m_cargado = false;
        return;
    }
    const TContrato &c = *m_original;
    fijarInmueble(c.idinmueble);
    fijarPersona(Rol::Inquilino1, c.idinquilino1);
    fijarPersona(Rol::Inquilino2, c.idinquilino2);
    fijarPersona(Rol::Garante1, c.idgarante1);
    fijarPersona(Rol::Garante2, c.idgarante2);
    fijarPersona(Rol::Garante3, c.idgarante3);
    m_inquilino2Visible = c.idinquilino2 > 0;
    m_garantesVisibles = c.idgarante3 > 0 ? 3 : (c.idgarante2 > 0 ? 2 : 1);

    fechaComienzo = FechaDDMMAAAA(c.fecha_comienzo);
    fechaVencimiento = FechaDDMMAAAA(c.fecha_vencimiento);
    fechaRescision = FechaDDMMAAAA(c.fecha_resicion);
    codigoInterno = c.codigo_interno;
    codigoInterno2 = c.codigo_interno_2;
    diaVencimientoPago = c.dia_vencimiento_pago;
    tipoReciboInquilino = posicionDeGuardado(CodigoGuardado(c.tipo_recibo_inquilino),
                                             static_cast<int>(ConfiguracionLocal::tiposReciboInquilino().size()));
    tipoReciboPropietario = posicionDeGuardado(CodigoGuardado(c.tipo_recibo_propietario),
                                               static_cast<int>(ConfiguracionLocal::tiposReciboPropietario().size()));
    fijarTipoFactura(CodigoGuardado(c.tipo_factura_honorarios));
    m_facturaElectronica = facturaElectronicaHabilitada() && c.factura_electronica == 1;
    pagoAsegurado = c.pago_asegurado;

    deposito = QString::number(c.deposito_garantia);
    monedaDeposito = monedaConocida(c.deposito_garantia_moneda);
    moneda = monedaConocida(c.moneda);
    montoAdmin = c.monto_admin.textoCorto();
    tipoMontoAdmin = c.tipo_monto_admin;
    montoPunitorios = c.monto_punitorios.textoCorto();
    tipoMontoPunitorios = c.tipo_monto_punitorios;
    m_rangos = c.montos_alquiler;
    m_indice = c.usa_icl;
    m_frecuencia = m_indice != 0 ? c.frecuencia_indexacion : 0;

    m_servicios.cargar(db, idcontrato);
    m_liquidacionesAlAbrir =
        db.valor(QStringLiteral("SELECT COUNT(DISTINCT mes_pago) FROM liquidaciones WHERE idcontrato = :id"),
                 {{QStringLiteral(":id"), idcontrato}})
            .toInt();
    alarmaActiva = db.valor(QStringLiteral("SELECT COUNT(*) FROM alarmasfincontrato WHERE idcontrato = :id"),
                            {{QStringLiteral(":id"), idcontrato}})
                       .toInt() == 0;
}

QString EditorContrato::titulo() const
{
    return m_modo == Modo::Alta ? kTituloNuevo : kTitulo;
}

void EditorContrato::fijarInmueble(qint64 idinmueble)
{
    m_idinmueble = idinmueble > 0 ? idinmueble : 0;
    cargarPropietarios(m_idinmueble);
}

void EditorContrato::cargarPropietarios(qint64 idinmueble)
{
    m_propietario = TPersona();
    m_textoInmueble.clear();
    m_textoPropietarios.clear();
    if (idinmueble <= 0)
        return;
    BaseDatos &db = m_modulo.db();
    const TInmueble inmueble = ObtenerInmueble(db, idinmueble).value_or(TInmueble());
    m_textoInmueble = inmueble.getDireccionCalleNumero();
    m_propietario = ObtenerPersona(db, inmueble.idpropietario1).value_or(TPersona());
    m_textoPropietarios = m_propietario.getNombreCompleto();
    if (const std::optional<TPersona> segundo = ObtenerPersona(db, inmueble.idpropietario2))
        m_textoPropietarios += QStringLiteral(" y ") + segundo->getNombreCompleto();
}

void EditorContrato::fijarPersona(Rol rol, qint64 idpersona)
{
    PersonaElegida &p = m_personas[indice(rol)];
    p.id = idpersona > 0 ? idpersona : 0;
    const std::optional<TPersona> persona = ObtenerPersona(m_modulo.db(), p.id);
    p.texto = persona ? persona->getApellidoNombre(QStringLiteral(", ")) : QString();
    if (rol == Rol::Inquilino2 && p.id > 0)
        m_inquilino2Visible = true;
    if (rol == Rol::Garante2 && p.id > 0)
        m_garantesVisibles = std::max(m_garantesVisibles, 2);
    if (rol == Rol::Garante3 && p.id > 0)
        m_garantesVisibles = 3;
}

int EditorContrato::tipoPersona(Rol rol)
{
    return rol == Rol::Inquilino1 || rol == Rol::Inquilino2 ? TPersona::Inquilino : TPersona::Garante;
}

bool EditorContrato::mostrarOtroGarante()
{
    if (m_garantesVisibles >= 3)
        return false;
    ++m_garantesVisibles;
    return true;
}

const QStringList &EditorContrato::opcionesDuracion()
{
    static const QStringList opciones{
        QStringLiteral("3 meses"),           QStringLiteral("6 meses"),           QStringLiteral("12 meses (1 año)"),
        QStringLiteral("24 meses (2 años)"), QStringLiteral("36 meses (3 años)"), QStringLiteral("48 meses (4 años)"),
        QStringLiteral("60 meses (5 años)"), QStringLiteral("72 meses (6 años)"),
    };
    return opciones;
}

int EditorContrato::mesesDeDuracion(int indice)
{
    if (indice < 0 || indice >= opcionesDuracion().size())
        return 0;
    return opcionesDuracion().at(indice).section(QLatin1Char(' '), 0, 0).toInt();
}

bool EditorContrato::aplicarDuracion(int meses, Avisador &avisador)
{
    const QString inicio = fechaComienzo.trimmed();
    if (inicio.isEmpty()) {
        avisador.error(kInicioVacio);
        return false;
    }
    const QDate fecha = FechaDeTextoDDMMAAAA(inicio);
    if (!fecha.isValid()) {
        avisador.error(kComienzoInvalido);
        return false;
    }
    fechaVencimiento = fecha.addMonths(meses).addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    return true;
}

const QStringList &EditorContrato::opcionesTipoFactura()
{
    static const QStringList opciones{QString(), QStringLiteral("Factura A"), QStringLiteral("Factura B"),
                                      QStringLiteral("Factura C")};
    return opciones;
}

void EditorContrato::fijarTipoFactura(int posicion)
{
    // The list holds the kinds in their stored order.
    m_tipoFactura = posicion >= 0 && posicion < opcionesTipoFactura().size() ? static_cast<TipoFactura>(posicion)
                                                                              : TipoFactura::Ninguna;
    m_facturaElectronica = facturaElectronicaHabilitada();
}

void EditorContrato::fijarFacturaElectronica(bool valor)
{
    m_facturaElectronica = facturaElectronicaHabilitada() && valor;
}

QString EditorContrato::avisoFacturaAB() const
{
    return LlevaIva(m_tipoFactura) ? kAvisoFacturaAB : QString();
}

QString EditorContrato::advertenciaFacturaPropietario() const
{
    if (m_propietario.id <= 0)
        return {};
    const bool inscripto = m_propietario.condicion_iva == kResponsableInscripto;
    if ((m_tipoFactura == TipoFactura::A && !inscripto) || (m_tipoFactura == TipoFactura::B && inscripto))
        return QStringLiteral("Atención!\rEl tipo de factura de honorarios (") +
               opcionesTipoFactura().at(CodigoGuardado(m_tipoFactura)) +
               QStringLiteral(") no se corresponde con la condición frente al IVA del propietario (") +
               m_propietario.condicion_iva + QLatin1Char(')');
    return {};
}

QStringList EditorContrato::opcionesTipoMontoAdmin(const QString &simbolo)
{
    return {QStringLiteral("% Porcentual (Solo Alquiler)"), QStringLiteral("% Porcentual (Alquiler + Punitorios)"),
            simbolo + QStringLiteral(" Monto Fijo")};
}

TipoMontoAdmin EditorContrato::tipoMontoAdminDePosicion(int posicion)
{
    switch (posicion) {
    case 1:
        return TipoMontoAdmin::PorcentajeAlquilerYPunitorios;
    case 2:
        return TipoMontoAdmin::MontoFijo;
    default:
        return TipoMontoAdmin::PorcentajeAlquiler;
    }
}

int EditorContrato::posicionDeTipoMontoAdmin(TipoMontoAdmin tipo)
{
    switch (tipo) {
    case TipoMontoAdmin::PorcentajeAlquilerYPunitorios:
        return 1;
    case TipoMontoAdmin::MontoFijo:
        return 2;
    default:
        return 0;
    }
}

TipoMontoPunitorios EditorContrato::tipoMontoPunitoriosDePosicion(int posicion)
{
    return posicion == 1 ? TipoMontoPunitorios::MontoFijoDiario : TipoMontoPunitorios::PorcentajeDiario;
}

int EditorContrato::posicionDeTipoMontoPunitorios(TipoMontoPunitorios tipo)
{
    return tipo == TipoMontoPunitorios::MontoFijoDiario ? 1 : 0;
}

QStringList EditorContrato::opcionesTipoMontoPunitorios(const QString &simbolo)
{
    return {QStringLiteral("% Porcentual (Solo Alquiler)"), simbolo + QStringLiteral(" Monto Fijo")};
}

int EditorContrato::desdeNuevoRango() const
{
    return m_rangos.empty() ? 1 : m_rangos.back().cuota_hasta + 1;
}

bool EditorContrato::agregarRango(const TMontoAlquiler &rango)
{
    // Ranges stay contiguous: each starts where the list ends.
    if (!puedeAgregarRango() || rango.cuota_desde != desdeNuevoRango() || rango.cuota_hasta < rango.cuota_desde)
        return false;
    m_rangos.push_back(rango);
    m_rangosModificados = true;
    return true;
}

bool EditorContrato::modificarRango(int fila, const TMontoAlquiler &montos)
{
    if (fila < 0 || fila >= static_cast<int>(m_rangos.size()))
        return false;
    TMontoAlquiler &r = m_rangos[static_cast<size_t>(fila)];
    r.monto_inicial = montos.monto_inicial;
    r.descuento = montos.descuento;
    r.precio = montos.precio;
    m_rangosModificados = true;
    return true;
}

bool EditorContrato::quitarUltimoRango(Avisador &avisador)
{
    if (m_rangos.empty() || !avisador.preguntar(kPreguntaQuitarRango))
        return false;
    m_rangos.pop_back();
    m_rangosModificados = true;
    return true;
}

TablaLista EditorContrato::filasRangos() const
{
    TablaLista tabla;
    tabla.columnas = {
        {0, QStringLiteral("Inicio"), 80, 0},         {1, QStringLiteral("Fin"), 80, 0},
        {2, QStringLiteral("Monto Alquiler"), 110, 1}, {3, QStringLiteral("Descuento Alquiler"), 120, 1},
        {4, QStringLiteral("Monto Final"), 110, 1},    {5, QStringLiteral("Honorarios"), 100, 1},
    };
    const std::optional<Monto> fee = montoDeCaja(montoAdmin);
    const QString simbolo = moneda.simbolo + QLatin1Char(' ');
    for (const TMontoAlquiler &r : m_rangos) {
        QString honorarios;
        if (fee)
            honorarios = simbolo + CalcularHonorarios(tipoMontoAdmin, m_tipoFactura, Monto::desdeEntero(r.precio),
                                                      Monto(), *fee)
                                       .texto(2);
        tabla.filas.push_back({
            QStringLiteral("Cuota ") + QString::number(r.cuota_desde),
            QStringLiteral("Cuota ") + QString::number(r.cuota_hasta),
            simbolo + QString::number(r.monto_inicial),
            simbolo + QString::number(r.descuento),
            simbolo + QString::number(r.precio),
            honorarios,
        });
    }
    return tabla;
}

std::vector<EditorContrato::OpcionIndice> EditorContrato::opcionesIndice() const
{
    const OpcionIndice todas[] = {
        {0, QStringLiteral("No - (Todo manual)")},
        {1, QStringLiteral("Índice ICL")},
        {2, QStringLiteral("Índice Casa Propia")},
        {3, QStringLiteral("Índice IPC")},
    };
    std::vector<OpcionIndice> opciones;
    for (const OpcionIndice &o : todas) {
        const bool ofrecida = o.codigo == 0 || (o.codigo == 1 && m_contexto.usaIclAutomatico) ||
                              (o.codigo >= 2 && m_contexto.usaIndexacion);
        // A contract keeps showing its own index after the office switched it off.
        if (ofrecida || o.codigo == m_indice)
            opciones.push_back(o);
    }
    return opciones;
}

bool EditorContrato::fijarIndice(int codigo, Avisador *avisador)
{
    const std::vector<OpcionIndice> opciones = opcionesIndice();
    if (std::none_of(opciones.begin(), opciones.end(), [&](const OpcionIndice &o) { return o.codigo == codigo; }))
        return false;
    const bool cambio = codigo != m_indice;
    m_indice = codigo;
    if (m_indice == 0)
        m_frecuencia = 0;
    if (cambio && avisador)
        avisador->informar(avisoCambioIndice(m_indice != 0, m_modo == Modo::Modificacion));
    return true;
}

bool EditorContrato::fijarFrecuencia(int meses)
{
    if (meses != 0 && (m_indice == 0 || posicionDeFrecuencia(meses) < 0))
        return false;
    m_frecuencia = meses;
    return true;
}

const QStringList &EditorContrato::opcionesFrecuencia()
{
    static const QStringList opciones{QString(),          QStringLiteral("1 mes"),   QStringLiteral("2 meses"),
                                      QStringLiteral("3 meses"), QStringLiteral("4 meses"), QStringLiteral("6 meses"),
                                      QStringLiteral("12 meses")};
    return opciones;
}

int EditorContrato::mesesDeFrecuencia(int posicion)
{
    if (posicion <= 0 || posicion >= opcionesFrecuencia().size())
        return 0;
    return opcionesFrecuencia().at(posicion).section(QLatin1Char(' '), 0, 0).toInt();
}

int EditorContrato::posicionDeFrecuencia(int meses)
{
    for (int i = 0; i < opcionesFrecuencia().size(); ++i)
        if (mesesDeFrecuencia(i) == meses)
            return i;
    return -1;
}

QString EditorContrato::avisoCambioIndice(bool conIndice, bool contratoExistente)
{
    const QString texto =
        conIndice ? QStringLiteral("Al usar indexación automática, sólamente debe indicar el primer valor de "
                                   "alquiler.\r\nLos precios para los siguientes periodos se calcularán de forma "
                                   "automática usando el índice seleccionado.")
                  : QStringLiteral("Si NO va usar indexación automática, puede indicar el escalonamiento de precio "
                                   "libremente.");
    if (!contratoExistente)
        return texto;
    return QStringLiteral("Atención. Está cambiando el modo de configuración de precio sobre un contrato ya creado "
                          "previamente.\r\n\r\n") +
           texto;
}

QString EditorContrato::preguntaMesEntero(const QString &comienzo, const QString &vencimiento)
{
    return QStringLiteral("Advertencia!\rLas fechas de inicio (") + comienzo + QStringLiteral(") y vencimiento (") +
           vencimiento + QStringLiteral(") no coinciden con un mes entero.") + QStringLiteral("\r") +
           QStringLiteral("Para hacer una corrección seleccione SI.") + QStringLiteral("\r") +
           QStringLiteral("Para conservar estas fechas, seleccione NO.");
}

QString EditorContrato::preguntaUltimoPeriodo(int dias, const QString &comienzo, const QString &vencimiento)
{
    const QString largo = dias == 1 ? QStringLiteral("* El último periodo tiene sólo 1 día.")
                                    : QStringLiteral("* El último periodo tiene sólo %1 días.").arg(dias);
    return QStringLiteral("Advertencia sobre fechas asignadas.\r") +
           QStringLiteral("Es posible que la fecha de vencimiento este equivocada.") + QStringLiteral("\r") + largo +
           QStringLiteral("\r\r") + QStringLiteral("Fecha de comienzo: ") + comienzo + QStringLiteral("\r") +
           QStringLiteral("Fecha de vencimiento: ") + vencimiento + QStringLiteral("\r\r") +
           QStringLiteral("Desea ver el detalle?");
}

TContrato EditorContrato::contratoEnPantalla() const
{
    TContrato c;
    if (m_original) {
        c.notas = m_original->notas;
        c.resaltar = m_original->resaltar;
    }
    c.id = m_id;
    c.idinmueble = m_idinmueble;
    c.idinquilino1 = idPersona(Rol::Inquilino1);
    c.idinquilino2 = idPersona(Rol::Inquilino2);
    c.idgarante1 = idPersona(Rol::Garante1);
    c.idgarante2 = idPersona(Rol::Garante2);
    c.idgarante3 = idPersona(Rol::Garante3);
    const auto guardada = [](const QString &fecha) {
        const QString t = fecha.trimmed();
        return EsFechaValida(t) ? FechaAAAAMMDD(t) : QString();
    };
    c.fecha_comienzo = guardada(fechaComienzo);
    c.fecha_vencimiento = guardada(fechaVencimiento);
    c.fecha_resicion = guardada(fechaRescision);
    const std::optional<int> dia = enteroDeCaja(diaVencimientoPago);
    c.dia_vencimiento_pago = dia ? QString::number(*dia) : diaVencimientoPago.trimmed();
    c.montos_alquiler = m_rangos;
    // An empty amount box is held as -1.
    c.monto_admin = montoDeCaja(montoAdmin).value_or(Monto::desdeEntero(-1));
    c.monto_punitorios = montoDeCaja(montoPunitorios).value_or(Monto::desdeEntero(-1));
    c.tipo_monto_admin = tipoMontoAdmin;
    c.tipo_monto_punitorios = tipoMontoPunitorios;
    c.tipo_factura_honorarios = m_tipoFactura;
    c.factura_electronica = m_facturaElectronica ? 1 : 0;
    c.codigo_interno = codigoInterno.trimmed();
    c.codigo_interno_2 = codigoInterno2;
    c.tipo_recibo_inquilino = static_cast<TipoReciboInquilino>(tipoReciboInquilino + 1);
    c.tipo_recibo_propietario = static_cast<TipoReciboPropietario>(tipoReciboPropietario + 1);
    c.deposito_garantia = enteroDeCaja(deposito).value_or(0);
    c.deposito_garantia_moneda = monedaDeposito.nombre;
    c.deposito_garantia_moneda_simbolo = monedaDeposito.simbolo;
    c.moneda = moneda.nombre;
    c.moneda_simbolo = moneda.simbolo;
    c.pago_asegurado = pagoAsegurado;
    c.usa_icl = m_indice;
    c.frecuencia_indexacion = m_indice != 0 ? m_frecuencia : 0;
    if (!c.fecha_comienzo.isEmpty() && !c.fecha_vencimiento.isEmpty()) {
        try {
            c.construirPeriodos();
        } catch (const ErrorConversion &) {
            c.periodos.clear();
        }
    }
    return c;
}

bool EditorContrato::comprobarCarpeta(Avisador &avisador, const ResolverConflictoCarpeta &resolver)
{
    const QString codigo = codigoInterno.trimmed();
    if (codigo.isEmpty()) {
        avisador.error(kFaltaCarpeta);
        return false;
    }
    if (m_indice != 0 && m_frecuencia == 0) {
        avisador.error(kFaltaFrecuencia);
        return false;
    }
    if (m_modo == Modo::Modificacion && m_original && codigo == m_original->codigo_interno.trimmed())
        return true;
    BaseDatos &db = m_modulo.db();
    const std::vector<ContratoEnCarpeta> otros = ContratosConCarpeta(db, codigo, m_id);
    if (otros.empty())
        return true;
    bool esNumero = false;
    const int n = codigo.toInt(&esNumero);
    // One rename frees the number only when a single contract holds it.
    if (!esNumero || n >= kPrimeraCarpetaManual || otros.size() > 1) {
        avisador.error(kConflictoCarpeta);
        return false;
    }
    const std::optional<QString> aceptado =
        resolver ? resolver({otros.front(), NumeroArchivoCarpeta(db, n)}) : std::nullopt;
    const QString nuevo = aceptado ? aceptado->trimmed() : QString();
    if (!aceptado || !EsNumeroCarpeta(nuevo) || !ContratosConCarpeta(db, nuevo).empty()) {
        avisador.error(kConflictoCarpeta);
        return false;
    }
    m_renombre = Renombre{otros.front().id, nuevo};
    return true;
}

bool EditorContrato::validar(Avisador &avisador)
{
    const auto falla = [&](const QString &mensaje) {
        avisador.error(mensaje);
        return false;
    };
    if (idPersona(Rol::Inquilino1) <= 0)
        return falla(kFaltaInquilino);
    if (m_idinmueble <= 0)
        return falla(kFaltaInmueble);

    const QString comienzo = fechaComienzo.trimmed();
    const QString vencimiento = fechaVencimiento.trimmed();
    const QString rescision = fechaRescision.trimmed();
    if (comienzo.isEmpty())
        return falla(kFaltaComienzo);
    if (vencimiento.isEmpty())
        return falla(kFaltaVencimiento);
    // Dates that are not days would make no periods and no due dates.
    const QDate inicio = FechaDeTextoDDMMAAAA(comienzo);
    const QDate fin = FechaDeTextoDDMMAAAA(vencimiento);
    if (!inicio.isValid())
        return falla(kComienzoInvalido);
    if (!fin.isValid())
        return falla(kVencimientoInvalido);
    if (!rescision.isEmpty() && !EsFechaValida(rescision))
        return falla(kRescisionInvalida);
    if (inicio >= fin)
        return falla(kVencimientoNoSuperior);

    if (m_indice != 0 && m_frecuencia == 0)
        return falla(kDebeFrecuencia);

    if (m_modo == Modo::Alta && fin.addDays(1).day() != inicio.day() &&
        avisador.preguntar(preguntaMesEntero(comienzo, vencimiento)))
        return false;

    const QString dia = diaVencimientoPago.trimmed();
    if (dia.isEmpty())
        return falla(kFaltaDiaVencimiento);
    const std::optional<int> numeroDia = enteroDeCaja(dia);
    if (!numeroDia || *numeroDia < 1 || *numeroDia > 31)
        return falla(kDiaVencimientoInvalido);

    if (m_rangos.empty())
        return falla(kSinPrecio);

    if (excedeLimite(montoAdmin) || excedeLimite(montoPunitorios))
        return falla(kTextoImporteDemasiadoGrande);
    if (!montoDeCaja(montoAdmin))
        return falla(kFaltaMontoAdmin);
    if (!montoDeCaja(montoPunitorios))
        return falla(kFaltaPunitorios);

    if (m_frecuencia > 0 && std::any_of(m_rangos.begin(), m_rangos.end(), [&](const TMontoAlquiler &r) {
            return r.getCantidadDeCuotas() != m_frecuencia;
        }))
        return falla(kFrecuenciasDiferentes);

    if (!deposito.trimmed().isEmpty() && !enteroDeCaja(deposito))
        return falla(kDepositoInvalido);
    return true;
}

void EditorContrato::guardar(qint64 &idGuardado)
{
    BaseDatos &db = m_modulo.db();
    const TContrato c = contratoEnPantalla();
    const Parametros parametros = parametrosContrato(c);
    Transaccion transaccion(db);
    const auto renombrar = [&] {
        if (m_renombre)
            db.ejecutar(QStringLiteral("UPDATE contratos SET codigo_interno = :nuevo WHERE id = :id"),
                        {{QStringLiteral(":nuevo"), m_renombre->nuevo}, {QStringLiteral(":id"), m_renombre->idotro}});
    };
    const auto rangos = [&](qint64 id) {
        GuardarMontosAlquiler(db, id, m_rangos);
        RecalcularCuotas(db, id);
    };

    if (m_modo == Modo::Alta) {
        renombrar();
        const qint64 id = db.insertar(sentenciaAlta(), parametros);
        m_modulo.NuevaAccionHistorial(QStringLiteral("Alta Contrato. ID=") + QString::number(id), id);
        rangos(id);
        m_servicios.guardar(db, id);
        if (!alarmaActiva)
            db.insertar(QStringLiteral("INSERT INTO alarmasfincontrato (idcontrato) VALUES (:id)"),
                        {{QStringLiteral(":id"), id}});
        idGuardado = id;
    } else {
        const qint64 id = m_id;
        const Parametros filtro{{QStringLiteral(":id"), id}};
        const bool conFila =
            db.valor(QStringLiteral("SELECT COUNT(*) FROM alarmasfincontrato WHERE idcontrato = :id"), filtro).toInt() > 0;
        if (alarmaActiva && conFila)
            db.ejecutar(QStringLiteral("DELETE FROM alarmasfincontrato WHERE idcontrato = :id"), filtro);
        else if (!alarmaActiva && !conFila)
            db.insertar(QStringLiteral("INSERT INTO alarmasfincontrato (idcontrato) VALUES (:id)"), filtro);
        renombrar();
        Parametros conId = parametros;
        conId.emplace_back(QStringLiteral(":id"), id);
        db.ejecutar(sentenciaModificacion(), conId);
        rangos(id);
        m_modulo.NuevaAccionHistorial(QStringLiteral("Modificacion Contrato. ID=") + QString::number(id), id);
        m_servicios.guardar(db, id);
        idGuardado = id;
    }
    transaccion.confirmar();
}

EditorContrato::Resultado EditorContrato::aceptar(Avisador &avisador, const ResolverConflictoCarpeta &resolver)
{
    m_verDetalle = false;
    m_renombre.reset();
    BaseDatos &db = m_modulo.db();
    try {
        if (!m_cargado || (m_modo == Modo::Modificacion &&
                           db.valor(QStringLiteral("SELECT COUNT(*) FROM contratos WHERE id = :id"),
                                    {{QStringLiteral(":id"), m_id}})
                                   .toInt() == 0)) {
            avisador.error(kContratoInexistente);
            return Resultado::Error;
        }
        if (!comprobarCarpeta(avisador, resolver) || !validar(avisador))
            return Resultado::Detenido;
        if (m_modo == Modo::Modificacion && m_original && m_liquidacionesAlAbrir >= 3) {
            const TContrato c = contratoEnPantalla();
            if (c.fecha_comienzo != m_original->fecha_comienzo && c.fecha_vencimiento != m_original->fecha_vencimiento &&
                !avisador.preguntar(kPreguntaRenovacion))
                return Resultado::Detenido;
        }
        qint64 id = 0;
        guardar(id);
        m_id = id;
    } catch (const ErrorSql &e) {
        avisador.error(QStringLiteral("No se pudieron guardar los datos del contrato.\r") + e.mensaje());
        return Resultado::Error;
    } catch (const ErrorConversion &e) {
        avisador.error(QStringLiteral("No se pudieron guardar los datos del contrato.\r") + e.mensaje());
        return Resultado::Error;
    }
    m_guardado = true;
    m_renombre.reset();
    // Saved: from now on this is the stored contract, so another "Aceptar" updates it.
    m_modo = Modo::Modificacion;
    m_rangosModificados = false;
    try {
        m_guardadoLeido = obtenerContrato(db, m_id);
    } catch (const ErrorConversion &) {
        m_guardadoLeido.reset();
    }
    if (m_guardadoLeido) {
        m_original = m_guardadoLeido;
        if (!m_guardadoLeido->periodos.empty()) {
            try {
                const int dias = m_guardadoLeido->periodos.back().getCantidadDias();
                if (dias >= 1 && dias <= 3)
                    m_verDetalle = avisador.preguntar(preguntaUltimoPeriodo(
                        dias, FechaDDMMAAAA(m_guardadoLeido->fecha_comienzo),
                        FechaDDMMAAAA(m_guardadoLeido->fecha_vencimiento)));
            } catch (const ErrorConversion &) {
            }
        }
    }
    return Resultado::Guardado;
}

}  // namespace tenvora
