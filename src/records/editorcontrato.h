#pragma once

#include "core/impuestos.h"
#include "core/moneda.h"
#include "core/tablalista.h"
#include "records/contrato.h"
#include "records/numerocarpeta.h"
#include "records/persona.h"
#include "records/servicioscontratomodelo.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tenvora {

class Avisador;
class BaseDatos;
class ConfiguracionLocal;
class TDModule1;

// What the office's settings decide in the contract editor.
struct ContextoEditorContrato {
    bool usaIclAutomatico = false;  // configuracion_sistema usa_icl_automatico
    bool usaIndexacion = false;     // configuracion_sistema usa_indexacion
    int tipoReciboInquilino = 1;    // new contracts' receipt layouts, 1-based
    int tipoReciboPropietario = 1;
    TMoneda monedaOficina{QStringLiteral("Pesos"), QStringLiteral("$")};
    TImpuestos impuestos;

    static ContextoEditorContrato leer(BaseDatos &db, const ConfiguracionLocal &config);
};

// The folder conflict put to the user: another contract holds the number
// typed; `sugerencia` is the archive number proposed for it.
struct ConflictoCarpeta {
    ContratoEnCarpeta otro;
    QString sugerencia;
};
// Answers a folder conflict: the number the other contract moves to
// ("Aceptar sugerencia de cambio", possibly edited), nothing for "Cancelar".
using ResolverConflictoCarpeta = std::function<std::optional<QString>(const ConflictoCarpeta &)>;

// The state and rules of the contract editor, without a window: every box
// of its three tabs as typed, the people and property chosen, the rent
// ranges, the services, the folder checks, the ordered validation of
// "Aceptar" and the save, which writes the contract, its ranges, the
// renumbered settlements, its services, its alarm row and the audit row in
// one transaction.
class EditorContrato {
public:
    enum class Modo { Alta, Modificacion };
    enum class Resultado { Guardado, Detenido, Error };
    // The person boxes of " Personas ".
    enum class Rol { Inquilino1, Inquilino2, Garante1, Garante2, Garante3 };

    // Alta starts a new contract with the office's defaults and the suggested
    // folder; Modificacion loads idcontrato with its ranges, services and alarm.
    EditorContrato(TDModule1 &modulo, ContextoEditorContrato contexto, Modo modo, qint64 idcontrato = 0);

    Modo modo() const { return m_modo; }
    qint64 idcontrato() const { return m_id; }
    // False when the contract to edit does not exist.
    bool cargado() const { return m_cargado; }
    QString titulo() const;  // "Nuevo Contrato" or "Contratos"
    const ContextoEditorContrato &contexto() const { return m_contexto; }

    // " Personas ": filled only through the pickers.
    void fijarInmueble(qint64 idinmueble);
    qint64 idinmueble() const { return m_idinmueble; }
    QString textoInmueble() const { return m_textoInmueble; }        // calle numero
    QString textoPropietarios() const { return m_textoPropietarios; }  // owner 1 " y " owner 2
    const TPersona &propietario() const { return m_propietario; }   // the property's first owner
    void fijarPersona(Rol rol, qint64 idpersona);
    void quitarPersona(Rol rol) { fijarPersona(rol, 0); }
    qint64 idPersona(Rol rol) const { return m_personas[indice(rol)].id; }
    QString textoPersona(Rol rol) const { return m_personas[indice(rol)].texto; }
    static int tipoPersona(Rol rol);  // the picker's kind: 2 tenant, 3 guarantor
    // "Agregar otro inquilino" / "Agregar otro garante": the boxes shown.
    bool inquilino2Visible() const { return m_inquilino2Visible; }
    int garantesVisibles() const { return m_garantesVisibles; }
    void mostrarOtroInquilino() { m_inquilino2Visible = true; }
    bool mostrarOtroGarante();  // false when the three are shown

    // " Datos Contrato ": dates as shown, dd/mm/yyyy (empty: none).
    QString fechaComienzo;
    QString fechaVencimiento;
    QString fechaRescision;
    QString codigoInterno;
    QString codigoInterno2;
    QString diaVencimientoPago;
    // "Cantidad de Meses": the end becomes the start moved that many months
    // minus one day. False (with the message) without a readable start.
    bool aplicarDuracion(int meses, Avisador &avisador);
    static const QStringList &opcionesDuracion();
    static int mesesDeDuracion(int indice);

    // Receipts and invoices. Layouts are 0-based positions in the lists of
    // ConfiguracionLocal; the stored value is position + 1.
    int tipoReciboInquilino = 0;
    int tipoReciboPropietario = 0;
    TipoFactura tipoFactura() const { return m_tipoFactura; }
    // Choosing an invoice type (its position in opcionesTipoFactura) ticks
    // "Factura Electrónica"; none clears it.
    void fijarTipoFactura(int posicion);
    bool facturaElectronica() const { return m_facturaElectronica; }
    void fijarFacturaElectronica(bool valor);
    bool facturaElectronicaHabilitada() const { return m_tipoFactura != TipoFactura::Ninguna; }
    bool pagoAsegurado = false;
    bool alarmaActiva = true;
    static const QStringList &opcionesTipoFactura();
    // The note beside the fee for invoices A and B; empty otherwise.
    QString avisoFacturaAB() const;
    // The warning when the invoice type does not suit the owner's tax
    // condition; empty when it does or there is no owner.
    QString advertenciaFacturaPropietario() const;

    // " Montos Contrato ".
    QString deposito;  // whole units, digits only
    TMoneda monedaDeposito;
    TMoneda moneda;
    QString montoAdmin;       // as typed (ReglaEntrada::ImporteCentavos)
    TipoMontoAdmin tipoMontoAdmin = TipoMontoAdmin::PorcentajeAlquiler;
    QString montoPunitorios;
    TipoMontoPunitorios tipoMontoPunitorios = TipoMontoPunitorios::PorcentajeDiario;
    // The kind lists as the boxes show them, and kind <-> position.
    static QStringList opcionesTipoMontoAdmin(const QString &simbolo);
    static TipoMontoAdmin tipoMontoAdminDePosicion(int posicion);
    static int posicionDeTipoMontoAdmin(TipoMontoAdmin tipo);
    static QStringList opcionesTipoMontoPunitorios(const QString &simbolo);
    static TipoMontoPunitorios tipoMontoPunitoriosDePosicion(int posicion);
    static int posicionDeTipoMontoPunitorios(TipoMontoPunitorios tipo);

    // The rent ranges, contiguous from instalment 1: added at the end,
    // removed from the end.
    const std::vector<TMontoAlquiler> &rangos() const { return m_rangos; }
    bool rangosModificados() const { return m_rangosModificados; }
    int desdeNuevoRango() const;
    // With an index only the first range is entered by hand.
    bool puedeAgregarRango() const { return m_indice == 0 || m_rangos.empty(); }
    bool agregarRango(const TMontoAlquiler &rango);
    // New amounts for a range; its instalments stay.
    bool modificarRango(int fila, const TMontoAlquiler &montos);
    // "-": asks, then drops the last range. True when dropped.
    bool quitarUltimoRango(Avisador &avisador);
    // The list "Inicio", "Fin", "Monto Alquiler", "Descuento Alquiler",
    // "Monto Final", "Honorarios", fees as the boxes stand now.
    TablaLista filasRangos() const;

    // "Indexación Mensual:" and "Frecuencia:". The stored usa_icl is the
    // index's own code (0 none, 1 ICL, 2 Casa Propia, 3 IPC).
    struct OpcionIndice {
        int codigo;
        QString texto;
    };
    std::vector<OpcionIndice> opcionesIndice() const;
    bool indiceEditable() const { return m_contexto.usaIclAutomatico; }
    int indice() const { return m_indice; }
    // Changes the index; without one the frequency is cleared. With an
    // Avisador, explains what the choice means. False for a code not offered.
    bool fijarIndice(int codigo, Avisador *avisador = nullptr);
    int frecuencia() const { return m_frecuencia; }
    bool frecuenciaEditable() const { return m_indice != 0; }
    bool fijarFrecuencia(int meses);  // 0 (empty) or one of the offered lengths
    static const QStringList &opcionesFrecuencia();  // "", "1 mes", "2 meses"...
    static int mesesDeFrecuencia(int posicion);
    static int posicionDeFrecuencia(int meses);  // -1 when not offered

    ServiciosContratoModelo &servicios() { return m_servicios; }
    const ServiciosContratoModelo &servicios() const { return m_servicios; }

    // The contract as the boxes describe it now (dates stored when readable).
    TContrato contratoEnPantalla() const;
    // The contract as it was opened (Modificacion).
    const std::optional<TContrato> &original() const { return m_original; }
    int liquidacionesAlAbrir() const { return m_liquidacionesAlAbrir; }

    // "Aceptar": the folder checks, the validation chain, the renewal
    // question of an edited contract, the save and the short-last-period
    // question. Every stop shows its message and keeps the boxes as typed.
    Resultado aceptar(Avisador &avisador, const ResolverConflictoCarpeta &resolver = {});
    bool guardado() const { return m_guardado; }
    // Answered "Yes" to the short-last-period question after the save.
    bool verDetallePeriodos() const { return m_verDetalle; }
    // The contract as saved, read back.
    const std::optional<TContrato> &contratoGuardado() const { return m_guardadoLeido; }

    static inline const QString kTituloNuevo = QStringLiteral("Nuevo Contrato");
    static inline const QString kTitulo = QStringLiteral("Contratos");
    static inline const QString kFaltaCarpeta = QStringLiteral("Falta elegir un número de carpeta");
    static inline const QString kFaltaFrecuencia = QStringLiteral("Falta indicar frecuencia de indexación");
    static inline const QString kConflictoCarpeta = QStringLiteral("Conflicto con el número de carpeta");
    static inline const QString kFaltaInquilino = QStringLiteral("Falta seleccionar inquilino");
    static inline const QString kFaltaInmueble = QStringLiteral("Falta seleccionar inmueble");
    static inline const QString kFaltaComienzo = QStringLiteral("Falta indicar fecha de comienzo");
    static inline const QString kFaltaVencimiento = QStringLiteral("Falta indicar fecha de vencimiento");
    static inline const QString kComienzoInvalido =
        QStringLiteral("La fecha de comienzo no es válida. Ingrésela como dd/mm/aaaa.");
    static inline const QString kVencimientoInvalido =
        QStringLiteral("La fecha de vencimiento no es válida. Ingrésela como dd/mm/aaaa.");
    static inline const QString kRescisionInvalida =
        QStringLiteral("La fecha de rescisión no es válida. Ingrésela como dd/mm/aaaa o deje el campo vacío.");
    static inline const QString kVencimientoNoSuperior =
        QStringLiteral("Fecha de vencimiento debe ser superior a fecha de comienzo");
    static inline const QString kDebeFrecuencia = QStringLiteral("Debe indicar frecuencia de indexación");
    static inline const QString kFaltaDiaVencimiento = QStringLiteral("Falta indicar el día de vencimiento de pago");
    static inline const QString kDiaVencimientoInvalido = QStringLiteral("El día de vencimiento es inválido");
    static inline const QString kSinPrecio = QStringLiteral(
        "No tiene precio asignado para el alquiler.\rEn la solapa Montos Contrato puede definir todos los precios.");
    static inline const QString kFaltaMontoAdmin = QStringLiteral("Falta indicar el monto administrativo");
    static inline const QString kFaltaPunitorios = QStringLiteral("Falta indicar el monto de punitorios");
    static inline const QString kFrecuenciasDiferentes =
        QStringLiteral("Existen periodos con frecuencias diferentes a la indicada.\r\nNo debe tener periodos con una "
                       "cantidad de cuotas distinta a la frecuencia.");
    static inline const QString kDepositoInvalido =
        QStringLiteral("El depósito de garantía no es válido. Ingrese un monto entero.");
    static inline const QString kContratoInexistente = QStringLiteral("El contrato ya no existe.");
    static inline const QString kInicioVacio = QStringLiteral("La fecha de inicio está vacia");
    static inline const QString kPreguntaQuitarRango =
        QStringLiteral("¿Confirma borrar el último período / último precio?");
    static inline const QString kAdvertenciaMoneda =
        QStringLiteral("--- Advertencia ---\rEsta acción modifica la moneda de todas las operaciones futuras y pasadas!");
    static inline const QString kAvisoFacturaAB =
        QStringLiteral("Atención! Factura A o B. Suman 21% de impuesto al total de honorarios.");
    static inline const QString kPreguntaRenovacion = QStringLiteral(
        "Advertencia!\r\nSe están modificando las fechas de inicio y fin del contrato.\r\n\r\nSi es debido a una "
        "renovación del alquiler, se debe crear un nuevo contrato.\r\nEste registro debe quedar como historial en su "
        "sistema sin alteraciones.\r\n\r\nPara cancelar esta acción, seleccione NO.\r\nPara ignorar esta advertencia y "
        "aceptar cambiar las fechas, seleccione SI.\r\n");
    static inline const QString kAyudaRecibos = QStringLiteral(
        "Tipos de Recibo: \r---------------------\rT1 - Tipo 1:  Recibo provisorio, generado por el sistema.\rT2 - Tipo "
        "2:  Recibo oficial, preimpreso. \rT3 - Tipo 3:  Recibo oficial, factura electrónica. \r---------------------");
    static inline const QString kAyudaPagoAsegurado = QStringLiteral(
        "La opción de pago asegurado permite emitir el recibo al propietario sin haber recibido el pago del "
        "inquilino.");
    // Texts of the folder conflict window "Conflicto en Nro de Carpeta".
    static inline const QString kTituloConflicto = QStringLiteral("Conflicto en Nro de Carpeta");
    static inline const QString kTextoConflicto =
        QStringLiteral("Atención! \rConflicto en el Número de Carpeta.\rExiste un contrato previo con el mismo número "
                       "y no pueden existir duplicados.");
    static inline const QString kTextoSugerencia = QStringLiteral(
        "Si quiere usar el número de carpeta elegido, \rel sistema sugiere cambiar el número de carpeta del contrato en "
        "conflicto\rpor el siguiente:");
    static inline const QString kEtiquetaSugerencia =
        QStringLiteral("Nuevo \"Número de Carpeta\" para contrato en conflicto:");

    // The whole-month question of a new contract (dates as shown).
    static QString preguntaMesEntero(const QString &comienzo, const QString &vencimiento);
    // The question after saving a contract whose last period is 1 to 3 days long.
    static QString preguntaUltimoPeriodo(int dias, const QString &comienzo, const QString &vencimiento);
    // What changing the index explains, for a new or an existing contract.
    static QString avisoCambioIndice(bool conIndice, bool contratoExistente);

private:
    struct PersonaElegida {
        qint64 id = 0;
        QString texto;
    };
    static size_t indice(Rol rol) { return static_cast<size_t>(rol); }

    void cargar(qint64 idcontrato);
    void cargarPropietarios(qint64 idinmueble);
    bool comprobarCarpeta(Avisador &avisador, const ResolverConflictoCarpeta &resolver);
    bool validar(Avisador &avisador);
    void guardar(qint64 &idGuardado);

    struct Renombre {
        qint64 idotro = 0;
        QString nuevo;
    };

    TDModule1 &m_modulo;
    ContextoEditorContrato m_contexto;
    Modo m_modo;
    qint64 m_id = 0;
    bool m_cargado = true;
    qint64 m_idinmueble = 0;
    QString m_textoInmueble;
    QString m_textoPropietarios;
    TPersona m_propietario;
    std::array<PersonaElegida, 5> m_personas;
    bool m_inquilino2Visible = false;
    int m_garantesVisibles = 1;
    TipoFactura m_tipoFactura = TipoFactura::Ninguna;
    bool m_facturaElectronica = false;
    std::vector<TMontoAlquiler> m_rangos;
    bool m_rangosModificados = false;
    int m_indice = 0;
    int m_frecuencia = 0;
    ServiciosContratoModelo m_servicios;
    std::optional<TContrato> m_original;
    int m_liquidacionesAlAbrir = 0;
    std::optional<Renombre> m_renombre;
    bool m_guardado = false;
    bool m_verDetalle = false;
    std::optional<TContrato> m_guardadoLeido;
};

}  // namespace tenvora
