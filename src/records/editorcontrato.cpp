/*
 * Implements the window-less contract editor. The constructor either loads a stored contract into
 * the screen state or seeds the boxes for a new one. The setters keep the people, invoice type,
 * index and frequency consistent with one another. contratoEnPantalla builds a TContrato from that
 * state; aceptar checks it with ValidacionContrato, writes it through guardar in one transaction
 * and reads it back. The kColumnas list drives the INSERT text, the UPDATE text and the bound
 * parameters alike, so they stay matched by position.
 */
#include "records/editorcontrato.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "core/opcionessistema.h"
#include "records/alarmasfincontrato.h"
#include "records/cargacontratos.h"
#include "records/inmuebles.h"
#include "records/personas.h"
#include "records/textoseditorcontrato.h"

#include <algorithm>

namespace tenvora {

namespace {

using Textos = TextosEditorContrato;

// The owner's condicion_iva is compared with this exact text, so any other spelling counts as not
// registered.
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

// The values must follow the order of kColumnas, because value i is bound to column i.
Parametros parametrosContrato(const TContrato &c)
{
    const QVariant valores[] = {
        c.idinmueble, c.idinquilino1, c.idinquilino2, c.idgarante1, c.idgarante2, c.idgarante3, c.fecha_comienzo,
        c.fecha_vencimiento, c.fecha_resicion, c.dia_vencimiento_pago, c.monto_admin.aDouble(),
        c.monto_punitorios.aDouble(), CodigoGuardado(c.tipo_monto_admin), CodigoGuardado(c.tipo_monto_punitorios),
        CodigoGuardado(c.tipo_factura_honorarios), c.factura_electronica, c.codigo_interno, c.codigo_interno_2,
        CodigoGuardado(c.tipo_recibo_inquilino), CodigoGuardado(c.tipo_recibo_propietario), c.deposito_garantia,
        c.deposito_garantia_moneda, c.deposito_garantia_moneda_simbolo, c.moneda, c.moneda_simbolo, c.pago_asegurado ? 1 : 0, CodigoGuardado(c.usa_icl),
        c.frecuencia_indexacion,
    };
    // Checks only that the counts match, not the order: adding a column without its value fails to
    // compile.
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
    // New rows always get an empty notas and resaltar 0, since the editor has no boxes for them.
    return QStringLiteral("INSERT INTO contratos (") + columnas.join(QStringLiteral(", ")) +
           QStringLiteral(", notas, resaltar) VALUES (") + valores.join(QStringLiteral(", ")) +
           QStringLiteral(", '', 0)");
}

QString sentenciaModificacion()
{
    QStringList asignaciones;
    for (const char *c : kColumnas)
        asignaciones << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    // Leaves notas and resaltar untouched. The :id placeholder is bound by guardar, not by
    // parametrosContrato.
    return QStringLiteral("UPDATE contratos SET ") + asignaciones.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE id = :id");
}

}  // namespace

ContextoEditorContrato ContextoEditorContrato::leer(BaseDatos &db, const ConfiguracionLocal &config)
{
    ContextoEditorContrato contexto;
    // Only a stored 1 turns either switch on; any other value leaves it off.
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
    cajas = CajasContrato::nuevas(m_contexto.tipoReciboInquilino, m_contexto.tipoReciboPropietario,
                                  m_contexto.monedaOficina);
    // Without a suggestion, the folder code stays as CajasContrato::nuevas left it.
    if (const std::optional<int> sugerido = SugerirNumeroCarpeta(m_modulo.db()))
        cajas.codigoInterno = QString::number(*sugerido);
}

void EditorContrato::cargar(qint64 idcontrato)
{
    BaseDatos &db = m_modulo.db();
    m_id = idcontrato;
    // A contract whose stored data fails to convert is treated like a missing one.
    try {
        m_original = obtenerContrato(db, idcontrato);
    } catch (const ErrorConversion &) {
        m_original.reset();
    }
    if (!m_original) {
        // With m_cargado false, existe() fails and aceptar refuses to save.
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
    // Example: a contract with garante3 set but no garante2 still shows three guarantor boxes.
    m_garantesVisibles = c.idgarante3 > 0 ? 3 : (c.idgarante2 > 0 ? 2 : 1);

    cajas = CajasContrato::deContrato(c);
    // fijarTipoFactura ticks electronic invoicing whenever a type is chosen, so the next line
    // replaces that with the stored flag.
    fijarTipoFactura(CodigoGuardado(c.tipo_factura_honorarios));
    m_facturaElectronica = facturaElectronicaHabilitada() && c.factura_electronica == 1;
    m_indice = CodigoGuardado(c.usa_icl);
    // A stored frequency is dropped when there is no index.
    m_frecuencia = m_indice != 0 ? c.frecuencia_indexacion : 0;
    m_rangos = RangosAlquiler(c.montos_alquiler, m_indice != 0);

    m_servicios.cargar(db, idcontrato);
    // Counts distinct settlement months, not settlement rows. ValidacionContrato later receives
    // this count.
    m_liquidacionesAlAbrir =
        db.valor(QStringLiteral("SELECT COUNT(DISTINCT mes_pago) FROM liquidaciones WHERE idcontrato = :id"),
                 {{QStringLiteral(":id"), idcontrato}})
            .toInt();
    cajas.alarmaActiva = AlarmasFinContrato::alarmaActiva(db, idcontrato);
}

QString EditorContrato::titulo() const
{
    return m_modo == Modo::Alta ? Textos::kTituloNuevo : Textos::kTitulo;
}

void EditorContrato::fijarInmueble(qint64 idinmueble)
{
    // Zero and negative ids both mean no property.
    m_idinmueble = idinmueble > 0 ? idinmueble : 0;
    cargarPropietarios(m_idinmueble);
}

void EditorContrato::cargarPropietarios(qint64 idinmueble)
{
    // Cleared first, so choosing no property, or one that cannot be read, leaves no earlier owner
    // behind.
    m_propietario = TPersona();
    m_textoInmueble.clear();
    m_textoPropietarios.clear();
    if (idinmueble <= 0)
        return;
    BaseDatos &db = m_modulo.db();
    // A missing property or owner gives default-constructed values instead of an error.
    const TInmueble inmueble = ObtenerInmueble(db, idinmueble).value_or(TInmueble());
    m_textoInmueble = inmueble.getDireccionCalleNumero();
    m_propietario = ObtenerPersona(db, inmueble.idpropietario1).value_or(TPersona());
    m_textoPropietarios = m_propietario.getNombreCompleto();
    // The second owner is added only when found, giving text such as "owner1 y owner2".
    if (const std::optional<TPersona> segundo = ObtenerPersona(db, inmueble.idpropietario2))
        m_textoPropietarios += QStringLiteral(" y ") + segundo->getNombreCompleto();
}

void EditorContrato::fijarPersona(Rol rol, qint64 idpersona)
{
    // indice(rol) is the Rol's position, so m_personas holds one slot per Rol.
    PersonaElegida &p = m_personas[indice(rol)];
    p.id = idpersona > 0 ? idpersona : 0;
    const std::optional<TPersona> persona = ObtenerPersona(m_modulo.db(), p.id);
    p.texto = persona ? persona->getApellidoNombre(QStringLiteral(", ")) : QString();
    // Choosing someone reveals the box; removing them never hides it again.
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
    // Three guarantor boxes is the limit, and the count does not change here.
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
    // The months come from the first word of the option, for example "12 meses (1 año)" gives 12.
    return opcionesDuracion().at(indice).section(QLatin1Char(' '), 0, 0).toInt();
}

bool EditorContrato::aplicarDuracion(int meses, Avisador &avisador)
{
    const QString inicio = cajas.fechaComienzo.trimmed();
    if (inicio.isEmpty()) {
        avisador.error(Textos::kInicioVacio);
        return false;
    }
    const QDate fecha = FechaDeTextoDDMMAAAA(inicio);
    if (!fecha.isValid()) {
        avisador.error(Textos::kComienzoInvalido);
        return false;
    }
    // Adding months and then subtracting one day makes the term end the day before the same day of
    // the later month, so a 12-month term starting on the 1st ends on the last day of the eleventh
    // month after.
    cajas.fechaVencimiento = fecha.addMonths(meses).addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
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
    // The box cannot be ticked while no invoice type is chosen.
    m_facturaElectronica = facturaElectronicaHabilitada() && valor;
}

QString EditorContrato::avisoFacturaAB() const
{
    return LlevaIva(m_tipoFactura) ? Textos::kAvisoFacturaAB : QString();
}

QString EditorContrato::advertenciaFacturaPropietario() const
{
    if (m_propietario.id <= 0)
        return {};
    const bool inscripto = m_propietario.condicion_iva == kResponsableInscripto;
    // Type A warns for an owner who is not Responsable Inscripto, and type B warns for one who is.
    // C and none never warn.
    if ((m_tipoFactura == TipoFactura::A && !inscripto) || (m_tipoFactura == TipoFactura::B && inscripto))
        return Textos::advertenciaFacturaPropietario(opcionesTipoFactura().at(CodigoGuardado(m_tipoFactura)),
                                                     m_propietario.condicion_iva);
    return {};
}

QStringList EditorContrato::opcionesTipoMontoAdmin(const QString &simbolo)
{
    return {QStringLiteral("% Porcentual (Solo Alquiler)"), QStringLiteral("% Porcentual (Alquiler + Punitorios)"),
            simbolo + QStringLiteral(" Monto Fijo")};
}

TipoMontoAdmin EditorContrato::tipoMontoAdminDePosicion(int posicion)
{
    // Unknown positions, including -1, fall back to PorcentajeAlquiler.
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
    // Any position other than 1 means the daily percentage.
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

TablaLista EditorContrato::filasRangos() const
{
    // Built from the fee boxes as they stand, so the ranges reflect edits that are not yet saved.
    return m_rangos.filas(cajas.moneda.simbolo, cajas.honorarios(), cajas.tipoMontoAdmin, m_tipoFactura);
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
        // None is always offered, ICL only with usa_icl_automatico, and the other indexes only
        // with usa_indexacion.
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
    // A code that is not offered changes nothing.
    if (std::none_of(opciones.begin(), opciones.end(), [&](const OpcionIndice &o) { return o.codigo == codigo; }))
        return false;
    const bool cambio = codigo != m_indice;
    m_indice = codigo;
    if (m_indice == 0)
        m_frecuencia = 0;
    // The ranges learn whether they are indexed after every accepted call, even when the code did
    // not change.
    m_rangos.fijarIndexados(m_indice != 0);
    // The message appears only on an actual change.
    if (cambio && avisador)
        avisador->informar(Textos::avisoCambioIndice(m_indice != 0, m_modo == Modo::Modificacion));
    return true;
}

bool EditorContrato::fijarFrecuencia(int meses)
{
    // 0 is always accepted. Any other length needs an index and a listed option, so 5 is refused
    // because there is no "5 meses".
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
    // Position 0 is the blank entry and means 0 months.
    if (posicion <= 0 || posicion >= opcionesFrecuencia().size())
        return 0;
    return opcionesFrecuencia().at(posicion).section(QLatin1Char(' '), 0, 0).toInt();
}

int EditorContrato::posicionDeFrecuencia(int meses)
{
    // For meses 0 this returns 0, the blank entry.
    for (int i = 0; i < opcionesFrecuencia().size(); ++i)
        if (mesesDeFrecuencia(i) == meses)
            return i;
    return -1;
}

TContrato EditorContrato::contratoEnPantalla() const
{
    TContrato c;
    // notas and resaltar are copied from the opened contract because the editor has no boxes for
    // them.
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
    cajas.escribirEn(c);
    c.montos_alquiler = m_rangos.lista();
    c.tipo_factura_honorarios = m_tipoFactura;
    c.factura_electronica = m_facturaElectronica ? 1 : 0;
    c.usa_icl = static_cast<TipoIndice>(m_indice);
    // Without an index the frequency is forced to 0, whatever m_frecuencia holds.
    c.frecuencia_indexacion = m_indice != 0 ? m_frecuencia : 0;
    // Periods are built only when both dates are present. Dates that cannot be read leave an empty
    // period list instead of throwing.
    if (!c.fecha_comienzo.isEmpty() && !c.fecha_vencimiento.isEmpty()) {
        try {
            c.construirPeriodos();
        } catch (const ErrorConversion &) {
            c.periodos.clear();
        }
    }
    return c;
}

bool EditorContrato::existe() const
{
    // A new contract always counts as existing. An edited one must still have its row, so a
    // contract deleted since it was opened gives false.
    return m_cargado && (m_modo == Modo::Alta ||
                         m_modulo.db()
                                 .valor(QStringLiteral("SELECT COUNT(*) FROM contratos WHERE id = :id"),
                                        {{QStringLiteral(":id"), m_id}})
                                 .toInt() > 0);
}

qint64 EditorContrato::guardar(const TContrato &c, const std::optional<RenombreCarpeta> &renombre)
{
    BaseDatos &db = m_modulo.db();
    const Parametros parametros = parametrosContrato(c);
    // All writes below are committed together at confirmar(). An exception thrown before that
    // point leaves this function before the commit.
    Transaccion transaccion(db);
    // Called before the insert or update, so the other contract's folder code changes before this
    // contract's code is written.
    const auto renombrar = [&] {
        if (renombre)
            db.ejecutar(QStringLiteral("UPDATE contratos SET codigo_interno = :nuevo WHERE id = :id"),
                        {{QStringLiteral(":nuevo"), renombre->nuevo}, {QStringLiteral(":id"), renombre->idotro}});
    };

    qint64 id = m_id;
    if (m_modo == Modo::Alta) {
        renombrar();
        id = db.insertar(sentenciaAlta(), parametros);
        m_modulo.NuevaAccionHistorial(QStringLiteral("Alta Contrato. ID=") + QString::number(id), id);
        m_rangos.guardar(db, id);
        m_servicios.guardar(db, id);
        // In both modes an unticked alarmaActiva adds the end-of-contract alarm row. When editing,
        // a ticked one removes it.
        if (!cajas.alarmaActiva)
            AlarmasFinContrato::agregarAlarmaFinContrato(db, id);
    } else {
        if (cajas.alarmaActiva)
            AlarmasFinContrato::borrarAlarmaFinContrato(db, id);
        else
            AlarmasFinContrato::agregarAlarmaFinContrato(db, id);
        renombrar();
        // The parameters are copied with :id added for the WHERE clause of the UPDATE.
        Parametros conId = parametros;
        conId.emplace_back(QStringLiteral(":id"), id);
        db.ejecutar(sentenciaModificacion(), conId);
        m_rangos.guardar(db, id);
        m_modulo.NuevaAccionHistorial(QStringLiteral("Modificacion Contrato. ID=") + QString::number(id), id);
        m_servicios.guardar(db, id);
    }
    transaccion.confirmar();
    return id;
}

EditorContrato::Resultado EditorContrato::aceptar(Avisador &avisador, const ResolverConflictoCarpeta &resolver)
{
    // Reset first, so a failed attempt never reports the answer from an earlier save.
    m_verDetalle = false;
    try {
        if (!existe()) {
            avisador.error(Textos::kContratoInexistente);
            return Resultado::Error;
        }
        const TContrato enPantalla = contratoEnPantalla();
        // The check receives the boxes, the assembled contract, whether the contract is new, the
        // opened contract or null, and the month count read at load.
        ValidacionContrato validacion(m_modulo.db(), {cajas, enPantalla, m_modo == Modo::Alta,
                                                      m_original ? &*m_original : nullptr, m_liquidacionesAlAbrir});
        if (!validacion.aprobar(avisador, resolver))
            return Resultado::Detenido;
        // For a new contract this is the id of the inserted row.
        m_id = guardar(enPantalla, validacion.renombre());
    } catch (const ErrorSql &e) {
        avisador.error(Textos::kNoSeGuardo + e.mensaje());
        return Resultado::Error;
    } catch (const ErrorConversion &e) {
        avisador.error(Textos::kNoSeGuardo + e.mensaje());
        return Resultado::Error;
    }
    m_guardado = true;
    // Saved: from now on this is the stored contract, so another "Aceptar" updates it.
    m_modo = Modo::Modificacion;
    // This runs after the switch to Modificacion, so the read-back uses the saved id.
    releerGuardado(avisador);
    return Resultado::Guardado;
}

void EditorContrato::releerGuardado(Avisador &avisador)
{
    try {
        m_guardadoLeido = obtenerContrato(m_modulo.db(), m_id);
    } catch (const ErrorConversion &) {
        m_guardadoLeido.reset();
    }
    if (!m_guardadoLeido)
        return;
    // The read-back becomes the opened contract, so the next "Aceptar" checks against what was
    // just saved.
    m_original = m_guardadoLeido;
    m_verDetalle = RangosAlquiler::preguntarUltimoPeriodo(*m_guardadoLeido, avisador);
}

}  // namespace tenvora
